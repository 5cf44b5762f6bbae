# cmake --install (and the Debian package, which debian/rules makes from
# these rules): the launcher "ombrix" that runs the game in the player's data
# folder, the game binary, the sounds and the help file, the manual page, the
# desktop entry, the icon, the AppStream metadata and the licence.
#
# The layout follows Debian's conventions for games: the command in games/,
# the game's own data in share/games/ombrix, the binary that only the
# launcher starts in libexec/ombrix. With the prefix /usr/local the command
# is /usr/local/games/ombrix, which Debian's default PATH includes; for an
# install under ~/.local, configure with -DOMBRIX_INSTALL_GAMESDIR=bin.

set(OMBRIX_INSTALL_GAMESDIR "games" CACHE STRING "Where the ombrix command goes, relative to the prefix")
set(OMBRIX_INSTALL_LIBEXECDIR "${CMAKE_INSTALL_LIBEXECDIR}/ombrix" CACHE STRING
    "Where the game binary goes, relative to the prefix")
set(OMBRIX_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/games/ombrix" CACHE STRING
    "Where the sounds and the help file go, relative to the prefix")
foreach(dir OMBRIX_INSTALL_GAMESDIR OMBRIX_INSTALL_LIBEXECDIR OMBRIX_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the install prefix")
  endif()
endforeach()

# Directories made by the install are world-readable whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS ombrix RUNTIME DESTINATION "${OMBRIX_INSTALL_LIBEXECDIR}")

install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/sounds/" DESTINATION "${OMBRIX_INSTALL_DATADIR}/sounds"
        FILES_MATCHING PATTERN "*.mp3")
# The help in English and in every language it has been translated into
# (ombrixhelp.<lang>.html).
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/help/" DESTINATION "${OMBRIX_INSTALL_DATADIR}/help"
        FILES_MATCHING PATTERN "ombrixhelp*.html")
# The compiled translations; the game finds them from its own folder.
install(FILES ${OMBRIX_QM_FILES} DESTINATION "${OMBRIX_INSTALL_DATADIR}/translations")
file(RELATIVE_PATH OMBRIX_TRANSLATIONS_FROM_BINARY "/${OMBRIX_INSTALL_LIBEXECDIR}"
     "/${OMBRIX_INSTALL_DATADIR}/translations")
target_compile_definitions(ombrix_host PRIVATE
                           OMBRIX_TRANSLATIONS_FROM_BINARY="${OMBRIX_TRANSLATIONS_FROM_BINARY}")

# The installed launcher reaches the binary and the assets by paths relative
# to its own folder, so the tree can be unpacked or installed anywhere
# (cmake --install --prefix, dpkg-deb -x) and still runs.
file(RELATIVE_PATH OMBRIX_LAUNCH_BINARY "/${OMBRIX_INSTALL_GAMESDIR}" "/${OMBRIX_INSTALL_LIBEXECDIR}/ombrix")
file(RELATIVE_PATH OMBRIX_LAUNCH_ASSETS "/${OMBRIX_INSTALL_GAMESDIR}" "/${OMBRIX_INSTALL_DATADIR}")
configure_file("${CMAKE_SOURCE_DIR}/src/launcher/ombrix.in" "${CMAKE_BINARY_DIR}/install/ombrix" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/install/ombrix" DESTINATION "${OMBRIX_INSTALL_GAMESDIR}")

# The manual page, with the project's version filled in and compressed as
# Debian keeps them (-n: no name or time in the gzip header, so the same
# page gives the same bytes).
configure_file("${CMAKE_SOURCE_DIR}/assets/ombrix.6.in" "${CMAKE_BINARY_DIR}/install/ombrix.6" @ONLY)
find_program(OMBRIX_GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/install/ombrix.6.gz"
                   COMMAND "${OMBRIX_GZIP}" -9 -n -c "${CMAKE_BINARY_DIR}/install/ombrix.6"
                           > "${CMAKE_BINARY_DIR}/install/ombrix.6.gz"
                   DEPENDS "${CMAKE_BINARY_DIR}/install/ombrix.6"
                   COMMENT "Compressing the manual page")
add_custom_target(ombrix_manpage ALL DEPENDS "${CMAKE_BINARY_DIR}/install/ombrix.6.gz")
install(FILES "${CMAKE_BINARY_DIR}/install/ombrix.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The desktop entry is named after the AppStream component ID, so software
# centres join the two.
install(FILES "${CMAKE_SOURCE_DIR}/assets/io.github.ombrix.Ombrix.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/assets/pictures/ombrix.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The icon also as PNG pictures at the usual hicolor sizes, for menus and
# software centres that do not draw SVG; rendered from the SVG at build time.
set(OMBRIX_ICON_SIZES 16 24 32 48 64 128 256)
add_executable(ombrix_render_icon "${CMAKE_SOURCE_DIR}/tools/render-icon.cpp")
target_link_libraries(ombrix_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(OMBRIX_ICON_PNGS "")
foreach(size IN LISTS OMBRIX_ICON_SIZES)
  set(png "${CMAKE_BINARY_DIR}/install/icons/${size}x${size}/ombrix.png")
  add_custom_command(OUTPUT "${png}"
                     COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/install/icons/${size}x${size}"
                     COMMAND ombrix_render_icon "${CMAKE_SOURCE_DIR}/assets/pictures/ombrix.svg" ${size} "${png}"
                     DEPENDS ombrix_render_icon "${CMAKE_SOURCE_DIR}/assets/pictures/ombrix.svg"
                     COMMENT "Rendering the ${size}x${size} icon")
  list(APPEND OMBRIX_ICON_PNGS "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(ombrix_icons ALL DEPENDS ${OMBRIX_ICON_PNGS})

# The AppStream metadata lists one release per entry of debian/changelog,
# newest first; the newest entry must be this version, so no version goes
# out without its changelog entry.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/debian/changelog")
file(STRINGS "${CMAKE_SOURCE_DIR}/debian/changelog" OMBRIX_CHANGELOG_LINES REGEX "^(ombrix \\(| -- )")
set(OMBRIX_RELEASES "")
set(OMBRIX_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS OMBRIX_CHANGELOG_LINES)
  if(line MATCHES "^ombrix \\(([^)]+)\\)")
    set(release_version "${CMAKE_MATCH_1}")
    if(OMBRIX_RELEASES STREQUAL "" AND NOT release_version STREQUAL PROJECT_VERSION)
      message(FATAL_ERROR "debian/changelog: the newest entry is ${release_version}, not ${PROJECT_VERSION}")
    endif()
  elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_3}")
    list(FIND OMBRIX_MONTHS "${CMAKE_MATCH_2}" month)
    math(EXPR month "${month} + 1")
    if(month LESS 10)
      set(month "0${month}")
    endif()
    if(day LESS 10)
      set(day "0${day}")
    endif()
    string(APPEND OMBRIX_RELEASES "    <release version=\"${release_version}\" date=\"${year}-${month}-${day}\"/>\n")
  endif()
endforeach()
if(OMBRIX_RELEASES STREQUAL "")
  message(FATAL_ERROR "debian/changelog: no entry for ${PROJECT_VERSION}")
endif()
string(STRIP "${OMBRIX_RELEASES}" OMBRIX_RELEASES)
set(OMBRIX_RELEASES "    ${OMBRIX_RELEASES}")
configure_file("${CMAKE_SOURCE_DIR}/assets/io.github.ombrix.Ombrix.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/install/io.github.ombrix.Ombrix.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/install/io.github.ombrix.Ombrix.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The licence, in Debian's machine-readable form; the Debian package installs
# the same file.
install(FILES "${CMAKE_SOURCE_DIR}/debian/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ombrix")
