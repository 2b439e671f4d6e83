#pragma once
// Runs a check as an ordinary user would meet it. The superuser may write into any
// folder, so under it the check runs in a child process that has given up its
// privileges (the user and group "nobody").

#include <functional>
#include <grp.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace sertavo::test {

inline constexpr uid_t kNobody = 65534;

// The result of check, run without privileges; nullopt when they could not be given up.
inline std::optional<bool> runUnprivileged(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(!dropped ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace sertavo::test
