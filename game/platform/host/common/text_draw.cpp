// HUD text for both hosts, rendered with SDL2_ttf and blended into the screen.
//
// Drawing allocates nothing: at start-up every printable ASCII character is
// rendered once through the font library, and a line of them is composed
// from those pieces the way the library lays a line out: each glyph at the
// sum of the whole-pixel (hinted) advances of the glyphs before it, no
// kerning between them (the library's layout applies none for this font),
// overlapping coverage combined by OR, the picture sized by the glyph boxes.
// That gives the very coverage a whole-line rendering would, which start-up
// checks on sample lines; should they differ (another font library), and
// for lines holding any other character, lines are rendered through the
// library, which allocates.
#include "game/platform/host/common/text_draw.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kFontPoints = 12;
TTF_Font* font = nullptr;
std::vector<char> fontFile;  // the font file's bytes, which the open font reads
bool fontLibraryStarted = false;  // this file holds one start of the font library

uint16_t pack(int r, int g, int b, bool rgb555) {
    if (rgb555) return uint16_t(((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3));
    return uint16_t(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
}

void unpack(uint16_t p, bool rgb555, int* r, int* g, int* b) {
    if (rgb555) {
        *r = (p >> 7) & 0xF8;
        *g = (p >> 2) & 0xF8;
    } else {
        *r = (p >> 8) & 0xF8;
        *g = (p >> 3) & 0xFC;
    }
    *b = (p << 3) & 0xF8;
}

// One printable character: its glyph box (which sets the size of a line's
// picture), its advance, and the pixels the font library draws for it,
// as a box of coverage placed relative to the pen and the baseline (the
// drawn pixels may reach a column past the glyph box; the library clips
// them to the line's picture).
constexpr int kFirstChar = 32, kLastChar = 126, kChars = kLastChar - kFirstChar + 1;
constexpr int kInkWidth = 32, kInkHeight = 40;
struct Glyph {
    bool usable;        // its drawn pixels are kept
    int left, right;    // glyph box columns relative to the pen
    int top, bottom;    // glyph box rows above the baseline
    int advance;        // whole pixels, as hinted
    int inkX, inkY;     // the drawn pixels' first column from the pen, first row from the baseline (down)
    int inkWidth, inkHeight;
    uint8_t ink[kInkHeight][kInkWidth];
};
Glyph glyphs[kChars];
bool composing = false;  // the table above is complete and composes as the library renders
int fontHeight = 0, fontAscent = 0;

// The composed line: the coverage of each pixel, as the library's
// whole-line rendering holds it in its alpha channel.
constexpr int kMaxLineLength = 255, kMaxLineWidth = 4096, kMaxLineHeight = 64;
uint8_t lineCoverage[kMaxLineHeight][kMaxLineWidth];
int linePen[kMaxLineLength];  // each glyph's pen column

// Blends width x height pixels of colour (red, green, blue) at (x, y),
// each by its coverage(col, row) out of 255, clipped to the 640 x 480 screen.
// A fully covered pixel takes the colour as it stands (what the blend gives).
template <typename Coverage>
void blend(uint16_t* screen, int pitchBytes, bool rgb555, int x, int y, uint8_t red, uint8_t green,
           uint8_t blue, int width, int height, Coverage coverage) {
    const uint16_t full = pack(red, green, blue, rgb555);
    const int firstCol = std::max(0, -x), endCol = std::min(width, 640 - x);
    for (int row = std::max(0, -y); row < height && y + row < 480; ++row) {
        uint16_t* dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(screen) + (y + row) * pitchBytes);
        for (int col = firstCol; col < endCol; ++col) {
            const int alpha = coverage(col, row);
            if (alpha == 0) continue;
            if (alpha == 255) {
                dst[x + col] = full;
                continue;
            }
            int r, g, b;
            unpack(dst[x + col], rgb555, &r, &g, &b);
            r += (red - r) * alpha / 255;
            g += (green - g) * alpha / 255;
            b += (blue - b) * alpha / 255;
            dst[x + col] = pack(r, g, b, rgb555);
        }
    }
}

// A line rendered whole by the font library, as ARGB; nullptr when it
// cannot render it. Allocates.
SDL_Surface* renderWhole(const char* line) {
    SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* blended = TTF_RenderText_Blended(font, line, white);
    if (!blended) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(blended, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(blended);
    return argb;
}

uint8_t alphaAt(const SDL_Surface* argb, int col, int row) {
    const uint32_t* src =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
    return uint8_t(src[col] >> 24);
}

// Where the library puts a line of measured characters: the pen column of
// each glyph in linePen, and the size of the picture and where the first
// pen and the top of the font lie in it. The picture spans the glyph boxes,
// the font's height and the final pen position.
struct LineLayout {
    int width, height;
    int penX, ascentY;  // column of pen position 0, row of the font's top
};
LineLayout layLine(const char* line, int length) {
    int pen = 0, minX = 0, maxX = 0, minY = 0, maxY = fontHeight;
    for (int i = 0; i < length; ++i) {
        const Glyph& g = glyphs[uint8_t(line[i]) - kFirstChar];
        linePen[i] = pen;
        minX = std::min(minX, pen + g.left);
        maxX = std::max(maxX, pen + g.right);
        minY = std::min(minY, fontAscent - g.top);
        maxY = std::max(maxY, fontAscent - g.bottom);
        pen += g.advance;
    }
    maxX = std::max(maxX, pen);
    return {maxX - minX, maxY - minY, -minX, -minY};
}

// Keeps the pixels the library draws for each character. It renders the
// characters in a few lines, two spaces before, between and after them,
// so that what it draws for one character lies apart from the next and
// nothing falls outside the picture; each character owns the columns up to
// halfway to its neighbours' glyph boxes. The box of its drawn pixels is
// kept relative to where the layout puts its pen and the baseline.
void keepInk() {
    constexpr int kPerLine = (kMaxLineLength - 2) / 3;
    for (int first = 0; first < kChars; first += kPerLine) {
        const int count = std::min(kPerLine, kChars - first);
        char line[kMaxLineLength + 1];
        int length = 0;
        line[length++] = ' ';
        line[length++] = ' ';
        for (int i = 0; i < count; ++i) {
            line[length++] = char(kFirstChar + first + i);
            line[length++] = ' ';
            line[length++] = ' ';
        }
        line[length] = 0;
        for (int i = 0; i < count; ++i) glyphs[first + i].usable = false;
        const LineLayout layout = layLine(line, length);
        SDL_Surface* argb = renderWhole(line);
        if (!argb) continue;
        if (argb->w == layout.width && argb->h == layout.height) {
            const int baseline = layout.ascentY + fontAscent;
            auto pen = [&](int i) { return layout.penX + linePen[2 + 3 * i]; };
            auto boxLeft = [&](int i) { return pen(i) + glyphs[first + i].left; };
            auto boxRight = [&](int i) { return pen(i) + glyphs[first + i].right; };
            for (int i = 0; i < count; ++i) {
                Glyph& g = glyphs[first + i];
                const int from = i == 0 ? 0 : (boxRight(i - 1) + boxLeft(i)) / 2;
                const int to = i == count - 1 ? argb->w : (boxRight(i) + boxLeft(i + 1)) / 2;
                int firstCol = to, lastCol = -1, firstRow = argb->h, lastRow = -1;
                for (int row = 0; row < argb->h; ++row)
                    for (int col = from; col < to; ++col)
                        if (alphaAt(argb, col, row)) {
                            firstCol = std::min(firstCol, col);
                            lastCol = std::max(lastCol, col);
                            firstRow = std::min(firstRow, row);
                            lastRow = std::max(lastRow, row);
                        }
                // Kept only when clear of the neighbours and of the edges.
                g.usable = lastCol < 0 || (firstCol > std::max(from, 0) && lastCol < to - 1 &&
                                           lastCol < argb->w - 1 && lastCol - firstCol < kInkWidth &&
                                           lastRow - firstRow < kInkHeight);
                if (!g.usable) continue;
                if (lastCol < 0) {  // draws nothing
                    g.inkX = g.inkY = g.inkWidth = g.inkHeight = 0;
                    continue;
                }
                g.inkX = firstCol - pen(i);
                g.inkY = firstRow - baseline;
                g.inkWidth = lastCol - firstCol + 1;
                g.inkHeight = lastRow - firstRow + 1;
                for (int row = 0; row < g.inkHeight; ++row)
                    for (int col = 0; col < g.inkWidth; ++col)
                        g.ink[row][col] = alphaAt(argb, firstCol + col, firstRow + row);
            }
        }
        SDL_FreeSurface(argb);
    }
}

// Composes the line into lineCoverage and returns its size, as the font
// library would render it whole; false when a character is not kept or
// the line is too large.
bool composeLine(const char* line, int length, int* width, int* height) {
    for (int i = 0; i < length; ++i) {
        const int c = uint8_t(line[i]);
        if (c < kFirstChar || c > kLastChar || !glyphs[c - kFirstChar].usable) return false;
    }
    const LineLayout layout = layLine(line, length);
    *width = layout.width;
    *height = layout.height;
    if (*width > kMaxLineWidth || *height > kMaxLineHeight) return false;
    for (int row = 0; row < *height; ++row) std::memset(lineCoverage[row], 0, size_t(*width));
    // Overlapping glyphs combine their coverage by OR, as the library does.
    for (int i = 0; i < length; ++i) {
        const Glyph& g = glyphs[uint8_t(line[i]) - kFirstChar];
        const int x0 = layout.penX + linePen[i] + g.inkX;
        const int y0 = layout.ascentY + fontAscent + g.inkY;
        for (int row = std::max(0, -y0); row < g.inkHeight && y0 + row < *height; ++row) {
            uint8_t* dst = lineCoverage[y0 + row];
            for (int col = std::max(0, -x0); col < g.inkWidth && x0 + col < *width; ++col)
                dst[x0 + col] |= g.ink[row][col];
        }
    }
    return true;
}

// Whether composing the line gives exactly the library's whole-line
// rendering of it.
bool composesAsRendered(const char* line, int length) {
    int width, height;
    if (!composeLine(line, length, &width, &height)) return false;
    SDL_Surface* argb = renderWhole(line);
    if (!argb) return false;
    bool same = argb->w == width && argb->h == height;
    for (int row = 0; row < height && same; ++row)
        for (int col = 0; col < width && same; ++col) same = alphaAt(argb, col, row) == lineCoverage[row][col];
    SDL_FreeSurface(argb);
    return same;
}

}  // namespace

bool textInit(char* error, int errorSize) {
    if (font) return true;
    // The font library counts its starts: a program that draws text of its
    // own as well (the menu playing a game behind its title) keeps it
    // started until both have stopped.
    if (!fontLibraryStarted) {
        if (TTF_Init() != 0) {
            std::snprintf(error, errorSize, "cannot start the font renderer: %s", TTF_GetError());
            return false;
        }
        fontLibraryStarted = true;
    }
    // The font file is read whole, once: the font library reads a file
    // opened by name a few bytes at a time, with a seek before each read,
    // some 3,000 system calls while the glyphs are rendered at start-up.
    if (fontFile.empty()) {
        std::ifstream in(kFontPath, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
        if (size > 0) {
            fontFile.resize(size_t(size));
            in.seekg(0);
            if (!in.read(fontFile.data(), size)) fontFile.clear();
        }
    }
    SDL_RWops* source = fontFile.empty() ? nullptr : SDL_RWFromConstMem(fontFile.data(), int(fontFile.size()));
    font = source ? TTF_OpenFontRW(source, 1, kFontPoints) : nullptr;
    if (!font) {
        std::snprintf(error, errorSize, "cannot open the font %s: %s", kFontPath,
                      fontFile.empty() ? "the file cannot be read" : TTF_GetError());
        return false;
    }
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    fontHeight = TTF_FontHeight(font);
    fontAscent = TTF_FontAscent(font);
    // Lines are composed only when the font library gives every printable
    // character's glyph box and advance, and composed sample lines (every
    // character side by side, and pairs a font would kern) come out as the
    // library renders them.
    composing = true;
    for (int c = 0; c < kChars; ++c) {
        Glyph& g = glyphs[c];
        if (TTF_GlyphMetrics32(font, Uint32(kFirstChar + c), &g.left, &g.right, &g.bottom, &g.top, &g.advance) != 0)
            composing = false;
    }
    if (composing) keepInk();
    static constexpr char kEverything[] =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    // The pairs the font's kerning table names, and a few more.
    static constexpr char kKerned[] = "-T -Y AY F, F. FA LT LV LY P, P. PA T, T- T. Ta Tc Te To Tr Ts Tu Tw Ty V, V. "
                                      "Y, Y- Y. YA Ya Ye Yo r, r. y. AV AW Av Aw Ay RT RV RY VA Va Ve Vo WA Wa We Wo";
    composing = composing && composesAsRendered(kEverything, int(sizeof kEverything) - 1) &&
                composesAsRendered(kKerned, int(sizeof kKerned) - 1);
    return true;
}

void textShutdown() {
    if (font) TTF_CloseFont(font);
    font = nullptr;
    composing = false;
    if (fontLibraryStarted) TTF_Quit();
    fontLibraryStarted = false;
}

const uint8_t* textCoverage(const char* text, int length, int* width, int* height, int* pitch) {
    if (!font || !composing || length <= 0 || length > kMaxLineLength) return nullptr;
    if (!composeLine(text, length, width, height)) return nullptr;
    *pitch = kMaxLineWidth;
    return &lineCoverage[0][0];
}

void textDraw(uint16_t* screen, int pitchBytes, bool rgb555, int x, int y,
              uint8_t red, uint8_t green, uint8_t blue, const char* text, int length) {
    if (!font || length <= 0) return;
    char line[256];
    if (length > int(sizeof line) - 1) length = int(sizeof line) - 1;
    std::memcpy(line, text, size_t(length));
    line[length] = 0;
    int width, height, pitch;
    if (const uint8_t* coverage = textCoverage(line, length, &width, &height, &pitch)) {
        blend(screen, pitchBytes, rgb555, x, y, red, green, blue, width, height,
              [coverage, pitch](int col, int row) { return int(coverage[row * pitch + col]); });
        return;
    }
    // A character that is not kept: rendered through the library (allocates).
    SDL_Surface* argb = renderWhole(line);
    if (!argb) return;
    blend(screen, pitchBytes, rgb555, x, y, red, green, blue, argb->w, argb->h,
          [argb](int col, int row) { return int(alphaAt(argb, col, row)); });
    SDL_FreeSurface(argb);
}
