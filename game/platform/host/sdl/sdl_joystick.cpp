// The SDL2 host's joystick: the first attached device, its raw X and Y axes
// and button 0; a device unplugged during play is opened again when SDL
// reports one attached.
#include "game/platform/host/host.h"
#include "game/platform/host/common/replay_file.h"
#include "game/platform/host/sdl/sdl_internal.h"

namespace {
SDL_Joystick* joystick = nullptr;
bool wanted = false;  // the game opened a joystick and reads it each pass

bool openJoystick() {
    if (joystick) return true;
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return false;
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count && !joystick; ++i) joystick = SDL_JoystickOpen(i);
    wanted = joystick != nullptr;
    return wanted;
}

bool readJoystick(int* rawX, int* rawY, bool* button0) {
    if (!joystick || !SDL_JoystickGetAttached(joystick)) return false;
    *rawX = SDL_JoystickGetAxis(joystick, 0);
    *rawY = SDL_JoystickGetAxis(joystick, 1);
    *button0 = SDL_JoystickGetButton(joystick, 0) != 0;
    return true;
}

}  // namespace

// A watched replay hands out the recorded joystick: the device is not used.
bool hostOpenJoystick() {
    const bool watching = replayMode() == ReplayMode::kPlaying;
    return replayFlag('J', !watching && openJoystick());
}

// SDL refreshes the device state whenever the host pumps its events, which it
// does at least once a pass. Without a fresh reading (live or recorded) the
// outputs stay as they were.
bool hostReadJoystick(int* rawX, int* rawY, bool* button0) {
    int x = *rawX, y = *rawY;
    bool button = *button0;
    const bool read = replayMode() != ReplayMode::kPlaying && readJoystick(&x, &y, &button);
    if (read) {
        *rawX = x;
        *rawY = y;
        *button0 = button;
    }
    return replayJoystick(read, rawX, rawY, button0);
}

void sdlJoystickAdded(int deviceIndex) {
    if (wanted && !joystick) joystick = SDL_JoystickOpen(deviceIndex);
}

void sdlJoystickRemoved(SDL_JoystickID instanceId) {
    if (!joystick || SDL_JoystickInstanceID(joystick) != instanceId) return;
    SDL_JoystickClose(joystick);
    joystick = nullptr;  // reads fail until a device is attached again
}

void sdlCloseJoystick() {
    if (joystick) SDL_JoystickClose(joystick);
    joystick = nullptr;
    wanted = false;
}
