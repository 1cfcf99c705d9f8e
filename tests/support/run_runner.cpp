// Runs the headless runner (or any program) as a child process.
#include "tests/support/run_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/data_dir.h"

// Forks; the child enters workingDir, redirects its standard output and error into two files of a
// temporary folder and execs program; the parent waits, then reads both files back.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& workingDir) {
    TempDir capture;
    const std::string out = capture.path() + "/stdout";
    const std::string err = capture.path() + "/stderr";
    RunResult result;
    const pid_t child = fork();
    if (child == 0) {
        // _exit(127), not return, keeps a failing child from running the test's own code or
        // flushing its copied stdio buffers; the parent then sees status 127.
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(127);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv does not search PATH, so program must be a path.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = readFile(out);
    result.errors = readFile(err);
    return result;
}

RunResult runRunner(const std::vector<std::string>& args, bool rgb555) {
    return runProgram(rgb555 ? TIDEWALL_RUNNER15 : TIDEWALL_RUNNER16, args);
}
