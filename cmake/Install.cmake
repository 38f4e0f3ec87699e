# `cmake --install` puts the game, its desktop entry, its icons, its AppStream metadata and
# the MIME type of its program files in the freedesktop.org places under the prefix. Icon
# caches, the desktop database and the MIME database are refreshed by the packaging, not here.
include(GNUInstallDirs)

set(KRANVIK_APP_ID ua.kranvik.Kranvik)
set(KRANVIK_DATA ${CMAKE_CURRENT_LIST_DIR}/../data)

install(TARGETS kranvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KRANVIK_DATA}/${KRANVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KRANVIK_DATA}/${KRANVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of the pupil's program files (*.kranvik), which the desktop entry opens.
install(FILES ${KRANVIK_DATA}/${KRANVIK_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The game's icon and its program files' one; the PNG sizes are rendered from the SVGs by
# data/render-icons and kept with them.
install(DIRECTORY ${KRANVIK_DATA}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
