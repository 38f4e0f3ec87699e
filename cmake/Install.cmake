# `cmake --install` puts the game, its desktop entry, its icons, its AppStream metadata and
# the MIME type of its program files in the freedesktop.org places under the prefix, with its
# manual page, the teachers' guide and notes on program files, and the ready tasks. Icon caches, the desktop database and
# the MIME database are refreshed by the packaging, not here.
include(GNUInstallDirs)

set(KRANVIK_APP_ID ua.kranvik.Kranvik)
set(KRANVIK_DATA ${CMAKE_CURRENT_LIST_DIR}/../data)
set(KRANVIK_TRANSLATIONS ${CMAKE_CURRENT_LIST_DIR}/../translations)

# The desktop entry and the metadata hold the game's name in every language it speaks: the
# Ukrainian in data/*.in, the others from translations/kranvik_*.ts, filled in at build time.
# A name missing from a translation fails the build rather than the language going missing.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB kranvik_entry_ts_files CONFIGURE_DEPENDS ${KRANVIK_TRANSLATIONS}/kranvik_*.ts)
set(kranvik_entries)
foreach(entry ${KRANVIK_APP_ID}.desktop ${KRANVIK_APP_ID}.metainfo.xml)
  set(kranvik_entry_out ${CMAKE_CURRENT_BINARY_DIR}/data/${entry})
  add_custom_command(
    OUTPUT ${kranvik_entry_out}
    COMMAND Python3::Interpreter ${KRANVIK_DATA}/translate-entries
            --translations ${KRANVIK_TRANSLATIONS} ${KRANVIK_DATA}/${entry}.in ${kranvik_entry_out}
    DEPENDS ${KRANVIK_DATA}/translate-entries ${KRANVIK_DATA}/${entry}.in ${kranvik_entry_ts_files}
    COMMENT "Translating ${entry}"
    VERBATIM)
  list(APPEND kranvik_entries ${kranvik_entry_out})
endforeach()
add_custom_target(kranvik_entries ALL DEPENDS ${kranvik_entries})

install(TARGETS kranvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound device with the sounds, loaded by the game from ../lib/.../kranvik/ beside bin/.
install(TARGETS kranvik_audio LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kranvik)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/${KRANVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/${KRANVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of the pupil's program files (*.kranvik), which the desktop entry opens.
install(FILES ${KRANVIK_DATA}/${KRANVIK_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The game's icon and its program files' one; the PNG sizes are rendered from the SVGs by
# data/render-icons and kept with them.
install(DIRECTORY ${KRANVIK_DATA}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The manual page, and for teachers the guide in both languages and the format of program
# files, which the page points to.
install(FILES ${KRANVIK_DATA}/kranvik.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${KRANVIK_DATA}/../docs/teachers-guide.uk.md ${KRANVIK_DATA}/../docs/teachers-guide.en.md
        ${KRANVIK_DATA}/../docs/program-files.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The ready tasks, a folder for each language that has its own. The game finds them from its
# own place, so that they are found under any prefix.
set(KRANVIK_TASKS ${CMAKE_INSTALL_DATADIR}/kranvik/tasks)
install(DIRECTORY ${KRANVIK_DATA}/../tasks/ DESTINATION ${KRANVIK_TASKS})
file(RELATIVE_PATH kranvik_tasks_from_binary ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/kranvik/tasks)
target_compile_definitions(kranvik_programfile PRIVATE
  KRANVIK_TASKS_FROM_BINARY="${kranvik_tasks_from_binary}")
