// Fuzz target: the settings file "TidewallIn" as the game reads it at start-up.
#include "game/shell/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareFuzzFolder();
    writeFuzzInput("TidewallIn", data, size);
    readSettings();
    return 0;
}
