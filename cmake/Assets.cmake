include(GNUInstallDirs)

# What the build makes from assets/ lands here, and is searched after it.
set(GENERATED_ASSETS ${PROJECT_BINARY_DIR}/generated)
set(INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/quarn/assets)

cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
    OUTPUT_VARIABLE data_from_program)
set_source_files_properties(src/app/BuildFacts.cpp PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS "VERSION=\"${PROJECT_VERSION}\";SOURCE_ASSETS=\"${PROJECT_SOURCE_DIR}/assets\";\
GENERATED_ASSETS=\"${GENERATED_ASSETS}\";INSTALLED_ASSETS=\"${data_from_program}/quarn/assets\"")

install(DIRECTORY assets/ ${GENERATED_ASSETS}/ DESTINATION ${INSTALLED_ASSETS})
install(DIRECTORY config DESTINATION ${CMAKE_INSTALL_DATADIR}/quarn)
install(FILES packaging/quarn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME quarn.svg)
