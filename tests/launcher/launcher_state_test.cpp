// The launcher's state machine driven against stand-in children.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "launcher/launcher_state.h"
#include "tests/launcher/stand_in_children.h"

namespace {

// One showMessage call, as the launcher reported it.
struct Message {
    std::string text, caption;
};

// Filled through the launcher's hooks: every message shown and how many children were started.
struct Recorder {
    std::vector<Message> messages;
    int started = 0;
};

class LauncherTest : public ::testing::Test {
protected:
    // The paths live in fixture members because the launcher keeps only their c_str pointers. The
    // members must outlive every step. The hooks are captureless lambdas that reach the Recorder
    // through the context pointer.
    void setUp(const std::vector<int>& menuCodes, int gameExitCode = 0) {
        children = std::make_unique<StandInChildren>(menuCodes, gameExitCode);
        menu = children->menu();
        game15 = children->game15();
        game16 = children->game16();
        gameDir = children->gameDir();
        launcher.programs.menu = menu.c_str();
        launcher.programs.game15 = game15.c_str();
        launcher.programs.game16 = game16.c_str();
        launcher.programs.gameDir = gameDir.c_str();
        launcher.hooks.context = &recorder;
        launcher.hooks.showMessage = [](void* c, const char* text, const char* caption) {
            static_cast<Recorder*>(c)->messages.push_back({text, caption});
        };
        launcher.hooks.childStarted = [](void* c) { ++static_cast<Recorder*>(c)->started; };
    }

    // Steps until the launcher stops; a bound keeps a broken launcher from
    // hanging the test run.
    void runToEnd() {
        // Steps until the launcher stops, each a millisecond apart, for at most 20000 steps.
        for (int i = 0; i < 20000 && !launcherStopped(launcher); ++i) {
            runLauncherStep(&launcher);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(launcherStopped(launcher)) << "the launcher did not stop";
    }

    std::unique_ptr<StandInChildren> children;
    std::string menu, game15, game16, gameDir;
    Launcher launcher;
    Recorder recorder;
};

// Menu codes 16, 15, 1, 255 and then 0. Only the first menu gets "intro". Every game gets the game
// folder as its argument. Nine children start in all: five menus and four games.
TEST_F(LauncherTest, MenuExitCodesPickTheGameBuild) {
    // 16 picks the 15-bit build; 15, 1 and 255 the 16-bit build; 0 stops.
    setUp({16, 15, 1, 255, 0});
    runToEnd();
    EXPECT_EQ(launcher.state, kLauncherMenuQuit);
    const std::vector<std::string> expected = {
        "menu intro", "tidewall15 " + gameDir, "menu", "tidewall16 " + gameDir, "menu",
        "tidewall16 " + gameDir, "menu", "tidewall16 " + gameDir, "menu",
    };
    EXPECT_EQ(children->log(), expected);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(recorder.started, 9);
}

// 33 = 32 + 1 is a 16-bit record and 48 = 32 + 16 a 15-bit one. 65 and 80 do the same with 64 for
// replay. 113 carries both flags and 35 = 32 + 3 picks no build, so both start the 16-bit game
// plainly.
TEST_F(LauncherTest, RecordAndWatchFlagsAddTheGamesArgument) {
    // 32 more records, 64 more plays the newest replay, in the build the
    // rest of the code picks; both flags at once, or a flag on a code that
    // picks no build, is no known choice and starts the 16-bit build plainly.
    setUp({33, 48, 65, 80, 113, 35, 0});
    runToEnd();
    EXPECT_EQ(launcher.state, kLauncherMenuQuit);
    const std::vector<std::string> expected = {
        "menu intro", "tidewall16 " + gameDir + " --record", "menu", "tidewall15 " + gameDir + " --record",
        "menu",       "tidewall16 " + gameDir + " --replay", "menu", "tidewall15 " + gameDir + " --replay",
        "menu",       "tidewall16 " + gameDir,               "menu", "tidewall16 " + gameDir,
        "menu",
    };
    EXPECT_EQ(children->log(), expected);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(LauncherTest, MenuQuittingAtFirstStartEndsWithoutAGame) {
    setUp({0});
    runToEnd();
    EXPECT_EQ(launcher.state, kLauncherMenuQuit);
    EXPECT_EQ(children->log(), std::vector<std::string>{"menu intro"});
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(LauncherTest, GameExitCodeIsNotInterpreted) {
    // Whatever the game returns, even 0 or 16, the menu comes back.
    for (int gameCode : {0, 1, 16, 42}) {
        SCOPED_TRACE(gameCode);
        // The fixture is shared by every pass, so launcher and recorder start afresh each time.
        launcher = Launcher{};
        recorder = Recorder{};
        setUp({1, 0}, gameCode);
        runToEnd();
        EXPECT_EQ(launcher.state, kLauncherMenuQuit);
        EXPECT_EQ(children->log(), (std::vector<std::string>{"menu intro", "tidewall16 " + gameDir, "menu"}));
    }
}

TEST_F(LauncherTest, GameEndedBySignalCountsAsEnded) {
    setUp({1, 0});
    // The game logs itself and then kills itself with SIGKILL. The menu must still come back.
    children->rewrite(game16, "echo game16 >> '" + children->dir.file("log") + "'\nkill -9 $$\n");
    runToEnd();
    EXPECT_EQ(launcher.state, kLauncherMenuQuit);
    EXPECT_EQ(children->log(), (std::vector<std::string>{"menu intro", "game16", "menu"}));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(LauncherTest, ChildrenThatCannotStartGiveTheirMessage) {
    struct Case {
        const char* name;
        int menuCode;
        void (*breakIt)(const StandInChildren&);
        const char* message;
        size_t logLines;
    };
    const Case cases[] = {
        {"menu missing", 0, [](const StandInChildren& c) { unlink(c.menu().c_str()); }, kMsgCantExecuteMenu, 0},
        {"menu not executable", 0, [](const StandInChildren& c) { chmod(c.menu().c_str(), 0644); },
         kMsgCantExecuteMenu, 0},
        {"16-bit game missing", 1, [](const StandInChildren& c) { unlink(c.game16().c_str()); },
         kMsgCantExecuteGame, 1},
        {"15-bit game missing", 16, [](const StandInChildren& c) { unlink(c.game15().c_str()); },
         kMsgCantExecuteGame, 1},
        {"game folder missing", 1,
         [](const StandInChildren& c) {
             unlink(c.game15().c_str());
             unlink(c.game16().c_str());
             rmdir(c.gameDir().c_str());
         },
         kMsgCantExecuteGame, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launcher = Launcher{};
        recorder = Recorder{};
        setUp({c.menuCode, 0});
        c.breakIt(*children);
        runToEnd();
        EXPECT_EQ(launcher.state, kLauncherFailed);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].text, c.message);
        EXPECT_EQ(recorder.messages[0].caption, "Error");
        EXPECT_EQ(children->log().size(), c.logLines);
    }
}

TEST_F(LauncherTest, MenuThatCannotRestartAfterAGame) {
    setUp({1, 0});
    // The game takes the menu away before it ends.
    children->rewrite(game16, "rm '" + menu + "'\n");
    runToEnd();
    EXPECT_EQ(launcher.state, kLauncherFailed);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, kMsgCantExecuteMenu);
}

TEST_F(LauncherTest, MenuKilledBySignalLeavesNoChoice) {
    setUp({});
    // A menu ended by a signal has no exit code to pick from, so the launcher reports that it
    // cannot get the menu's status.
    children->rewrite(menu, "kill -9 $$\n");
    runToEnd();
    EXPECT_EQ(launcher.state, kLauncherFailed);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, kMsgCantGetMenuStatus);
}

TEST_F(LauncherTest, StatusThatCannotBeReadGivesItsMessage) {
    // Someone else collected the child's status: the launcher cannot read it.
    for (bool game : {false, true}) {
        SCOPED_TRACE(game ? "game" : "menu");
        launcher = Launcher{};
        recorder = Recorder{};
        setUp({1, 0});
        // After one step the menu is running. For the game case, stepping goes on until the menu
        // has exited and the game is running.
        runLauncherStep(&launcher);  // menu started
        if (game) {
            while (launcher.state == kLauncherMenuRunning) runLauncherStep(&launcher);
            ASSERT_EQ(launcher.state, kLauncherGameRunning);
        }
        int status = 0;
        // The test collects the child's status itself, so the launcher's next step finds nothing
        // to read.
        ASSERT_EQ(waitpid(launcher.child.pid, &status, 0), launcher.child.pid);
        runLauncherStep(&launcher);
        EXPECT_EQ(launcher.state, kLauncherFailed);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].text, game ? kMsgCantGetGameStatus : kMsgCantGetMenuStatus);
    }
}

TEST_F(LauncherTest, StepsNeverWaitForNorEndARunningChild) {
    setUp({});
    // exec makes sleep take over the shell's pid, so the launcher's pid is the process that goes
    // on running.
    children->rewrite(menu, "exec sleep 30\n");
    runLauncherStep(&launcher);
    ASSERT_EQ(launcher.state, kLauncherMenuRunning);
    const pid_t pid = launcher.child.pid;
    for (int i = 0; i < 100; ++i) runLauncherStep(&launcher);
    // The steps came back while the child still runs: none of them waited.
    EXPECT_EQ(kill(pid, 0), 0);
    EXPECT_EQ(launcher.state, kLauncherMenuRunning);
    launcher = Launcher{};  // the launcher goes away
    EXPECT_EQ(kill(pid, 0), 0) << "the child was ended";
    // Ends and collects the sleeper so it outlives neither the test nor the run.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

TEST_F(LauncherTest, StoppedLauncherStartsNothing) {
    setUp({0});
    runToEnd();
    // Once stopped, further steps leave the state as it is and start nothing: the log still holds
    // the first menu's line only.
    for (int i = 0; i < 10; ++i) runLauncherStep(&launcher);
    EXPECT_EQ(launcher.state, kLauncherMenuQuit);
    EXPECT_EQ(children->log().size(), 1u);
}

}  // namespace
