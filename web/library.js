// Script helpers that SDL's audio calls from its inline script, which the linker cannot see;
// the toolchain's own SDL port pulls in the same two.
mergeInto(LibraryManager.library, {
  memeroad_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  memeroad_keep_sdl_helpers: function () {},
});
