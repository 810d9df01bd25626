// Several files of one folder changed together: after a crash at any moment either every change
// of the batch is on disk or none is. A batch of one file is a plain atomic write.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_result.hpp"

namespace engine {

struct FileChange {
    // A file directly in the batch's folder.
    std::string path;
    // The new content; none deletes the file.
    std::optional<std::string> text;
};

// The journal that makes a batch of several files all-or-nothing.
std::string JournalPath(const std::string& folder);

// Writes the whole batch to the journal first (atomically), then each file, then removes the
// journal; a start that finds the journal finishes the batch with RecoverFileBatch.
FileResult CommitFiles(const std::string& folder, const std::vector<FileChange>& changes);

// Finishes a batch that a crash interrupted; nothing when there is no journal. A journal that is
// not whole cannot exist (it is renamed into place), so one that does not parse is kept aside.
// `value` names the files restored, empty when there was nothing to do.
FileResult RecoverFileBatch(const std::string& folder);

}  // namespace engine
