# The compiled-in translation catalogues of the app layer: the program's own, built from the .ts
# sources beside this file at build time (":/qm/lumeno_<suffix>.qm"), and Qt's own catalogues
# for its standard dialogs, taken from the system's Qt translations (":/qt/qtbase_<name>.qm").
# Included by src/CMakeLists.txt after the library target exists.

file(GLOB lumeno_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lumeno_*.ts)
set_source_files_properties(${lumeno_ts_files} PROPERTIES
                            OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
qt_add_lrelease(lumeno_app TS_FILES ${lumeno_ts_files} OPTIONS -silent
                QM_FILES_OUTPUT_VARIABLE lumeno_qm_files NO_GLOBAL_TARGET)
qt_add_resources(lumeno_app lumeno_catalogues PREFIX "/qm"
                 BASE ${CMAKE_CURRENT_BINARY_DIR}/catalogues FILES ${lumeno_qm_files})

# Debian's qt6-translations-l10n has no European Portuguese catalogue: Portuguese uses the
# Brazilian one.
set(lumeno_qt_languages ar da de en es fr it ja nl pt_BR ru tr zh_TW)
find_path(LUMENO_QT_TRANSLATIONS qtbase_de.qm
          PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
          NO_DEFAULT_PATH)
set(lumeno_qt_qm_files)
foreach(language ${lumeno_qt_languages})
  set(file ${LUMENO_QT_TRANSLATIONS}/qtbase_${language}.qm)
  if(NOT LUMENO_QT_TRANSLATIONS OR NOT EXISTS ${file})
    message(FATAL_ERROR "Qt's catalogue qtbase_${language}.qm is missing: "
                        "scripts/install-deps.sh installs qt6-translations-l10n")
  endif()
  list(APPEND lumeno_qt_qm_files ${file})
endforeach()
qt_add_resources(lumeno_app lumeno_qt_catalogues PREFIX "/qt" BASE ${LUMENO_QT_TRANSLATIONS}
                 FILES ${lumeno_qt_qm_files})
