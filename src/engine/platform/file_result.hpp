// Outcome of a file operation: no exceptions cross into game code, only a flag and a message.
#pragma once
#include <string>

namespace engine {

struct FileResult {
    bool ok = false;
    // What went wrong, naming the file; empty on success.
    std::string message;
    // The text read, or the path produced (a data folder, a kept-aside copy).
    std::string value;
    // The system's error number of a failure, 0 when there was none.
    int error = 0;
};

}  // namespace engine
