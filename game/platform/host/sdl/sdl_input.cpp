// The SDL2 host's input: SDL events become the window messages the game
// reads (key-down with its character, key-up, button down and up, pointer
// moves), and the pointer is tracked in 640 x 480 screen coordinates.
//
// The game reads the pointer's place in the picture as its aim, so that
// place must not change unless the player moves the mouse. When the window
// moves, changes size or goes to or from full screen under a still pointer,
// the pointer would land elsewhere in the picture: for a short while after
// such a change the host ignores what the pointer reports and puts it back
// where the game last saw it. While the window has the focus the pointer is
// held inside the picture; without the focus it is free and the game keeps
// the last place, to which the pointer returns with the focus.
//
// While a replay is watched the game reads only recorded values: the
// player's keys, mouse and joystick reach it no more, the pointer is left
// free, and Esc or closing the window ends the watching.
#include "game/platform/host/common/message_queue.h"
#include "game/platform/host/common/replay_file.h"
#include "game/platform/host/host.h"
#include "game/platform/host/sdl/sdl_internal.h"
#include "game/platform/host/sdl/sdl_key_map.h"

#include <algorithm>
#include <cstring>

namespace {

// Mouse key-state bits of a mouse message's wParam.
constexpr uint32_t kMouseLeft = 0x01;
constexpr uint32_t kMouseRight = 0x02;
constexpr uint32_t kMouseShift = 0x04;
constexpr uint32_t kMouseControl = 0x08;
constexpr uint32_t kMouseMiddle = 0x10;

constexpr uint32_t kVkEscape = 27;
// How long one wait for an event lasts before the queue is looked at again.
constexpr int kWaitMilliseconds = 50;
// How long after the last change of the window's place, size or focus the
// pointer's reports are its own doing, not the player's.
constexpr Uint32 kSettleMilliseconds = 250;

MessageQueue queue;
int pointerX = kScreenWidth / 2;
int pointerY = kScreenHeight / 2;
uint32_t buttonsHeld = 0;  // kMouseLeft, kMouseRight, kMouseMiddle

bool focused = true;       // the window has the keyboard focus (assumed until told otherwise)
bool settling = false;     // the window changed lately: the pointer is put back
Uint32 settleEnd = 0;      // SDL_GetTicks() when settling ends

// Keys whose key-down the game did not see (the fullscreen toggle, Alt
// combinations, unknown keys): their key-up is not shown either.
bool keyHidden[SDL_NUM_SCANCODES];

bool watching() { return replayMode() == ReplayMode::kPlaying; }

// Positions outside the picture (the bars of a window that is not a whole
// multiple of 640 x 480) are held at its edge.
void setPointer(int x, int y) {
    pointerX = std::clamp(x, 0, kScreenWidth - 1);
    pointerY = std::clamp(y, 0, kScreenHeight - 1);
}

// The window changed (or is about to): hold the pointer's place.
void settle() {
    settling = true;
    settleEnd = SDL_GetTicks() + kSettleMilliseconds;
}

// Confines the pointer to the picture while the window has the focus, and
// frees it otherwise.
void confinePointer() {
    SDL_Window* window = sdlWindow();
    if (!window) return;
    SDL_Rect picture;
    if (focused && !watching() && sdlPictureRect(&picture)) {
        SDL_SetWindowMouseRect(window, &picture);
        SDL_SetWindowGrab(window, SDL_TRUE);
    } else {
        SDL_SetWindowMouseRect(window, nullptr);
        SDL_SetWindowGrab(window, SDL_FALSE);
    }
}

// Moves the real pointer onto the place the game sees. (SDL on X11 does not
// move a pointer held by a confining rectangle, so the rectangle is lifted
// for the move.)
void warpToPlace() {
    SDL_Window* window = sdlWindow();
    int x, y;
    if (!window || !sdlPictureToWindow(pointerX, pointerY, &x, &y)) return;
    const bool confined = SDL_GetWindowMouseRect(window) != nullptr;
    if (confined) SDL_SetWindowMouseRect(window, nullptr);
    SDL_WarpMouseInWindow(window, x, y);
    if (confined) confinePointer();
}

// After a pump: while settling, the pointer goes back to the place; settling
// ends once the window has been still for a while.
void holdPlace() {
    if (!settling) return;
    if (focused && !watching()) warpToPlace();
    if (int32_t(SDL_GetTicks() - settleEnd) >= 0) settling = false;
}

void post(uint32_t code, uint32_t wParam, uint32_t charCode = 0) {
    HostMessage message;
    message.message = code;
    message.wParam = wParam;
    message.charCode = charCode;
    message.x = pointerX;
    message.y = pointerY;
    queue.post(message);
}

uint32_t mouseKeyState() {
    uint32_t state = buttonsHeld;
    SDL_Keymod modifiers = SDL_GetModState();
    if (modifiers & KMOD_SHIFT) state |= kMouseShift;
    if (modifiers & KMOD_CTRL) state |= kMouseControl;
    return state;
}

uint32_t buttonBit(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return kMouseLeft;
    case SDL_BUTTON_RIGHT: return kMouseRight;
    case SDL_BUTTON_MIDDLE: return kMouseMiddle;
    default: return 0;
    }
}

bool isFullscreenToggle(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) return true;
    bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT);
}

void keyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (isFullscreenToggle(key)) {
        if (!event.repeat) {
            settle();
            sdlToggleFullscreen();
        }
        keyHidden[key.scancode] = true;
        return;
    }
    // Alt and Alt combinations are system keys on the original's platform;
    // the game's key handling never saw them.
    bool alt = (key.mod & KMOD_ALT) || key.scancode == SDL_SCANCODE_LALT ||
               key.scancode == SDL_SCANCODE_RALT;
    KeyTranslation translation = translateKey(key.scancode, key.sym, key.mod);
    if (alt || translation.virtualKey == 0) {
        keyHidden[key.scancode] = true;
        return;
    }
    keyHidden[key.scancode] = false;
    post(kMsgKeyDown, translation.virtualKey, translation.character);
}

void keyUp(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (keyHidden[key.scancode]) {
        keyHidden[key.scancode] = false;
        return;
    }
    KeyTranslation translation = translateKey(key.scancode, key.sym, key.mod);
    if (translation.virtualKey != 0) post(kMsgKeyUp, translation.virtualKey);
}

void windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        settle();
        confinePointer();  // the picture's place in the window changed
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        confinePointer();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        settle();  // and back to the place the game last saw
        confinePointer();
        break;
    default:
        break;
    }
}

// Watching a replay: only the full-screen toggle, Esc and closing the window
// count.
void watchEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        if (isFullscreenToggle(event.key.keysym)) {
            if (!event.key.repeat) {
                settle();
                sdlToggleFullscreen();
            }
        } else if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
            replayStopWatching();
        }
        break;
    case SDL_QUIT:
        replayStopWatching();
        break;
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    default:
        break;
    }
}

void handleEvent(const SDL_Event& event) {
    if (watching()) {
        watchEvent(event);
        return;
    }
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.keysym.scancode < SDL_NUM_SCANCODES) keyDown(event.key);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.scancode < SDL_NUM_SCANCODES) keyUp(event.key);
        break;
    // With a logical size set, the renderer has already turned the event
    // coordinates into 640 x 480 screen pixels. (SDL_GetMouseState would
    // report window pixels, so the pointer is tracked from events.)
    case SDL_MOUSEMOTION:
        // Without the focus, or while the window settles, the pointer's
        // reports are not the player's aim.
        if (!focused || settling) break;
        setPointer(event.motion.x, event.motion.y);
        post(kMsgMouseMove, mouseKeyState());
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (focused && !settling) setPointer(event.button.x, event.button.y);
        buttonsHeld |= buttonBit(event.button.button);
        if (event.button.button == SDL_BUTTON_LEFT) post(kMsgLeftButtonDown, mouseKeyState());
        break;
    case SDL_MOUSEBUTTONUP:
        if (focused && !settling) setPointer(event.button.x, event.button.y);
        buttonsHeld &= ~buttonBit(event.button.button);
        if (event.button.button == SDL_BUTTON_LEFT) post(kMsgLeftButtonUp, mouseKeyState());
        break;
    case SDL_QUIT:
        // Closing the window presses Esc, so the game quits the way a player
        // quits and writes its results.
        post(kMsgKeyDown, kVkEscape, kVkEscape);
        post(kMsgKeyUp, kVkEscape);
        break;
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    case SDL_JOYDEVICEADDED:
        sdlJoystickAdded(event.jdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        sdlJoystickRemoved(event.jdevice.which);
        break;
    default:
        break;
    }
}

}  // namespace

void sdlResetInput() {
    queue.clear();
    buttonsHeld = 0;
    focused = true;
    settling = false;
    std::memset(keyHidden, 0, sizeof keyHidden);
    setPointer(kScreenWidth / 2, kScreenHeight / 2);

    // Start where the mouse stands now, if it is over the window: the game
    // seeds its random generator with the pointer's x coordinate.
    SDL_Window* window = sdlWindow();
    SDL_Renderer* renderer = sdlRenderer();
    if (!window || !renderer) return;
    int globalX, globalY, windowX, windowY;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(window, &windowX, &windowY);
    float logicalX, logicalY;
    SDL_RenderWindowToLogical(renderer, globalX - windowX, globalY - windowY, &logicalX, &logicalY);
    setPointer(int(logicalX), int(logicalY));
    confinePointer();
}

void sdlPumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    holdPlace();
}

bool hostPeekMessage(HostMessage* message) {
    sdlPumpEvents();
    if (watching()) {
        queue.clear();  // nothing live goes to the game
        return replayPeek(false, message);
    }
    const bool taken = queue.take(message);
    return replayPeek(taken, message);
}

void hostTranslateMessage(const HostMessage& message) {
    translateKeyMessage(queue, message);
}

// Watching a replay, the recorded message is taken at once: waiting for the
// player's input would hold the replay up.
void hostGetMessage(HostMessage* message) {
    if (watching()) {
        queue.take(message);  // the character the recorded key-down put there
        replayGet(message);
        return;
    }
    for (;;) {
        if (queue.take(message)) {
            replayGet(message);
            return;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kWaitMilliseconds)) handleEvent(event);
        sdlPumpEvents();
    }
}

void hostCentrePointer() {
    sdlPumpEvents();  // what the pointer did during the start-up is past
    setPointer(kScreenWidth / 2, kScreenHeight / 2);
    settle();
    holdPlace();
}

void hostGetCursorPos(int* x, int* y) {
    *x = pointerX;
    *y = pointerY;
    replayCursor(x, y);
}
