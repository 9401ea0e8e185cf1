# The browser's program: vortan.js and vortan.wasm with the window and the
# pictures linked in, as on Windows; the page, its service worker, manifest
# and icons beside them in web/, which is what a static web server serves.
# The picture readers are linked in too.
target_sources(vortan_lib PRIVATE ${VORTAN_READER_SOURCES})
target_link_libraries(vortan_lib PUBLIC JPEG::JPEG PkgConfig::STB)

add_library(vortan_pictures STATIC ${VORTAN_PICTURE_SOURCES})
# The libraries are static; their own libraries come with them.
target_link_libraries(vortan_pictures PUBLIC vortan_lib PkgConfig::CAIRO ${CAIRO_STATIC_LDFLAGS} ZLIB::ZLIB)

# The page is the display; its own controls hand their keys and taps to the window.
add_library(vortan_sdl STATIC ${VORTAN_SDL_SOURCES} host/sdl/web/event_wait.cpp host/sdl/web/lost_display.cpp
  host/sdl/web/page_input.cpp)
target_link_libraries(vortan_sdl PUBLIC vortan_pictures SDL2::SDL2)
target_link_libraries(vortan_lib INTERFACE vortan_sdl)

set(VORTAN_WEB_DIR ${PROJECT_SOURCE_DIR}/packaging/web)
set(VORTAN_WEB_OUT ${PROJECT_BINARY_DIR}/web)
add_executable(vortan main.cpp)
set_target_properties(vortan PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VORTAN_WEB_OUT})
target_link_libraries(vortan PRIVATE vortan_sdl)
# The manual: the shared text, then the browser's own section.
set(VORTAN_WEB_MANUAL ${PROJECT_BINARY_DIR}/web-manual/VEZUDERA.ROD)
include(${PROJECT_SOURCE_DIR}/cmake/manual.cmake)
vortan_manual(vortan_web_manual browser ${VORTAN_WEB_MANUAL})
add_dependencies(vortan vortan_web_manual)
# The fonts where the program looks for them, the manual and the motif
# library (drive L:) in its own folder.
file(GLOB VORTAN_WEB_LIBRARY CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/library/*.KD)
set(VORTAN_WEB_DATA ${VORTAN_FONT_DIR}/cp865-8x8.psf.gz ${VORTAN_FONT_DIR}/cp850-8x8.psf.gz ${VORTAN_WEB_MANUAL}
  ${VORTAN_WEB_LIBRARY})
set(VORTAN_WEB_PRELOAD
  "SHELL:--preload-file ${VORTAN_FONT_DIR}/cp865-8x8.psf.gz@${VORTAN_FONT_DIR}/cp865-8x8.psf.gz"
  "SHELL:--preload-file ${VORTAN_FONT_DIR}/cp850-8x8.psf.gz@${VORTAN_FONT_DIR}/cp850-8x8.psf.gz"
  "SHELL:--preload-file ${VORTAN_WEB_MANUAL}@/vortan/VEZUDERA.ROD"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/library@/vortan/library")
# The blocking event loop waits under Asyncify; designs live in IndexedDB.
# Only the program waits: the C libraries it draws, reads and packs with
# never reach the wait, so Asyncify leaves their code as it is, which keeps
# the module smaller and quicker to compile and run.
set(VORTAN_WEB_NEVER_WAITS cairo* _cairo* pixman* _pixman* png_* jpeg* stbi* inflate* deflate*
  _tr_* crc32* adler32*)
string(JOIN "," VORTAN_WEB_NEVER_WAITS ${VORTAN_WEB_NEVER_WAITS})
target_link_options(vortan PRIVATE -sASYNCIFY "-sASYNCIFY_REMOVE=[${VORTAN_WEB_NEVER_WAITS}]" -sASYNCIFY_STACK_SIZE=131072 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,ccall -sEXPORTED_FUNCTIONS=_main,_vortan_page_key,_vortan_page_text,_vortan_page_tap
  # SDL's sound resumes the page's audio through these; the list is a file,
  # as its names start with a dollar sign.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${VORTAN_WEB_DIR}/library-functions.json "SHELL:--pre-js ${VORTAN_WEB_DIR}/pre.js" ${VORTAN_WEB_PRELOAD})
set_target_properties(vortan PROPERTIES LINK_DEPENDS "${VORTAN_WEB_DIR}/pre.js;${VORTAN_WEB_DIR}/library-functions.json;${VORTAN_WEB_DATA}")

# The page and what the browser keeps for offline use.
set(VORTAN_WEB_PAGE index.html page.js pad.js style.css sw.js manifest.webmanifest)
set(VORTAN_WEB_PAGE_OUT)
foreach(file ${VORTAN_WEB_PAGE})
  add_custom_command(OUTPUT ${VORTAN_WEB_OUT}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${VORTAN_WEB_DIR}/${file} ${VORTAN_WEB_OUT}/${file}
    DEPENDS ${VORTAN_WEB_DIR}/${file})
  list(APPEND VORTAN_WEB_PAGE_OUT ${VORTAN_WEB_OUT}/${file})
endforeach()
set(VORTAN_WEB_BESIDE ${PROJECT_SOURCE_DIR}/packaging/vortan.svg
  ${PROJECT_SOURCE_DIR}/packaging/icons/256x256/vortan.png)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/web-beside.stamp
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/vortan.svg ${VORTAN_WEB_OUT}/vortan.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/icons/256x256/vortan.png
    ${VORTAN_WEB_OUT}/vortan-256.png
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${VORTAN_WEB_OUT}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${VORTAN_WEB_MANUAL} ${VORTAN_WEB_OUT}/MANUAL.txt
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/packaging/third-party-notices.sh ${VORTAN_WEB_OUT}/THIRD-PARTY-NOTICES.txt
    sdl2 cairo pixman libpng zlib libjpeg-turbo stb cli11 fonts emscripten
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/web-beside.stamp
  DEPENDS ${VORTAN_WEB_BESIDE} ${PROJECT_SOURCE_DIR}/LICENSE ${VORTAN_WEB_MANUAL}
    ${PROJECT_SOURCE_DIR}/scripts/packaging/third-party-notices.sh)
add_custom_target(vortan_web ALL DEPENDS vortan ${VORTAN_WEB_PAGE_OUT} ${PROJECT_BINARY_DIR}/web-beside.stamp)
