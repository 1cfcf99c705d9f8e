// Fuzz target: a level file, read as level 1.
#include "game/world/world_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareFuzzFolder();
    writeFuzzInput("Level_01", data, size);
    loadLevel(1);
    return 0;
}
