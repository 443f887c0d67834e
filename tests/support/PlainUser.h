#pragma once
// File permissions do not stop root: a test of a read-only file runs its body in a child process
// that, when the tests run as root, first becomes an ordinary user owning the test's folder.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace nebula::testing_support {

// Runs `body` in a child process as an ordinary user and returns the child's exit status (`body`'s
// result), or -1 when it did not end normally. Only `folder` is handed to that user.
inline int RunAsPlainUser(const std::filesystem::path& folder, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            if (chown(folder.c_str(), kNobody, kNobody) != 0) _exit(100);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(100);
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(101);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace nebula::testing_support
