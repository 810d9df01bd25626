# The browser build's libraries, built for WebAssembly by scripts/web_deps.sh into a prefix
# outside the checkout, under the names the desktop build finds them by.
if(NOT MEMEROAD_WEB_DEPS OR NOT EXISTS "${MEMEROAD_WEB_DEPS}/.complete")
  message(FATAL_ERROR "MEMEROAD_WEB_DEPS must name the prefix that scripts/web_deps.sh prints")
endif()
set(deps ${MEMEROAD_WEB_DEPS})

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${deps}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${deps}/lib/libSDL2.a)
add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
target_include_directories(PkgConfig::IMGUI SYSTEM INTERFACE ${deps}/include)
# Debian's ImGui links stb's implementations too, which the screenshot writer uses.
target_link_libraries(PkgConfig::IMGUI INTERFACE ${deps}/lib/libimgui.a ${deps}/lib/libstb.a)
# The browser has GL entry points of its own.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${deps}/include)

set(BULLET_INCLUDE_DIRS ${deps}/include/bullet)
set(BULLET_COLLISION_LIBRARY ${deps}/lib/libBulletCollision.a)
set(BULLET_MATH_LIBRARY "")
set(BULLET_LIBRARIES ${BULLET_COLLISION_LIBRARY})
set(RECAST_INCLUDE_DIR ${deps}/include/recastnavigation)
set(RECAST_LIBRARY ${deps}/lib/libRecast.a)
set(DETOUR_LIBRARY ${deps}/lib/libDetour.a)
set(DETOUR_CROWD_LIBRARY ${deps}/lib/libDetourCrowd.a)
set(STB_INCLUDE_DIR ${deps}/include/stb)

# The game handles its own errors with exceptions (JSON, files). The browser's own exception
# instructions make a smaller, faster program, but need a browser from 2022 on.
option(MEMEROAD_WEB_WASM_EXCEPTIONS "Use WebAssembly exception handling instead of JavaScript's" OFF)
if(MEMEROAD_WEB_WASM_EXCEPTIONS)
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()
