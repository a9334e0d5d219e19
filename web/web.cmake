# The browser build, included by the top-level CMakeLists.txt under Emscripten (scripts/web
# configures it): the same core and platform layer, the browser's main loop
# (src/platform/web/), SDL2, SDL2_ttf, FreeType, HarfBuzz, libpng and zlib from
# VELMORA_WEB_PREFIX, the fonts embedded, and the page of web/ beside the program in
# VELMORA_WEB_OUTPUT.

set(VELMORA_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the libraries built for WebAssembly")
set(VELMORA_WEB_OUTPUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "The folder the page is written to")
set(VELMORA_WEB_FONTS "/usr/share/fonts/truetype/liberation" CACHE PATH "Liberation Sans and Serif (fonts-liberation)")
set(VELMORA_WEB_FONT_LICENSE "/usr/share/doc/fonts-liberation/copyright" CACHE FILEPATH "Their licence")
if(NOT VELMORA_WEB_PREFIX)
  message(FATAL_ERROR "VELMORA_WEB_PREFIX is not set: build the browser version with scripts/web")
endif()

# The asset embedder runs at build time under node, with the real file system, as one file
# (a node with fetch would otherwise take the path of its .wasm for a URL).
target_link_options(velmora_embed_assets PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sSINGLE_FILE=1)

set(VELMORA_WEB_INCLUDES ${VELMORA_WEB_PREFIX}/include ${VELMORA_WEB_PREFIX}/include/SDL2)
set(VELMORA_WEB_LIBS ${VELMORA_WEB_PREFIX}/lib/libSDL2_ttf.a ${VELMORA_WEB_PREFIX}/lib/libharfbuzz.a
    ${VELMORA_WEB_PREFIX}/lib/libfreetype.a ${VELMORA_WEB_PREFIX}/lib/libSDL2.a)

file(GLOB VELMORA_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
add_library(velmora_platform STATIC ${VELMORA_PLATFORM_SOURCES})
target_include_directories(velmora_platform PUBLIC ${VELMORA_WEB_INCLUDES})
target_link_libraries(velmora_platform PUBLIC velmora_core ${VELMORA_WEB_LIBS})

file(GLOB VELMORA_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(velmora_web ${VELMORA_WEB_SOURCES})
target_link_libraries(velmora_web PRIVATE velmora_platform)
set_target_properties(velmora_web PROPERTIES OUTPUT_NAME velmora SUFFIX .js
                                             RUNTIME_OUTPUT_DIRECTORY ${VELMORA_WEB_OUTPUT})
set(VELMORA_WEB_LIBRARY ${CMAKE_SOURCE_DIR}/web/library_velmora.js)
set_property(TARGET velmora_web APPEND PROPERTY LINK_DEPENDS ${VELMORA_WEB_LIBRARY})
set(VELMORA_WEB_FONT_FILES)
foreach(font LiberationSans-Regular LiberationSans-Bold LiberationSerif-Regular LiberationSerif-Bold)
  list(APPEND VELMORA_WEB_FONT_FILES "--embed-file=${VELMORA_WEB_FONTS}/${font}.ttf@/fonts/${font}.ttf")
endforeach()
# Asyncify lets the loop sleep between passes as on the desktop and lets a save wait until
# the browser's storage has it (web/library_velmora.js).
target_link_options(velmora_web PRIVATE
  -sASYNCIFY=1 "-sASYNCIFY_IMPORTS=['velmora_mount_quests','velmora_wait','velmora_next_frame','__syscall_rename']"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576 -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web
  -sEXIT_RUNTIME=0 -lidbfs.js --js-library=${VELMORA_WEB_LIBRARY}
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
  "-sEXPORTED_FUNCTIONS=['_main','_velmora_state','_velmora_world']"
  ${VELMORA_WEB_FONT_FILES})

# The page: its own files and the fonts' licence beside the program.
set(VELMORA_WEB_PAGE_FILES index.html page.css page.js)
set(VELMORA_WEB_PAGE_OUTPUTS)
foreach(f ${VELMORA_WEB_PAGE_FILES})
  add_custom_command(OUTPUT ${VELMORA_WEB_OUTPUT}/${f}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${f} ${VELMORA_WEB_OUTPUT}/${f}
                     DEPENDS ${CMAKE_SOURCE_DIR}/web/${f} VERBATIM)
  list(APPEND VELMORA_WEB_PAGE_OUTPUTS ${VELMORA_WEB_OUTPUT}/${f})
endforeach()
add_custom_command(OUTPUT ${VELMORA_WEB_OUTPUT}/fonts-liberation-LICENSE.txt
                   COMMAND ${CMAKE_COMMAND} -E copy ${VELMORA_WEB_FONT_LICENSE} ${VELMORA_WEB_OUTPUT}/fonts-liberation-LICENSE.txt
                   DEPENDS ${VELMORA_WEB_FONT_LICENSE} VERBATIM)
add_custom_target(velmora_web_page ALL DEPENDS ${VELMORA_WEB_PAGE_OUTPUTS}
                  ${VELMORA_WEB_OUTPUT}/fonts-liberation-LICENSE.txt)
add_dependencies(velmora_web velmora_web_page)

# The pictures are long string literals; every compiler here takes them.
set_source_files_properties(${VELMORA_EMBEDDED_ASSETS} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
