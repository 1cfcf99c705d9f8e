// The in-memory form of "Tidewall.3D": scene objects with their polygon
// lists, written out as the game's keyword text. Also counts the bytes the
// game's loader will place in the shape arena.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "vec.h"

namespace assetgen {

// The PolyTypes this data set uses (all of them have fill routines).
enum class PolyType {
    SmoothZ,
    Textured8Z,
    Textured8CZ,
    Textured8PP,
    Textured32TZ,
    SortTxtr32TZ,
    Darken8X,
    SortDarken8X,
    Lighten8X,
    SortLighten8,
    BoundingVol,
};

const char* polyTypeName(PolyType t);
uint32_t polyTypeCode(PolyType t);
// Bytes of one record with n vertices, as the loader stores it.
int recordBytes(PolyType t, int n);
// Appends "# text" as a line of its own, in lower case: the reader skips
// every token that is not a command, and every command starts with a capital
// letter, so a lower-case comment can never be read as one.
void appendComment(std::string& out, const std::string& text);
bool isTextured(PolyType t);

struct TexCoord {
    int u = 0, v = 0;
};

struct Poly {
    PolyType type = PolyType::Textured8Z;
    int texture = 0;       // texture slot (textured families)
    uint32_t colour = 0;   // 0x00RRGGBB (SmoothZ)
    std::vector<Vec3> v;
    std::vector<TexCoord> uv;                   // integer texel coordinates
    std::vector<std::array<float, 2>> uvf;      // Textured8PP
    std::vector<int> shade;                     // SmoothZ, 0..255
};

using PolyList = std::vector<Poly>;

struct ModelObject {
    int number = 0;
    int visible = 1;
    Vec3 translate{0, 0, 0};
    Vec3 rotate{0, 0, 0};
    Vec3 rotateInc{0, 0, 0};
    int link = -1;        // absolute object number, -1 none
    int instanceOf = -1;  // shares another object's lists ("Instance")
    PolyList shape;
    bool hasBackup = false;
    PolyList backup;
    bool hasBBox = false;
    std::array<float, 8> bbox{};
    std::string note;     // a comment line written before the object
};

class TextureSet;

class ModelFile {
public:
    ModelObject& add(int number, const std::string& note = "");
    ModelObject* find(int number);
    const std::deque<ModelObject>& objects() const { return objects_; }

    // Bytes that the polygon lists occupy in the shape arena (records, end
    // words, and the two end-of-stream words).
    size_t streamBytes() const;
    // Bytes of the largest list (records plus end word), for the debris room.
    size_t largestListBytes(int number) const;

    std::string text(const TextureSet& textures) const;

private:
    std::deque<ModelObject> objects_;  // stable references while objects are added
};

}  // namespace assetgen
