// Texture slots, their files and their model-file commands.
#include "texture_set.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "model_file.h"

namespace assetgen {

int TextureDef::bytesPerTexel() const {
    switch (format) {
        case TexelFormat::Palette8:
        case TexelFormat::Intensity8: return 1;
        case TexelFormat::Rgb16: return 2;
        case TexelFormat::Argb32: return 4;
    }
    return 1;
}

// Throws for a slot outside 0 to kTextureSlots - 1 or one already claimed. Both definitions and
// instances pass through here, so an instance can never take a slot that already holds a texture,
// and no slot can be defined twice.
void TextureSet::claim(int slot) {
    if (slot < 0 || slot >= kTextureSlots) throw std::runtime_error("texture slot out of range");
    if (used_[size_t(slot)]) throw std::runtime_error("texture slot " + std::to_string(slot) + " defined twice");
    used_[size_t(slot)] = true;
}

// Definitions live in a deque, so push_back leaves references to earlier entries valid and the
// returned reference stays usable after later adds.
TextureDef& TextureSet::add(int slot) {
    claim(slot);
    defs_.push_back(TextureDef{});
    defs_.back().slot = slot;
    return defs_.back();
}

TextureDef& TextureSet::addPalette(int slot, const std::string& file, const Image& img, int frames,
                                   const QuantizeOptions& q, const std::string& note) {
    IndexedImage ix = quantize(img, q);
    TextureDef& d = add(slot);
    d.format = TexelFormat::Palette8;
    d.file = file;
    d.width = img.w;
    d.frames = frames;
    // Integer division, so a 64-pixel-high strip of 4 frames gives frameHeight 16; `texels` still
    // holds all rows of the image.
    d.frameHeight = img.h / frames;
    d.texels = ix.index;
    d.palette = ix.palette;
    d.animated = frames > 1;
    d.note = note;
    return d;
}

TextureDef& TextureSet::addArgb32(int slot, const std::string& file, const Image& img, int frames,
                                  const std::string& note) {
    TextureDef& d = add(slot);
    d.format = TexelFormat::Argb32;
    d.file = file;
    d.width = img.w;
    d.frames = frames;
    d.frameHeight = img.h / frames;
    d.animated = frames > 1;
    d.note = note;
    // Four bytes per pixel in a, r, g, b order; each component is clamped to 0..1 and rounded, so
    // 0.5 becomes lround(127.5) = 128.
    d.texels.reserve(img.px.size() * 4);
    for (const Colour& c : img.px) {
        auto q = [](float v) { return uint8_t(std::lround(saturate(v) * 255.0f)); };
        d.texels.push_back(q(c.a));
        d.texels.push_back(q(c.r));
        d.texels.push_back(q(c.g));
        d.texels.push_back(q(c.b));
    }
    return d;
}

TextureDef& TextureSet::addIntensity(int slot, const std::string& file, const std::vector<uint8_t>& values, int w,
                                     int h, const std::string& note) {
    TextureDef& d = add(slot);
    d.format = TexelFormat::Intensity8;
    d.file = file;
    d.width = w;
    d.frameHeight = h;
    d.texels = values;
    d.note = note;
    return d;
}

TextureDef& TextureSet::addRgb16(int slot, const std::string& file, const Image& img, const std::string& note) {
    TextureDef& d = add(slot);
    d.format = TexelFormat::Rgb16;
    d.file = file;
    d.width = img.w;
    d.frameHeight = img.h;
    d.note = note;
    for (const Colour& c : img.px) {
        uint16_t v = 0;
        // Pixels under half coverage stay 0. Opaque pixels pack red into bits 10-14, green into
        // bits 5-9 and blue into bits 0-4. A colour that still truncates to 0, such as r = g = b =
        // 7, gets the lowest green bit (0x0020) so it never equals the value kept for uncovered
        // pixels.
        if (c.a >= 0.5f) {
            Rgb8 p = nonZeroColour(toRgb8(c));
            v = uint16_t(((p.r >> 3) << 10) | ((p.g >> 3) << 5) | (p.b >> 3));
            if (v == 0) v = 1 << 5;
        }
        d.texels.push_back(uint8_t(v >> 8));  // high byte first
        d.texels.push_back(uint8_t(v & 255));
    }
    return d;
}

void TextureSet::addInstance(int dst, int src) {
    // The source is checked before `dst` is claimed, so a failed call leaves `dst` free.
    if (!find(src)) throw std::runtime_error("instance of an undefined texture slot");
    claim(dst);
    instanceOf_[dst] = src;
    for (TextureDef& d : defs_)
        if (d.slot == src) d.instances.push_back(dst);
}

bool TextureSet::defined(int slot) const { return slot >= 0 && slot < kTextureSlots && used_[size_t(slot)]; }

const TextureDef* TextureSet::find(int slot) const {
    // An instance slot is first mapped to its source slot, then the definitions are searched in
    // insertion order.
    auto it = instanceOf_.find(slot);
    if (it != instanceOf_.end()) slot = it->second;
    for (const TextureDef& d : defs_)
        if (d.slot == slot) return &d;
    return nullptr;
}

// Counts only texel bytes, plus 512 for each palettized map; the 128-byte file headers are not
// included.
size_t TextureSet::heapBytes() const {
    size_t bytes = 0;
    for (const TextureDef& d : defs_) {
        bytes += d.texels.size();
        if (d.format == TexelFormat::Palette8) bytes += 512;
    }
    return bytes;
}

// For each definition in insertion order, emits an optional comment, a Clut line for palettes,
// then TextureMap with slot, bits, width and total height, then the format's Fix command. Animated
// gives the frame stride in 4-byte units: 64 x 16 8-bit frames give 1024 / 4 = 256. InstanceTxtr
// lines follow.
std::string TextureSet::commands() const {
    std::string out;
    char buf[256];
    for (const TextureDef& d : defs_) {
        if (!d.note.empty()) appendComment(out, d.note);
        const int bits = d.bytesPerTexel() * 8;
        const int height = d.frameHeight * d.frames;
        if (d.format == TexelFormat::Palette8) out += "Clut " + d.file + ".pal\n";
        std::snprintf(buf, sizeof buf, "TextureMap %s %d %d %d %d\n", d.file.c_str(), d.slot, bits, d.width, height);
        out += buf;
        if (d.format == TexelFormat::Intensity8) out += "FixTMap8\n";
        if (d.format == TexelFormat::Argb32) out += "FixTMap32A\n";
        if (d.format == TexelFormat::Rgb16) out += "FixTMap16\n";
        if (d.animated) {
            std::snprintf(buf, sizeof buf, "Animated %d %zu %d\n", d.slot, d.frameBytes() / 4, d.frames);
            out += buf;
        }
        for (int inst : d.instances) {
            std::snprintf(buf, sizeof buf, "InstanceTxtr %d %d\n", inst, d.slot);
            out += buf;
        }
    }
    return out;
}

std::map<std::string, std::vector<uint8_t>> TextureSet::files() const {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const TextureDef& d : defs_) {
        std::vector<uint8_t> bytes;
        // Slot 0 gets no header; its file holds the texels alone.
        if (d.slot > 0) {
            // 128-byte header: the game skips it; it names the map for people.
            char head[129] = {};
            std::snprintf(head, sizeof head, "Tidewall texture map: slot %d, %d bits, %d x %d, %d frame(s)\n", d.slot,
                          d.bytesPerTexel() * 8, d.width, d.frameHeight * d.frames, d.frames);
            bytes.resize(128);
            std::memcpy(bytes.data(), head, 128);
        }
        bytes.insert(bytes.end(), d.texels.begin(), d.texels.end());
        // A second definition with the same file name replaces the first one's bytes.
        out[d.file] = std::move(bytes);
        // The table file is 256 r, g, b triples (768 bytes) with no header.
        if (d.format == TexelFormat::Palette8) {
            std::vector<uint8_t> pal;
            for (const Rgb8& c : d.palette) {
                pal.push_back(c.r);
                pal.push_back(c.g);
                pal.push_back(c.b);
            }
            out[d.file + ".pal"] = std::move(pal);
        }
    }
    return out;
}

}  // namespace assetgen
