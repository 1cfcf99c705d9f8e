// Starting a child program with fork and exec, and polling it with waitpid.
#include "launcher/child_process.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Marks every descriptor above the standard streams close-on-exec, so the
// child inherits none of the launcher's files, sockets or pipes.
void closeInheritedDescriptors() {
#if defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    if (syscall(SYS_close_range, 3u, UINT_MAX, CLOSE_RANGE_CLOEXEC) == 0) return;
#elif defined(SYS_close_range)
    constexpr unsigned kCloseRangeCloexec = 1u << 2;
    if (syscall(SYS_close_range, 3u, UINT_MAX, kCloseRangeCloexec) == 0) return;
#endif
    long last = sysconf(_SC_OPEN_MAX);
    if (last < 0 || last > 65536) last = 65536;
    for (int fd = 3; fd < last; ++fd) {
        const int flags = fcntl(fd, F_GETFD);
        if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Writes all of `size` bytes, retrying on interruption. Only async-signal-safe
// calls: it runs in the forked child.
void writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        size -= size_t(n);
    }
}

}  // namespace

bool startChild(const char* program, const char* argument, const char* workingDir,
                ChildProcess* child) {
    // The program path is resolved before the child changes its folder.
    std::string path = program;
    if (path.empty()) return false;
    if (path[0] != '/' && workingDir) {
        char here[PATH_MAX];
        if (!getcwd(here, sizeof here)) return false;
        path = std::string(here) + "/" + path;
    }
    char* argv[3] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    // The child reports a failed chdir or exec through this pipe; a successful
    // exec closes it, so the parent reads end-of-file.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t pid = fork();
    if (pid < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (pid == 0) {
        closeInheritedDescriptors();
        int error = 0;
        if (workingDir && chdir(workingDir) != 0) error = errno;
        if (error == 0) {
            execv(path.c_str(), argv);
            error = errno;
        }
        writeAll(report[1], &error, sizeof error);
        _exit(127);
    }

    close(report[1]);
    int error = 0;
    ssize_t got;
    do got = read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got > 0) {
        // The child could not become the program: collect it and report.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        return false;
    }
    child->pid = pid;
    return true;
}

ChildStatus pollChild(ChildProcess* child, int* exitCode) {
    if (child->pid <= 0) return ChildStatus::Unknown;
    int status = 0;
    pid_t got;
    do got = waitpid(child->pid, &status, WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got == 0) return ChildStatus::Running;
    if (got < 0) return ChildStatus::Unknown;
    child->pid = -1;  // reaped
    if (WIFEXITED(status)) {
        *exitCode = WEXITSTATUS(status);
        return ChildStatus::Exited;
    }
    return ChildStatus::Signalled;
}
