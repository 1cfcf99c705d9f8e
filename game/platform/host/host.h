// The host interface: every call the game core makes to the platform.
// Two backends implement it (SDL2 for play, headless for tests and
// benchmarks); a program picks one at link time. Nothing else in the core
// talks to the operating system's window, input, clock, display or sound.
#pragma once

#include <cstddef>
#include <cstdint>

// Window messages, numbered as the game's message handling expects them.
constexpr uint32_t kMsgNone = 0x0000;
constexpr uint32_t kMsgKeyDown = 0x0100;
constexpr uint32_t kMsgKeyUp = 0x0101;
constexpr uint32_t kMsgChar = 0x0102;
constexpr uint32_t kMsgMouseMove = 0x0200;
constexpr uint32_t kMsgLeftButtonDown = 0x0201;
constexpr uint32_t kMsgLeftButtonUp = 0x0202;

// Virtual-key codes the hosts produce for keys that have no character.
constexpr uint32_t kVkF1 = 112;
constexpr uint32_t kVkF2 = 113;
constexpr uint32_t kVkF3 = 114;
constexpr uint32_t kVkF4 = 115;

// One window message. For key messages wParam is the virtual-key code, for
// kMsgChar the character, for mouse messages the button state (bit 0: left
// button held). A key-down carries in charCode the character the key
// produces (0 for none); hostTranslateMessage turns it into a kMsgChar.
struct HostMessage {
    uint32_t message = kMsgNone;
    uint32_t wParam = 0;
    uint32_t charCode = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// What the program's host needs before the game starts.
struct HostConfig {
    const char* title = "Tidewall";
    bool rgb555 = false;  // pixel layout of the screen surface
};

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// A zeroed block of memory for one of the game's large buffers, kept until
// the program ends; null when there is no memory.
void* hostAllocateBlock(size_t bytes);

// Opens the window (or its stand-in). Returns false and fills `error` with a
// one-line reason when the platform cannot be used.
bool hostInit(const HostConfig& config, char* error, int errorSize);
// Releases the window, the sound device and the joystick.
void hostShutdown();

// ---- message queue --------------------------------------------------------
// Removes the next message into *message; returns false (and leaves *message
// alone) when none is waiting.
bool hostPeekMessage(HostMessage* message);
// A key-down whose key produces a character places that character message
// at the front of the queue, so that it is the next one taken.
void hostTranslateMessage(const HostMessage& message);
// Waits for the next message and removes it into *message.
void hostGetMessage(HostMessage* message);

// ---- pointer --------------------------------------------------------------
// The pointer in 640 x 480 screen coordinates.
void hostGetCursorPos(int* x, int* y);
void hostShowCursor(bool show);
// Puts the pointer at the centre of the picture, so that a game starts level
// and still wherever the pointer was (the headless host's pointer belongs to
// its script and stays where it is).
void hostCentrePointer();

// ---- clocks ---------------------------------------------------------------
uint32_t hostTickCount();       // milliseconds, wrapping
int64_t hostCalendarSeconds();  // calendar time in whole seconds
uint64_t hostTimeStampCounter();  // processor cycles
bool hostTimeStampCounterReadable();

// ---- display ----------------------------------------------------------------
// The 640 x 480 screen surface, 16-bit pixels in the build's layout. The lock
// returns its first pixel (16-byte aligned: the frame is copied 8 bytes at a
// time) and row pitch in bytes; the picture the player sees
// is the surface's content whenever the host next shows it.
uint16_t* hostLockScreen(int* pitchBytes);
void hostUnlockScreen();
// Draws text with a transparent background, its top-left corner at (x, y).
void hostDrawText(int x, int y, uint8_t red, uint8_t green, uint8_t blue,
                  const char* text, int length);
// Called once at the end of every pass of the frame loop: the host shows the
// screen surface and services its window.
void hostEndPass();
// The window's title (nothing to do without a window).
void hostSetTitle(const char* title);

// ---- sound -----------------------------------------------------------------
// Static 8-bit mono sound buffers. hostLoadSound reads `byteCount` bytes of
// samples from `path` after its 44-byte header; a missing file or device
// gives -1 and the effect stays silent. Volumes are in hundredths of a
// decibel, 0 = unattenuated, -10000 = silent.
int hostLoadSound(const char* path, int byteCount, int samplesPerSecond);
int hostDuplicateSound(int buffer);
void hostPlaySound(int buffer, bool looping);
void hostStopSound(int buffer);
bool hostSoundPlaying(int buffer);
void hostSetSoundVolume(int buffer, int hundredthsOfDecibel);

// ---- joystick ----------------------------------------------------------------
// Opens the first attached joystick; false when there is none.
bool hostOpenJoystick();
// Reads the joystick: raw axes from -32768 to 32767 and button 0. Returns
// false when no fresh state could be read; the outputs are then unchanged.
bool hostReadJoystick(int* rawX, int* rawY, bool* button0);
