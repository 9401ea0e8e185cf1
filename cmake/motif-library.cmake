# The motif library (drive L:) lies beside the program in the build folder and
# is installed to VORTAN_LIBRARY_DESTINATION; the program only reads it.
file(GLOB VORTAN_LIBRARY_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/library/*.KD)
set(VORTAN_LIBRARY_STAMP ${CMAKE_CURRENT_BINARY_DIR}/library/.copied)
add_custom_command(OUTPUT ${VORTAN_LIBRARY_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/library ${CMAKE_CURRENT_BINARY_DIR}/library
  COMMAND ${CMAKE_COMMAND} -E touch ${VORTAN_LIBRARY_STAMP}
  DEPENDS ${VORTAN_LIBRARY_FILES})
add_custom_target(vortan_library ALL DEPENDS ${VORTAN_LIBRARY_STAMP})
add_dependencies(vortan vortan_library)
install(FILES ${VORTAN_LIBRARY_FILES} DESTINATION ${VORTAN_LIBRARY_DESTINATION}
  PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
