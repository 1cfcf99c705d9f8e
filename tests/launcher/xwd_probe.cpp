// Looks at window dumps made with xwd for the desktop test: where the game's
// 640 x 480 picture lies in a window (the largest whole scale, centred, as
// the programs show it), whether the sky of two dumps is the same (the gun
// did not move), whether the horizon lies where a level gun sees it, and a
// PNG copy of a dump for people to look at.
//
//   xwd_probe same A.xwd B.xwd    exit 0 when the sky rows are the same
//   xwd_probe level A.xwd         exit 0 when sky lies above the horizon row and sea below
//   xwd_probe png A.xwd OUT.png   writes the dump as a PNG
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

struct Dump {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
    int scale = 1, left = 0, top = 0;

    uint32_t picture(int x, int y) const {
        // The middle of the picture pixel (x, y) in window pixels.
        const int wx = left + x * scale + scale / 2, wy = top + y * scale + scale / 2;
        return pixels[size_t(wy) * size_t(width) + size_t(wx)];
    }
};

uint32_t bigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Reads a ZPixmap dump of 24 or 32 bits per pixel.
bool readDump(const char* path, Dump* dump) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 100) {
        std::fprintf(stderr, "%s: not a window dump\n", path);
        return false;
    }
    uint32_t header[25];
    for (int i = 0; i < 25; ++i) header[i] = bigEndian(&bytes[size_t(i) * 4]);
    const uint32_t headerSize = header[0], format = header[2], width = header[4], height = header[5];
    const uint32_t byteOrder = header[7], bitsPerPixel = header[11], bytesPerLine = header[12], colours = header[19];
    const uint32_t bytesPerPixel = bitsPerPixel / 8;
    const size_t start = size_t(headerSize) + size_t(colours) * 12;
    if (format != 2 || (bytesPerPixel != 3 && bytesPerPixel != 4) || width < kPictureWidth ||
        height < kPictureHeight || start + size_t(bytesPerLine) * height > bytes.size()) {
        std::fprintf(stderr, "%s: not a true-colour dump of a window as large as the picture\n", path);
        return false;
    }
    dump->width = int(width);
    dump->height = int(height);
    dump->pixels.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = &bytes[start + size_t(y) * bytesPerLine + size_t(x) * bytesPerPixel];
            uint32_t v = 0;
            for (uint32_t k = 0; k < bytesPerPixel; ++k)
                v |= uint32_t(p[k]) << (byteOrder == 0 ? 8 * k : 8 * (bytesPerPixel - 1 - k));
            dump->pixels[size_t(y) * width + x] = v & 0xFFFFFF;
        }
    dump->scale = std::min(dump->width / kPictureWidth, dump->height / kPictureHeight);
    dump->left = (dump->width - kPictureWidth * dump->scale) / 2;
    dump->top = (dump->height - kPictureHeight * dump->scale) / 2;
    return true;
}

double brightness(uint32_t rgb) {
    return 0.299 * double((rgb >> 16) & 255) + 0.587 * double((rgb >> 8) & 255) + 0.114 * double(rgb & 255);
}

double rowsBrightness(const Dump& d, int firstRow, int lastRow) {
    double sum = 0;
    int count = 0;
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < kPictureWidth; x += 2, ++count) sum += brightness(d.picture(x, y));
    return sum / count;
}

// The sky between the HUD's top boxes and the horizon: the same in two
// dumps exactly when the gun points the same way (the sky is painted, the
// clouds do not drift).
int skyDifferences(const Dump& a, const Dump& b) {
    int differences = 0;
    for (int y = 40; y < 250; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            if (a.picture(x, y) != b.picture(x, y)) ++differences;
    return differences;
}

bool writePng(const Dump& d, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(d.width), png_uint_32(d.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(d.width) * 3);
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            const uint32_t v = d.pixels[size_t(y) * size_t(d.width) + size_t(x)];
            row[size_t(x) * 3] = png_byte(v >> 16);
            row[size_t(x) * 3 + 1] = png_byte(v >> 8);
            row[size_t(x) * 3 + 2] = png_byte(v);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

int usage() {
    std::fprintf(stderr, "usage: xwd_probe same A.xwd B.xwd | level A.xwd | png A.xwd OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    Dump a;
    if (!readDump(argv[2], &a)) return 2;
    if (command == "same" && argc == 4) {
        Dump b;
        if (!readDump(argv[3], &b)) return 2;
        if (a.width != b.width || a.height != b.height) {
            std::printf("the windows differ in size: %dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
            return 1;
        }
        const int differences = skyDifferences(a, b);
        std::printf("%d sky pixels differ\n", differences);
        return differences == 0 ? 0 : 1;
    }
    if (command == "level" && argc == 3) {
        // A level gun sees the horizon at row 300 of the picture: bright sky
        // and haze above it, the darker sea 50 rows below. Looking up by a
        // few degrees puts sky in both bands.
        const double above = rowsBrightness(a, 255, 290), below = rowsBrightness(a, 345, 360);
        std::printf("brightness above the horizon %.1f, below %.1f\n", above, below);
        return above - below > 30.0 ? 0 : 1;
    }
    if (command == "png" && argc == 4) return writePng(a, argv[3]) ? 0 : 1;
    return usage();
}
