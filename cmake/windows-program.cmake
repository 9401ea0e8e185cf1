# The Windows program: one vortan.exe with the window and the pictures
# linked in (no modules to load), a window program without a console, with
# its icon and manifest; the fonts and the manual beside it.
# Windows 10 and later: UTF-8 as the code page, renames over open files.
target_compile_definitions(vortan_lib PUBLIC _WIN32_WINNT=0x0A00 WINVER=0x0A00)
target_link_libraries(vortan_lib PUBLIC winspool shell32 ole32 uuid)
# The picture readers are linked in too.
target_sources(vortan_lib PRIVATE ${VORTAN_READER_SOURCES})
target_link_libraries(vortan_lib PUBLIC JPEG::JPEG PkgConfig::STB)

add_library(vortan_pictures STATIC ${VORTAN_PICTURE_SOURCES})
target_link_libraries(vortan_pictures PUBLIC vortan_lib PkgConfig::CAIRO ZLIB::ZLIB)

add_library(vortan_sdl STATIC ${VORTAN_SDL_SOURCES} host/sdl/event_wait.cpp host/sdl/windows/lost_display.cpp)
target_compile_definitions(vortan_sdl PRIVATE SDL_MAIN_HANDLED)
target_link_libraries(vortan_sdl PUBLIC vortan_pictures SDL2::SDL2)
# The program's logic calls the window and the pictures directly here.
target_link_libraries(vortan_lib INTERFACE vortan_sdl)

set(VORTAN_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
add_executable(vortan WIN32 main.cpp ${VORTAN_WINDOWS_DIR}/vortan.rc)
set_source_files_properties(${VORTAN_WINDOWS_DIR}/vortan.rc PROPERTIES
  OBJECT_DEPENDS "${VORTAN_WINDOWS_DIR}/vortan.ico;${VORTAN_WINDOWS_DIR}/vortan.manifest")
target_compile_definitions(vortan PRIVATE SDL_MAIN_HANDLED)
# Everything static: the zip holds the program, not a folder of DLLs.
target_link_options(vortan PRIVATE -static)
target_link_libraries(vortan PRIVATE vortan_sdl)

# Beside the program: the manual the extras menu shows and the two console
# fonts of Debian's console-data, with its copyright text.
set(VORTAN_BESIDE ${VORTAN_FONT_DIR}/cp865-8x8.psf.gz ${VORTAN_FONT_DIR}/cp850-8x8.psf.gz)
set(VORTAN_BESIDE_OUT)
foreach(file ${VORTAN_BESIDE})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_CURRENT_BINARY_DIR}/${name} DEPENDS ${file})
  list(APPEND VORTAN_BESIDE_OUT ${CMAKE_CURRENT_BINARY_DIR}/${name})
endforeach()
set(VORTAN_FONT_COPYRIGHT /usr/share/doc/console-data/copyright)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/FONTS-COPYRIGHT.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${VORTAN_FONT_COPYRIGHT} ${CMAKE_CURRENT_BINARY_DIR}/FONTS-COPYRIGHT.txt
  DEPENDS ${VORTAN_FONT_COPYRIGHT})
# The program's licence, with Windows line ends, and the notices of what is
# linked into it, written from Debian's copyright files of those libraries.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
set(VORTAN_NOTICES_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/packaging/third-party-notices.sh)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
  COMMAND ${VORTAN_NOTICES_SCRIPT} ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
    sdl2 cairo pixman libpng zlib-mingw libjpeg-turbo stb cli11 winpthreads fonts
  DEPENDS ${VORTAN_NOTICES_SCRIPT})
include(${PROJECT_SOURCE_DIR}/cmake/manual.cmake)
vortan_manual(vortan_manual windows ${CMAKE_CURRENT_BINARY_DIR}/VEZUDERA.ROD)
add_dependencies(vortan vortan_manual)
add_custom_target(vortan_beside ALL DEPENDS ${VORTAN_BESIDE_OUT} ${CMAKE_CURRENT_BINARY_DIR}/FONTS-COPYRIGHT.txt
  ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
add_dependencies(vortan vortan_beside)
install(TARGETS vortan RUNTIME DESTINATION .)
set(VORTAN_LIBRARY_DESTINATION library)
set(VORTAN_CONTACT_SHEET_DESTINATION .)
include(${PROJECT_SOURCE_DIR}/cmake/motif-library.cmake)
install(FILES ${VORTAN_BESIDE_OUT} ${CMAKE_CURRENT_BINARY_DIR}/FONTS-COPYRIGHT.txt
  ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
  ${CMAKE_CURRENT_BINARY_DIR}/VEZUDERA.ROD DESTINATION .)
