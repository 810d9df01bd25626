# Standard-library pieces that an older libc++ (the browser toolchain's) lacks, filled in from
# src/compat/ only when this toolchain fails the check; a newer one drops them by itself.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-std=c++20")
check_cxx_source_compiles("
#include <coroutine>
int main() { std::coroutine_handle<> h; return h ? 1 : 0; }" MEMEROAD_HAS_COROUTINE)
check_cxx_source_compiles("
#include <charconv>
int main() {
  char b[32]; double d = 0; float f = 0;
  auto r = std::to_chars(b, b + 32, 1.5);
  auto s = std::to_chars(b, b + 32, 1.5f, std::chars_format::scientific, 3);
  std::from_chars(b, r.ptr, d);
  std::from_chars(b, s.ptr, f, std::chars_format::general);
  return 0;
}" MEMEROAD_HAS_FLOAT_CHARCONV)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT MEMEROAD_HAS_COROUTINE)
  include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/compat/coroutine)
  # That clang still takes the traits from std::experimental, and says so at every coroutine.
  add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()
if(NOT MEMEROAD_HAS_FLOAT_CHARCONV)
  include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/compat/charconv)
endif()
