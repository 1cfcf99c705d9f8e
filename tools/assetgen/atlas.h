// Texture atlases: many small material patches packed into one palettized
// texture slot, each patch painted in several brightness steps so that faces
// of a model can carry baked light without a texture of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "image.h"
#include "noise.h"
#include "texture_set.h"

namespace assetgen {

struct Patch {
    int x = 0, y = 0, w = 0, h = 0;
};

// One material: a painted patch in `levels` brightness steps (level 0 the
// darkest). `unitsPerTexel` is the scale at which faces map it; a face larger
// than the patch is squeezed into it.
struct Material {
    std::string name;
    int slot = 0;
    int levels = 1;
    float unitsPerTexel = 2.0f;
    bool fit = false;         // map every face onto the whole patch
    bool transparent = false; // drawn with colour 0 holes
    std::vector<Patch> lit;
};

using Painter = std::function<void(Image&, Random&)>;

class Atlas {
public:
    Atlas(int slot, int width, std::string file, bool transparentZero);
    // Registers a material; its patches are placed by pack().
    Material* material(const std::string& name, int w, int h, int levels, float unitsPerTexel, Painter painter,
                       bool fit = false);
    // Places, paints, shades and quantizes; adds the texture to the set.
    void build(TextureSet& textures, const std::string& note);
    int slot() const { return slot_; }
    int height() const { return height_; }

    // Brightness of each step, darkest first.
    static float levelBrightness(int level, int levels);

private:
    struct Item {
        std::unique_ptr<Material> mat;
        int w, h;
        Painter painter;
    };
    int slot_, width_, height_ = 0;
    std::string file_;
    bool transparentZero_;
    std::vector<Item> items_;
};

}  // namespace assetgen
