// Where replays live: the user's data folder, shared by the game programs
// (which record into it and play from it) and the menu (which offers the
// newest one to watch).
#pragma once

// The replays folder: $XDG_DATA_HOME/tidewall/replays, else
// $HOME/.local/share/tidewall/replays; `fallback` when neither variable is
// set. With `create`, the missing folders on the way are made, the user's
// data folder included.
void replayFolder(const char* fallback, bool create, char* folder, int size);

// The newest replay (".twr" file) in `folder` by modification time, the
// later name when two are equally new. False, and `path` empty, when the
// folder is missing or holds none.
bool newestReplay(const char* folder, char* path, int size);
