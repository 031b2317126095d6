set(PEBBLENIX_QT_HEADERS <QAbstractListModel> <QObject> <QString> <QTimer> <QVariant> <QtQml/qqml.h>)

# Makes the current folder the static QML module `uri`, linked with the other arguments. Its C++ is the
# library `pebblenix_<layer>`; a program that loads its QML links `pebblenix_<layer>plugin` and adds
# "qrc:/qt/qml" to its engine's import paths. Pictures are built in beside the QML files. The modules
# after `USES_MODULES` are those whose types its C++ properties have.
function(pebblenix_add_qml_layer layer uri)
    set(target pebblenix_${layer})
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES_MODULES)
    pebblenix_add_layer(${layer} ${arg_UNPARSED_ARGUMENTS} Qt6::Quick)
    target_precompile_headers(${target} PRIVATE ${PEBBLENIX_QT_HEADERS})
    pebblenix_use_moc(${target})

    # The generated type registration includes headers by their bare names.
    pebblenix_files(headers *.h)
    list(TRANSFORM headers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")

    pebblenix_files(qml_files *.qml)
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Byte code made ahead shortens the start, but costs one more translation unit for each QML file.
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(no_cachegen NO_CACHEGEN)
    endif()

    pebblenix_files(pictures *.svg)
    string(REPLACE "." "/" uri_path ${uri})
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${uri_path}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${arg_USES_MODULES}
        QML_FILES ${qml_files}
        RESOURCES ${pictures}
        ${no_cachegen})
endfunction()
