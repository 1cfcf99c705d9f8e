// The processor check: the game times itself with the processor's
// time-stamp counter, so the launcher refuses to run where it cannot be read.
#pragma once

constexpr const char* kMsgProcessor = "This program requires a Pentium processor or higher";
constexpr const char* kMsgProcessorCaption = "Error in processor type";

// Executes the time-stamp counter instruction once; false when the processor
// refuses it (an illegal instruction, or a fault because the system forbids
// the instruction to programs). Processors without such an instruction
// family have their own counters and pass.
bool timeStampCounterReadable();
