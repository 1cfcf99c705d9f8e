// The SDL2 host's sound: static 8-bit mono effects played through SDL2_mixer,
// one mixer channel per sound buffer (the buffer number is the channel).
#include "game/platform/host/host.h"
#include "game/platform/host/sdl/sdl_desktop.h"
#include "game/platform/host/sdl/sdl_internal.h"
#include "game/platform/host/sdl/sdl_sound_volume.h"
#include "game/platform/host/sdl/sdl_wave_file.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kDeviceRate = 22050;  // the rate of most effects
constexpr int kDeviceChunkSamples = 512;
constexpr int kBufferCount = 64;      // mixer channels, one per buffer

struct SoundBuffer {
    Mix_Chunk* chunk = nullptr;  // shared between an effect and its duplicates
    Uint8* samples = nullptr;    // set only on the buffer that owns the data
};

SoundBuffer buffers[kBufferCount];
int buffersUsed = 0;
bool audioOpen = false;

// What the device actually runs at; loaded effects are converted to it.
int deviceRate = 0;
Uint16 deviceFormat = 0;
int deviceChannels = 0;

bool usable(int buffer) {
    return audioOpen && buffer >= 0 && buffer < buffersUsed && buffers[buffer].chunk;
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // 8-bit mono like the effects, so that most of them need no conversion.
    if (Mix_OpenAudio(kDeviceRate, AUDIO_U8, 1, kDeviceChunkSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool sdlOpenSound() {
    if (audioOpen) return true;
    if (!openSoundQuietly("tidewall", openDevice, nullptr, 0)) return false;
    Mix_AllocateChannels(kBufferCount);
    buffersUsed = 0;
    audioOpen = true;
    return true;
}

void sdlCloseSound() {
    if (!audioOpen) return;
    Mix_HaltChannel(-1);
    for (int i = 0; i < buffersUsed; ++i) {
        SoundBuffer& buffer = buffers[i];
        if (buffer.samples) {
            Mix_FreeChunk(buffer.chunk);  // a quick-loaded chunk leaves the samples to us
            SDL_free(buffer.samples);
        }
        buffer = SoundBuffer();
    }
    buffersUsed = 0;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen = false;
}

int hostLoadSound(const char* path, int byteCount, int samplesPerSecond) {
    if (!audioOpen || buffersUsed == kBufferCount || !path || byteCount <= 0) return -1;

    SDL_AudioCVT convert;
    int needed = SDL_BuildAudioCVT(&convert, AUDIO_U8, 1, samplesPerSecond, deviceFormat,
                                   Uint8(deviceChannels), deviceRate);
    if (needed < 0) return -1;

    // A file shorter than byteCount gives a shorter sound.
    int multiple = needed ? convert.len_mult : 1;
    Uint8* samples = static_cast<Uint8*>(SDL_malloc(size_t(byteCount) * size_t(multiple)));
    if (!samples) return -1;
    int length = readWaveSamples(path, samples, byteCount);
    if (length > 0 && needed) {
        convert.buf = samples;
        convert.len = length;
        length = SDL_ConvertAudio(&convert) == 0 ? convert.len_cvt : 0;
    }
    Mix_Chunk* chunk = length > 0 ? Mix_QuickLoad_RAW(samples, Uint32(length)) : nullptr;
    if (!chunk) {
        SDL_free(samples);
        return -1;
    }

    int buffer = buffersUsed++;
    buffers[buffer].chunk = chunk;
    buffers[buffer].samples = samples;
    Mix_Volume(buffer, MIX_MAX_VOLUME);
    return buffer;
}

// A duplicate shares the sample data and starts at its source's volume, but
// plays on its own channel, so the same effect can sound several times.
int hostDuplicateSound(int buffer) {
    if (!usable(buffer) || buffersUsed == kBufferCount) return -1;
    int copy = buffersUsed++;
    buffers[copy].chunk = buffers[buffer].chunk;
    buffers[copy].samples = nullptr;
    Mix_Volume(copy, Mix_Volume(buffer, -1));
    return copy;
}

// A buffer that is still playing is not restarted.
void hostPlaySound(int buffer, bool looping) {
    if (!usable(buffer) || Mix_Playing(buffer)) return;
    Mix_PlayChannel(buffer, buffers[buffer].chunk, looping ? -1 : 0);
}

void hostStopSound(int buffer) {
    if (usable(buffer)) Mix_HaltChannel(buffer);
}

bool hostSoundPlaying(int buffer) {
    return usable(buffer) && Mix_Playing(buffer) != 0;
}

void hostSetSoundVolume(int buffer, int hundredthsOfDecibel) {
    if (usable(buffer)) Mix_Volume(buffer, mixVolumeFromHundredthsOfDecibel(hundredthsOfDecibel));
}
