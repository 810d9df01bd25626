// The OpenGL entry points: through libepoxy on the desktop, the GLES 3 headers in the browser.
#pragma once
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
