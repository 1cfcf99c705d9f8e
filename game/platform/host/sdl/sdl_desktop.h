// What every Tidewall program (launcher, menu and game) shows the desktop in
// the same way: one application name and one window icon, so that a task
// bar groups their windows as one game; the check that a display was found
// at all; and a sound device opened without the sound libraries' chatter.
#pragma once

#include <SDL.h>

// The icon image in the game's data folder ("tidewall").
constexpr const char* kIconFile = "TidewallIcon.bmp";

// The name the windows are grouped under. Set before SDL_Init.
void setApplicationName();

// SDL_Init(SDL_INIT_VIDEO) with the libraries' own error lines held back.
// False, with a one-line reason, when SDL cannot start or found no display
// and fell back to a video driver that draws nowhere (SDL then quits again).
// A driver chosen on purpose (SDL_VIDEODRIVER) is accepted.
bool startVideo(char* error, int errorSize);

// Opens a resizable window for a `width` x `height` picture at the largest
// whole scale that fits the desktop's usable area (the desktop without
// panels and task bars), centred on it.
SDL_Window* openScaledWindow(const char* title, int width, int height);
// Once the window's renderer exists (making one may make the window anew):
// when the window manager's frame does not fit beside the picture, the
// scale steps down until it does and the window is centred again.
void fitFrameToDesktop(SDL_Window* window, int width, int height);

// F11 and Alt+Enter: the window goes to full screen or back. Where a window
// manager frames the window, SDL asks it; without one nobody would answer,
// so the window itself is moved over the whole display and back.
void toggleFullScreen(SDL_Window* window);

// Sets the window's icon from the game's icon image (a BMP the data
// generator draws); without the file the window keeps the desktop's icon.
void setWindowIcon(SDL_Window* window, const char* iconPath);

// Opens the audio device through `open` (which returns whether it worked)
// with the standard error stream held back, so the sound libraries' own
// error lines do not reach the terminal. When `open` fails, one line, headed
// by `program`, says that sound is off and why; when it works, whatever was
// held back is passed on. `reason` (may be null) gets the short reason.
bool openSoundQuietly(const char* program, bool (*open)(), char* reason, int reasonSize);
