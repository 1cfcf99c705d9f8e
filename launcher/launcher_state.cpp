// The launcher's state machine, one step per call.
#include "launcher/launcher_state.h"

namespace {

void fail(Launcher* l, const char* text) {
    if (l->hooks.showMessage) l->hooks.showMessage(l->hooks.context, text, kMsgErrorCaption);
    l->state = kLauncherFailed;
}

// Starts a child and moves to `runningState`, or fails with `failure`.
void start(Launcher* l, const char* program, const char* argument, const char* workingDir,
           int runningState, const char* failure) {
    if (!startChild(program, argument, workingDir, &l->child)) {
        fail(l, failure);
        return;
    }
    l->state = runningState;
    if (l->hooks.childStarted) l->hooks.childStarted(l->hooks.context);
}

void startMenu(Launcher* l, const char* argument) {
    start(l, l->programs.menu, argument, nullptr, kLauncherMenuRunning, kMsgCantExecuteMenu);
}

// The menu's exit code: 16 is the 15-bit build, 1 the 16-bit build, either
// with one of the record and watch flags added; any other value starts the
// 16-bit build as it is.
void startGame(Launcher* l, int code) {
    const int flags = code & (kMenuExitRecordFlag | kMenuExitWatchFlag);
    const int build = code - flags;
    const bool known = (build == 1 || build == kMenuExitRgb555) && flags != (kMenuExitRecordFlag | kMenuExitWatchFlag);
    const bool rgb555 = known && build == kMenuExitRgb555;
    const char* argument = !known                       ? nullptr
                           : flags == kMenuExitRecordFlag ? l->programs.recordArgument
                           : flags == kMenuExitWatchFlag  ? l->programs.watchArgument
                                                          : nullptr;
    start(l, rgb555 ? l->programs.game15 : l->programs.game16, argument, l->programs.gameDir,
          kLauncherGameRunning, kMsgCantExecuteGame);
}

}  // namespace

void runLauncherStep(Launcher* l) {
    int code = 0;
    switch (l->state) {
    case kLauncherStartMenu:
        startMenu(l, l->programs.menuFirstArgument);
        return;

    case kLauncherMenuRunning:
        switch (pollChild(&l->child, &code)) {
        case ChildStatus::Running:
            return;
        case ChildStatus::Exited:
            if (code == 0) {
                l->state = kLauncherMenuQuit;
                return;
            }
            startGame(l, code);
            return;
        case ChildStatus::Signalled:
            // A menu killed by a signal left no exit code, so no choice of
            // game: report it rather than start a game nobody asked for.
        case ChildStatus::Unknown:
            fail(l, kMsgCantGetMenuStatus);
            return;
        }
        return;

    case kLauncherGameRunning:
        switch (pollChild(&l->child, &code)) {
        case ChildStatus::Running:
            return;
        case ChildStatus::Exited:
        case ChildStatus::Signalled:
            // The game's own exit code means nothing here; however it ended,
            // the menu comes back.
            startMenu(l, nullptr);
            return;
        case ChildStatus::Unknown:
            fail(l, kMsgCantGetGameStatus);
            return;
        }
        return;

    default:  // stopped
        return;
    }
}
