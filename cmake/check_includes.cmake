# The include rules of the source tree, run by CTest as the test
# include_rules:
#   - the rule folders (src/engine, src/score, src/options, src/debuglog,
#     src/platform), the screen seam src/ui/screen and the session's rules
#     (src/ui/session.*) include nothing of src/ui but src/ui/screen, and no
#     Qt Widgets header; the windows among them (frm*.cpp and their frm*.h)
#     are exempt;
#   - src/platform, the ground floor, includes nothing of the project outside
#     itself.
# Every broken rule is listed as "file:line: #include ... (why)".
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

set(rule_folders engine score options debuglog platform ui/screen)
set(rule_files ui/session.h ui/session.cpp)
set(broken "")
set(checked 0)

set(files ${rule_files})
foreach(folder IN LISTS rule_folders)
  file(GLOB_RECURSE in_folder RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  list(APPEND files ${in_folder})
endforeach()
list(SORT files)

foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  get_filename_component(name "${file}" NAME)
  if(name MATCHES "^frm")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SOURCE_DIR}/${file}" lines)
  set(line_no 0)
  foreach(line IN LISTS lines)
    math(EXPR line_no "${line_no} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      if(target MATCHES "^ui/" AND NOT target MATCHES "^ui/screen/" AND NOT target IN_LIST rule_files)
        list(APPEND broken "${file}:${line_no}: ${line}   (a rule file includes ui/ outside ui/screen/)")
      elseif(folder STREQUAL "platform" AND target MATCHES "/" AND NOT target MATCHES "^platform/")
        list(APPEND broken "${file}:${line_no}: ${line}   (src/platform includes a folder above it)")
      endif()
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets/)?([^>/]+)>")
      if(CMAKE_MATCH_1 OR EXISTS "${WIDGETS_DIR}/${CMAKE_MATCH_2}")
        list(APPEND broken "${file}:${line_no}: ${line}   (a rule file includes a Qt Widgets header)")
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
