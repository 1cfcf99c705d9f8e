// Reading tokens and numbers of text data files with line numbers.
#include "game/world/text_reader.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "game/world/data_file.h"

namespace {

// ' ', and '\t' '\n' '\v' '\f' '\r', which are 9 to 13.
bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// mantissa x 10^exponent rounded to a float in one step, when that can be
// done exactly with one double operation: both operands exact (mantissa up to
// 2^53, exponent within +-22), so the double is the correctly rounded value;
// rounding it on to a float is then exact unless it landed on the midpoint of
// two floats, or outside the range of normal floats. False in those cases.
bool exactReal(uint64_t mantissa, int64_t exponent, bool negative, float& value) {
    if (mantissa > (uint64_t(1) << 53) || exponent < -22 || exponent > 22) return false;
    double d = double(mantissa);
    d = exponent < 0 ? d / kExactPowersOfTen[-exponent] : d * kExactPowersOfTen[exponent];
    if (!(d >= double(FLT_MIN) && d <= double(FLT_MAX))) return false;
    // Below a float's last bit a double has 29 more; exactly half of them set
    // is a midpoint.
    if ((std::bit_cast<uint64_t>(d) & 0x1FFFFFFFu) == 0x10000000u) return false;
    value = float(negative ? -d : d);
    return true;
}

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

bool TextReader::refill() {
    if (!file) return false;
    if (end > 0) buffer[0] = buffer[end - 1];
    const size_t count = std::fread(buffer + 1, 1, kTextBlockBytes, file);
    if (count == 0) return false;
    position = 1;
    end = 1 + int(count);
    buffer[end] = 0;  // the quick paths stop at it
    return true;
}

// The scanners below read through a local copy of the position, so that it
// stays in a register, and store it back when they are done. Line breaks are
// counted only where they are consumed: between tokens and as the character
// that ends a token. A number never consumes its last character.
inline int TextReader::take(Scan& s) {
    if (s.p == s.end) {
        position = end;
        if (!refill()) return EOF;
        s = {buffer + position, buffer + end};
    }
    return static_cast<unsigned char>(*s.p++);
}

inline void TextReader::putBack(Scan& s, int c) {
    if (c != EOF) --s.p;
}

int TextReader::skipSpace(Scan& s) {
    int c;
    do {
        c = take(s);
        if (c == '\n') ++line;
    } while (isSpace(c));
    // At the end of the file the line stays that of the last token.
    if (c != EOF) tokenLine = line;
    return c;
}

bool TextReader::readToken() {
    Scan s{buffer + position, buffer + end};
    int c = skipSpace(s);
    if (c == EOF) {
        position = int(s.p - buffer);
        token[0] = 0;
        return false;
    }
    int length = 0;
    char text[kTokenChars + 1];
    bool tooLong = false;
    for (; c != EOF && !isSpace(c); c = take(s)) {
        if (length < kTokenChars) text[length++] = char(c);
        else tooLong = true;
    }
    if (c == '\n') ++line;
    position = int(s.p - buffer);
    std::memcpy(token, text, size_t(length));
    token[length] = 0;
    tokenTooLong = tooLong;
    return true;
}

bool TextReader::tokenIs(const char* keyword) const {
    return !tokenTooLong && std::strcmp(token, keyword) == 0;
}

// The quick paths: a number of the common form (at most 18 digits, lying
// wholly inside the current block) read straight from the block. They change
// nothing unless they succeed; anything else takes the general path.
bool TextReader::quickStart(QuickStart& start) const {
    const char* p = buffer + position;
    int lines = 0;
    for (; isSpace(*p); ++p) lines += *p == '\n';
    if (p == buffer + end) return false;
    start.negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    start.p = p;
    start.lines = lines;
    return true;
}

void TextReader::acceptQuick(const QuickStart& start, const char* after) {
    line += start.lines;
    tokenLine = line;
    position = int(after - buffer);
}

bool TextReader::quickInt(int32_t& value) {
    QuickStart start;
    if (!quickStart(start)) return false;
    const char* p = start.p;
    const char* const stop = buffer + end;
    const bool negative = start.negative;
    const char* const digits = p;
    int64_t magnitude = 0;
    // Only 18 digits are summed, which cannot overflow the magnitude; a
    // longer number takes the general path.
    for (; isDigit(*p); ++p)
        if (p - digits < 18) magnitude = magnitude * 10 + (*p - '0');
    // The character after the number must lie in the block.
    if (p == stop || p == digits || p - digits > 18) return false;
    const int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    acceptQuick(start, p);
    value = int32_t(v);
    return true;
}

bool TextReader::quickReal(float& value) {
    QuickStart start;
    if (!quickStart(start)) return false;
    const char* p = start.p;
    const char* const stop = buffer + end;
    const bool negative = start.negative;
    const char* const integer = p;
    while (*p == '0') ++p;  // leading zeros carry no digits
    const char* significant = p;
    uint64_t mantissa = 0;
    for (; isDigit(*p); ++p) mantissa = mantissa * 10 + uint64_t(*p - '0');
    long kept = p - significant, digits = p - integer;
    int64_t exponent = 0;
    if (*p == '.') {
        const char* const fraction = ++p;
        if (mantissa == 0)
            while (*p == '0') ++p;
        significant = p;
        for (; isDigit(*p); ++p) mantissa = mantissa * 10 + uint64_t(*p - '0');
        kept += p - significant;
        digits += p - fraction;
        exponent = -(p - fraction);
    }
    if (p == stop || digits == 0 || kept > 19 || *p == 'e' || *p == 'E') return false;
    float v = 0.0f;
    if (mantissa == 0) v = negative ? -0.0f : 0.0f;
    else if (!exactReal(mantissa, exponent, negative, v)) return false;
    acceptQuick(start, p);
    value = v;
    return true;
}

bool TextReader::readInt(int32_t& value) {
    if (quickInt(value)) return true;
    Scan s{buffer + position, buffer + end};
    int c = skipSpace(s);
    char text[24];
    int length = 0;
    if (c == '+' || c == '-') {
        text[length++] = char(c);
        c = take(s);
    }
    if (!isDigit(c)) {
        putBack(s, c);
        position = int(s.p - buffer);
        return false;
    }
    int64_t magnitude = 0;
    bool tooLarge = false;
    for (; isDigit(c); c = take(s)) {
        if (length < int(sizeof text) - 4) text[length++] = char(c);
        if (magnitude > (int64_t(1) << 40)) tooLarge = true;
        else magnitude = magnitude * 10 + (c - '0');
    }
    putBack(s, c);
    position = int(s.p - buffer);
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
    if (quickReal(value)) return true;
    constexpr int kRealDigits = 200;
    char text[kRealDigits + 32];
    int length = 0;
    Scan s{buffer + position, buffer + end};
    int c = skipSpace(s);
    if (c == '+' || c == '-') {
        text[length++] = char(c);
        c = take(s);
    }
    // Leading zeros are not kept: "0" leaves no digit behind the sign, so
    // the sign is taken from here and not from the text.
    const bool negative = length > 0 && text[0] == '-';
    const int mantissaStart = length;
    int64_t exponentShift = 0;  // dropped integer digits minus kept fraction digits
    bool dropped = false;       // a non-zero digit did not fit
    int digits = 0;
    uint64_t mantissa = 0;      // the kept digits while there are at most 19
    auto keep = [&](int ch, bool fraction) {
        if (length == mantissaStart && ch == '0') {
            if (fraction) --exponentShift;  // leading zeros carry no digits
            return;
        }
        if (length - mantissaStart < kRealDigits) {
            text[length++] = char(ch);
            mantissa = mantissa * 10 + uint64_t(ch - '0');
            if (fraction) --exponentShift;
        } else {
            if (!fraction) ++exponentShift;
            if (ch != '0') dropped = true;
        }
    };
    for (; isDigit(c); c = take(s), ++digits) keep(c, false);
    if (c == '.') {
        for (c = take(s); isDigit(c); c = take(s), ++digits) keep(c, true);
    }
    int64_t exponent = 0;
    bool number = digits > 0;
    if (number && (c == 'e' || c == 'E')) {
        c = take(s);
        bool exponentNegative = false;
        if (c == '+' || c == '-') {
            exponentNegative = c == '-';
            c = take(s);
        }
        int exponentDigits = 0;
        for (; isDigit(c); c = take(s), ++exponentDigits)
            if (exponent < 1000000) exponent = exponent * 10 + (c - '0');
        // "1e" without exponent digits is no number at all, as for "%f".
        number = exponentDigits > 0;
        if (exponentNegative) exponent = -exponent;
    }
    putBack(s, c);
    position = int(s.p - buffer);
    if (!number) return false;
    if (length == mantissaStart) {
        value = negative ? -0.0f : 0.0f;
        return true;
    }
    if (length - mantissaStart <= 19 && exactReal(mantissa, exponent + exponentShift, negative, value)) return true;
    if (dropped) text[length++] = '1', --exponentShift;
    const int64_t e = std::clamp<int64_t>(exponent + exponentShift, -1000000, 1000000);
    const int digitCount = length - mantissaStart;
    text[length++] = 'e';
    length = int(std::to_chars(text + length, text + sizeof text - 1, e).ptr - text);
    text[length] = 0;
    // The text is now digits times a power of ten, which from_chars rounds
    // exactly as the whole text would be rounded. It takes no '+'.
    const char* first = text[0] == '+' ? text + 1 : text;
    float v = 0.0f;
    if (std::from_chars(first, text + length, v, std::chars_format::scientific).ec != std::errc()) {
        // Out of range: the value is digits x 10^e, so the power of its first
        // digit tells the two ends apart. Too small rounds to a zero of its sign.
        if (digitCount + e <= 0) {
            value = negative ? -0.0f : 0.0f;
            return true;
        }
        if (error.ok()) error = fail("the number %.40s%s is too large for a real", text, length > 40 ? "..." : "");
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
