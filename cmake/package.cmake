# The Debian package, made by CPack from the install rules:
#   ./dev package    (or: cmake --build build && cd build && cpack)
# gives build/ombrix_<version>-<release>_<arch>.deb.

set(OMBRIX_DEB_RELEASE 1 CACHE STRING "Debian revision of the package")
set(OMBRIX_DEB_MAINTAINER "Ombrix developers <ombrix@users.noreply.github.com>" CACHE STRING
    "Maintainer field of the Debian package")

# /usr/share/doc/ombrix/copyright in Debian's machine-readable format, built
# from LICENSE: its "Copyright (c)" lines become the Copyright field and the
# text after them the licence, indented by one space with blank lines as " .".
file(STRINGS "${CMAKE_SOURCE_DIR}/LICENSE" OMBRIX_LICENSE_LINES)
set(OMBRIX_COPYRIGHT_HOLDERS "")
set(OMBRIX_LICENSE_TEXT "")
set(OMBRIX_LICENSE_BODY FALSE)
foreach(line IN LISTS OMBRIX_LICENSE_LINES)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    list(APPEND OMBRIX_COPYRIGHT_HOLDERS "${CMAKE_MATCH_1}")
    set(OMBRIX_LICENSE_BODY TRUE)
  elseif(OMBRIX_LICENSE_BODY)
    if(line STREQUAL "")
      if(NOT OMBRIX_LICENSE_TEXT STREQUAL "")
        string(APPEND OMBRIX_LICENSE_TEXT "\n .")
      endif()
    else()
      string(APPEND OMBRIX_LICENSE_TEXT "\n ${line}")
    endif()
  endif()
endforeach()
if(NOT OMBRIX_COPYRIGHT_HOLDERS OR OMBRIX_LICENSE_TEXT STREQUAL "")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c)\" line followed by the licence text")
endif()
list(JOIN OMBRIX_COPYRIGHT_HOLDERS "\n           " OMBRIX_COPYRIGHT_HOLDERS)
configure_file("${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in" "${CMAKE_BINARY_DIR}/install/copyright" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/install/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ombrix")

# Debian wants a changelog in every package that has a Debian revision. It is
# part of the package only (component "debian"), not of cmake --install.
configure_file("${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in" "${CMAKE_BINARY_DIR}/install/changelog.Debian"
               @ONLY)
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/install/changelog.Debian.gz"
                   COMMAND "${OMBRIX_GZIP}" -9 -n -c "${CMAKE_BINARY_DIR}/install/changelog.Debian"
                           > "${CMAKE_BINARY_DIR}/install/changelog.Debian.gz"
                   DEPENDS "${CMAKE_BINARY_DIR}/install/changelog.Debian")
add_custom_target(ombrix_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/install/changelog.Debian.gz")
install(FILES "${CMAKE_BINARY_DIR}/install/changelog.Debian.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ombrix"
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ombrix)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Everything the install rules put in, plus the Debian-only component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Ombrix;ALL;/" "${CMAKE_BINARY_DIR};Ombrix;debian;/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based game of a mouse outwitting viruses")
# The long description; CPack puts the summary above it and marks the empty
# line as a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION "Steer Tansy the mouse across a site of 24 by 14 cells while the viruses
step straight at her after every move. Lure two viruses onto the same cell
and they crash, leaving an infected cell that destroys any virus that
follows. Destroy every virus to hit the site and move on to the next,
harder one, or link to a random cell while the net lag allows it.

The game is played entirely with the keyboard. It has four difficulties,
bonuses for sites hit without links, in few moves or with little lag,
personal and all-time webmaster lists for every difficulty, four built-in
key layouts and control profiles of your own.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${OMBRIX_DEB_RELEASE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OMBRIX_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
# The libraries the binary links come from dpkg-shlibdeps. Qt loads more at
# run time: the SVG image and icon plugins (the pictures and the icon) are
# in libqt6svg6; the X11 and offscreen platform plugins are in libqt6gui6,
# which the binary links. A Wayland desktop runs the game through XWayland
# unless qt6-wayland is there. Qt's own texts (standard buttons, file-system
# messages) in the player's language come from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
