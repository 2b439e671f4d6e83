/*
 * Reads outside files through a descriptor opened without blocking and closed on every return,
 * checking the opened object with fstat before any byte is read. readOutsideFileStart does the
 * work and readOutsideFile is it with no start limit. Failures become a status, never an
 * exception: Missing only when open reports ENOENT or ENOTDIR, otherwise Unreadable with bytes
 * emptied.
 */
#include "platform/outside_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sertavo {

namespace {

// A NUL would end c_str() early, so the string would name a different file than open sees.
bool namesNothing(const std::string& path) {
    return path.empty() || path.find('\0') != std::string::npos;
}

// Closes its descriptor when it goes out of scope, on early returns and exceptions alike; copying
// is deleted so it is closed once.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads fd into out, to its end or until out holds `until` bytes; false when it fails or
// holds more than maxBytes. The size from fstat is only a hint: a file may grow while it
// is read.
bool readAtMost(int fd, std::size_t maxBytes, std::size_t until, std::size_t expected,
                std::string& out) {
    out.reserve(std::min(expected, until));
    char buf[65536];
    while (out.size() < until) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, until - out.size()));
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // out.size() never exceeds maxBytes here, so the subtraction cannot wrap: with maxBytes
        // 10, out 8 and n 4, 4 > 2 fails.
        if (static_cast<std::size_t>(n) > maxBytes - out.size()) return false;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

FileBytes readOutsideFileStart(const std::string& path, std::size_t startBytes,
                               std::size_t maxBytes) noexcept {
    FileBytes file;
    if (namesNothing(path)) return file;
    try {
        // Without O_NONBLOCK, opening a named pipe waits for a writer forever.
        const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) {
            const bool missing = errno == ENOENT || errno == ENOTDIR;
            file.status = missing ? FileReadStatus::Missing : FileReadStatus::Unreadable;
            return file;
        }
        // Set before the checks so each early return below reports Unreadable.
        file.status = FileReadStatus::Unreadable;
        struct stat st {};
        // fstat checks the object actually opened, not whatever the path names by now.
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
            static_cast<unsigned long long>(st.st_size) > maxBytes)
            return file;
        if (!readAtMost(fd.get(), maxBytes, startBytes, static_cast<std::size_t>(st.st_size),
                        file.bytes)) {
            file.bytes = std::string();
            return file;
        }
        file.status = FileReadStatus::Read;
    } catch (...) {
        file.status = FileReadStatus::Unreadable;
        file.bytes = std::string();
    }
    return file;
}

FileBytes readOutsideFile(const std::string& path, std::size_t maxBytes) noexcept {
    // The largest size_t as until means read to the end; only maxBytes limits.
    return readOutsideFileStart(path, static_cast<std::size_t>(-1), maxBytes);
}

bool isRegularFile(const std::string& path) noexcept {
    struct stat st {};
    return !namesNothing(path) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isPlainFileName(std::string_view name) noexcept {
    // The explicit length 3 keeps the NUL inside the searched set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace sertavo
