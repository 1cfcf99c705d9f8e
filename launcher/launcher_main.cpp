// The launcher program: a black full-screen window with the pointer hidden
// and the screen saver off, behind which the menu and the game builds take
// turns, until the menu quits. Errors appear in message boxes.
#include <SDL.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "launcher/launcher_state.h"
#include "launcher/processor_check.h"

namespace {

SDL_Window* window = nullptr;

void paintBlack() {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window);
    }
}

// The message box belongs to the launcher window, which comes back to the
// front for it.
void showMessage(void*, const char* text, const char* caption) {
    SDL_ShowWindow(window);
    paintBlack();
    SDL_ShowCursor(SDL_ENABLE);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window);
    SDL_ShowCursor(SDL_DISABLE);
}

// A child's window must be in front and take the keyboard. A full-screen
// window of ours would stay above it on some desktops, so the launcher's
// window steps aside while children run.
void childStarted(void*) {
    SDL_HideWindow(window);
}

// The children live beside the launcher: work from the launcher's own folder
// wherever it was started from.
void enterOwnFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return;
    path[n] = 0;
    if (char* slash = std::strrchr(path, '/')) {
        *slash = 0;
        if (path[0] && chdir(path) != 0) std::fprintf(stderr, "launcher: cannot enter %s\n", path);
    }
}

}  // namespace

int main(int, char**) {
    enterOwnFolder();

    // SDL would switch the screen saver off by itself; keep it as found so
    // that its state can be read and restored.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "launcher: cannot open the display: %s\n", SDL_GetError());
        return 1;
    }
    window = SDL_CreateWindow("Tidewall", 0, 0, 640, 480,
                              SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    if (!window) {
        std::fprintf(stderr, "launcher: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    paintBlack();

    if (!timeStampCounterReadable()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMsgProcessorCaption, kMsgProcessor, window);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }

    SDL_ShowCursor(SDL_DISABLE);
    const bool screenSaverWasOn = SDL_IsScreenSaverEnabled();
    if (screenSaverWasOn) SDL_DisableScreenSaver();

    Launcher launcher;
    launcher.hooks.showMessage = showMessage;
    launcher.hooks.childStarted = childStarted;

    for (bool running = true; running;) {
        SDL_Event event;
        if (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:  // the window was closed, or the launcher was told to stop
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) paintBlack();
                break;
            default:  // keys, system key combinations included, do nothing
                break;
            }
            continue;
        }
        runLauncherStep(&launcher);
        if (launcherStopped(launcher)) break;
        SDL_Delay(5);
    }

    // A child still running keeps running: the launcher never ends one.
    if (screenSaverWasOn) SDL_EnableScreenSaver();
    SDL_ShowCursor(SDL_ENABLE);
    SDL_SetWindowFullscreen(window, 0);  // the desktop returns to its own mode
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
