# Run by CPack before it zips: strips every program and DLL of the staged folder.
file(GLOB_RECURSE binaries ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll)
foreach(binary ${binaries})
  execute_process(COMMAND ${CPACK_TREASURE_STRIP} --strip-unneeded ${binary}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${binary}")
  endif()
endforeach()
