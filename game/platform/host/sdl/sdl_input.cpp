// The SDL2 host's input: SDL events become the window messages the game
// reads (key-down with its character, key-up, button down and up, pointer
// moves), and the pointer is tracked in 640 x 480 screen coordinates.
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

MessageQueue queue;
int pointerX = kScreenWidth / 2;
int pointerY = kScreenHeight / 2;
uint32_t buttonsHeld = 0;  // kMouseLeft, kMouseRight, kMouseMiddle

// Keys whose key-down the game did not see (the fullscreen toggle, Alt
// combinations, unknown keys): their key-up is not shown either.
bool keyHidden[SDL_NUM_SCANCODES];

// Positions outside the picture (the bars of a window that is not a whole
// multiple of 640 x 480) are held at its edge.
void setPointer(int x, int y) {
    pointerX = std::clamp(x, 0, kScreenWidth - 1);
    pointerY = std::clamp(y, 0, kScreenHeight - 1);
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
        if (!event.repeat) sdlToggleFullscreen();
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

void handleEvent(const SDL_Event& event) {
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
        setPointer(event.motion.x, event.motion.y);
        post(kMsgMouseMove, mouseKeyState());
        break;
    case SDL_MOUSEBUTTONDOWN:
        setPointer(event.button.x, event.button.y);
        buttonsHeld |= buttonBit(event.button.button);
        if (event.button.button == SDL_BUTTON_LEFT) post(kMsgLeftButtonDown, mouseKeyState());
        break;
    case SDL_MOUSEBUTTONUP:
        setPointer(event.button.x, event.button.y);
        buttonsHeld &= ~buttonBit(event.button.button);
        if (event.button.button == SDL_BUTTON_LEFT) post(kMsgLeftButtonUp, mouseKeyState());
        break;
    case SDL_QUIT:
        // Closing the window presses Esc, so the game quits the way a player
        // quits and writes its results.
        post(kMsgKeyDown, kVkEscape, kVkEscape);
        post(kMsgKeyUp, kVkEscape);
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
}

void sdlPumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

bool hostPeekMessage(HostMessage* message) {
    sdlPumpEvents();
    const bool taken = queue.take(message);
    return replayPeek(taken, message);
}

void hostTranslateMessage(const HostMessage& message) {
    translateKeyMessage(queue, message);
}

void hostGetMessage(HostMessage* message) {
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

void hostGetCursorPos(int* x, int* y) {
    *x = pointerX;
    *y = pointerY;
    replayCursor(x, y);
}
