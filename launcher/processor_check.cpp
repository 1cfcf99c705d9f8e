// The processor check: one read of the time-stamp counter under a signal
// handler that turns an illegal-instruction or protection fault into "no".
#include "launcher/processor_check.h"

#include <csetjmp>
#include <csignal>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>

namespace {

sigjmp_buf refused;

void onRefused(int) {
    siglongjmp(refused, 1);
}

}  // namespace

bool timeStampCounterReadable() {
    struct sigaction handler = {};
    handler.sa_handler = onRefused;
    sigemptyset(&handler.sa_mask);
    struct sigaction oldIll = {}, oldSegv = {};
    sigaction(SIGILL, &handler, &oldIll);
    sigaction(SIGSEGV, &handler, &oldSegv);

    volatile bool readable = false;
    if (sigsetjmp(refused, 1) == 0) {
        volatile unsigned long long counter = __rdtsc();
        (void)counter;
        readable = true;
    }

    sigaction(SIGILL, &oldIll, nullptr);
    sigaction(SIGSEGV, &oldSegv, nullptr);
    return readable;
}

#else

bool timeStampCounterReadable() {
    return true;
}

#endif
