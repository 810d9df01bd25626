// A file of the data folder changed on disk (replaced, deleted or moved aside). The browser
// build listens to copy the folder into the page's lasting storage; the desktop has no listener.
#pragma once
#include <functional>
#include <string>

namespace engine {

using FileCommitListener = std::function<void(const std::string& path)>;

// One listener; an empty function removes it.
void SetFileCommitListener(FileCommitListener listener);
// Called by the file layer after the change is in place; any thread.
void NotifyFileCommitted(const std::string& path);

}  // namespace engine
