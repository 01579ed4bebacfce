# Builds the probe that includes a widget header from the model layer and passes only when that
# build fails because the header cannot be found (and not for some other reason).
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target lumeno_layering_probe
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "A model source including \"widgets/iconbutton.h\" was built: the layers are not enforced.")
endif()
if(NOT output MATCHES "widgets/iconbutton\\.h: No such file or directory")
  message(FATAL_ERROR "The probe failed for another reason than the missing header:\n${output}")
endif()
message(STATUS "An upward include fails to build, as it should.")
