// HUD lines composed from glyphs kept at start-up hold exactly the coverage
// the font library gives when it renders the whole line: every text the HUD
// draws, every pair of printable characters and a spread of mixed lines.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/platform/host/common/text_draw.h"

namespace {

// The library's own rendering of the whole line, set up as the hosts set
// it up: DejaVu Sans Bold, 12 points, monochrome hinting, blended.
class WholeLine {
public:
    WholeLine() {
        if (TTF_Init() != 0) return;
        font_ = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 12);
        if (font_) TTF_SetFontHinting(font_, TTF_HINTING_MONO);
    }
    ~WholeLine() {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    bool ready() const { return font_ != nullptr; }
    // Fills width, height and the alpha of each pixel; false when the
    // library renders nothing.
    bool render(const std::string& text, int* width, int* height, std::vector<uint8_t>* alpha) const {
        SDL_Surface* blended = TTF_RenderText_Blended(font_, text.c_str(), SDL_Color{200, 100, 50, 255});
        if (!blended) return false;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(blended, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(blended);
        if (!argb) return false;
        *width = argb->w;
        *height = argb->h;
        alpha->resize(size_t(argb->w) * size_t(argb->h));
        for (int row = 0; row < argb->h; ++row) {
            const uint32_t* src = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
            for (int col = 0; col < argb->w; ++col) (*alpha)[size_t(row * argb->w + col)] = uint8_t(src[col] >> 24);
        }
        SDL_FreeSurface(argb);
        return true;
    }

private:
    TTF_Font* font_ = nullptr;
};

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

// Every line the HUD draws, in the forms the game formats them.
std::vector<std::string> hudLines() {
    std::vector<std::string> lines = {"SHIELD", "ENEMY", "AMMO", "MISSILES", "LOADING", "AIR", "STRIKE"};
    for (int level = 1; level <= 999; ++level) lines.push_back(format("Level %d", level));
    for (int minutes = 0; minutes <= 99; ++minutes)
        for (int seconds = 0; seconds < 60; ++seconds)
            lines.push_back(format(seconds > 9 ? "%d:%d" : "%d:0%d", minutes, seconds));
    for (int count = -20; count <= 9999; ++count) lines.push_back(format("%d", count));
    std::vector<int> scores;
    for (int score = 0; score <= 2000; ++score) scores.push_back(score);
    uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1103515245u + 12345u;
        scores.push_back(int(seed % 214748364u));
    }
    for (int score : {99999, 999999, 9999999, 99999999, 214748364, -1, -214748364}) scores.push_back(score);
    for (int score : scores) lines.push_back(format("SCORE  %d0", score));
    for (int mhz = 1; mhz <= 999; mhz += 7)
        for (double fps : {0.0, 5.5, 29.9, 60.0, 99.9, 123.4, 1000.0}) {
            lines.push_back(format("%dMHz  %2.1f L", mhz, fps));
            lines.push_back(format("%dMHz  %2.1f", mhz, fps));
        }
    for (int tenths = 0; tenths <= 2000; ++tenths) {
        lines.push_back(format("1GHz  %2.1f L", tenths / 10.0));
        lines.push_back(format("1GHz  %2.1f", tenths / 10.0));
    }
    for (const char* odd : {"inf", "-inf", "nan", "-nan"}) {
        lines.push_back(format("1GHz  %s L", odd));
        lines.push_back(format("500MHz  %s", odd));
    }
    return lines;
}

// Every printable character alone and every ordered pair of them, then
// lines of up to 60 printable characters drawn at random, and the whole set.
std::vector<std::string> printableLines() {
    std::vector<std::string> lines;
    for (char a = ' '; a <= '~'; ++a) {
        lines.push_back(std::string(1, a));
        for (char b = ' '; b <= '~'; ++b) lines.push_back(std::string{a, b});
    }
    uint32_t seed = 777;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        std::string line(1 + (seed >> 16) % 60, ' ');
        for (char& c : line) {
            seed = seed * 1103515245u + 12345u;
            c = char(' ' + (seed >> 16) % 95);
        }
        lines.push_back(line);
    }
    std::string all;
    for (char c = ' '; c <= '~'; ++c) all += c;
    lines.push_back(all);
    lines.push_back((all + all + all).substr(0, 255));  // the longest line drawn
    return lines;
}

// Counts the lines whose composed coverage differs from the whole-line
// rendering, reporting the first few.
int differingLines(const WholeLine& whole, const std::vector<std::string>& lines) {
    int differing = 0;
    std::vector<uint8_t> expected;
    for (const std::string& line : lines) {
        int expectedWidth, expectedHeight;
        if (!whole.render(line, &expectedWidth, &expectedHeight, &expected)) {
            ADD_FAILURE() << "the font library did not render \"" << line << "\"";
            ++differing;
            continue;
        }
        int width, height, pitch;
        const uint8_t* coverage = textCoverage(line.c_str(), int(line.size()), &width, &height, &pitch);
        std::string fault;
        if (!coverage) fault = "not composed";
        else if (width != expectedWidth || height != expectedHeight)
            fault = format("%d x %d instead of %d x %d", width, height, expectedWidth, expectedHeight);
        else
            for (int row = 0; row < height && fault.empty(); ++row)
                for (int col = 0; col < width && fault.empty(); ++col)
                    if (coverage[row * pitch + col] != expected[size_t(row * width + col)])
                        fault = format("(%d, %d) is %d instead of %d", col, row, coverage[row * pitch + col],
                                       expected[size_t(row * width + col)]);
        if (fault.empty()) continue;
        if (++differing <= 10) ADD_FAILURE() << "\"" << line << "\": " << fault;
    }
    return differing;
}

class TextCompose : public testing::Test {
protected:
    void SetUp() override {
        char error[256];
        ASSERT_TRUE(textInit(error, sizeof error)) << error;
        ASSERT_TRUE(whole.ready());
    }
    WholeLine whole;
};

}  // namespace

TEST_F(TextCompose, EveryHudLineMatchesTheWholeLineRendering) {
    const std::vector<std::string> lines = hudLines();
    EXPECT_EQ(differingLines(whole, lines), 0) << "of " << lines.size() << " lines";
}

TEST_F(TextCompose, EveryPrintablePairAndMixedLinesMatchTheWholeLineRendering) {
    const std::vector<std::string> lines = printableLines();
    EXPECT_EQ(differingLines(whole, lines), 0) << "of " << lines.size() << " lines";
}

TEST_F(TextCompose, OtherCharactersAreDrawnThroughTheFontLibrary) {
    // A Latin-1 letter is not kept: the line is not composed, yet drawn.
    const char line[] = "CAF\xC9";
    int width, height, pitch;
    EXPECT_EQ(textCoverage(line, 4, &width, &height, &pitch), nullptr);
    std::vector<uint16_t> screen(640 * 480, 0);
    textDraw(screen.data(), 640 * 2, false, 10, 10, 255, 255, 255, line, 4);
    int touched = 0;
    for (uint16_t p : screen) touched += p != 0;
    EXPECT_GT(touched, 40);
}
