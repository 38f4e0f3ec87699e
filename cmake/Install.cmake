# `cmake --install` puts the game, its desktop entry, its icons and its AppStream metadata
# in the freedesktop.org places under the prefix. Icon caches and the desktop database are
# refreshed by the packaging, not here.
include(GNUInstallDirs)

set(KRANVIK_APP_ID ua.kranvik.Kranvik)
set(KRANVIK_DATA ${CMAKE_CURRENT_LIST_DIR}/../data)

install(TARGETS kranvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KRANVIK_DATA}/${KRANVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KRANVIK_DATA}/${KRANVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The PNG sizes are rendered from the SVG by data/render-icons and kept with it.
install(DIRECTORY ${KRANVIK_DATA}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
