// The replay file: a fixed header, then tagged values in the order the core
// read them, a mark at the end of every pass and the state hashes at every
// checkpoint. Everything is little-endian, as the machines it runs on.
#include "game/platform/host/common/replay_file.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kMagic[4] = {'T', 'W', 'R', 'P'};
constexpr uint32_t kFormat = 1;
constexpr char kPassTag = 'P';
constexpr char kCheckpointTag = 'H';
constexpr int kMaxHashes = 1024;

// All replay state sits in one global; each start resets it to Replay{}, which also clears the
// problem, the pass count and the mismatch index from any earlier run.
struct Replay {
    ReplayMode mode = ReplayMode::kOff;
    std::FILE* file = nullptr;
    int pass = 0;  // passes completed
    bool over = false;
    bool ranOut = false;
    int mismatchField = -1;
    bool viewerStopped = false;  // playback ends at the end of the pass
    char problem[256] = {};
    // Holds the hashes read from a checkpoint in playback; kMaxHashes bounds the count that
    // replayEndPass will record or compare.
    uint32_t recorded[kMaxHashes];
};

Replay replay;

// Both helpers succeed only when every byte is transferred, so a short read means the file ends
// partway through a value.
bool put(const void* data, size_t bytes) { return std::fwrite(data, 1, bytes, replay.file) == bytes; }
bool take(void* data, size_t bytes) { return std::fread(data, 1, bytes, replay.file) == bytes; }

// Used only to word problem reports; 'M' and 'N', and the four joystick tags, share a description.
const char* tagName(int tag) {
    switch (tag) {
        case 'K': return "a waiting message";
        case 'G': return "a message";
        case 'M':
        case 'N': return "the pointer";
        case 'T': return "the tick count";
        case 'S': return "the calendar";
        case 'C': return "the time-stamp counter";
        case 'R': return "whether the time-stamp counter reads";
        case 'J': return "whether a joystick opens";
        case 'Y':
        case 'U':
        case 'V':
        case 'B': return "the joystick";
        case kPassTag: return "the end of a pass";
        case kCheckpointTag: return "a checkpoint";
        default: return "an unknown value";
    }
}

// Playback stops handing out recorded values from here on.
void endPlayback(const char* problem) {
    // Only the first problem is kept, so the report names the earliest failure and not the ones
    // that follow from it.
    if (replay.over) return;
    replay.over = true;
    std::snprintf(replay.problem, sizeof replay.problem, "%s", problem);
}

// The payload is cut short, so the failure lies in the pass under way, hence pass + 1.
void breaksOff() {
    char problem[64];
    std::snprintf(problem, sizeof problem, "the recording breaks off in pass %d", replay.pass + 1);
    replay.ranOut = true;
    endPlayback(problem);
}

// Recording: writes the tag. Playback: true when the next recorded value has
// this tag (and the payload follows); otherwise playback ends.
bool value(char tag) {
    // Recording writes the tag unconditionally, so values keep the order in which the core reads
    // them.
    if (replay.mode == ReplayMode::kRecording) {
        put(&tag, 1);
        return true;
    }
    // Once playback is over nothing more is read, and callers fall back to the live values.
    if (replay.mode != ReplayMode::kPlaying || replay.over) return false;
    int recorded = std::fgetc(replay.file);
    char problem[160];
    // End of file where a tag is due means the recording stopped at a value boundary; the report
    // names the last completed pass, unlike breaksOff.
    if (recorded == EOF) {
        std::snprintf(problem, sizeof problem, "the recording ends after pass %d", replay.pass);
        replay.ranOut = true;
        endPlayback(problem);
        return false;
    }
    if (recorded != tag) {
        std::snprintf(problem, sizeof problem, "pass %d: the game reads %s where the recording has %s",
                      replay.pass + 1, tagName(tag), tagName(recorded));
        endPlayback(problem);
        return false;
    }
    return true;
}

void message(HostMessage* m, bool playing) {
    // Five 32-bit words, 20 bytes, which is the size replayOffsetOf skips. Coordinates go through
    // uint32_t and back to int32_t, so an x of -1 is stored as 0xFFFFFFFF and read back as -1.
    uint32_t words[5] = {m->message, m->wParam, m->charCode, uint32_t(m->x), uint32_t(m->y)};
    if (!playing) {
        put(words, sizeof words);
        return;
    }
    // On a short read nothing is copied back, so m keeps its live contents.
    if (!take(words, sizeof words)) {
        breaksOff();
        return;
    }
    m->message = words[0];
    m->wParam = words[1];
    m->charCode = words[2];
    m->x = int32_t(words[3]);
    m->y = int32_t(words[4]);
}

// The size of T sets the payload width: 4 bytes for the tick count and the pointer, 8 for the
// calendar and the time-stamp counter, 1 for flags.
template <typename T>
T scalar(char tag, T live) {
    if (!value(tag)) return live;
    if (replay.mode == ReplayMode::kRecording) {
        put(&live, sizeof live);
        return live;
    }
    T recorded;
    if (!take(&recorded, sizeof recorded)) {
        breaksOff();
        return live;
    }
    return recorded;
}

bool writeHeaderAt0(const ReplayHeader& h) {
    if (std::fseek(replay.file, 0, SEEK_SET) != 0) return false;
    const uint8_t layout = uint8_t(h.rgb555);
    // A fixed 309 bytes (4 + 4 + 32 + 1 + 8 + 4 + 256), so a later header can overwrite the
    // placeholder in place without moving the values after it.
    return put(kMagic, 4) && put(&kFormat, 4) && put(h.program, sizeof h.program) && put(&layout, 1) &&
           put(&h.dataStamp, 8) && put(&h.settingsLength, 4) && put(h.settings, sizeof h.settings);
}

}  // namespace

ReplayMode replayMode() { return replay.mode; }

bool replayStartRecording(const char* path, char* error, int errorSize) {
    replay = Replay{};
    replay.file = std::fopen(path, "wb");
    if (!replay.file) {
        std::snprintf(error, size_t(errorSize), "%s: cannot create the replay", path);
        return false;
    }
    replay.mode = ReplayMode::kRecording;
    // A zeroed header reserves its space at the front, so recorded values start after it until
    // replayWriteHeader fills in the real one.
    writeHeaderAt0(ReplayHeader{});
    return true;
}

void replayWriteHeader(const ReplayHeader& header) {
    if (replay.mode != ReplayMode::kRecording) return;
    // The write position is saved and restored, so values recorded after this call follow those
    // already written.
    const long end = std::ftell(replay.file);
    writeHeaderAt0(header);
    std::fseek(replay.file, end, SEEK_SET);
}

namespace {

// Reads the header at the start of `file`; false with a reason naming `path`.
bool readHeader(std::FILE* file, const char* path, ReplayHeader* h, char* error, int errorSize) {
    auto read = [file](void* data, size_t bytes) { return std::fread(data, 1, bytes, file) == bytes; };
    char magic[4];
    uint32_t format = 0;
    uint8_t layout = 0;
    // The magic and the format are checked before the rest, so a file of another kind is reported
    // as not a replay rather than as a damaged one.
    if (!read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !read(&format, 4)) {
        std::snprintf(error, size_t(errorSize), "%s: not a Tidewall replay", path);
        return false;
    }
    if (format != kFormat) {
        std::snprintf(error, size_t(errorSize), "%s: replay format %u, this program reads format %u", path, format,
                      kFormat);
        return false;
    }
    if (!read(h->program, sizeof h->program) || !read(&layout, 1) || !read(&h->dataStamp, 8) ||
        !read(&h->settingsLength, 4) || !read(h->settings, sizeof h->settings) ||
        h->settingsLength > sizeof h->settings) {
        std::snprintf(error, size_t(errorSize), "%s: the replay's header is cut short or damaged", path);
        return false;
    }
    // The name is forced to end within its buffer whatever the file held.
    h->program[sizeof h->program - 1] = 0;
    h->rgb555 = layout;
    return true;
}

}  // namespace

bool replayStartPlayback(const char* path, ReplayHeader* h, char* error, int errorSize) {
    replay = Replay{};
    replay.file = std::fopen(path, "rb");
    if (!replay.file) {
        std::snprintf(error, size_t(errorSize), "%s: cannot open the replay", path);
        return false;
    }
    // replayStop closes the file and leaves the mode off, so no value is read from a rejected
    // file.
    if (!readHeader(replay.file, path, h, error, errorSize)) {
        replayStop();
        return false;
    }
    replay.mode = ReplayMode::kPlaying;
    return true;
}

bool replayReadHeader(const char* path, ReplayHeader* header, char* error, int errorSize) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::snprintf(error, size_t(errorSize), "%s: cannot open the replay", path);
        return false;
    }
    // Uses its own FILE, so the global replay state is untouched.
    const bool read = readHeader(file, path, header, error, errorSize);
    std::fclose(file);
    return read;
}

void replayStop() {
    if (replay.file) std::fclose(replay.file);
    replay.file = nullptr;
    replay.mode = ReplayMode::kOff;
}

bool replayPeek(bool taken, HostMessage* m) {
    // 'K' carries one flag byte, followed by the 20-byte message only when the flag is 1. In
    // playback the recorded flag decides, so this can report a message the live queue never had.
    if (!value('K')) return taken;
    uint8_t flag = taken ? 1 : 0;
    if (replay.mode == ReplayMode::kRecording) {
        put(&flag, 1);
        if (taken) message(m, false);
        return taken;
    }
    if (!take(&flag, 1)) {
        breaksOff();
        return taken;
    }
    if (flag) message(m, true);
    return flag != 0;
}

void replayGet(HostMessage* m) {
    // In playback the recorded message replaces *m; when the tag does not match, *m stays as it
    // is.
    if (value('G')) message(m, replay.mode == ReplayMode::kPlaying);
}

void replayCursor(int* x, int* y) {
    *x = scalar<int32_t>('M', *x);
    *y = scalar<int32_t>('N', *y);
}

uint32_t replayTick(uint32_t live) { return scalar('T', live); }
int64_t replayCalendar(int64_t live) { return scalar('S', live); }
uint64_t replayTimeStampCounter(uint64_t live) { return scalar('C', live); }
// Flags are stored as one byte, 0 or 1.
bool replayFlag(char tag, bool live) { return scalar<uint8_t>(tag, live ? 1 : 0) != 0; }

bool replayJoystick(bool read, int* rawX, int* rawY, bool* button0) {
    // Without a fresh reading the outputs stay as they were.
    const bool got = replayFlag('Y', read);
    // The 'Y' flag decides whether 'U', 'V' and 'B' follow, so in playback a recorded reading
    // replaces the live one even when the live read failed.
    if (!got) return false;
    *rawX = scalar<int32_t>('U', *rawX);
    *rawY = scalar<int32_t>('V', *rawY);
    *button0 = replayFlag('B', *button0);
    return true;
}

bool replayEndPass(int pass, const uint32_t* hashes, int count) {
    if (replay.mode == ReplayMode::kOff) return true;
    // In playback, mark is the recorded pass number. If playback is already over, scalar returns
    // the live pass and no mismatch is reported.
    const int32_t mark = scalar<int32_t>(kPassTag, pass);
    if (replay.mode == ReplayMode::kPlaying && !replay.over && mark != pass) {
        char problem[96];
        std::snprintf(problem, sizeof problem, "pass %d: the recording is at pass %d", pass, mark);
        endPlayback(problem);
    }
    // The same condition holds on both sides, so checkpoints line up: with 35, passes 35 and 70
    // carry one, pass 71 does not, and neither does a count above kMaxHashes.
    if (pass % kReplayCheckpointPasses == 0 && count > 0 && count <= kMaxHashes) {
        if (replay.mode == ReplayMode::kRecording) {
            value(kCheckpointTag);
            const int32_t n = count;
            put(&n, 4);
            put(hashes, sizeof(uint32_t) * size_t(count));
        } else if (value(kCheckpointTag)) {
            int32_t n = 0;
            char problem[96];
            // A count that differs from the live one is taken as a damaged or foreign checkpoint
            // before any hash is compared.
            if (!take(&n, 4) || n != count || !take(replay.recorded, sizeof(uint32_t) * size_t(n))) {
                std::snprintf(problem, sizeof problem, "pass %d: the checkpoint is damaged or of another build", pass);
                endPlayback(problem);
            } else {
                // Only the first differing index is stored; the loop stops there.
                for (int i = 0; i < count; ++i) {
                    if (replay.recorded[i] == hashes[i]) continue;
                    replay.mismatchField = i;
                    std::snprintf(problem, sizeof problem, "pass %d differs from the recording", pass);
                    endPlayback(problem);
                    break;
                }
            }
        }
    }
    // Updated after the checks, so their reports name this pass, while a later end of file reports
    // it as the last completed one.
    replay.pass = pass;
    // Flushing at every pass end leaves whole passes on disk up to this point.
    if (replay.mode == ReplayMode::kRecording) std::fflush(replay.file);
    // A viewer's stop takes effect only here, at a pass end, and leaves the problem empty.
    if (replay.mode == ReplayMode::kPlaying && replay.viewerStopped) replay.over = true;
    return !(replay.mode == ReplayMode::kPlaying && replay.over);
}

void replayStopWatching() {
    if (replay.mode == ReplayMode::kPlaying) replay.viewerStopped = true;
}

bool replayStoppedByViewer() { return replay.viewerStopped; }

const char* replayProblem() { return replay.problem; }
int replayMismatchField() { return replay.mismatchField; }
bool replayRanOut() { return replay.ranOut; }

long replayOffsetOf(const char* path, int pass, char tag) {
    ReplayHeader header;
    char error[256];
    // replayStartPlayback reuses the global state, which is saved here and restored after the
    // walk.
    const Replay saved = replay;
    long found = -1;
    if (!replayStartPlayback(path, &header, error, sizeof error)) return -1;
    // Walk the values by their tags; payload sizes as written above.
    int current = 0;
    for (;;) {
        const long at = std::ftell(replay.file);
        const int t = std::fgetc(replay.file);
        if (t == EOF) break;
        // current is the number in the last pass mark read, so with pass 0 the first value with
        // the tag anywhere after the header is found.
        if (current >= pass && t == tag) {
            found = at;
            break;
        }
        long skip = 0;
        switch (t) {
            case 'K': {
                const int flag = std::fgetc(replay.file);
                // A flag of 0 means no message follows.
                skip = flag ? 20 : 0;
                break;
            }
            case 'G': skip = 20; break;
            case 'M':
            case 'N':
            case 'U':
            case 'V':
            case 'T': skip = 4; break;
            case 'S':
            case 'C': skip = 8; break;
            case 'R':
            case 'J':
            case 'Y':
            case 'B': skip = 1; break;
            // The mark is read, not skipped, so that current follows the passes.
            case kPassTag: {
                int32_t p = 0;
                take(&p, 4);
                current = p;
                break;
            }
            case kCheckpointTag: {
                int32_t n = 0;
                take(&n, 4);
                // Each hash takes 4 bytes.
                skip = 4L * n;
                break;
            }
            // An unknown tag ends the walk, since its size cannot be known.
            default: skip = -1;
        }
        if (skip < 0 || std::fseek(replay.file, skip, SEEK_CUR) != 0) break;
    }
    replayStop();
    replay = saved;
    return found;
}
