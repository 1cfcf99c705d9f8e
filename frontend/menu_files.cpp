// Reading and writing the settings, results and menu option files.
#include "frontend/menu_files.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Parses a whole decimal integer, spaces around allowed.
bool parseInt(const char* text, long long* value) {
    char* end = nullptr;
    errno = 0;
    *value = std::strtoll(text, &end, 10);
    if (end == text || errno != 0) return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == 0;
}

void warn(const char* path, int line, const char* what, const char* found) {
    std::fprintf(stderr, "%s:%d: %s \"%s\"; the line is ignored\n", path, line, what, found);
}

}  // namespace

bool readGameResult(const char* path, GameResult* result) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) return false;
    int values[4];
    bool ok = true;
    for (int& value : values)
        if (std::fscanf(file, "%d", &value) != 1) ok = false;
    std::fclose(file);
    if (!ok || values[1] < 1) return false;
    result->gameState = values[0];
    result->levelNumber = values[1];
    result->score = values[2];
    result->levelStartScore = values[3];
    return true;
}

long long fileStamp(const char* path) {
    struct stat info;
    if (stat(path, &info) != 0) return 0;
    return (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
}

bool resultIsFresh(const char* settingsPath, const char* resultsPath) {
    const long long results = fileStamp(resultsPath);
    return results != 0 && results >= fileStamp(settingsPath);
}

bool replaceFile(const char* path, const char* content) {
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) return false;
    const size_t length = std::strlen(content);
    bool ok = std::fwrite(content, 1, length, file) == length;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

bool writeGameSettings(const char* path, const GameSettings& s) {
    char text[128];
    std::snprintf(text, sizeof text, "%d\n%d\n%d\n%d\n%d\n", s.levelNumber, s.score, s.viewSize,
                  s.useJoystick, s.invertPitch);
    return replaceFile(path, text);
}

bool cleanName(const char* text, char name[kNameLength + 1]) {
    char kept[kNameLength + 1];
    int length = 0;
    for (const char* p = text; *p && length < kNameLength; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c > 126) continue;
        if (c == ' ' && length == 0) continue;  // leading spaces
        kept[length++] = char(c);
    }
    while (length > 0 && kept[length - 1] == ' ') --length;
    kept[length] = 0;
    std::strcpy(name, length > 0 ? kept : "Gunner");
    return length > 0;
}

void readMenuOptions(const char* path, MenuOptions* options) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) return;
    char line[256];
    for (int number = 1; std::fgets(line, sizeof line, file); ++number) {
        line[std::strcspn(line, "\r\n")] = 0;
        char* value = line;
        while (*value && !std::isspace(static_cast<unsigned char>(*value))) ++value;
        if (*value) *value++ = 0;
        while (*value == ' ' || *value == '\t') ++value;
        if (line[0] == 0) continue;

        const std::string key = line;
        if (key == "name") {
            if (!cleanName(value, options->name)) warn(path, number, "empty name", value);
            continue;
        }
        long long n = 0;
        if (!parseInt(value, &n)) {
            warn(path, number, "not a number:", value);
            continue;
        }
        auto pick = [&](int* field, long long low, long long high) {
            if (n < low || n > high) warn(path, number, "value out of range:", value);
            else *field = int(n);
        };
        if (key == "viewSize") pick(&options->viewSize, 0, 2);
        else if (key == "useJoystick") pick(&options->useJoystick, 0, 1);
        else if (key == "invertPitch") pick(&options->invertPitch, 0, 1);
        else if (key == "colourBits") {
            if (n != 15 && n != 16) warn(path, number, "colourBits must be 15 or 16, found", value);
            else options->colourBits = int(n);
        } else if (key == "shownResult") options->shownResult = n;
        else warn(path, number, "unknown keyword", key.c_str());
    }
    std::fclose(file);
}

bool writeMenuOptions(const char* path, const MenuOptions& o) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "viewSize %d\nuseJoystick %d\ninvertPitch %d\ncolourBits %d\nname %s\nshownResult %lld\n",
                  o.viewSize, o.useJoystick, o.invertPitch, o.colourBits, o.name, o.shownResult);
    return replaceFile(path, text);
}
