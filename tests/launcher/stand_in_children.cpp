// Stand-in children for launcher tests.
#include "tests/launcher/stand_in_children.h"

#include <sys/stat.h>

#include <sstream>

// Writes the body under a "#!/bin/sh" line and makes the file executable with mode 0755, so the
// launcher can start it directly.
void writeScript(const std::string& path, const std::string& body) {
    writeFile(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
}

StandInChildren::StandInChildren(const std::vector<int>& menuCodes, int gameExitCode) {
    mkdir(dir.file("tidewall").c_str(), 0755);
    std::string codes;
    for (int code : menuCodes) codes += std::to_string(code) + "\n";
    writeFile(dir.file("menu-codes"), codes);
    const std::string log = dir.file("log");
    // Each menu start logs "menu" and its arguments, takes the first line of menu-codes as its
    // exit code and deletes that line, so codes {3, 0} give 3, then 0, then 0 for every later
    // start, since an empty code falls back to 0.
    writeScript(menu(), "echo \"menu $*\" >> '" + log + "'\n"
                        "code=$(head -n 1 '" + dir.file("menu-codes") + "')\n"
                        "sed -i 1d '" + dir.file("menu-codes") + "'\n"
                        "exit ${code:-0}\n");
    // Each game logs its own name, its working folder and its arguments, then exits with
    // gameExitCode.
    for (const char* name : {"tidewall15", "tidewall16"})
        writeScript(dir.file(std::string("tidewall/") + name),
                    std::string("echo \"") + name + " $(pwd) $*\" >> '" + log + "'\nexit " +
                        std::to_string(gameExitCode) + "\n");
}

void StandInChildren::rewrite(const std::string& path, const std::string& body) const {
    writeScript(path, body);
}

std::vector<std::string> StandInChildren::log() const {
    std::vector<std::string> lines;
    std::istringstream in(readFile(dir.file("log")));
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
