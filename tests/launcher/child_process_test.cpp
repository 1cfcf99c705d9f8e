// Starting children: command line, working directory, path resolution,
// inherited descriptors, exit codes and signals.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "launcher/child_process.h"
#include "tests/launcher/stand_in_children.h"

namespace {

// Polls until the child has ended.
ChildStatus waitForEnd(ChildProcess* child, int* code) {
    // Checks every millisecond until pollChild reports anything but Running. pollChild also fills
    // the exit code.
    ChildStatus status;
    while ((status = pollChild(child, code)) == ChildStatus::Running) usleep(1000);
    return status;
}

TEST(ChildProcess, PassesArgumentAndWorkingDirectory) {
    TempDir dir;
    mkdir(dir.file("sub").c_str(), 0755);
    // The script records its argument count, its first argument and its working directory, then
    // exits with 7 so the code can be checked.
    writeScript(dir.file("child"), "echo \"[$#] [$1] $(pwd)\" > '" + dir.file("out") + "'\nexit 7\n");
    // The cast lets the braced list deduce const char*. The null pass must yield zero arguments,
    // not an empty one.
    for (const char* argument : {"intro", static_cast<const char*>(nullptr)}) {
        ChildProcess child;
        ASSERT_TRUE(startChild(dir.file("child").c_str(), argument, dir.file("sub").c_str(), &child));
        int code = -1;
        EXPECT_EQ(waitForEnd(&child, &code), ChildStatus::Exited);
        EXPECT_EQ(code, 7);
        EXPECT_EQ(readFile(dir.file("out")),
                  argument ? "[1] [intro] " + dir.file("sub") + "\n" : "[0] [] " + dir.file("sub") + "\n");
    }
}

TEST(ChildProcess, RelativeProgramPathIsTakenFromTheLaunchersFolder) {
    // "tidewall/tidewall16" run in the folder "tidewall" means the program
    // beside the launcher, not tidewall/tidewall/tidewall16.
    TempDir dir;
    mkdir(dir.file("tidewall").c_str(), 0755);
    writeScript(dir.file("tidewall/game"), "pwd > '" + dir.file("out") + "'\n");
    char here[PATH_MAX];
    ASSERT_TRUE(getcwd(here, sizeof here));
    // A relative program path is resolved from the current folder, so the test moves there. It
    // moves back before checking the result, so a failure leaves the process where it started.
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    ChildProcess child;
    // The program is named relative to the launcher's folder, while the child runs in the tidewall
    // folder. The script prints its working directory.
    const bool started = startChild("tidewall/game", nullptr, "tidewall", &child);
    ASSERT_EQ(chdir(here), 0);
    ASSERT_TRUE(started);
    int code = -1;
    EXPECT_EQ(waitForEnd(&child, &code), ChildStatus::Exited);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(dir.file("out")), dir.file("tidewall") + "\n");
}

TEST(ChildProcess, InheritsNoOpenFiles) {
    TempDir dir;
    // A descriptor the launcher holds open without close-on-exec.
    const int fd = open(dir.file("held").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // dup2 leaves close-on-exec unset on descriptor 57, so only startChild itself can keep it from
    // the child.
    ASSERT_EQ(dup2(fd, 57), 57);
    // The script exits 1 if it holds descriptor 57 and 0 if it still has standard error. It exits
    // 2 otherwise.
    writeScript(dir.file("child"), "if [ -e /proc/$$/fd/57 ]; then exit 1; fi\n"
                                   "if [ -e /proc/$$/fd/2 ]; then exit 0; fi\nexit 2\n");
    ChildProcess child;
    ASSERT_TRUE(startChild(dir.file("child").c_str(), nullptr, nullptr, &child));
    int code = -1;
    EXPECT_EQ(waitForEnd(&child, &code), ChildStatus::Exited);
    EXPECT_EQ(code, 0) << "1: the child inherited the launcher's file; 2: it lost its standard error";
    close(57);
    close(fd);
}

TEST(ChildProcess, SignalEndIsReportedWithoutExitCode) {
    TempDir dir;
    // The child sends itself SIGTERM. The exit code must stay at its −1 because the end was a
    // signal.
    writeScript(dir.file("child"), "kill -TERM $$\n");
    ChildProcess child;
    ASSERT_TRUE(startChild(dir.file("child").c_str(), nullptr, nullptr, &child));
    int code = -1;
    EXPECT_EQ(waitForEnd(&child, &code), ChildStatus::Signalled);
    EXPECT_EQ(code, -1);
    // Once collected, the child is gone: its status cannot be read again.
    EXPECT_EQ(pollChild(&child, &code), ChildStatus::Unknown);
}

TEST(ChildProcess, ProgramsThatCannotRunAreRefused) {
    TempDir dir;
    writeFile(dir.file("plain"), "not a program\n");
    chmod(dir.file("plain").c_str(), 0644);
    writeScript(dir.file("child"), "exit 0\n");
    // The program is missing, not executable, given a missing working folder or an empty path.
    // Each start is refused, after which pid is −1 and polling reports Unknown.
    ChildProcess child;
    EXPECT_FALSE(startChild(dir.file("missing").c_str(), nullptr, nullptr, &child));
    EXPECT_FALSE(startChild(dir.file("plain").c_str(), nullptr, nullptr, &child));
    EXPECT_FALSE(startChild(dir.file("child").c_str(), nullptr, dir.file("no-folder").c_str(), &child));
    EXPECT_FALSE(startChild("", nullptr, nullptr, &child));
    EXPECT_EQ(child.pid, -1);
    int code = 0;
    EXPECT_EQ(pollChild(&child, &code), ChildStatus::Unknown);
}

}  // namespace
