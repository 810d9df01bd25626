// Whole-file access in the data folder. Writes are atomic: a reader sees the old file or the
// new one, never a torn mix, even if the process dies in the middle.
#pragma once
#include <string>

#include "engine/platform/file_result.hpp"

namespace engine {

// The last part of `path`: the file's name within its folder.
std::string FileNameOf(const std::string& path);
// True for a regular file (or a link to one).
bool FileExists(const std::string& path);
// True for anything at the path, a folder included: a folder in place of a save is a problem
// worth telling, not a missing file.
bool PathExists(const std::string& path);
// The whole file as text in `value`; a folder fails.
FileResult ReadFile(const std::string& path);
// Writes a temporary next to `path`, unique to this process and write, syncs it, renames it over `path` and syncs the
// folder. On failure the old file is untouched and no temporary is left behind.
FileResult WriteFileAtomic(const std::string& path, const std::string& text);
// Removing a file that does not exist succeeds.
FileResult DeleteFile(const std::string& path);
// Moves a damaged file out of the way as `path` + ".corrupt", or ".corrupt.1", ".corrupt.2"...
// whichever is free, so an earlier kept copy is never overwritten. `value` is the new path.
FileResult KeepAside(const std::string& path);
// Writes `text` as a new ".corrupt" (or ".corrupt.N") copy beside `path`, leaving `path` as it
// is: the damaged parts of a file are kept while the rest of it goes on being used.
FileResult KeepCopy(const std::string& path, const std::string& text);

}  // namespace engine
