// Fuzz target: a replay file as playback reads it: the header, then the
// values in the order a game reads them pass by pass (the waiting message,
// the one after a key-down, the pointer, the clocks, the joystick), the pass
// marks and the checkpoints, until the recording ends or the game leaves it;
// and the walk over its values that finds one by pass and tag.
#include <cstdlib>
#include <cstring>

#include "game/platform/host/common/replay_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kHashes = 8;
constexpr int kMaxPasses = 3000;
constexpr const char* kPath = "fuzz.twr";

// The state hashes the game gives at the end of pass `pass`.
void hashesAt(int pass, uint32_t* hashes) {
    for (int i = 0; i < kHashes; ++i) hashes[i] = uint32_t(pass) * 2654435761u + uint32_t(i);
}

void readPass(int pass) {
    HostMessage message;
    if (replayPeek(pass % 3 == 0, &message) && message.message == kMsgKeyDown) replayGet(&message);
    int x = 320, y = 240;
    replayCursor(&x, &y);
    replayTick(1000u + uint32_t(pass));
    replayCalendar(1000000000 + pass / 30);
    replayTimeStampCounter(uint64_t(pass) * 300000u);
    int rawX = 0, rawY = 0;
    bool button = false;
    replayJoystick(pass % 2 == 0, &rawX, &rawY, &button);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareFuzzFolder();
    writeFuzzInput(kPath, data, size);
    replayOffsetOf(kPath, 1, 'M');
    replayOffsetOf(kPath, kReplayCheckpointPasses, 'H');

    ReplayHeader header;
    char error[256];
    if (!replayStartPlayback(kPath, &header, error, sizeof error)) {
        if (error[0] == 0 || replayMode() != ReplayMode::kOff) std::abort();
        return 0;
    }
    // What the header hands on is bounded: the settings fit their buffer and
    // the program's name ends inside its own.
    if (header.settingsLength > sizeof header.settings) std::abort();
    if (std::memchr(header.program, 0, sizeof header.program) == nullptr) std::abort();

    replayFlag('R', true);
    replayFlag('J', true);
    uint32_t hashes[kHashes];
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        readPass(pass);
        hashesAt(pass, hashes);
        if (!replayEndPass(pass, hashes, kHashes)) break;
    }
    const int field = replayMismatchField();
    if (field < -1 || field >= kHashes) std::abort();
    if (std::strlen(replayProblem()) >= 256) std::abort();
    replayStop();
    return 0;
}
