// Writes "Tidewall.3D" from the object list and counts arena bytes.
#include "model_file.h"

#include <cstdio>
#include <stdexcept>

#include "texture_set.h"
#include "vec.h"

namespace assetgen {

namespace {

struct TypeInfo {
    const char* name;
    uint32_t code;
};

// The name strings are the keywords written after "PolyType"; the numeric codes are returned as
// given.
TypeInfo info(PolyType t) {
    switch (t) {
        case PolyType::SmoothZ: return {"SmoothZ", 0x04040010};
        case PolyType::Textured8Z: return {"Textured8Z", 0x04040418};
        case PolyType::Textured8CZ: return {"Textured8CZ", 0x04041418};
        case PolyType::Textured8PP: return {"Textured8PP", 0x040C041C};
        case PolyType::Textured32TZ: return {"Textured32TZ", 0x04042C18};
        case PolyType::SortTxtr32TZ: return {"SortTxtr32TZ", 0x04042C38};
        case PolyType::Darken8X: return {"Darken8X", 0x04043C18};
        case PolyType::SortDarken8X: return {"SortDarken8X", 0x04043C38};
        case PolyType::Lighten8X: return {"Lighten8X", 0x04044C18};
        case PolyType::SortLighten8: return {"SortLighten8", 0x04044C38};
        case PolyType::BoundingVol: return {"BoundingVol", 0x00000044};
    }
    return {"?", 0};
}

// Numbers are written with at most three decimals and no trailing zeros.
void appendReal(std::string& out, float v) {
    char buf[32];
    // Values below half a thousandth are zeroed first, so that noise prints as "0". The trimming
    // below turns "1.500" into "1.5" and "2.000" into "2".
    if (std::fabs(v) < 0.0005f) v = 0;
    std::snprintf(buf, sizeof buf, "%.3f", double(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    out += s;
}

void appendInt(std::string& out, long v) { out += std::to_string(v); }

struct WriterState {
    // The -1 sentinels force the first polygon to emit its PolyType, Texture or Color line.
    // Because text() shares one state across objects, a later object inherits the previous
    // settings and gets such a line only when a value changes.
    int polyType = -1;
    int texture = -1;
    int64_t colour = -1;
};

// The renderer decides a polygon's facing from its first three vertices, so
// they must not lie on one line (a tile edge's middle vertex would make the
// tile vanish). The vertex order is rotated, which keeps the winding, so that
// the first three span the largest triangle.
int bestStart(const Poly& p) {
    const int n = int(p.v.size());
    // Triangles and bounding volumes keep their order unchanged.
    if (n < 4 || p.type == PolyType::BoundingVol) return 0;
    int best = 0;
    float bestArea = -1;
    for (int i = 0; i < n; ++i) {
        const Vec3 &a = p.v[size_t(i)], &b = p.v[size_t((i + 1) % n)], &c = p.v[size_t((i + 2) % n)];
        float area = length(cross(b - a, c - a));
        // The small margin makes near-equal areas keep the earlier start, so the original order is
        // preferred unless a clearly larger triangle exists.
        if (area > bestArea * 1.0001f) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

void writeList(std::string& out, const PolyList& list, WriterState& st) {
    for (const Poly& p : list) {
        const int n = int(p.v.size());
        const int start = bestStart(p);
        // A vertex count from 1 to 255 is accepted; anything else stops the whole write.
        if (n < 1 || n > 255) throw std::runtime_error("polygon vertex count out of range");
        if (int(p.type) != st.polyType) {
            out += "PolyType ";
            out += info(p.type).name;
            out += "\n";
            st.polyType = int(p.type);
        }
        if (p.type == PolyType::SmoothZ) {
            if (int64_t(p.colour) != st.colour) {
                char buf[64];
                // Unpacks 0x00RRGGBB into three decimal channels. For example, 0x00FF8000 is
                // written as "Color 0 255 128 0".
                std::snprintf(buf, sizeof buf, "Color 0 %u %u %u\n", (p.colour >> 16) & 255, (p.colour >> 8) & 255,
                              p.colour & 255);
                out += buf;
                st.colour = p.colour;
            }
        } else if (isTextured(p.type) && p.texture != st.texture) {
            out += "Texture ";
            appendInt(out, p.texture);
            out += "\n";
            st.texture = p.texture;
        }
        out += "Polygon ";
        appendInt(out, n);
        for (int k = 0; k < n; ++k) {
            // Vertices are rotated by the chosen start, and shades and texture coordinates are
            // read with the same index, so they stay with their vertices.
            const int i = (start + k) % n;
            out += "  ";
            appendReal(out, p.v[size_t(i)].x);
            out += ' ';
            appendReal(out, p.v[size_t(i)].y);
            out += ' ';
            appendReal(out, p.v[size_t(i)].z);
            switch (p.type) {
                case PolyType::BoundingVol: break;
                case PolyType::SmoothZ:
                    out += ' ';
                    appendInt(out, p.shade[size_t(i)]);
                    break;
                case PolyType::Textured8PP:
                    out += ' ';
                    appendReal(out, p.uvf[size_t(i)][0]);
                    out += ' ';
                    appendReal(out, p.uvf[size_t(i)][1]);
                    break;
                default:
                    out += ' ';
                    appendInt(out, p.uv[size_t(i)].u);
                    out += ' ';
                    appendInt(out, p.uv[size_t(i)].v);
                    break;
            }
        }
        out += "\n";
    }
}

size_t listBytes(const PolyList& list) {
    size_t bytes = 0;
    // For example, a Textured8Z quad counts 16·4+12 = 76 bytes, and an 8-corner bounding volume
    // counts 12·8+8 = 104.
    for (const Poly& p : list) bytes += size_t(recordBytes(p.type, int(p.v.size())));
    return bytes;
}

}  // namespace

const char* polyTypeName(PolyType t) { return info(t).name; }
uint32_t polyTypeCode(PolyType t) { return info(t).code; }

bool isTextured(PolyType t) { return t != PolyType::SmoothZ && t != PolyType::BoundingVol; }

void appendComment(std::string& out, const std::string& text) {
    out += "# ";
    // Only ASCII A–Z are lowered; other characters pass through unchanged.
    for (char c : text) out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    out += "\n";
}

int recordBytes(PolyType t, int n) {
    switch (t) {
        case PolyType::BoundingVol: return 12 * n + 8;
        case PolyType::Textured8PP: return 20 * n + 12;
        default: return 16 * n + 12;
    }
}

ModelObject& ModelFile::add(int number, const std::string& note) {
    // Numbers must be from 0 to 299 and unique. Duplicates are caught by a linear scan, so adding
    // n objects costs O(n²).
    if (number < 0 || number > 299) throw std::runtime_error("object number out of range");
    for (const ModelObject& o : objects_)
        if (o.number == number) throw std::runtime_error("object " + std::to_string(number) + " defined twice");
    // The object is built in place in the deque, so the returned reference stays valid as more
    // objects are added.
    objects_.push_back(ModelObject{});
    objects_.back().number = number;
    objects_.back().note = note;
    return objects_.back();
}

ModelObject* ModelFile::find(int number) {
    for (ModelObject& o : objects_)
        if (o.number == number) return &o;
    return nullptr;
}

size_t ModelFile::streamBytes() const {
    size_t bytes = 0;
    for (const ModelObject& o : objects_) {
        // Instances share another object's lists, so they add no bytes. Each written list adds 4
        // for its end word.
        if (o.instanceOf >= 0) continue;
        bytes += listBytes(o.shape) + 4;
        if (o.hasBackup) bytes += listBytes(o.backup) + 4;
    }
    return bytes + 8;  // end word at the first texture map, end word of "End"
}

size_t ModelFile::largestListBytes(int number) const {
    // Only the shape list of the first object with that number is counted; an unknown number gives
    // 0.
    for (const ModelObject& o : objects_)
        if (o.number == number) return listBytes(o.shape);
    return 0;
}

std::string ModelFile::text(const TextureSet& textures) const {
    std::string out;
    // Reserves 4 MiB up front to avoid repeated growth while the text is built.
    out.reserve(4 << 20);
    appendComment(out, "Tidewall.3D: scene objects, polygon lists and texture commands.");
    appendComment(out, "Written by the assetgen tool; edit the tool, not this file.");
    WriterState st;
    for (const ModelObject& o : objects_) {
        out += "\n";
        appendComment(out, o.note.empty() ? std::to_string(o.number) : std::to_string(o.number) + " " + o.note);
        out += "Object ";
        appendInt(out, o.number);
        out += "\n";
        if (o.instanceOf >= 0) {
            out += "Instance ";
            appendInt(out, o.instanceOf);
            out += "\n";
        }
        if (o.link >= 0) {
            out += "Link ";
            appendInt(out, o.link);
            out += "\n";
        }
        out += "Visible ";
        appendInt(out, o.visible);
        out += "\n";
        auto triple = [&](const char* key, const Vec3& v) {
            // All-zero vectors are left out, which relies on the reader treating a missing keyword
            // as zero.
            if (v.x == 0 && v.y == 0 && v.z == 0) return;
            out += key;
            out += ' ';
            appendReal(out, v.x);
            out += ' ';
            appendReal(out, v.y);
            out += ' ';
            appendReal(out, v.z);
            out += '\n';
        };
        triple("Translate", o.translate);
        triple("Rotate", o.rotate);
        triple("RotateInc", o.rotateInc);
        if (o.hasBBox) {
            out += "BBox";
            for (float f : o.bbox) {
                out += ' ';
                appendReal(out, f);
            }
            out += '\n';
        }
        // Instances get only their header lines, with no polygon lists and no ObjectEnd.
        if (o.instanceOf >= 0) continue;
        writeList(out, o.shape, st);
        out += "ObjectEnd\n";
        if (o.hasBackup) {
            out += "Backup\n";
            writeList(out, o.backup, st);
            out += "ObjectEnd\n";
        }
    }
    out += "\n";
    appendComment(out, "Texture maps and colour tables (the first map ends the polygon stream).");
    // The texture commands come last, after every object's lists, and "End" closes the file.
    out += textures.commands();
    out += "\nEnd\n";
    return out;
}

}  // namespace assetgen
