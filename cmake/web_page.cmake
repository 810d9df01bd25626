# The browser build's link and page: WebGL2, a growing heap, IndexedDB for the saves, the page's
# script hooks, and the UI font packed into the program, cut down to the glyphs the UI loads.
target_link_options(memeroad PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web,node -sEXIT_RUNTIME=1 -lidbfs.js "--pre-js=${CMAKE_SOURCE_DIR}/web/pre.js"
  "--js-library=${CMAKE_SOURCE_DIR}/web/library.js")
set_property(TARGET memeroad APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js
  ${CMAKE_SOURCE_DIR}/web/library.js)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

# Packed at the path the desktop build reads it from, so the code needs no second default.
set(MEMEROAD_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
find_program(MEMEROAD_PYFTSUBSET pyftsubset)
if(EXISTS ${MEMEROAD_WEB_FONT})
  set(font ${MEMEROAD_WEB_FONT})
  if(MEMEROAD_PYFTSUBSET)
    # The ranges Display asks ImGui for: Latin, Cyrillic, punctuation, currency signs.
    set(font ${CMAKE_BINARY_DIR}/ui-font.ttf)
    add_custom_command(OUTPUT ${font}
      COMMAND ${MEMEROAD_PYFTSUBSET} ${MEMEROAD_WEB_FONT} --output-file=${font}
              --unicodes=U+0020-017F,U+0400-052F,U+2000-206F,U+20A0-20CF --layout-features=
              --no-hinting --desubroutinize
      DEPENDS ${MEMEROAD_WEB_FONT} VERBATIM)
    add_custom_target(memeroad_web_font DEPENDS ${font})
    add_dependencies(memeroad memeroad_web_font)
  endif()
  # In the wasm itself: one download fewer, and node finds it wherever it was started.
  target_link_options(memeroad PRIVATE "--embed-file=${font}@${MEMEROAD_WEB_FONT}")
  set_property(TARGET memeroad APPEND PROPERTY LINK_DEPENDS ${font})
else()
  message(WARNING "no ${MEMEROAD_WEB_FONT}: the page uses ImGui's built-in font")
endif()
