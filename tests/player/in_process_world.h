// In-process tests of the player's side: the global world back at its
// program-start values before each test, with the display memory (allocated
// once per test program) kept.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

// Program-start world with the display's blocks and the 640 x 480 view.
void resetWorld();
// Defines objects first..last as hidden objects (a model file would).
void defineObjects(int first, int last);

class InProcessWorld : public ::testing::Test {
protected:
    void SetUp() override { resetWorld(); }
};

