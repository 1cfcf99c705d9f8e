// Runs the headless runner as a child process and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct RunResult {
    int status = -1;      // exit status, -1 when it did not exit normally
    std::string output;   // standard output
    std::string errors;   // standard error
};

// Runs tidewall16-headless (or tidewall15-headless) with `args`.
RunResult runRunner(const std::vector<std::string>& args, bool rgb555 = false);
// Runs any program with `args` in `workingDir` (empty: the current one).
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& workingDir = "");
