// Starting a child program and polling its end without blocking.
#pragma once

#include <sys/types.h>

struct ChildProcess {
    pid_t pid = -1;  // -1 when no child has been started
};

enum class ChildStatus {
    Running,     // still running
    Exited,      // ended with an exit code
    Signalled,   // ended by a signal: it has no exit code
    Unknown,     // its status cannot be read (no such child of ours)
};

// Starts `program` with the one command-line argument `argument` (none when
// null) in `workingDir` (the launcher's own when null). A relative program
// path is taken from the launcher's working directory, not the child's. The
// child gets the launcher's environment and standard streams and no other
// open file. Returns false when the program cannot be executed.
bool startChild(const char* program, const char* argument, const char* workingDir,
                ChildProcess* child);

// Looks at the child without waiting. When it has ended, its exit code goes
// to *exitCode (Exited) and the child is reaped.
ChildStatus pollChild(ChildProcess* child, int* exitCode);
