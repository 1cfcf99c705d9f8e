// The SDL2 host's reading of wave files: a missing, empty or cut-short file
// gives no samples or only those it holds, so its effect is silent or
// shorter, and never reads past the file or the buffer.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/platform/host/sdl/sdl_wave_file.h"
#include "tests/support/data_dir.h"

TEST(SdlWaveFile, TheSamplesAfterTheHeaderAsManyAsThereAre) {
    TempDir dir;
    std::string header(44, 'H');
    std::string samples;
    for (int i = 0; i < 300; ++i) samples += char(i % 251);
    struct Case {
        const char* name;
        std::string content;  // written as the file; "-" for no file
        int asked;
        int expected;
    };
    const Case cases[] = {
        {"missing", "-", 100, 0},
        {"empty", "", 100, 0},
        {"cut inside the header", header.substr(0, 20), 100, 0},
        {"only the header", header, 100, 0},
        {"shorter than asked", header + samples.substr(0, 60), 100, 60},
        {"as long as asked", header + samples.substr(0, 100), 100, 100},
        {"longer than asked", header + samples, 100, 100},
        {"nothing asked", header + samples, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".wav");
        if (c.content != "-") writeFile(path, c.content);
        // One guard byte past what is asked shows nothing is written there.
        std::vector<uint8_t> buffer(size_t(c.asked) + 1, 0xEE);
        EXPECT_EQ(readWaveSamples(path.c_str(), buffer.data(), c.asked), c.expected) << c.name;
        for (int i = 0; i < c.expected; ++i) ASSERT_EQ(buffer[size_t(i)], uint8_t(i % 251)) << c.name << " byte " << i;
        EXPECT_EQ(buffer[size_t(c.asked)], 0xEE) << c.name;
    }
}

TEST(SdlWaveFile, AFolderOrAPipeOfThatNameHoldsNoSound) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("Folder.wav").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(dir.file("Pipe.wav").c_str(), 0644), 0);
    uint8_t buffer[16];
    EXPECT_EQ(readWaveSamples(dir.file("Folder.wav").c_str(), buffer, 16), 0);
    // Opening the pipe would wait for a writer for ever.
    EXPECT_EQ(readWaveSamples(dir.file("Pipe.wav").c_str(), buffer, 16), 0);
}
