# The browser build's link: WebGL2, a growing heap, IndexedDB for saves, the page's script
# hooks, and the font packed beside the program.
set(MEMEROAD_WEB_FONT "" CACHE FILEPATH "Font packed into the page's data (empty: ImGui's own)")
target_link_options(memeroad PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web,node -sEXIT_RUNTIME=1 -lidbfs.js
  "--pre-js=${CMAKE_SOURCE_DIR}/web/pre.js")
set_target_properties(memeroad PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
if(MEMEROAD_WEB_FONT)
  target_link_options(memeroad PRIVATE "--preload-file=${MEMEROAD_WEB_FONT}@/fonts/game.ttf")
  target_compile_definitions(memeroad_engine_render PRIVATE MEMEROAD_DEFAULT_FONT="/fonts/game.ttf")
endif()
