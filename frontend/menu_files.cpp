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
    // errno is cleared first because strtoll only sets it (to ERANGE on overflow) and never clears
    // it; `end` left at `text` means no digits were found, and leading spaces are skipped by
    // strtoll itself.
    char* end = nullptr;
    errno = 0;
    *value = std::strtoll(text, &end, 10);
    if (end == text || errno != 0) return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // Trailing whitespace is accepted but any other trailing character refuses the text: "12 "
    // gives 12, while "12x" and "" fail.
    return *end == 0;
}

// Prints "path:line: what "found"; the line is ignored" on standard error.
void warn(const char* path, int line, const char* what, const char* found) {
    std::fprintf(stderr, "%s:%d: %s \"%s\"; the line is ignored\n", path, line, what, found);
}

}  // namespace

// Each of the four lines is checked against the kFields row at its index. The first bad or missing
// line writes the refusal and stops the loop, so `result` is changed only when all four pass. A
// file that cannot be opened returns false with `refusal` still empty.
bool readGameResult(const char* path, GameResult* result, char* refusal, int refusalSize) {
    refusal[0] = 0;
    std::FILE* file = std::fopen(path, "r");
    if (!file) return false;
    // Points are shown as ten times the stored score, in 32 bits.
    constexpr long long kMostScore = 214748364;
    struct Field {
        const char* what;
        long long low, high;
    };
    static constexpr Field kFields[4] = {
        {"how the game ended (0 destroyed, 1 quit)", 0, 1},
        {"the level", 1, 2147483647},
        {"the score", -kMostScore, kMostScore},
        {"the score the level began with", 0, kMostScore},
    };
    long long values[4] = {};
    char line[128];
    int number = 0;
    for (; number < 4; ++number) {
        if (!std::fgets(line, sizeof line, file)) {
            std::snprintf(refusal, size_t(refusalSize), "%s: the file ends after %d lines; it needs 4 numbers",
                          path, number);
            break;
        }
        // The line ending is cut so that a refusal quotes the text without it.
        line[std::strcspn(line, "\r\n")] = 0;
        const Field& f = kFields[number];
        if (!parseInt(line, &values[number])) {
            std::snprintf(refusal, size_t(refusalSize), "%s:%d: %s is not a number: \"%s\"", path, number + 1,
                          f.what, line);
            break;
        }
        if (values[number] < f.low || values[number] > f.high) {
            std::snprintf(refusal, size_t(refusalSize), "%s:%d: %s is %lld, out of range (%lld to %lld)", path,
                          number + 1, f.what, values[number], f.low, f.high);
            break;
        }
    }
    std::fclose(file);
    // `number` is below 4 only after one of the breaks: end of file, a non-number or a value out
    // of range.
    if (number < 4) return false;
    // Every range in kFields fits an int, so these casts keep the values.
    result->gameState = int(values[0]);
    result->levelNumber = int(values[1]);
    result->score = int(values[2]);
    result->levelStartScore = int(values[3]);
    return true;
}

// fscanf takes any whitespace, newlines included, between the numbers. Anything after the fifth
// number is ignored, and no range is checked.
bool readGameSettings(const char* path, GameSettings* settings) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) return false;
    int v[5];
    const bool ok = std::fscanf(file, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5;
    std::fclose(file);
    if (!ok) return false;
    settings->levelNumber = v[0];
    settings->score = v[1];
    settings->viewSize = v[2];
    settings->useJoystick = v[3];
    settings->invertPitch = v[4];
    return true;
}

// A missing error file has stamp 0 and is refused. The file must be at least as new as the
// settings file, and equal stamps count. Without a settings file its stamp is 0, so any existing
// error file is read.
bool readGameError(const char* errorPath, const char* settingsPath, char* reason, int reasonSize) {
    reason[0] = 0;
    const long long written = fileStamp(errorPath);
    if (written == 0 || written < fileStamp(settingsPath)) return false;
    std::FILE* file = std::fopen(errorPath, "r");
    if (!file) return false;
    // An empty file makes fgets fail, so `reason` stays empty and the call returns false. Only the
    // first line is read, and at most reasonSize - 1 characters of it.
    if (!std::fgets(reason, reasonSize, file)) reason[0] = 0;
    std::fclose(file);
    reason[std::strcspn(reason, "\r\n")] = 0;
    return reason[0] != 0;
}

// Any stat failure, not only a missing file, gives 0. For example, 1 s and 5 ns give 1000000005.
long long fileStamp(const char* path) {
    struct stat info;
    if (stat(path, &info) != 0) return 0;
    return (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
}

// Equal stamps count as fresh. A missing results file is never fresh.
bool resultIsFresh(const char* settingsPath, const char* resultsPath) {
    const long long results = fileStamp(resultsPath);
    return results != 0 && results >= fileStamp(settingsPath);
}

// The content goes to "path.tmp" first. The old file is replaced only after the write, flush and
// close all succeed. On any failure the temporary file is removed and the old file is kept.
bool replaceFile(const char* path, const char* content) {
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) return false;
    const size_t length = std::strlen(content);
    bool ok = std::fwrite(content, 1, length, file) == length;
    // fflush and fclose come before `&& ok`, so they still run after a short write and the file is
    // always closed.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

// The values are written one per line, in the order that readGameSettings reads them back.
bool writeGameSettings(const char* path, const GameSettings& s) {
    char text[128];
    std::snprintf(text, sizeof text, "%d\n%d\n%d\n%d\n%d\n", s.levelNumber, s.score, s.viewSize,
                  s.useJoystick, s.invertPitch);
    return replaceFile(path, text);
}

// Each line is split at its first whitespace into a keyword and a value. A later line with the
// same keyword overrides an earlier one. A bad line warns and leaves the option as it was.
void readMenuOptions(const char* path, MenuOptions* options) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) return;
    char line[256];
    for (int number = 1; std::fgets(line, sizeof line, file); ++number) {
        line[std::strcspn(line, "\r\n")] = 0;
        char* value = line;
        while (*value && !std::isspace(static_cast<unsigned char>(*value))) ++value;
        // This ends the keyword in place. The value then starts after the spaces and tabs that
        // follow it.
        if (*value) *value++ = 0;
        while (*value == ' ' || *value == '\t') ++value;
        // A blank line, or one that begins with whitespace, has an empty keyword and is skipped
        // without a warning.
        if (line[0] == 0) continue;

        const std::string key = line;
        // The name is the only value that is not a number, so it is handled before the number is
        // parsed.
        if (key == "name") {
            if (!cleanName(value, options->name)) warn(path, number, "empty name", value);
            continue;
        }
        long long n = 0;
        if (!parseInt(value, &n)) {
            warn(path, number, "not a number:", value);
            continue;
        }
        // The range is inclusive. A value outside it warns and keeps the field's earlier value.
        auto pick = [&](int* field, long long low, long long high) {
            if (n < low || n > high) warn(path, number, "value out of range:", value);
            else *field = int(n);
        };
        if (key == "viewSize") pick(&options->viewSize, 0, 2);
        else if (key == "useJoystick") pick(&options->useJoystick, 0, 1);
        else if (key == "invertPitch") pick(&options->invertPitch, 0, 1);
        else if (key == "recordGames") pick(&options->recordGames, 0, 1);
        else if (key == "watching") pick(&options->watching, 0, 1);
        else if (key == "colourBits") {
            // colourBits takes only 15 or 16, not a range; 14, for example, warns.
            if (n != 15 && n != 16) warn(path, number, "colourBits must be 15 or 16, found", value);
            else options->colourBits = int(n);
        } else if (key == "shownResult") options->shownResult = n;
        else warn(path, number, "unknown keyword", key.c_str());
    }
    std::fclose(file);
}

// The "keyword value" lines written here are the ones readMenuOptions parses. The buffer adds
// kNameBytes to leave room for the name.
bool writeMenuOptions(const char* path, const MenuOptions& o) {
    char text[256 + kNameBytes];
    std::snprintf(text, sizeof text,
                  "viewSize %d\nuseJoystick %d\ninvertPitch %d\ncolourBits %d\nrecordGames %d\nname %s\n"
                  "shownResult %lld\nwatching %d\n",
                  o.viewSize, o.useJoystick, o.invertPitch, o.colourBits, o.recordGames, o.name, o.shownResult,
                  o.watching);
    return replaceFile(path, text);
}
