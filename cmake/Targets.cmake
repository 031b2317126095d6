set(PEBBLENIX_STANDARD_HEADERS
    <algorithm> <chrono> <functional> <map> <memory> <mutex> <optional> <set> <stop_token> <string>
    <thread> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>)

# Sets `out` to the files at or below the current folder that match the patterns.
function(pebblenix_files out)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(pebblenix_use_moc target)
    # moc cannot parse GCC's <concepts>, and needs nothing from it.
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)
    # A new source file makes CMake run again, but moc only once its timestamp is gone.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# Makes the current folder the static library `pebblenix_<layer>`, linked with the other arguments.
function(pebblenix_add_layer layer)
    pebblenix_files(sources *.cpp *.h)
    add_library(pebblenix_${layer} STATIC ${sources})
    target_include_directories(pebblenix_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pebblenix_${layer} PUBLIC ${ARGN})
    target_precompile_headers(pebblenix_${layer} PRIVATE ${PEBBLENIX_STANDARD_HEADERS})
endfunction()

# Makes the current folder the test program `<name>_tests`, linked with the other arguments.
function(pebblenix_add_tests name)
    pebblenix_files(sources *.cpp *.h)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN})
    target_precompile_headers(${name}_tests PRIVATE ${PEBBLENIX_STANDARD_HEADERS} <gmock/gmock.h>)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 180)
endfunction()
