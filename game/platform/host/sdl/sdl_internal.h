// What the files of the SDL2 host share among themselves: each file owns its
// own state (window, input, sound, joystick) and offers these calls to the
// others. Nothing outside game/platform/host/sdl includes this header.
#pragma once

#include <SDL.h>

// ---- window and display (sdl_window.cpp) ------------------------------------
// Creates the window, renderer and screen texture; false with `error` filled
// when any of them cannot be made.
bool sdlOpenWindow(const char* title, bool rgb555, char* error, int errorSize);
void sdlCloseWindow();
// Switches between the scaled window and desktop fullscreen.
void sdlToggleFullscreen();
SDL_Window* sdlWindow();
SDL_Renderer* sdlRenderer();
// Where the 640 x 480 picture lies in the window, in window coordinates;
// false without a window.
bool sdlPictureRect(SDL_Rect* rect);
// The window pixel in the middle of picture pixel (x, y).
bool sdlPictureToWindow(int x, int y, int* windowX, int* windowY);

// ---- input (sdl_input.cpp) --------------------------------------------------
// Starts the pointer at the mouse's place over the new window.
void sdlResetInput();
// Handles every waiting SDL event (input becomes window messages).
void sdlPumpEvents();

// ---- sound (sdl_sound.cpp) --------------------------------------------------
// Opens the audio device and the mixer; false (and every sound call becomes a
// no-op) when there is no usable device.
bool sdlOpenSound();
void sdlCloseSound();

// ---- clocks (sdl_clock.cpp) ----------------------------------------------------
// At the end of a pass of a watched replay: waits as long as the recorded
// clocks say the pass took, and says whether the pass is to be shown (always
// true when no replay is watched).
bool sdlPaceWatchedPass();

// ---- joystick (sdl_joystick.cpp) --------------------------------------------
// Device arrival and removal, as SDL reports them in its event queue.
void sdlJoystickAdded(int deviceIndex);
void sdlJoystickRemoved(SDL_JoystickID instanceId);
void sdlCloseJoystick();
