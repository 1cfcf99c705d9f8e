// Shared set-up of the libFuzzer targets: a private working folder holding a
// few texture and colour-table files the inputs may name, and the display's
// memory blocks, both made once per process.
#pragma once

#include <cstddef>
#include <cstdint>

void prepareFuzzFolder();
// Writes the input as the file `name` in the working folder.
void writeFuzzInput(const char* name, const uint8_t* data, size_t size);
