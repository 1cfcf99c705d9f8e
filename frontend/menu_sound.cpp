// The menu's sounds through SDL2_mixer.
#include "frontend/menu_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "game/platform/host/sdl/sdl_desktop.h"

namespace {

// Wave file of each MenuSound, from the game's own effects.
constexpr const char* kFiles[] = {
    nullptr,             // None
    "Metalshort.wav",    // Move
    "Pistol.wav",        // Select
    "Ricocht5.wav",      // Back
    "ExClose.wav",       // Bang
    "Prize.wav",         // Fanfare
};
// Indexes follow the order of MenuSound. Slot 0 (None) has no file and never loads.
constexpr int kSoundCount = int(sizeof kFiles / sizeof kFiles[0]);

Mix_Chunk* chunks[kSoundCount] = {};
bool open = false;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool menuSoundInit() {
    // Sounds load only after the device opens. `open` tells shutdown and playback that there is
    // work to do.
    if (!openSoundQuietly("frontend", openDevice, nullptr, 0)) return false;
    open = true;
    // Loading starts at 1 to pass over None.
    for (int i = 1; i < kSoundCount; ++i) {
        const std::string path = std::string("tidewall/") + kFiles[i];
        chunks[i] = Mix_LoadWAV(path.c_str());  // null: that sound stays silent
    }
    return true;
}

void menuSoundShutdown() {
    if (!open) return;
    // All channels are halted before their chunks are freed.
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

void playMenuSound(MenuSound sound) {
    const int i = int(sound);
    // The sound plays on the first free channel. It stays silent when the device is closed, the
    // value is out of range or its file failed to load.
    if (!open || i <= 0 || i >= kSoundCount || !chunks[i]) return;
    Mix_PlayChannel(-1, chunks[i], 0);
}
