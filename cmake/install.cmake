# cmake --install: the game binary, the launcher "ombrix" that runs it in the
# player's data folder, the sounds and the help file, the desktop entry, the
# icon and the AppStream metadata.

set(OMBRIX_INSTALL_LIBEXEC "${CMAKE_INSTALL_LIBEXECDIR}/ombrix")
set(OMBRIX_INSTALL_DATA "${CMAKE_INSTALL_DATADIR}/ombrix")

# The game itself is started only by its launcher.
install(TARGETS ombrix RUNTIME DESTINATION "${OMBRIX_INSTALL_LIBEXEC}")

install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/sounds/" DESTINATION "${OMBRIX_INSTALL_DATA}/sounds"
        FILES_MATCHING PATTERN "*.mp3")
install(FILES "${CMAKE_SOURCE_DIR}/assets/help/ombrixhelp.html" DESTINATION "${OMBRIX_INSTALL_DATA}/help")

# The launcher names the installed paths, so it is made at install time,
# when the prefix (which `cmake --install --prefix` may change) is known.
set(OMBRIX_LAUNCHER_STAGE "${CMAKE_BINARY_DIR}/install-launcher/ombrix")
install(CODE "
  set(OMBRIX_LAUNCH_ASSETS \"\${CMAKE_INSTALL_PREFIX}/${OMBRIX_INSTALL_DATA}\")
  set(OMBRIX_LAUNCH_BINARY \"\${CMAKE_INSTALL_PREFIX}/${OMBRIX_INSTALL_LIBEXEC}/ombrix\")
  configure_file(\"${CMAKE_SOURCE_DIR}/src/launcher/ombrix.in\" \"${OMBRIX_LAUNCHER_STAGE}\" @ONLY)
")
install(PROGRAMS "${OMBRIX_LAUNCHER_STAGE}" DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${CMAKE_SOURCE_DIR}/assets/ombrix.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/assets/pictures/ombrix.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_SOURCE_DIR}/assets/io.github.ombrix.Ombrix.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
