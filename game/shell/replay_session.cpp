// Recording and playing back a game: the header's checks, the state hashes
// at each pass's end, and the report of where a playback left its recording.
#include "game/shell/replay_session.h"

#include <cinttypes>
#include <cstring>

#include "game/pixel/pixel_format.h"
#include "game/platform/host/common/replay_file.h"
#include "game/shell/settings_file.h"
#include "game/shell/state_hash.h"
#include "game/world/data_file.h"

namespace {

// The program and the version of its simulation: a replay plays back only in
// the program that recorded it. Raise the version whenever a change makes
// the same input play differently. A sanitized build's code is compiled
// differently enough that its arithmetic may differ in the last bit, so it
// is a program of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char kProgramStamp[] = "Tidewall simulation 2 sanitized";
#else
constexpr const char kProgramStamp[] = "Tidewall simulation 2";
#endif
constexpr int kLastLevelFile = 99;

uint32_t hashes[kStateFieldCapacity];

// Every level file the game may go on to, so that a replay also meets the
// levels it will reach.
void stampLevelFiles() {
    for (int level = 1; level <= kLastLevelFile; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, level < 10 ? "Level_0%d" : "Level_%d", level);
        stampDataFile(name);
    }
}

ReplayHeader recordedHeader;

}  // namespace

bool startReplayRecording(const char* path, char* error, int errorSize) {
    if (!replayStartRecording(path, error, errorSize)) return false;
    startDataStamp();
    return true;
}

bool startReplayPlayback(const char* path, char* error, int errorSize) {
    if (!replayStartPlayback(path, &recordedHeader, error, errorSize)) return false;
    const char* layout = kRgb555 ? "RGB555" : "RGB565";
    const char* recordedLayout = recordedHeader.rgb555 ? "RGB555" : "RGB565";
    if (std::strcmp(recordedHeader.program, kProgramStamp) != 0 || bool(recordedHeader.rgb555) != kRgb555) {
        std::snprintf(error, size_t(errorSize), "%s: recorded by \"%s\" (%s); this is \"%s\" (%s): not played", path,
                      recordedHeader.program, recordedLayout, kProgramStamp, layout);
        replayStop();
        return false;
    }
    std::FILE* settings = std::fopen(settingsFile(), "wb");
    if (!settings || std::fwrite(recordedHeader.settings, 1, recordedHeader.settingsLength, settings) !=
                         recordedHeader.settingsLength) {
        if (settings) std::fclose(settings);
        std::snprintf(error, size_t(errorSize), "%s: cannot write the recorded settings to \"%s\"", path, settingsFile());
        replayStop();
        return false;
    }
    std::fclose(settings);
    startDataStamp();
    return true;
}

bool finishReplayStartUp(char* error, int errorSize) {
    if (replayMode() == ReplayMode::kOff) return true;
    stampLevelFiles();
    if (replayMode() == ReplayMode::kRecording) {
        ReplayHeader header;
        std::snprintf(header.program, sizeof header.program, "%s", kProgramStamp);
        header.rgb555 = kRgb555 ? 1 : 0;
        header.dataStamp = dataStamp();
        if (std::FILE* settings = std::fopen(settingsFile(), "rb")) {
            header.settingsLength = uint32_t(std::fread(header.settings, 1, sizeof header.settings, settings));
            std::fclose(settings);
        }
        replayWriteHeader(header);
        return true;
    }
    if (recordedHeader.dataStamp != dataStamp()) {
        std::snprintf(error, size_t(errorSize),
                      "the replay was recorded with other data files (stamp %016" PRIx64 ", these give %016" PRIx64
                      "): not played",
                      recordedHeader.dataStamp, dataStamp());
        replayStop();
        return false;
    }
    return true;
}

bool endReplayPass(int pass) {
    if (replayMode() == ReplayMode::kOff) return true;
    const bool checkpoint = pass % kReplayCheckpointPasses == 0;
    const int count = checkpoint ? stateFieldHashes(hashes, kStateFieldCapacity) : 0;
    return replayEndPass(pass, hashes, count);
}

void replayEndReason(const char* path, char* text, int size) {
    text[0] = 0;
    if (replayProblem()[0] == 0 || replayStoppedByViewer()) return;
    if (replayMismatchField() >= 0) {
        char field[64];
        stateFieldName(replayMismatchField(), field, sizeof field);
        std::snprintf(text, size_t(size), "%s: %s; the first field that differs is %s", path, replayProblem(), field);
    } else {
        std::snprintf(text, size_t(size), "%s: %s", path, replayProblem());
    }
}

void reportReplayEnd(std::FILE* out, const char* path) {
    char text[512];
    replayEndReason(path, text, sizeof text);
    if (text[0]) std::fprintf(out, "%s\n", text);
}

bool replayDiverged() { return replayProblem()[0] != 0 && !replayRanOut(); }

void stopReplay() { replayStop(); }
