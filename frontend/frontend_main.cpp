// The menu program: started by the launcher ("intro" the first time), it
// shows the title sequence or the result of the game just played, lets the
// player choose, writes the game's settings file and tells the launcher by
// its exit code: 0 quit, 1 the 16-bit build, 16 the 15-bit build, 32 more
// to record the game, 64 more to watch the newest replay instead.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/attract_replay.h"
#include "frontend/menu_backdrop.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_files.h"
#include "frontend/menu_model.h"
#include "frontend/menu_pixels.h"
#include "frontend/menu_sound.h"
#include "frontend/menu_text.h"
#include "frontend/score_table.h"
#include "game/platform/host/common/replay_file.h"
#include "game/platform/host/common/replay_folder.h"
#include "game/platform/host/sdl/sdl_desktop.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
uint16_t backdrop[kMenuWidth * kMenuHeight];
uint16_t screen[kMenuWidth * kMenuHeight];
uint16_t attractFrame[kMenuWidth * kMenuHeight];  // the game behind the title

// The game's window: the largest whole multiple of 640 x 480 that fits the
// desktop's usable area with its frame, pixels kept square and sharp.
bool openWindow(char* error, int errorSize) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window = openScaledWindow("Tidewall", kMenuWidth, kMenuHeight);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer) {
        SDL_RenderSetLogicalSize(renderer, kMenuWidth, kMenuHeight);
        SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
        fitFrameToDesktop(window, kMenuWidth, kMenuHeight);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kMenuWidth,
                                    kMenuHeight);
    }
    if (!texture) {
        std::snprintf(error, size_t(errorSize), "cannot open a window: %s", SDL_GetError());
        return false;
    }
    setWindowIcon(window, (std::string("tidewall/") + kIconFile).c_str());
    // Started from the launcher, the menu comes to the front with the keyboard.
    SDL_RaiseWindow(window);
    return true;
}

void closeWindow() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

void present() {
    SDL_UpdateTexture(texture, nullptr, screen, kMenuWidth * int(sizeof(uint16_t)));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

bool typingName(const MenuModel& m) {
    return m.screen == MenuScreen::Result && m.resultPlace >= 0;
}

void handleKey(MenuModel* m, const SDL_Keysym& key) {
    if (key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT))) {
        toggleFullScreen(window);
        return;
    }
    MenuKey k = MenuKey::Other;
    switch (key.sym) {
    case SDLK_UP: case SDLK_KP_8: k = MenuKey::Up; break;
    case SDLK_DOWN: case SDLK_KP_2: case SDLK_TAB: k = MenuKey::Down; break;
    case SDLK_LEFT: case SDLK_KP_4: k = MenuKey::Left; break;
    case SDLK_RIGHT: case SDLK_KP_6: k = MenuKey::Right; break;
    case SDLK_RETURN: case SDLK_KP_ENTER: k = MenuKey::Enter; break;
    case SDLK_SPACE: k = typingName(*m) ? MenuKey::Other : MenuKey::Enter; break;
    case SDLK_ESCAPE: k = MenuKey::Escape; break;
    case SDLK_BACKSPACE: k = MenuKey::Backspace; break;
    default: break;
    }
    // Modifier keys alone do not skip the title sequence.
    if (k == MenuKey::Other && (key.sym == SDLK_LSHIFT || key.sym == SDLK_RSHIFT || key.sym == SDLK_LCTRL ||
                                key.sym == SDLK_RCTRL || key.sym == SDLK_LALT || key.sym == SDLK_RALT))
        return;
    menuKey(m, k);
}

void handleEvent(MenuModel* m, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        m->outcome = MenuOutcome::Quit;
        break;
    case SDL_KEYDOWN:
        handleKey(m, e.key.keysym);
        break;
    case SDL_TEXTINPUT:
        menuText(m, e.text.text);
        break;
    case SDL_MOUSEMOTION:
        menuPointer(m, e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
            menuClick(m, e.button.x, e.button.y, e.button.button == SDL_BUTTON_RIGHT);
        break;
    default:
        break;
    }
}

// Saves what the player changed; false when the settings for the game could
// not be written (the game must not start on stale settings).
bool saveFiles(MenuModel* m) {
    if (m->scoresChanged) {
        if (!writeScoreTable(kScoreTablePath, m->scores))
            std::fprintf(stderr, "frontend: %s: cannot write the file\n", kScoreTablePath);
        m->scoresChanged = false;
    }
    if (m->outcome == MenuOutcome::Running) return true;
    if (!writeMenuOptions(kMenuOptionsPath, m->options))
        std::fprintf(stderr, "frontend: %s: cannot write the file\n", kMenuOptionsPath);
    if (m->outcome == MenuOutcome::StartGame && !writeGameSettings(kSettingsPath, m->settings)) {
        std::fprintf(stderr, "frontend: %s: cannot write the file\n", kSettingsPath);
        return false;
    }
    return true;
}

// The score table's names: characters the menu's font draws, as wide as the
// table's name column allows.
constexpr int kNameColumnWidth = 180;

int nameWidth(const char* name) {
    return menuTextWidth(TextSize::Medium, name);
}

// Reads what the last game left: its results (refused with a line on the
// error output when out of range), the score it started with, and its own
// reason when it could not start or finish. Back from watching a replay, the
// reason is the replay's, left after the menu wrote its options on leaving.
struct LastGame {
    GameResult result;
    bool haveResult = false;
    int startScore = 0;
    char problem[320] = {};
};

LastGame readLastGame(bool backFromReplay) {
    LastGame last;
    char refusal[320];
    last.haveResult = readGameResult(kResultsPath, &last.result, refusal, sizeof refusal);
    if (backFromReplay) {
        readGameError(kGameErrorPath, kMenuOptionsPath, last.problem, sizeof last.problem);
        return last;
    }
    if (refusal[0]) {
        std::fprintf(stderr, "frontend: %s; the results are not used\n", refusal);
        std::snprintf(last.problem, sizeof last.problem, "%s", refusal);
    }
    GameSettings started;
    if (readGameSettings(kSettingsPath, &started) && started.score > 0) last.startScore = started.score;
    if (!refusal[0]) readGameError(kGameErrorPath, kSettingsPath, last.problem, sizeof last.problem);
    return last;
}

// Without a home folder the games keep their replays beside their data.
constexpr const char* kOwnReplayFolder = "tidewall/replays";

// Offers the newest replay, to be played by the build that recorded it (a
// replay whose header cannot be read goes to the chosen build, which says
// what is wrong with it).
void findReplay(MenuModel* menu) {
    char folder[4096];
    replayFolder(kOwnReplayFolder, false, folder, sizeof folder);
    char path[4200];
    const bool ready = newestReplay(folder, path, sizeof path);
    int colourBits = menu->options.colourBits;
    ReplayHeader header;
    char error[512];
    if (ready && replayReadHeader(path, &header, error, sizeof error)) colourBits = header.rgb555 ? 15 : 16;
    offerReplay(menu, ready, colourBits);
}

}  // namespace

int main(int argc, char** argv) {
    const bool intro = argc > 1 && std::strcmp(argv[1], "intro") == 0;

    setApplicationName();
    char error[256] = {};
    if (!startVideo(error, sizeof error)) {
        std::fprintf(stderr, "frontend: %s\n", error);
        return kMenuExitNoDisplay;
    }
    if (!openWindow(error, sizeof error) || !menuTextInit(error, sizeof error)) {
        std::fprintf(stderr, "frontend: %s\n", error);
        closeWindow();
        SDL_Quit();
        return kMenuExitQuit;
    }
    NameRules names;
    names.drawable = menuTextDrawable;
    names.width = nameWidth;
    names.maxWidth = kNameColumnWidth;
    setNameRules(names);

    MenuOptions options;
    readMenuOptions(kMenuOptionsPath, &options);
    ScoreTable scores;
    readScoreTable(kScoreTablePath, &scores);
    const bool backFromReplay = !intro && options.watching;
    const LastGame last = readLastGame(backFromReplay);
    // The result of the game just played is shown once.
    const long long resultStamp = fileStamp(kResultsPath);
    const bool fresh = last.haveResult && resultIsFresh(kSettingsPath, kResultsPath);
    const bool justPlayed = !intro && !backFromReplay && fresh && resultStamp != options.shownResult;

    MenuModel menu;
    startMenu(&menu, intro, options, scores, last.haveResult ? &last.result : nullptr,
              justPlayed ? &last.result : nullptr, last.startScore, last.problem);
    if (justPlayed) menu.options.shownResult = resultStamp;
    // A result shown before (the menu was started again by hand) is no news,
    // and no sign of a game that failed either.
    const bool seenBefore = fresh && resultStamp == options.shownResult;
    if (!intro && seenBefore) menu.gameLeftNoResult = false;
    findReplay(&menu);

    menu.noSound = !menuSoundInit();
    drawBackdrop(backdrop);
    // The title sequence plays a short recorded game behind the title; without
    // one it shows over the backdrop.
    bool attractShown = false;
    if (intro) {
        char why[512];
        if (!startAttract("tidewall", kAttractReplay, why, sizeof why))
            std::fprintf(stderr, "frontend: no game behind the title: %s\n", why);
    }

    constexpr Uint32 kTickMs = 1000 / kMenuTicksPerSecond;
    Uint32 nextTick = SDL_GetTicks();
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(&menu, event);
        int ticks = 0;
        for (; ticks < 5 && int32_t(SDL_GetTicks() - nextTick) >= 0; ++ticks, nextTick += kTickMs) menuTick(&menu);
        if (int32_t(SDL_GetTicks() - nextTick) > 500) nextTick = SDL_GetTicks();  // after a stall, do not race
        // One pass of the title's game for each round that had a tick: a
        // slow machine shows it slower rather than falling behind.
        if (attractRunning() && menu.screen != MenuScreen::Intro) stopAttract();
        if (ticks > 0 && attractRunning() && attractPass(attractFrame)) attractShown = true;

        if (menu.sound != MenuSound::None) {
            playMenuSound(menu.sound);
            menu.sound = MenuSound::None;
        }
        if (!saveFiles(&menu)) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", "Can't write the game settings", window);
            menu.outcome = MenuOutcome::Running;  // stay in the menu
        }
        if (menu.outcome != MenuOutcome::Running) break;

        drawMenu(menu, menu.screen == MenuScreen::Intro && attractShown ? attractFrame : backdrop, screen);
        present();
        SDL_Delay(5);
    }

    // Let the last sound be heard before the window goes.
    SDL_Delay(menu.outcome == MenuOutcome::StartGame || menu.outcome == MenuOutcome::WatchReplay ? 150 : 0);
    menuSoundShutdown();
    shutDownAttract();
    menuTextShutdown();
    closeWindow();
    SDL_Quit();
    return menuExitCode(menu);
}
