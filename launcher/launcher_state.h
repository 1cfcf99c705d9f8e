// The launcher's state machine: the menu, then the game build the menu's exit
// code chose (recording, or playing a replay, when its flags say so), then
// the menu again, until the menu exits with 0.
#pragma once

#include "launcher/child_process.h"

// Launcher states.
constexpr int kLauncherStartMenu = 0;   // start the menu for the first time
constexpr int kLauncherMenuRunning = 1;
constexpr int kLauncherGameRunning = 2;
constexpr int kLauncherFailed = 3;      // stopped after an error
constexpr int kLauncherMenuQuit = 4;    // stopped: the menu exited with 0

// The menu's exit code that picks the 15-bit (RGB555) game build.
constexpr int kMenuExitRgb555 = 16;
// Added to the build's code by the menu: the game records a replay, or it
// plays the newest replay for watching.
constexpr int kMenuExitRecordFlag = 32;
constexpr int kMenuExitWatchFlag = 64;

constexpr const char* kMsgCantExecuteMenu = "Can't execute menu";
constexpr const char* kMsgCantGetMenuStatus = "Can't get menu status";
constexpr const char* kMsgCantExecuteGame = "Can't execute game";
constexpr const char* kMsgCantGetGameStatus = "Can't get game status";
constexpr const char* kMsgErrorCaption = "Error";

// The children, as paths relative to the launcher's working directory.
struct LauncherPrograms {
    const char* menu = "./frontend";
    const char* menuFirstArgument = "intro";  // command line of the first menu start
    const char* game15 = "tidewall/tidewall15";
    const char* game16 = "tidewall/tidewall16";
    const char* gameDir = "tidewall";         // working directory of a game
    const char* recordArgument = "--record";  // a game that records a replay
    const char* watchArgument = "--replay";   // a game that plays the newest replay
};

// What the state machine asks of the program around it.
struct LauncherHooks {
    // Shows an error message and returns when the user has read it.
    void (*showMessage)(void* context, const char* text, const char* caption) = nullptr;
    // A child was started; its window should now be in front.
    void (*childStarted)(void* context) = nullptr;
    void* context = nullptr;
};

struct Launcher {
    int state = kLauncherStartMenu;
    ChildProcess child;  // the last child started (menu or game)
    LauncherPrograms programs;
    LauncherHooks hooks;
};

// One step: starts a child or looks at the running one without waiting.
void runLauncherStep(Launcher* launcher);

// True in the two states that end the launcher.
inline bool launcherStopped(const Launcher& launcher) {
    return launcher.state == kLauncherFailed || launcher.state == kLauncherMenuQuit;
}
