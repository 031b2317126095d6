# Writes the AppStream metainfo to `metainfo_output`. Screenshots must be named by web addresses, so they are
# listed only when `screenshots_url` says where the project's docs/screenshots folder is published.
# Runs as part of the build and also on its own: cmake -D metainfo_output=FILE [-D screenshots_url=URL/] -P

set(pictures
    "dashboard|The dashboard|개요"
    "photos|Duplicate photos|중복 사진"
    "large-files|Large files|대용량 파일"
    "apps|Applications and their leftovers|앱과 남은 파일")

set(screenshots "")
if(screenshots_url)
    string(REGEX REPLACE "/+$" "" screenshots_url "${screenshots_url}")
    string(APPEND screenshots "\n  <screenshots>")
    set(kind " type=\"default\"")
    foreach(picture IN LISTS pictures)
        string(REPLACE "|" ";" picture "${picture}")
        list(GET picture 0 file)
        list(GET picture 1 caption)
        list(GET picture 2 korean)
        string(APPEND screenshots "
    <screenshot${kind}>
      <caption>${caption}</caption>
      <caption xml:lang=\"ko\">${korean}</caption>
      <image>${screenshots_url}/${file}.png</image>
    </screenshot>")
        set(kind "")
    endforeach()
    string(APPEND screenshots "\n  </screenshots>")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/app.pebblenix.Pebblenix.metainfo.xml.in "${metainfo_output}" @ONLY)
