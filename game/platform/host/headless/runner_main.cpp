// The headless runner: plays the game exactly as the windowed program does,
// with the headless host, and records what tests and benchmarks need
// (screenshots, state dumps, a per-pass trace, a sound log, timings); for the
// soak it also makes random input from a seed and checks the game state after
// every pass.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/pixel/pixel_format.h"
#include "game/platform/host/headless/bench_measure.h"
#include "game/platform/host/headless/headless_host.h"
#include "game/platform/host/headless/random_input.h"
#include "game/platform/host/headless/screenshot_png.h"
#include "game/platform/host/host.h"
#include "game/shell/game_loop.h"
#include "game/shell/replay_session.h"
#include "game/shell/state_check.h"
#include "game/shell/state_dump.h"

namespace {

// One requested output: the pass after which to write it and the file to write it to. Pass 0 is
// the state right after start-up. Pass N is the state after the Nth pass has run.
struct FrameFile {
    int frame;
    std::string path;
};

// Filled from the command line by parseOptions. main then makes the paths absolute before it
// changes directory.
struct Options {
    std::string dir;
    // -1 means no pass limit: the loop runs until the game stops or the replay ends.
    long frames = -1;
    // The defaults put the pointer at the centre of the 640 x 480 screen.
    int pointerX = 320, pointerY = 240;
    std::string input;
    std::vector<FrameFile> screenshots;
    std::vector<FrameFile> dumps;
    std::string trace;
    std::string soundLog;
    std::string record;
    std::string replay;
    bool bench = false;
    long benchFrom = 0;   // passes before this one are warm-up, not measured
    // Handed to benchEndPasses when the measured passes end.
    long floorPasses = 100;
    long randomSeed = -1;  // --random-input: the seed, -1 for none
    bool check = false;
};

// Exit status of a run whose state check failed.
constexpr int kCheckFailed = 4;
// The random input is made for the whole run before it starts.
constexpr long kMaxRandomPasses = 1000000;

// A printf format whose %s is the program name. It is printed after the one-line reason for the
// failure.
constexpr const char* kUsage =
    "usage: %s [--dir DIR] [--frames N] [--pointer X Y] [--input FILE]\n"
    "          [--screenshot F:PATH]... [--dump F:PATH]... [--trace PATH]\n"
    "          [--sound-log PATH] [--bench] [--bench-from N] [--floor-passes N]\n"
    "          [--record FILE | --replay FILE] [--random-input SEED] [--check]\n";

// Base 10, and the whole text must be used. "12x" fails, and so does an empty text, because end
// then equals text. strtol skips leading spaces and accepts a sign, so each caller checks the
// range itself.
bool parseInt(const char* text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    return end != text && *end == 0;
}

// Splits at the first colon. "120:out/a.png" gives frame 120 and path "out/a.png", and a path may
// itself hold more colons. A missing colon, an empty path or a negative frame is rejected.
bool parseFrameFile(const char* text, FrameFile* out) {
    const char* colon = std::strchr(text, ':');
    if (!colon || colon[1] == 0) return false;
    long frame = 0;
    if (!parseInt(std::string(text, colon).c_str(), &frame) || frame < 0) return false;
    out->frame = int(frame);
    out->path = colon + 1;
    return true;
}

// Returns an empty string on success, else what is wrong.
std::string parseOptions(int argc, char** argv, Options* o) {
    // Each option takes its values by moving i past them. An option whose value is missing or does
    // not parse falls through to the last branch, so "--frames x" is reported as a bad option
    // "--frames".
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // True when at least `count` more arguments follow the current one.
        auto next = [&](int count) { return i + count < argc; };
        long a = 0, b = 0;
        if (arg == "--dir" && next(1)) o->dir = argv[++i];
        else if (arg == "--frames" && next(1) && parseInt(argv[i + 1], &a) && a >= 0) { o->frames = a; ++i; }
        else if (arg == "--pointer" && next(2) && parseInt(argv[i + 1], &a) && parseInt(argv[i + 2], &b)) {
            o->pointerX = int(a);
            o->pointerY = int(b);
            i += 2;
        } else if (arg == "--input" && next(1)) o->input = argv[++i];
        else if ((arg == "--screenshot" || arg == "--dump") && next(1)) {
            FrameFile f;
            if (!parseFrameFile(argv[i + 1], &f)) return "bad " + arg + " value \"" + argv[i + 1] + "\" (want F:PATH)";
            (arg == "--dump" ? o->dumps : o->screenshots).push_back(f);
            ++i;
        } else if (arg == "--trace" && next(1)) o->trace = argv[++i];
        else if (arg == "--sound-log" && next(1)) o->soundLog = argv[++i];
        else if (arg == "--record" && next(1)) o->record = argv[++i];
        else if (arg == "--replay" && next(1)) o->replay = argv[++i];
        else if (arg == "--bench") o->bench = true;
        else if (arg == "--bench-from" && next(1) && parseInt(argv[i + 1], &a) && a >= 0) {
            // --bench-from turns benchmarking on by itself.
            o->bench = true;
            o->benchFrom = a;
            ++i;
        } else if (arg == "--floor-passes" && next(1) && parseInt(argv[i + 1], &a) && a >= 0) {
            o->floorPasses = a;
            ++i;
        } else if (arg == "--random-input" && next(1) && parseInt(argv[i + 1], &a) && a >= 0 && a <= 0xFFFFFFFFL) {
            // The range check above keeps the seed within 0 to 0xFFFFFFFF, so it fits the uint32_t
            // that makeRandomInput takes.
            o->randomSeed = a;
            ++i;
        } else if (arg == "--check") o->check = true;
        else return "bad option \"" + arg + "\"";
    }
    // The conflicts are checked after every option has been read, so the order of the options does
    // not matter.
    if (!o->replay.empty() && (!o->input.empty() || !o->record.empty()))
        return "--replay plays the recorded input: it takes neither --input nor --record";
    if (o->randomSeed >= 0 && (!o->input.empty() || !o->replay.empty()))
        return "--random-input makes the input: it takes neither --input nor --replay";
    // The random input is made for every pass before the run starts, so the pass count must be
    // finite and bounded. This also keeps int(o.frames) in range.
    if (o->randomSeed >= 0 && (o->frames < 0 || o->frames > kMaxRandomPasses))
        return "--random-input needs --frames, at most " + std::to_string(kMaxRandomPasses);
    return "";
}

// Output paths are taken relative to the directory the runner started in.
std::string absolute(const std::string& start, const std::string& path) {
    // An empty path stays empty, so the later "not asked for" tests still hold. A path started
    // from /tmp/run turns "out/a.png" into "/tmp/run/out/a.png". This matters because main enters
    // --dir before anything is written.
    if (path.empty() || path[0] == '/') return path;
    return start + "/" + path;
}

// 64-bit FNV-1a over the screen's raw bytes: 640 * 480 pixels of 2 bytes each, 614400 bytes. The
// hash therefore depends on the pixel layout and on the byte order in memory.
uint64_t screenHash() {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(headlessScreen());
    uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = 0; i < kScreenWidth * kScreenHeight * 2; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Writes every screenshot and dump asked for at this pass (several may share a pass), then one
// trace line. Pass 0 gets no trace line; the header stands before pass 1. The first failure
// returns false, and main then exits with status 1.
bool recordFrame(const Options& o, int frame, std::FILE* trace) {
    for (const FrameFile& s : o.screenshots) {
        if (s.frame == frame && !writeScreenPng(s.path.c_str(), headlessScreen(), kRgb555)) {
            std::fprintf(stderr, "%s: cannot write the screenshot\n", s.path.c_str());
            return false;
        }
    }
    for (const FrameFile& d : o.dumps) {
        if (d.frame != frame) continue;
        std::FILE* out = std::fopen(d.path.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the dump\n", d.path.c_str());
            return false;
        }
        writeStateDump(out, frame);
        std::fclose(out);
    }
    if (trace && frame > 0) writeTraceLine(trace, frame, screenHash());
    return true;
}

// --check: the state after pass `pass` (0: after start-up) holds nothing the
// game must never reach; otherwise says what is wrong.
bool stateIsSound(int pass) {
    // checkWorldState fills this with a description of the problems and returns how many it found.
    char report[2048];
    const int problems = checkWorldState(report, sizeof report);
    if (problems == 0) return true;
    std::fprintf(stderr, "pass %d: the game state is broken (%d problem%s): %s\n", pass, problems,
                 problems == 1 ? "" : "s", report);
    return false;
}

// Returns null both when no file was asked for and when creating it failed. The caller tells the
// two apart by whether the path is empty.
std::FILE* openOutput(const std::string& path) {
    if (path.empty()) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) std::fprintf(stderr, "%s: cannot create the file\n", path.c_str());
    return file;
}

}  // namespace

// Exit status 2 means bad options or an input, record or replay file that cannot be used. 1 means
// the platform, the game or an output failed. 3 means a replay diverged, and kCheckFailed a broken
// state.
int main(int argc, char** argv) {
    Options o;
    if (std::string problem = parseOptions(argc, argv, &o); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], problem.c_str());
        std::fprintf(stderr, kUsage, argv[0]);
        return 2;
    }
    char cwd[4096];
    // If the working directory cannot be read, "." is used as the start.
    const std::string start = getcwd(cwd, sizeof cwd) ? cwd : ".";
    // Every path is resolved before the chdir into --dir below.
    for (FrameFile& f : o.screenshots) f.path = absolute(start, f.path);
    for (FrameFile& f : o.dumps) f.path = absolute(start, f.path);
    o.trace = absolute(start, o.trace);
    o.soundLog = absolute(start, o.soundLog);
    o.input = absolute(start, o.input);
    o.record = absolute(start, o.record);
    o.replay = absolute(start, o.replay);

    char error[512] = {};
    // The script is read before the directory changes, so its relative path works from the start
    // directory.
    if (!o.input.empty() && !headlessLoadScript(o.input.c_str(), error, sizeof error)) {
        std::fprintf(stderr, "%s\n", error);
        return 2;
    }
    // parseOptions allows this only without --input and --replay, so the generated script is the
    // only input.
    if (o.randomSeed >= 0) headlessSetScript(makeRandomInput(uint32_t(o.randomSeed), int(o.frames)));
    if (!o.dir.empty() && chdir(o.dir.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot enter the directory\n", o.dir.c_str());
        return 1;
    }
    std::FILE* trace = openOutput(o.trace);
    std::FILE* soundLog = openOutput(o.soundLog);
    // A path that was given but gave no file is a failure; an empty path just means no output.
    if ((!o.trace.empty() && !trace) || (!o.soundLog.empty() && !soundLog)) return 1;
    // The header goes first; lines for passes 1 onward follow it.
    if (trace) writeTraceHeader(trace);
    headlessSetSoundLog(soundLog);
    headlessSetPointer(o.pointerX, o.pointerY);
    // Recording or playback starts before the host and the game start. finishReplayStartUp runs
    // only after initGame has succeeded.
    if ((!o.record.empty() && !startReplayRecording(o.record.c_str(), error, sizeof error)) ||
        (!o.replay.empty() && !startReplayPlayback(o.replay.c_str(), error, sizeof error))) {
        std::fprintf(stderr, "%s\n", error);
        return 2;
    }

    HostConfig config;
    config.rgb555 = kRgb555;
    if (!hostInit(config, error, sizeof error)) {
        std::fprintf(stderr, "%s\n", error);
        return 1;
    }
    if (LoadError e = initGame(); !e.ok()) {
        std::fprintf(stderr, "%s\n", e.message);
        return 1;
    }
    if (!finishReplayStartUp(error, sizeof error)) {
        std::fprintf(stderr, "%s: %s\n", o.replay.c_str(), error);
        return 2;
    }
    BenchMeasure measure;
    // Tells the measurement whether warm-up passes come before the measured ones.
    if (o.bench) benchStartUpDone(measure, o.benchFrom > 0);
    // Outputs keyed to pass 0 show the state right after start-up.
    if (!recordFrame(o, 0, trace)) return 1;
    if (o.check && !stateIsSound(0)) return kCheckFailed;

    const auto begin = std::chrono::steady_clock::now();
    int passes = 0;
    bool measuring = false;
    // With --frames 0 no pass runs; the outputs for pass 0 are still written above.
    while (gameRunning() && (o.frames < 0 || passes < o.frames)) {
        // Measuring starts at the first pass numbered benchFrom or later. If the run ends earlier,
        // measuring stays false and benchEndPasses is never called.
        if (o.bench && !measuring && passes >= o.benchFrom) {
            // The times' room is taken before the measured passes: they
            // allocate nothing of the runner's own.
            if (o.frames > passes) measure.passMs.reserve(size_t(o.frames - passes));
            benchBeginPasses(measure);
            measuring = true;
        }
        // Gets the 0-based index of the pass about to run, the same order makeRandomInput's events
        // follow.
        headlessBeginPass(passes);
        // Only runFrame and hostEndPass are timed, not the outputs or the checks.
        const auto passStart = std::chrono::steady_clock::now();
        runFrame();
        hostEndPass();
        if (measuring)
            measure.passMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - passStart).count());
        ++passes;
        if (!recordFrame(o, passes, trace)) return 1;
        if (o.check && !stateIsSound(passes)) return kCheckFailed;
        // Called after the outputs and the check, so the last pass of a replay is still recorded
        // and checked.
        if (!endReplayPass(passes)) break;
    }
    // Wall time of the whole loop, including writing outputs and checking state.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (measuring) benchEndPasses(measure, int(o.floorPasses));

    int status = 0;
    // A playback that left its recording says where and fails; one whose
    // recording is over before the game says so and stops there.
    if (!o.replay.empty()) {
        reportReplayEnd(replayDiverged() ? stderr : stdout, o.replay.c_str());
        if (replayDiverged()) status = 3;
    }
    stopReplay();
    // The game is shut down only when it stopped by itself and no replay diverged. A run cut off
    // at its pass limit skips this step.
    if (!gameRunning() && status == 0) {
        if (LoadError e = shutDownGame(); !e.ok()) {
            std::fprintf(stderr, "%s\n", e.message);
            status = 1;
        }
    }
    hostShutdown();
    if (trace) std::fclose(trace);
    if (soundLog) std::fclose(soundLog);
    // Printed last, after the host is shut down and the files are closed.
    if (o.bench) benchPrint(measure, passes, seconds, stdout);
    return status;
}
