#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly from Debian's source packages, the
# same versions as the desktop build's -dev packages: SDL2 (video, events, audio, joystick and
# timers only), Bullet's collision and math parts, Recast/Detour/DetourCrowd and Dear ImGui with
# its SDL2 and OpenGL 3 backends; stb and nlohmann-json are header-only and copied as installed.
# The result lives in a cache outside the checkout, keyed on the package and compiler versions
# and on this script, so a second run costs nothing. Prints the prefix as its last line.
# Usage: scripts/web_deps.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${MEMEROAD_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/memeroad}
jobs=$(nproc 2>/dev/null || echo 2)

say() { echo "web_deps: $*" >&2; }

# Binary -dev package of the desktop build -> its Debian source package and version.
dev_packages=(libsdl2-dev libbullet-dev librecast-dev libimgui-dev)
key_text="$(emcc --version | head -1)"
for p in "${dev_packages[@]}" libstb-dev nlohmann-json3-dev; do
  key_text+=$'\n'$(dpkg-query -W -f='${source:Package}=${source:Version}' "$p")
done
key_text+=$'\n'$(sha256sum "$0" | cut -c1-16)
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
prefix="$cache_root/web-deps/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/web-deps/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
trap 'rm -rf "$work"' EXIT

# A private apt state with deb-src lines for the machine's own Debian mirrors: no root and no
# change to the system's apt configuration.
apt_dir="$cache_root/web-deps/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt_dir/parts/main.list" || true
fi
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User="$(id -un)")
say "fetching the source packages"
apt-get "${apt_opts[@]}" -qq update >&2
cd "$work"
for p in "${dev_packages[@]}"; do
  apt-get "${apt_opts[@]}" -qq source "$(dpkg-query -W -f='${source:Package}=${source:Version}' "$p")" >/dev/null 2>&1 ||
    { say "cannot fetch the source of $p"; exit 1; }
done
src_of() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1*" | head -1; }
sdl_src=$(src_of libsdl2-) bullet_src=$(src_of bullet-) recast_src=$(src_of recastnavigation-) imgui_src=$(src_of imgui-)

# Straight to Emscripten's clang with its flags: emcc's own start-up per file would cost more
# than the compiling.
llvm=$(em-config LLVM_ROOT)
read -r -a em_flags <<<"$(emcc --cflags)"
compiler=$llvm/clang++
cflags=("${em_flags[@]}" -O2 -DNDEBUG)
extra=()

# Compiles the given sources in parallel and archives them as lib$1.a.
static_lib() {
  local name=$1
  shift
  local objs="$work/obj-$name"
  mkdir -p "$objs"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c '"$@" -c "{}" -o "$0/$(echo "{}" | md5sum | cut -c1-12).o"' \
    "$objs" "$compiler" "${cflags[@]}" "${extra[@]}"
  "$llvm/llvm-ar" rcs "$prefix/lib/lib$name.a" "$objs"/*.o
}
# Copies a tree's headers, keeping its folders.
headers() { (cd "$1" && find . -name '*.h' -exec install -D -m 644 {} "$2/{}" \;); }

say "SDL2"
# Compiled straight from its file list with SDL's own Emscripten configuration: a CMake
# configure runs hundreds of compiler probes, which costs minutes here. The renderer, haptics,
# sensors and power are left out; the game opens its own GL context.
sdl=$sdl_src/src
in_dirs() { for d in "$@"; do find "$sdl/$d" -maxdepth 1 -name '*.c'; done; }
mapfile -t files < <(
  in_dirs . atomic audio cpuinfo events file haptic joystick libm loadso locale misc power render \
    sensor stdlib thread timer video
  in_dirs audio/emscripten audio/dummy audio/disk video/emscripten video/dummy video/yuv2rgb \
    joystick/emscripten joystick/virtual haptic/dummy power/emscripten filesystem/emscripten \
    timer/unix thread/generic sensor/dummy locale/emscripten misc/emscripten loadso/dlopen
  echo "$sdl/hidapi/SDL_hidapi.c"
)
cflags_cpp=("${cflags[@]}")
compiler=$llvm/clang
cflags=("${cflags[@]}" -std=gnu11)
extra=(-I"$sdl_src/include" -DSDL_RENDER_DISABLED=1 -DSDL_SENSOR_DISABLED=1 -DSDL_POWER_DISABLED=1
  -DSDL_HAPTIC_DISABLED=1 -Wno-everything)
static_lib SDL2 "${files[@]}"
compiler=$llvm/clang++
cflags=("${cflags_cpp[@]}")
install -D -m 644 -t "$prefix/include/SDL2" "$sdl_src"/include/*.h

say "Bullet (collision and math)"
extra=(-I"$bullet_src/src")
mapfile -t files < <(find "$bullet_src/src/LinearMath" "$bullet_src/src/BulletCollision" -name '*.cpp')
static_lib BulletCollision "${files[@]}"
headers "$bullet_src/src" "$prefix/include/bullet"

say "Recast, Detour, DetourCrowd"
for part in Recast Detour DetourCrowd; do
  extra=(-I"$recast_src/Recast/Include" -I"$recast_src/Detour/Include" -I"$recast_src/DetourCrowd/Include")
  mapfile -t files < <(find "$recast_src/$part/Source" -name '*.cpp')
  static_lib "$part" "${files[@]}"
  headers "$recast_src/$part/Include" "$prefix/include/recastnavigation"
done

say "Dear ImGui"
extra=(-I"$imgui_src" -I"$prefix/include/SDL2" -DIMGUI_IMPL_OPENGL_ES3)
static_lib imgui "$imgui_src"/imgui.cpp "$imgui_src"/imgui_draw.cpp "$imgui_src"/imgui_tables.cpp \
  "$imgui_src"/imgui_widgets.cpp "$imgui_src"/backends/imgui_impl_sdl.cpp \
  "$imgui_src"/backends/imgui_impl_opengl3.cpp
install -m 644 "$imgui_src"/imgui.h "$imgui_src"/imconfig.h "$imgui_src"/imgui_internal.h \
  "$imgui_src"/imstb_*.h "$prefix/include"
install -D -m 644 -t "$prefix/include/backends" "$imgui_src"/backends/imgui_impl_sdl.h \
  "$imgui_src"/backends/imgui_impl_opengl3.h

say "stb and nlohmann-json"
install -D -m 644 -t "$prefix/include/stb" /usr/include/stb/stb_image_write.h /usr/include/stb/stb_image.h \
  /usr/include/stb/stb_truetype.h
# Debian's stb is a library of the implementations; so is this one.
printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' >"$work/stb.c"
compiler=$llvm/clang
extra=(-I"$prefix/include/stb")
static_lib stb "$work/stb.c"
cp -r /usr/include/nlohmann "$prefix/include/"

printf '%s\n' "$key_text" >"$prefix/versions.txt"
touch "$prefix/.complete"
# Builds for older versions are of no further use.
find "$cache_root/web-deps" -mindepth 1 -maxdepth 1 -type d -name '????????????????' ! -name "$key" \
  -exec rm -rf {} +
say "built into $prefix"
echo "$prefix"
