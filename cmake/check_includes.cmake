# The include rules of the source tree, run by CTest as the test
# include_rules. The tree is a house of floors, and every include points
# down (or stays in its own folder):
#
#  11  main.cpp
#  10  ui/         the windows and dialogs
#   9  access/     the screen-reader layer: the announcer, the map's table
#   8  widgets/    the widgets the windows are built of: the map grid, the
#                  lag bar, dialog frames, pictures, fonts, the window's
#                  state, the sound player
#   7  host/       the desktop's services that draw nothing: message texts,
#                  language loading, the folder lock, key codes, sound
#                  decoding
#   6  session/    windowless start-up, New Game, Quit, settings, debug menu
#   5  engine/  options/
#   4  debuglog/  score/
#   3  screen/     the seam the rules draw through
#   2  trace/  state/
#   1  platform/  launcher/
#
# Each folder below names the folders it may include; a folder missing from
# the table is an error too, so a new folder has to be given its floor.
# Qt Widgets headers are allowed from widgets/ up alone. Each floor is also
# a library of its own (CMakeLists.txt) that links only the floors below. The generated
# version header (ombrixversion.h) may be included by platform/ and
# launcher/. Every broken rule is listed as "file:line: #include ... (why)".
#
#   cmake -DSOURCE_DIR=<repo>/src -DWIDGETS_DIR=<the QtWidgets include folder>
#         -P cmake/check_includes.cmake
cmake_policy(SET CMP0054 NEW)  # quoted words in if() are not variables
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR (the src folder) is not set or not a folder: '${SOURCE_DIR}'")
endif()
if(NOT IS_DIRECTORY "${WIDGETS_DIR}")
  message(FATAL_ERROR "WIDGETS_DIR (the QtWidgets include folder) is not set or not a folder: '${WIDGETS_DIR}'")
endif()

set(may_platform "")
set(may_launcher "")
set(may_trace platform)
set(may_state platform)
set(may_screen platform trace state)
set(may_debuglog platform trace state screen)
set(may_score platform trace state screen)
set(may_engine platform trace state screen debuglog score)
set(may_options platform trace state screen debuglog)
set(may_session platform trace state screen debuglog score engine options)
set(may_host platform trace state screen debuglog score engine options session)
set(may_widgets platform trace state screen debuglog score engine options session host)
set(may_access platform trace state screen debuglog score engine options session host widgets)
set(may_ui platform trace state screen debuglog score engine options session host widgets access)
set(may_main.cpp platform launcher trace state screen debuglog score engine options session host widgets access ui)
set(folders platform launcher trace state screen debuglog score engine options session host widgets access ui
    main.cpp)
set(widgets_allowed widgets access ui main.cpp)
set(version_header_allowed platform launcher)

set(broken "")
set(checked 0)

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(SORT files)

foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT folder IN_LIST folders)
    list(APPEND broken "${file}: (src/${folder} has no floor in cmake/check_includes.cmake)")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SOURCE_DIR}/${file}" lines)
  set(line_no 0)
  foreach(line IN LISTS lines)
    math(EXPR line_no "${line_no} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      if(target MATCHES "^([^/]+)/")
        set(to "${CMAKE_MATCH_1}")
        if(NOT to STREQUAL folder AND NOT to IN_LIST may_${folder})
          list(APPEND broken "${file}:${line_no}: ${line}   (src/${folder} may not include src/${to})")
        endif()
      elseif(target STREQUAL "ombrixversion.h")
        if(NOT folder IN_LIST version_header_allowed)
          list(APPEND broken "${file}:${line_no}: ${line}   (the version comes from platform/version.h)")
        endif()
      else()
        list(APPEND broken "${file}:${line_no}: ${line}   (an include names its folder)")
      endif()
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets/)?([^>/]+)>")
      if((CMAKE_MATCH_1 OR EXISTS "${WIDGETS_DIR}/${CMAKE_MATCH_2}") AND NOT folder IN_LIST widgets_allowed)
        list(APPEND broken "${file}:${line_no}: ${line}   (src/${folder} includes a Qt Widgets header)")
      endif()
    endif()
  endforeach()
endforeach()

if(broken)
  list(LENGTH broken count)
  foreach(b IN LISTS broken)
    message("${b}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) break the include rules (see cmake/check_includes.cmake)")
endif()
message("include rules hold in ${checked} files")
