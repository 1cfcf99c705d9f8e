// The menu's logic: screens, items, input and the final choice.
#include "frontend/menu_model.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Each screen's items are 360 wide and centred: (640 - 360) / 2 = 140. With a 42 pixel step and a
// 34 pixel height, 8 pixels lie between boxes.
constexpr int kItemWidth = 360;
constexpr int kItemHeight = 34;
constexpr int kItemGap = 42;
constexpr int kItemLeft = (640 - kItemWidth) / 2;

// The format attribute lets the compiler check the variadic arguments (from position 6) against
// the printf-style string at position 5.
void setItem(MenuItem* item, MenuItemId id, int y, bool enabled, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

void setItem(MenuItem* item, MenuItemId id, int y, bool enabled, const char* format, ...) {
    item->id = id;
    item->x = kItemLeft;
    item->y = y;
    item->width = kItemWidth;
    item->height = kItemHeight;
    item->enabled = enabled;
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a label longer than 63 characters, so it always fits with its terminator.
    std::vsnprintf(item->label, sizeof item->label, format, args);
    va_end(args);
}

// `ticks` is reset so that menuTick counts time on the new screen only.
void enter(MenuModel* m, MenuScreen screen, int selected) {
    m->screen = screen;
    m->selected = selected;
    m->ticks = 0;
}

// This builds the current screen's items and returns the position of `id`, or 0 (the first item)
// when that screen lacks it.
int indexOf(const MenuModel& m, MenuItemId id) {
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(m, items);
    for (int i = 0; i < count; ++i)
        if (items[i].id == id) return i;
    return 0;
}

// The screen must be Main before the lookup, because indexOf lists the items of the current
// screen.
void goToMain(MenuModel* m, MenuItemId select) {
    enter(m, MenuScreen::Main, 0);
    m->selected = indexOf(*m, select);
}

// The options are copied into the settings that the game will read. Setting `outcome` stops
// further keys and clicks.
void startGame(MenuModel* m, int level, int score) {
    m->settings.levelNumber = level;
    m->settings.score = score;
    m->settings.viewSize = m->options.viewSize;
    m->settings.useJoystick = m->options.useJoystick;
    m->settings.invertPitch = m->options.invertPitch;
    m->outcome = MenuOutcome::StartGame;
    m->sound = MenuSound::Select;
}

// Steps an option forward (+1) or backward (-1).
void stepOption(MenuModel* m, MenuItemId id, int step) {
    MenuOptions& o = m->options;
    switch (id) {
    // Adding 3 keeps the sum from going negative: 0 stepped by -1 gives 2, and 2 stepped by +1
    // gives 0.
    case MenuItemId::ViewSize: o.viewSize = (o.viewSize + step + 3) % 3; break;
    case MenuItemId::Aim: o.useJoystick ^= 1; break;
    case MenuItemId::Pitch: o.invertPitch ^= 1; break;
    // Any value other than 16 becomes 16.
    case MenuItemId::Colour: o.colourBits = o.colourBits == 16 ? 15 : 16; break;
    case MenuItemId::Record: o.recordGames ^= 1; break;
    // Items that are not options return silently. This is how Left and Right do nothing on other
    // items.
    default: return;
    }
    m->sound = MenuSound::Move;
}

// Leaves the result screen: a score with a place enters the table under the
// typed name, and the table is shown with it.
void confirmResult(MenuModel* m) {
    // A result without a place skips the name entry and returns to Main, with Continue highlighted
    // when it is offered.
    if (m->resultPlace < 0) {
        m->sound = MenuSound::Select;
        goToMain(m, m->canContinue ? MenuItemId::Continue : MenuItemId::NewGame);
        return;
    }
    char name[kNameBytes + 1];
    // The name is cleaned into a copy and also kept in the options, so it shows again next time.
    cleanName(m->name, name);
    std::strcpy(m->options.name, name);
    // insertScore gives the row that the Scores screen highlights. scoresChanged asks the caller
    // to save the table.
    m->highlightedRow = insertScore(&m->scores, pointsAdded(*m), m->result.levelNumber, name);
    m->scoresChanged = true;
    // Clearing the place ends the name entry, so menuText stops taking characters.
    m->resultPlace = -1;
    m->sound = MenuSound::Fanfare;
    enter(m, MenuScreen::Scores, 0);
}

// Leaves the result screen without entering the score: the player declined.
void skipEntry(MenuModel* m) {
    m->resultPlace = -1;
    m->sound = MenuSound::Back;
    goToMain(m, m->canContinue ? MenuItemId::Continue : MenuItemId::NewGame);
}

void activate(MenuModel* m, const MenuItem& item, int step) {
    // A disabled item (Continue without a result, or the watch item without a replay) does
    // nothing.
    if (!item.enabled) return;
    switch (item.id) {
    case MenuItemId::NewGame: startGame(m, 1, 0); break;
    case MenuItemId::Continue: startGame(m, m->continueLevel, m->continueScore); break;
    case MenuItemId::Options:
        m->sound = MenuSound::Select;
        enter(m, MenuScreen::Options, 0);
        break;
    case MenuItemId::Scores:
        m->sound = MenuSound::Select;
        m->highlightedRow = -1;
        enter(m, MenuScreen::Scores, 0);
        break;
    case MenuItemId::WatchReplay:
        m->outcome = MenuOutcome::WatchReplay;
        // The watching flag is kept in the options. startMenu checks it on the way back from the
        // replay.
        m->options.watching = 1;
        m->sound = MenuSound::Select;
        break;
    case MenuItemId::Quit:
        m->outcome = MenuOutcome::Quit;
        m->sound = MenuSound::Back;
        break;
    case MenuItemId::ViewSize:
    case MenuItemId::Aim:
    case MenuItemId::Pitch:
    case MenuItemId::Colour:
    case MenuItemId::Record: stepOption(m, item.id, step); break;
    case MenuItemId::Back:
        m->sound = MenuSound::Back;
        // Back from Options highlights Options again. Back from the Scores screen highlights Best
        // scores.
        goToMain(m, m->screen == MenuScreen::Options ? MenuItemId::Options : MenuItemId::Scores);
        break;
    case MenuItemId::Ok: confirmResult(m); break;
    }
}

// Moves the highlight by `step`, wrapping and passing over disabled items.
void moveSelection(MenuModel* m, int step) {
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(*m, items);
    if (count == 0) return;
    int next = m->selected;
    // At most `count` steps are taken, so the loop ends even if every item is disabled; in that
    // case a ±1 step comes back to the start. For example, from New game, Down passes a disabled
    // Continue and lands on Options.
    for (int tries = 0; tries < count; ++tries) {
        next = (next + step + count) % count;
        if (items[next].enabled) break;
    }
    if (next != m->selected) m->sound = MenuSound::Move;
    m->selected = next;
}

bool inside(const MenuItem& item, int x, int y) {
    return x >= item.x && x < item.x + item.width && y >= item.y && y < item.y + item.height;
}

}  // namespace

void formatPoints(int tensOfPoints, char* text, int size) {
    // The product is taken in long long: INT_MAX tens is 21474836470, which does not fit in 32
    // bits.
    std::snprintf(text, size_t(size), "%lld", (long long)tensOfPoints * 10);
}

const char* viewSizeName(int viewSize) {
    static const char* const names[3] = {"640 x 480", "512 x 400", "400 x 300"};
    // A view size outside 0 to 2 shows the first label.
    return names[viewSize >= 0 && viewSize <= 2 ? viewSize : 0];
}

// The whole model is reset first. The branches are tested in this order: back from a replay, then
// the intro, then a result to show, then no result. The continue item restarts the last level from
// the score that level began with, not from the final score.
void startMenu(MenuModel* m, bool intro, const MenuOptions& options, const ScoreTable& scores,
               const GameResult* lastResult, const GameResult* justPlayed, int startScore,
               const char* problem) {
    *m = MenuModel{};
    m->options = options;
    m->scores = scores;
    if (lastResult) {
        m->canContinue = true;
        m->continueLevel = lastResult->levelNumber;
        m->continueScore = lastResult->levelStartScore;
    }
    std::strcpy(m->name, options.name);

    if (options.watching && !intro) {
        // Back from watching a replay: the last game's result was dealt with
        // before; only a replay that could not be played has news.
        m->options.watching = 0;
        if (problem && problem[0]) {
            m->replayFailed = true;
            std::snprintf(m->notice, sizeof m->notice, "The replay stopped: %s", problem);
        }
        goToMain(m, MenuItemId::WatchReplay);
    } else if (intro) {
        // The intro also clears a watching flag left behind, so the next start does not count as a
        // return from a replay.
        m->options.watching = 0;
        enter(m, MenuScreen::Intro, 0);
    } else if (justPlayed) {
        m->result = *justPlayed;
        m->resultStartScore = startScore;
        // The table place depends on the points this game added, not on its full score.
        m->resultPlace = scoreTablePlace(m->scores, pointsAdded(*m));
        enter(m, MenuScreen::Result, 0);
    } else {
        // Back from a game that left no result (it could not start, or
        // stopped abnormally): say so, with the reason when there is one,
        // and offer to go on.
        m->gameLeftNoResult = true;
        if (problem && problem[0])
            std::snprintf(m->notice, sizeof m->notice, "The last game stopped: %s", problem);
        else
            std::snprintf(m->notice, sizeof m->notice, "The last game ended without a result.");
        goToMain(m, m->canContinue ? MenuItemId::Continue : MenuItemId::NewGame);
    }
}

// Main and Options lay six items at y = 176, 218, 260, 302, 344 and 386. The Intro screen has no
// items.
int menuItems(const MenuModel& m, MenuItem items[kMaxMenuItems]) {
    char points[32];
    switch (m.screen) {
    case MenuScreen::Intro:
        return 0;
    case MenuScreen::Main: {
        int y = 176;
        setItem(&items[0], MenuItemId::NewGame, y, true, "New game");
        formatPoints(m.continueScore, points, sizeof points);
        if (m.canContinue)
            setItem(&items[1], MenuItemId::Continue, y += kItemGap, true, "Continue at level %d, %s points",
                    m.continueLevel, points);
        else
            setItem(&items[1], MenuItemId::Continue, y += kItemGap, false, "Continue");
        setItem(&items[2], MenuItemId::Options, y += kItemGap, true, "Options");
        setItem(&items[3], MenuItemId::Scores, y += kItemGap, true, "Best scores");
        if (m.replayReady)
            setItem(&items[4], MenuItemId::WatchReplay, y += kItemGap, true, "Watch replay");
        else
            setItem(&items[4], MenuItemId::WatchReplay, y += kItemGap, false, "No replay recorded yet");
        setItem(&items[5], MenuItemId::Quit, y += kItemGap, true, "Quit");
        return 6;
    }
    case MenuScreen::Options: {
        const MenuOptions& o = m.options;
        int y = 176;
        setItem(&items[0], MenuItemId::ViewSize, y, true, "View size: %s", viewSizeName(o.viewSize));
        setItem(&items[1], MenuItemId::Aim, y += kItemGap, true, "Aim with: %s",
                o.useJoystick ? "joystick" : "mouse");
        setItem(&items[2], MenuItemId::Pitch, y += kItemGap, true, "Vertical aim: %s",
                o.invertPitch ? "inverted" : "normal");
        setItem(&items[3], MenuItemId::Colour, y += kItemGap, true, "Colour: %s",
                o.colourBits == 15 ? "15-bit (RGB555)" : "16-bit (RGB565)");
        setItem(&items[4], MenuItemId::Record, y += kItemGap, true, "Record replays: %s",
                o.recordGames ? "on" : "off");
        setItem(&items[5], MenuItemId::Back, y += kItemGap, true, "Back");
        return 6;
    }
    case MenuScreen::Scores:
        setItem(&items[0], MenuItemId::Back, 414, true, "Back");
        return 1;
    case MenuScreen::Result:
        setItem(&items[0], MenuItemId::Ok, 400, true, m.resultPlace >= 0 ? "Enter the table" : "OK");
        return 1;
    }
    return 0;
}

void menuKey(MenuModel* m, MenuKey key) {
    // Once an outcome is decided, keys are ignored.
    if (m->outcome != MenuOutcome::Running) return;
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(*m, items);

    switch (m->screen) {
    // Any key skips the title sequence.
    case MenuScreen::Intro:
        m->sound = MenuSound::Select;
        goToMain(m, MenuItemId::NewGame);
        return;
    case MenuScreen::Result:
        // On the Result screen, Escape declines the table when there is a place and otherwise acts
        // like OK. Backspace edits the name only while a place is being entered. Other keys are
        // ignored.
        if (key == MenuKey::Enter) confirmResult(m);
        else if (key == MenuKey::Escape && m->resultPlace >= 0) skipEntry(m);
        else if (key == MenuKey::Escape) confirmResult(m);
        else if (key == MenuKey::Backspace && m->resultPlace >= 0) removeLastCharacter(m->name);
        return;
    default:
        break;
    }

    switch (key) {
    case MenuKey::Up: moveSelection(m, -1); break;
    case MenuKey::Down: moveSelection(m, 1); break;
    case MenuKey::Left:
        // The bound guards an index past the end. stepOption ignores items that are not options.
        if (m->selected < count) stepOption(m, items[m->selected].id, -1);
        break;
    case MenuKey::Right:
        if (m->selected < count) stepOption(m, items[m->selected].id, 1);
        break;
    case MenuKey::Enter:
        if (m->selected < count) activate(m, items[m->selected], 1);
        break;
    case MenuKey::Escape:
        if (m->screen == MenuScreen::Main) {
            m->outcome = MenuOutcome::Quit;
            m->sound = MenuSound::Back;
        } else {
            // Only Options and Scores reach this branch, and each ends with Back, so `count` is at
            // least 1.
            activate(m, items[count - 1], 1);  // the last item is Back
        }
        break;
    default:
        break;
    }
}

// Text is taken only while a name is being typed for a place in the table.
void menuText(MenuModel* m, const char* text) {
    if (m->screen != MenuScreen::Result || m->resultPlace < 0) return;
    appendToName(m->name, text);
}

int pointsAdded(const MenuModel& m) {
    // The difference is taken in long long and clamped, because INT_MIN minus INT_MAX would
    // overflow an int.
    const long long added = (long long)m.result.score - m.resultStartScore;
    return int(std::clamp(added, (long long)INT_MIN, (long long)INT_MAX));
}

// The first enabled item under the pointer is selected. Over nothing, or over a disabled item, the
// selection stays. This is not blocked once an outcome is set.
void menuPointer(MenuModel* m, int x, int y) {
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(*m, items);
    for (int i = 0; i < count; ++i) {
        if (!inside(items[i], x, y) || !items[i].enabled) continue;
        if (i != m->selected) m->sound = MenuSound::Move;
        m->selected = i;
        return;
    }
}

void menuClick(MenuModel* m, int x, int y, bool secondary) {
    if (m->outcome != MenuOutcome::Running) return;
    // A click on the title sequence acts like any key.
    if (m->screen == MenuScreen::Intro) {
        menuKey(m, MenuKey::Other);
        return;
    }
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(*m, items);
    for (int i = 0; i < count; ++i) {
        if (!inside(items[i], x, y) || !items[i].enabled) continue;
        m->selected = i;
        // The secondary button passes -1, which steps an option backwards. Other items ignore the
        // step.
        activate(m, items[i], secondary ? -1 : 1);
        return;
    }
}

// Ticks count on every screen, but only the intro uses them: the bang comes at tick 24 (0.8 s),
// and Main follows at tick 180 (6 s).
void menuTick(MenuModel* m) {
    ++m->ticks;
    if (m->screen != MenuScreen::Intro) return;
    if (m->ticks == kIntroTitleTick) m->sound = MenuSound::Bang;
    if (m->ticks >= kIntroTicks) goToMain(m, MenuItemId::NewGame);
}

// For example, recording a game with the 15-bit build gives 16 + 32 = 48. Watching a replay made
// by the 16-bit build gives 1 + 64 = 65.
int menuExitCode(const MenuModel& m) {
    switch (m.outcome) {
    case MenuOutcome::StartGame:
        return (m.options.colourBits == 15 ? kMenuExitGame15 : kMenuExitGame16) +
               (m.options.recordGames ? kMenuExitRecord : 0);
    case MenuOutcome::WatchReplay:
        return (m.replayColourBits == 15 ? kMenuExitGame15 : kMenuExitGame16) + kMenuExitWatch;
    default:
        return kMenuExitQuit;
    }
}

void offerReplay(MenuModel* m, bool ready, int colourBits) {
    m->replayReady = ready;
    // Any value other than 15 counts as the 16-bit build.
    m->replayColourBits = colourBits == 15 ? 15 : 16;
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(*m, items);
    // If the highlighted item has just been disabled (the watch item without a replay), the
    // highlight moves to New game.
    if (m->selected < count && !items[m->selected].enabled) m->selected = indexOf(*m, MenuItemId::NewGame);
}
