// Reading tokens and numbers of text data files with line numbers.
#include "game/world/text_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "game/world/data_file.h"

namespace {

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

TextReader::~TextReader() {
    if (file) std::fclose(file);
}

LoadError TextReader::open(const char* filePath) {
    path = filePath;
    int64_t size = 0;
    if (const char* reason = openDataFile(filePath, &file, &size))
        return loadError("%s: cannot open the file (%s) in the folder %s", filePath, reason, dataFolder());
    return {};
}

int TextReader::next() {
    const int c = std::getc(file);
    if (c == '\n') ++line;
    return c;
}

void TextReader::back(int c) {
    if (c == EOF) return;
    if (c == '\n') --line;
    std::ungetc(c, file);
}

int TextReader::skipSpace() {
    int c;
    do c = next();
    while (isSpace(c));
    // At the end of the file the line stays that of the last token.
    if (c != EOF) tokenLine = line;
    return c;
}

bool TextReader::readToken() {
    int c = skipSpace();
    if (c == EOF) {
        token[0] = 0;
        return false;
    }
    int length = 0;
    tokenTooLong = false;
    for (; c != EOF && !isSpace(c); c = next()) {
        if (length < kTokenChars) token[length++] = char(c);
        else tokenTooLong = true;
    }
    token[length] = 0;
    return true;
}

bool TextReader::tokenIs(const char* keyword) const {
    return !tokenTooLong && std::strcmp(token, keyword) == 0;
}

bool TextReader::readInt(int32_t& value) {
    int c = skipSpace();
    char text[24];
    int length = 0;
    if (c == '+' || c == '-') {
        text[length++] = char(c);
        c = next();
    }
    if (!isDigit(c)) {
        back(c);
        return false;
    }
    int64_t magnitude = 0;
    bool tooLarge = false;
    for (; isDigit(c); c = next()) {
        if (length < int(sizeof text) - 4) text[length++] = char(c);
        if (magnitude > (int64_t(1) << 40)) tooLarge = true;
        else magnitude = magnitude * 10 + (c - '0');
    }
    back(c);
    text[length] = 0;
    const int64_t v = text[0] == '-' ? -magnitude : magnitude;
    if (tooLarge || v < INT32_MIN || v > INT32_MAX) {
        if (error.ok()) error = fail("the integer %s%s is out of range", text, tooLarge ? "..." : "");
        return false;
    }
    value = int32_t(v);
    return true;
}

bool TextReader::readReal(float& value) {
    // A real may be written with any number of digits. The reader keeps the
    // first kRealDigits significant digits as an integer mantissa and moves
    // the rest into the exponent; a dropped non-zero digit leaves a sticky 1
    // behind the kept ones, so the conversion rounds as it would on the
    // whole text.
    constexpr int kRealDigits = 200;
    char text[kRealDigits + 32];
    int length = 0;
    int c = skipSpace();
    if (c == '+' || c == '-') {
        text[length++] = char(c);
        c = next();
    }
    const int mantissaStart = length;
    int64_t exponentShift = 0;  // dropped integer digits minus kept fraction digits
    bool dropped = false;       // a non-zero digit did not fit
    int digits = 0;
    auto keep = [&](int ch, bool fraction) {
        if (length == mantissaStart && ch == '0') {
            if (fraction) --exponentShift;  // leading zeros carry no digits
            return;
        }
        if (length - mantissaStart < kRealDigits) {
            text[length++] = char(ch);
            if (fraction) --exponentShift;
        } else {
            if (!fraction) ++exponentShift;
            if (ch != '0') dropped = true;
        }
    };
    for (; isDigit(c); c = next(), ++digits) keep(c, false);
    if (c == '.') {
        for (c = next(); isDigit(c); c = next(), ++digits) keep(c, true);
    }
    if (digits == 0) {
        back(c);
        return false;
    }
    int64_t exponent = 0;
    if (c == 'e' || c == 'E') {
        c = next();
        bool negative = false;
        if (c == '+' || c == '-') {
            negative = c == '-';
            c = next();
        }
        int exponentDigits = 0;
        for (; isDigit(c); c = next(), ++exponentDigits)
            if (exponent < 1000000) exponent = exponent * 10 + (c - '0');
        // "1e" without exponent digits is no number at all, as for "%f".
        if (exponentDigits == 0) {
            back(c);
            return false;
        }
        if (negative) exponent = -exponent;
    }
    back(c);
    if (length == mantissaStart) {
        value = text[0] == '-' ? -0.0f : 0.0f;
        return true;
    }
    if (dropped) text[length++] = '1', --exponentShift;
    const int64_t e = std::clamp<int64_t>(exponent + exponentShift, -1000000, 1000000);
    std::snprintf(text + length, sizeof text - size_t(length), "e%lld", (long long)e);
    const float v = std::strtof(text, nullptr);
    if (!std::isfinite(v)) {
        if (error.ok()) error = fail("the number %.40s%s is too large for a real", text, std::strlen(text) > 40 ? "..." : "");
        return false;
    }
    value = v;
    return true;
}

LoadError TextReader::fail(const char* format, ...) const {
    char message[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    return loadError("%s:%d: %s", path, tokenLine, message);
}
