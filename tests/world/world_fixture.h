// A fixture for the world-data loaders: the display's memory blocks once per
// process, a fresh temporary folder as working directory (texture and level
// files are named relative to it), and helpers that write and load files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/load_error.h"
#include "tests/support/data_dir.h"

class WorldData : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void write(const std::string& name, const std::string& content) const;
    // Puts the stream cursor at the front of the shape arena and loads
    // `text` as the model file (the shape data stays empty).
    LoadError loadModel(const std::string& text);
    // loadModel, then the linking pass over the model file's records.
    LoadError loadAndLink(const std::string& text);
    LoadError loadShapes(const std::string& text);
    LoadError loadLevelText(int level, const std::string& text);

    // Expects success; on failure the test stops with the message.
    void expectLoaded(const LoadError& e) const { ASSERT_TRUE(e.ok()) << e.message; }

    // Words of the model file's part of the stream, from its start.
    const uint32_t* stream() const;

private:
    TempDir dir_;
    std::string previousDir_;
};

// The float stored in a word.
float wordFloat(uint32_t word);
uint32_t floatBits(float value);
// A file of `header` zero bytes followed by `bytes`.
std::string withHeader(int header, const std::string& bytes);
// Expects a refusal whose message contains `part`.
::testing::AssertionResult refusedWith(const LoadError& e, const std::string& part);
