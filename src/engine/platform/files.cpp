// POSIX file access: the atomic write needs fsync and a rename within one folder.
#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

FileResult Ok(std::string value = {}) { return {true, {}, std::move(value)}; }

FileResult Fail(const std::string& what, const std::string& path, int error) {
    return {false, what + " " + path + ": " + std::strerror(error), {}};
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; some file systems refuse fsync on folders, which is fine.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileResult ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail("Cannot open", path, errno);
    std::string text;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            return Fail("Cannot read", path, error);
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return Ok(std::move(text));
}

FileResult WriteFileAtomic(const std::string& path, const std::string& text) {
    // A fixed name next to the target: a crash leaves at most this one stale file, which the
    // next write truncates.
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("Cannot write", temp, errno);
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail("Cannot write", temp, error);
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return Fail("Cannot write", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return Fail("Cannot replace", path, error);
    }
    SyncFolder(FolderOf(path));
    return Ok();
}

FileResult DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Fail("Cannot delete", path, errno);
    return Ok();
}

FileResult KeepAside(const std::string& path) {
    std::string target = path + ".corrupt";
    for (int n = 1; ::access(target.c_str(), F_OK) == 0; ++n) target = path + ".corrupt." + std::to_string(n);
    // Only the main thread touches the data folder, so the free name stays free until here.
    if (::rename(path.c_str(), target.c_str()) != 0) return Fail("Cannot move aside", path, errno);
    SyncFolder(FolderOf(path));
    return Ok(target);
}

}  // namespace engine
