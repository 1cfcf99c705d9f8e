// The texture slots of the data set: their texel files, colour tables,
// animation strides and instances, the model-file commands that load them,
// and the bytes they take in the game's 12 MiB texture heap.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "image.h"
#include "palette.h"

namespace assetgen {

constexpr int kTextureSlots = 490;
constexpr size_t kTextureHeapBytes = 12582912;

enum class TexelFormat {
    Palette8,    // 8-bit indices with a "Clut" table in front
    Intensity8,  // 8-bit 0..255 converted with "FixTMap8" (darken / lighten)
    Argb32,      // a, r, g, b bytes converted with "FixTMap32A" (translucent)
    Rgb16,       // 5-5-5 high byte first, converted with "FixTMap16" (HUD sprites)
};

struct TextureDef {
    int slot = 0;
    TexelFormat format = TexelFormat::Palette8;
    std::string file;       // texel file name; the table is file + ".pal"
    int width = 0;
    int frameHeight = 0;
    int frames = 1;         // frames stacked vertically in one strip
    std::vector<uint8_t> texels;  // as stored in the file, all frames
    std::array<Rgb8, 256> palette{};
    std::vector<int> instances;   // slots made with "InstanceTxtr"
    bool animated = false;
    std::string note;

    int bytesPerTexel() const;
    size_t frameBytes() const { return size_t(width) * frameHeight * bytesPerTexel(); }
};

class TextureSet {
public:
    // Palettized texture from a true-colour image (one frame or a strip of
    // `frames` frames of equal height).
    TextureDef& addPalette(int slot, const std::string& file, const Image& img, int frames,
                           const QuantizeOptions& q, const std::string& note);
    TextureDef& addArgb32(int slot, const std::string& file, const Image& img, int frames, const std::string& note);
    TextureDef& addIntensity(int slot, const std::string& file, const std::vector<uint8_t>& values, int w, int h,
                             const std::string& note);
    TextureDef& addRgb16(int slot, const std::string& file, const Image& img, const std::string& note);
    // Slot `dst` shares the texels and the animation of `src`.
    void addInstance(int dst, int src);

    bool defined(int slot) const;
    const TextureDef* find(int slot) const;  // the loaded definition or the one an instance copies
    const std::deque<TextureDef>& all() const { return defs_; }
    size_t heapBytes() const;
    std::string commands() const;
    // File name to bytes of every texel and colour-table file.
    std::map<std::string, std::vector<uint8_t>> files() const;

private:
    TextureDef& add(int slot);
    void claim(int slot);
    std::deque<TextureDef> defs_;
    std::map<int, int> instanceOf_;  // instance slot -> source slot
    std::array<bool, kTextureSlots> used_{};
};

}  // namespace assetgen
