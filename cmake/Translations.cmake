# Program translations. resources/translations/kts_<xx>.ts are checked in; the build only runs
# lrelease on them and writes <build>/translations/kts_<xx>.qm, the folder "translations" beside
# the executable. Installed they go to <datadir>/kelmor-tuvask-service/translations; the loader
# (src/app/Sprache.cpp) looks in both places relative to the executable.
#
# After adding or changing texts in the sources, refresh the .ts files (needs lupdate, not run by
# any normal build):
#   cmake --build <build> --target update_translations
# then translate the new entries with Qt Linguist (linguist resources/translations/kts_fr.ts),
# mark them finished and commit the .ts files.

set(KTS_TS_FILES
    ${CMAKE_SOURCE_DIR}/resources/translations/kts_en.ts
    ${CMAKE_SOURCE_DIR}/resources/translations/kts_fr.ts
    ${CMAKE_SOURCE_DIR}/resources/translations/kts_it.ts
    ${CMAKE_SOURCE_DIR}/resources/translations/kts_es.ts
    ${CMAKE_SOURCE_DIR}/resources/translations/kts_pl.ts)

get_target_property(KTS_PROGRAM_DIR kelmor-tuvask-service RUNTIME_OUTPUT_DIRECTORY)
if(NOT KTS_PROGRAM_DIR)
    set(KTS_PROGRAM_DIR ${CMAKE_CURRENT_BINARY_DIR})
endif()
set_source_files_properties(${KTS_TS_FILES} PROPERTIES OUTPUT_LOCATION ${KTS_PROGRAM_DIR}/translations)

# Attached to the library, so the program and every test build the .qm files first.
qt_add_lrelease(ktscore
    TS_FILES ${KTS_TS_FILES}
    QM_FILES_OUTPUT_VARIABLE KTS_QM_FILES
    OPTIONS -nounfinished -silent)

if(TARGET Qt6::lupdate)
    # The texts of the lower libraries are read with the rest.
    qt_add_lupdate(ktscore
        TS_FILES ${KTS_TS_FILES}
        SOURCES ${KTS_SOURCES} ${KTS_LINK_SOURCES} ${KTS_BASIS_SOURCES}
        OPTIONS -source-language de -no-obsolete -locations none)
endif()

install(FILES ${KTS_QM_FILES}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/kelmor-tuvask-service/translations)

file(RELATIVE_PATH KTS_TRANSLATIONS_RELPATH
    ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/kelmor-tuvask-service/translations)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/Sprache.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS KTS_TRANSLATIONS_INSTALL_RELPATH="${KTS_TRANSLATIONS_RELPATH}")
