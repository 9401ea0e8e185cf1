# The motif library (drive L:) lies beside the program in the build folder and
# is installed to VORTAN_LIBRARY_DESTINATION; the program refuses to write to it.
file(GLOB VORTAN_LIBRARY_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/library/*.KD)
set(VORTAN_LIBRARY_STAMP ${CMAKE_CURRENT_BINARY_DIR}/library/.copied)
add_custom_command(OUTPUT ${VORTAN_LIBRARY_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/library ${CMAKE_CURRENT_BINARY_DIR}/library
  COMMAND ${CMAKE_COMMAND} -E touch ${VORTAN_LIBRARY_STAMP}
  DEPENDS ${VORTAN_LIBRARY_FILES})
add_custom_target(vortan_library ALL DEPENDS ${VORTAN_LIBRARY_STAMP})
add_dependencies(vortan vortan_library)
install(FILES ${VORTAN_LIBRARY_FILES} DESTINATION ${VORTAN_LIBRARY_DESTINATION})

# The contact sheet beside the manual: every motif as fabric at true size, four
# to a Letter sheet; written by the program just built, so not in a cross build.
if(NOT CMAKE_CROSSCOMPILING)
  set(VORTAN_CONTACT_SHEET ${CMAKE_CURRENT_BINARY_DIR}/library.pdf)
  add_custom_command(OUTPUT ${VORTAN_CONTACT_SHEET}
    # A sanitizer build's program runs here too: fontconfig's caches are no leak.
    COMMAND ${CMAKE_COMMAND} -E env VORTAN_PAPER=letter
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp
      $<TARGET_FILE:vortan> --preview ${VORTAN_LIBRARY_FILES} ${VORTAN_CONTACT_SHEET} --needles 24 --rows 36
    DEPENDS vortan vortan_pictures_module ${VORTAN_LIBRARY_FILES} VERBATIM)
  add_custom_target(vortan_contact_sheet ALL DEPENDS ${VORTAN_CONTACT_SHEET})
  install(FILES ${VORTAN_CONTACT_SHEET} DESTINATION ${VORTAN_CONTACT_SHEET_DESTINATION})
endif()
