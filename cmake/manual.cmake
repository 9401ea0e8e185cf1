# The manual a build ships: the shared text (docs/VEZUDERA.ROD) and then the
# section of its system, docs/manual/SYSTEM.txt (linux, windows; a browser
# build adds docs/manual/browser.txt and calls this with "browser").
function(vortan_manual target system out)
  set(shared ${PROJECT_SOURCE_DIR}/docs/VEZUDERA.ROD)
  set(section ${PROJECT_SOURCE_DIR}/docs/manual/${system}.txt)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DPARTS=${shared}\;${section}"
      -P ${PROJECT_SOURCE_DIR}/cmake/join_files.cmake
    DEPENDS ${shared} ${section} ${PROJECT_SOURCE_DIR}/cmake/join_files.cmake)
  add_custom_target(${target} ALL DEPENDS ${out})
endfunction()
