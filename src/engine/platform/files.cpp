// POSIX file access: the atomic write needs fsync and a rename within one folder.
#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/platform/file_commits.hpp"

namespace engine {
namespace {

FileResult Ok(std::string value = {}) { return {true, {}, std::move(value)}; }

FileResult Fail(const std::string& what, const std::string& path, int error) {
    return {false, what + " " + path + ": " + std::strerror(error), {}, error};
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

// Unique per process and per write, so two games on one folder (or a writer thread and the
// main thread) never write into each other's temporary.
std::string TempNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

// `text` in a fresh, synced temporary next to `path`, named in `temp`; none is left on failure.
FileResult WriteTemp(const std::string& path, const std::string& text, std::string& temp) {
    temp = TempNameFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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
    return Ok();
}

}  // namespace

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

FileResult ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail("Cannot open", path, errno);
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Fail("Cannot read", path, EISDIR);
    }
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
    std::string temp;
    if (FileResult made = WriteTemp(path, text, temp); !made.ok) return made;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return Fail("Cannot replace", path, error);
    }
    SyncFolder(FolderOf(path));
    NotifyFileCommitted(path);
    return Ok();
}

FileResult DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno != ENOENT) return Fail("Cannot delete", path, errno);
        return Ok();
    }
    SyncFolder(FolderOf(path));
    NotifyFileCommitted(path);
    return Ok();
}

FileResult KeepAside(const std::string& path) {
    std::string target = path + ".corrupt";
    for (int n = 1; ::access(target.c_str(), F_OK) == 0; ++n) target = path + ".corrupt." + std::to_string(n);
    // Files are only moved aside while loading, before any write, so the free name stays free.
    if (::rename(path.c_str(), target.c_str()) != 0) return Fail("Cannot move aside", path, errno);
    SyncFolder(FolderOf(path));
    NotifyFileCommitted(path);
    return Ok(target);
}

FileResult KeepCopy(const std::string& path, const std::string& text) {
    std::string temp;
    if (FileResult made = WriteTemp(path, text, temp); !made.ok) return made;
    // link() never replaces an existing name, so an earlier kept copy survives even a race.
    std::string target = path + ".corrupt";
    for (int n = 1; ::link(temp.c_str(), target.c_str()) != 0; ++n) {
        if (errno != EEXIST && ::access(target.c_str(), F_OK) != 0) {
            // A file system without hard links (a browser's): a free name, then a rename.
            if (::rename(temp.c_str(), target.c_str()) == 0) break;
        }
        if ((errno != EEXIST && ::access(target.c_str(), F_OK) != 0) || n > 1000) {
            int error = errno;
            ::unlink(temp.c_str());
            return Fail("Cannot keep a copy of", path, error);
        }
        target = path + ".corrupt." + std::to_string(n);
    }
    ::unlink(temp.c_str());  // gone already after a rename
    SyncFolder(FolderOf(path));
    NotifyFileCommitted(target);
    return Ok(target);
}

}  // namespace engine
