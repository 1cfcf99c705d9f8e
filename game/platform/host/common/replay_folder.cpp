// The replays folder and the newest replay in it.
#include "game/platform/host/common/replay_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Makes `path` and every missing folder above it (a fresh account may have
// no ~/.local/share yet).
void makeFolders(const std::string& path) {
    // The search starts at index 1 so that a leading slash gives no empty prefix; "/home/a/x"
    // makes "/home", then "/home/a", and the final mkdir makes "/home/a/x". mkdir failures, such
    // as for folders that already exist, are ignored.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    mkdir(path.c_str(), 0755);
}

}  // namespace

void replayFolder(const char* fallback, bool create, char* folder, int size) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // An empty variable counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
    if (data && *data) base = data;
    else if (home && *home) base = std::string(home) + "/.local/share";
    if (base.empty()) {
        std::snprintf(folder, size_t(size), "%s", fallback);
        // Only the fallback folder itself is made, not the folders above it.
        if (create) mkdir(fallback, 0755);
        return;
    }
    base += "/tidewall/replays";
    if (create) makeFolders(base);
    std::snprintf(folder, size_t(size), "%s", base.c_str());
}

bool newestReplay(const char* folder, char* path, int size) {
    path[0] = 0;
    DIR* dir = opendir(folder);
    if (!dir) return false;
    std::string best;
    long long bestStamp = 0;
    while (const dirent* entry = readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        // A length of 4 or less is rejected, so a file named just ".twr" is not a replay.
        if (length <= 4 || std::strcmp(entry->d_name + length - 4, ".twr") != 0) continue;
        const std::string candidate = std::string(folder) + "/" + entry->d_name;
        struct stat info;
        if (stat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // Seconds and nanoseconds are combined into one number so that a single comparison orders
        // the files; equal times go to the name that compares greater.
        const long long stamp = (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
        if (best.empty() || stamp > bestStamp || (stamp == bestStamp && candidate > best)) {
            best = candidate;
            bestStamp = stamp;
        }
    }
    closedir(dir);
    // A path that would not fit is rejected rather than cut short, and path stays empty.
    if (best.empty() || best.size() >= size_t(size)) return false;
    std::snprintf(path, size_t(size), "%s", best.c_str());
    return true;
}
