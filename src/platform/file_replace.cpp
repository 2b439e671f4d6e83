#include "platform/file_replace.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace sertavo {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;
constexpr std::string_view kTempMark = ".tmp";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string tempName(const std::string& target, long long tick, int attempt) {
    return target + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
           std::to_string(tick) + "-" + std::to_string(attempt);
}

// Takes the digits at the start of s; false when there are none. value gets their
// number when it fits.
bool takeDigits(std::string_view& s, long long* value = nullptr) {
    std::size_t i = 0;
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        n = i < 18 ? n * 10 + (s[i] - '0') : -1;
    if (value) *value = n;
    s.remove_prefix(i);
    return i > 0;
}

bool takeDash(std::string_view& s) {
    if (!s.starts_with('-')) return false;
    s.remove_prefix(1);
    return true;
}

// The process that made the temporary file called name, when name is one of target's
// ("<target name>.tmp<pid>-<tick>-<attempt>"); -1 otherwise.
long long tempOwner(std::string_view name, const std::string& targetName) {
    if (!name.starts_with(targetName)) return -1;
    name.remove_prefix(targetName.size());
    if (!name.starts_with(kTempMark)) return -1;
    name.remove_prefix(kTempMark.size());
    long long pid = -1;
    const bool matches = takeDigits(name, &pid) && takeDash(name) && takeDigits(name) &&
                         takeDash(name) && takeDigits(name) && name.empty();
    return matches && pid > 0 ? pid : -1;
}

// A save is one step of one process, so a temporary file is stale unless the process
// that made it is another one that still runs.
bool isStale(long long pid) {
    if (pid == ::getpid() || pid > std::numeric_limits<pid_t>::max()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void removeStaleTemps(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string targetName = nameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const long long pid = tempOwner(entry->d_name, targetName);
        if (pid < 0 || !isStale(pid)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

void syncFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

} // namespace

bool writeAllBytes(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string saveTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) return errno == ENOENT ? current : std::string();
        if (!S_ISLNK(st.st_mode)) return current;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return {};
        link.resize(static_cast<std::size_t>(n));
        current = link.front() == '/' ? link : folderOf(current) + "/" + link;
    }
    return {};
}

bool mayWriteFile(const std::string& target) {
    struct stat st {};
    return ::stat(target.c_str(), &st) == 0 && (st.st_mode & 0222) != 0 &&
           ::access(target.c_str(), W_OK) == 0;
}

bool replaceFileContents(const std::string& target, std::string_view data, WriteBytes write) {
    if (target.empty() || !write) return false;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(old.st_mode) || !mayWriteFile(target))) return false;

    removeStaleTemps(target);
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = tempName(target, static_cast<long long>(tick), attempt);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    bool ok = true;
    if (exists) {
        // Keeping the owner needs privileges; without them the saver owns the new file,
        // as with any file replaced by another.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && write(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is complete either way.
    syncFolder(folderOf(target));
    return true;
}

} // namespace sertavo
