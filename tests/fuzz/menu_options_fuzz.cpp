// Fuzz target: the menu's remembered options "TidewallMenu". Whatever the
// file holds, every option comes out in its range with a clean name, and the
// options written back read back the same.
#include <cstdlib>
#include <cstring>

#include "frontend/menu_files.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareFuzzFolder();
    writeFuzzInput("TidewallMenu", data, size);
    MenuOptions options;
    readMenuOptions("TidewallMenu", &options);
    if (options.viewSize < 0 || options.viewSize > 2) std::abort();
    if (options.useJoystick < 0 || options.useJoystick > 1) std::abort();
    if (options.invertPitch < 0 || options.invertPitch > 1) std::abort();
    if (options.colourBits != 15 && options.colourBits != 16) std::abort();
    if (options.recordGames < 0 || options.recordGames > 1) std::abort();
    if (options.watching < 0 || options.watching > 1) std::abort();
    if (std::memchr(options.name, 0, sizeof options.name) == nullptr) std::abort();
    char cleaned[kNameBytes + 1];
    cleanName(options.name, cleaned);
    if (std::strcmp(cleaned, options.name) != 0) std::abort();

    if (!writeMenuOptions("TidewallMenu.again", options)) std::abort();
    MenuOptions again;
    readMenuOptions("TidewallMenu.again", &again);
    if (again.viewSize != options.viewSize || again.useJoystick != options.useJoystick ||
        again.invertPitch != options.invertPitch || again.colourBits != options.colourBits ||
        again.shownResult != options.shownResult || again.recordGames != options.recordGames ||
        again.watching != options.watching || std::strcmp(again.name, options.name) != 0)
        std::abort();
    return 0;
}
