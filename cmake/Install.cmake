# What `cmake --install` puts where (GNU layout): the game, the simulator and
# the arena server in bin, the assets in share/karvelon (the game finds them
# there from its own folder), the desktop entry and the icons (drawn at build
# by tools/icon) under share.
install(TARGETS karvelon karvelon-sim karvelon-arena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${KARVELON_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/karvelon)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/karvelon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
