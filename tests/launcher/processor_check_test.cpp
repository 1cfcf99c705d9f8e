// The processor check reads the time-stamp counter, and says no where the
// system forbids it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "launcher/processor_check.h"

namespace {

TEST(ProcessorCheck, CounterReadableHere) {
    struct sigaction before[2] = {}, after[2] = {};
    sigaction(SIGILL, nullptr, &before[0]);
    sigaction(SIGSEGV, nullptr, &before[1]);
    EXPECT_TRUE(timeStampCounterReadable());
    // The handlers it set for the read are gone again.
    sigaction(SIGILL, nullptr, &after[0]);
    sigaction(SIGSEGV, nullptr, &after[1]);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(after[i].sa_handler, before[i].sa_handler);
}

#if defined(__x86_64__) || defined(__i386__)
TEST(ProcessorCheck, CounterForbiddenFails) {
    // In a child process, forbid the instruction the way a system can, then check.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (prctl(PR_SET_TSC, PR_TSC_SIGSEGV, 0, 0, 0) != 0) _exit(3);  // not supported here
        _exit(timeStampCounterReadable() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the check crashed instead of answering";
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "this system cannot forbid the counter";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check passed a forbidden counter";
}
#endif

}  // namespace
