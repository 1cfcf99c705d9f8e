// Keyboard commands. Codes 9 to 115 index a table of actions; every other
// code, and every code the table leaves empty, does nothing.
#include "game/shell/key_commands.h"

#include "game/shell/world_state.h"

namespace {

using Command = void (*)();

void quitGame() { world.gameState = 1; }

constexpr int kFirstCode = 9;
constexpr int kLastCode = 115;

struct CommandTable {
    Command actions[kLastCode - kFirstCode + 1] = {};
    constexpr CommandTable() {
        set(27, quitGame);   // Esc
        set('Q', quitGame);
        set('q', quitGame);
    }
    constexpr void set(int code, Command action) { actions[code - kFirstCode] = action; }
};

constexpr CommandTable kCommands;

}  // namespace

void handleKeyCommand(int8_t code) {
    if (code < kFirstCode || code > kLastCode) return;
    if (Command action = kCommands.actions[code - kFirstCode]) action();
}
