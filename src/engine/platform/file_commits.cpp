#include "engine/platform/file_commits.hpp"

#include <mutex>

namespace engine {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
FileCommitListener& Listener() {
    static FileCommitListener listener;
    return listener;
}

}  // namespace

void SetFileCommitListener(FileCommitListener listener) {
    std::lock_guard<std::mutex> hold(Lock());
    Listener() = std::move(listener);
}

void NotifyFileCommitted(const std::string& path) {
    FileCommitListener listener;
    {
        std::lock_guard<std::mutex> hold(Lock());
        listener = Listener();
    }
    // Outside the lock, so a listener may write files or replace itself.
    if (listener) listener(path);
}

}  // namespace engine
