// Reading tokens and numbers of text data files with line numbers.
#include "game/world/text_reader.h"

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
        return loadError("%s: cannot open the file (%s)", filePath, reason);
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
    int c = skipSpace();
    char text[kTokenChars + 1];
    int length = 0;
    bool tooLong = false;
    auto keep = [&](int ch) {
        if (length < kTokenChars) text[length++] = char(ch);
        else tooLong = true;
    };
    if (c == '+' || c == '-') {
        keep(c);
        c = next();
    }
    int digits = 0;
    for (; isDigit(c); c = next(), ++digits) keep(c);
    if (c == '.') {
        keep(c);
        for (c = next(); isDigit(c); c = next(), ++digits) keep(c);
    }
    if (digits == 0) {
        back(c);
        return false;
    }
    if (c == 'e' || c == 'E') {
        keep(c);
        c = next();
        if (c == '+' || c == '-') {
            keep(c);
            c = next();
        }
        int exponentDigits = 0;
        for (; isDigit(c); c = next(), ++exponentDigits) keep(c);
        // "1e" without exponent digits is no number at all, as for "%f".
        if (exponentDigits == 0) {
            back(c);
            return false;
        }
    }
    back(c);
    text[length] = 0;
    if (tooLong) {
        if (error.ok()) error = fail("the number %.20s... is too long", text);
        return false;
    }
    const float v = std::strtof(text, nullptr);
    if (!std::isfinite(v)) {
        if (error.ok()) error = fail("the number %s is too large for a real", text);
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
