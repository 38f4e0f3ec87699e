# The game's version is set once, in project(VERSION) of the top CMakeLists.txt. Two files
# name it again because a person writes an entry in each with every release: the newest
# entry of debian/changelog (the package's version) and the newest <release> of the AppStream
# metadata (what a software centre shows). The build fails while either names another
# version, saying which, so that a new version is not built without both entries.

# `file`'s first line matching `pattern` (its newest entry: both files list the newest first)
# has to hold the project's version in the pattern's group.
function(kranvik_check_version file pattern)
  set(path ${PROJECT_SOURCE_DIR}/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(STRINGS ${path} lines REGEX "${pattern}")
  if(NOT lines)
    message(FATAL_ERROR "${file} names no version: no line matches ${pattern}")
  endif()
  list(GET lines 0 newest)
  string(REGEX MATCH "${pattern}" _ "${newest}")
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The game's version is ${PROJECT_VERSION} (project() in CMakeLists.txt), "
                        "but the newest entry of ${file} is for ${CMAKE_MATCH_1}: a release "
                        "sets its version in project() and writes its entry there")
  endif()
endfunction()

kranvik_check_version(debian/changelog "^kranvik \\(([^)]+)\\)")
kranvik_check_version(data/ua.kranvik.Kranvik.metainfo.xml.in "<release version=\"([^\"]+)\"")
