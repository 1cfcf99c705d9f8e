// PNG previews of the texture maps.
#include "preview.h"

#include <png.h>

#include <cstdio>

namespace assetgen {

void writePng(const std::string& path, const Image& img) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // If the file cannot be opened, nothing is written and no error is reported.
    if (!f) return;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp back to this point; the handler frees the write structs and
    // closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return;
    }
    png_init_io(png, f);
    // 8 bits per channel RGBA, so each row holds 4 bytes per pixel.
    png_set_IHDR(png, info, png_uint_32(img.w), png_uint_32(img.h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(img.w) * 4);
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            const Colour& c = img.at(x, y);
            auto q = [](float v) { return uint8_t(std::lround(saturate(v) * 255)); };
            row[size_t(x) * 4] = q(c.r);
            row[size_t(x) * 4 + 1] = q(c.g);
            row[size_t(x) * 4 + 2] = q(c.b);
            row[size_t(x) * 4 + 3] = q(c.a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

void writePreviews(const TextureSet& textures, const std::string& dir) {
    for (const TextureDef& d : textures.all()) {
        // Frames are stored stacked vertically, so the full texel grid is frameHeight × frames
        // rows.
        int h = d.frameHeight * d.frames;
        Image img(d.width, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < d.width; ++x) {
                size_t i = size_t(y) * d.width + x;
                Colour c;
                switch (d.format) {
                    case TexelFormat::Palette8: {
                        uint8_t k = d.texels[i];
                        const Rgb8& p = d.palette[k];
                        c = {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
                        break;
                    }
                    case TexelFormat::Intensity8: {
                        float v = d.texels[i] / 255.0f;
                        c = {v, v, v, 1};
                        break;
                    }
                    case TexelFormat::Argb32:
                        // Argb32 texels are 4 bytes in the order A, R, G, B.
                        c = {d.texels[i * 4 + 1] / 255.0f, d.texels[i * 4 + 2] / 255.0f, d.texels[i * 4 + 3] / 255.0f,
                             d.texels[i * 4] / 255.0f};
                        break;
                    case TexelFormat::Rgb16: {
                        // Rgb16 texels are 2 bytes, high byte first, with 5 bits each of red,
                        // green and blue; only the all-zero word is transparent. Bytes 0x7C 0x00
                        // give red 31, which is 1.0.
                        int v = (d.texels[i * 2] << 8) | d.texels[i * 2 + 1];
                        c = {((v >> 10) & 31) / 31.0f, ((v >> 5) & 31) / 31.0f, (v & 31) / 31.0f, v ? 1.0f : 0.0f};
                        break;
                    }
                }
                img.at(x, y) = c;
            }
        // Frames side by side in rows of up to 16, over a neutral background
        // so that translucent texels show.
        const int cols = std::min(d.frames, 16), rows = (d.frames + 15) / 16;
        // With 20 frames the sheet has 16 columns and 2 rows; frame f goes to column f % 16, row f
        // / 16.
        Image sheet(d.width * cols, d.frameHeight * rows, Colour{0.35f, 0.45f, 0.55f, 1});
        for (int f = 0; f < d.frames; ++f)
            for (int y = 0; y < d.frameHeight; ++y)
                for (int x = 0; x < d.width; ++x) {
                    Colour& dst = sheet.at((f % 16) * d.width + x, (f / 16) * d.frameHeight + y);
                    const Colour& src = img.at(x, f * d.frameHeight + y);
                    // Palette8 texels whose colour is pure black are drawn as fully transparent,
                    // matching quantize's index-0 rule; every other format uses its decoded alpha.
                    float a = d.format == TexelFormat::Palette8 && d.palette[d.texels[size_t(f * d.frameHeight + y) * d.width + x]].r == 0 &&
                                      d.palette[d.texels[size_t(f * d.frameHeight + y) * d.width + x]].g == 0 &&
                                      d.palette[d.texels[size_t(f * d.frameHeight + y) * d.width + x]].b == 0
                                  ? 0.0f
                                  : src.a;
                    // Blends the texel over the background and stores the result as opaque.
                    dst = {dst.r * (1 - a) + src.r * a, dst.g * (1 - a) + src.g * a, dst.b * (1 - a) + src.b * a, 1};
                }
        // The PNG is named after the texture's file field, inside dir.
        writePng(dir + "/" + d.file + ".png", sheet);
    }
}

}  // namespace assetgen
