// TextReader: the whitespace-separated tokens and numbers of a text data
// file, read the way formatted input reads them, with the line of each token
// so that a refusal can name it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "game/world/load_error.h"

// Keywords and file names are at most 63 characters.
constexpr int kTokenChars = 63;
// The reader takes the file in blocks of this many bytes.
constexpr int kTextBlockBytes = 16384;

struct TextReader {
    std::FILE* file = nullptr;
    const char* path = "";
    int line = 1;        // line of the reading position
    int tokenLine = 1;   // line on which the last token or number began
    char token[kTokenChars + 1] = {};
    bool tokenTooLong = false;  // the last token had more than 63 characters (kept: the first 63)
    // A number that no 32-bit integer or finite real can hold: the reader
    // keeps the previous value and the loader refuses the file after the command.
    LoadError error;

    TextReader() = default;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;
    ~TextReader();

    // Opens the file; on failure returns "path: cannot open the file (...) in
    // the folder FOLDER".
    LoadError open(const char* filePath);
    // Reads the next token; false at the end of the file.
    bool readToken();
    bool tokenIs(const char* keyword) const;
    // Reads a number as "%d" / "%f" do: on a malformed number the value keeps
    // what it held, the reader stops in front of the offending character and
    // the result is false.
    bool readInt(int32_t& value);
    bool readReal(float& value);
    // "path:line: " followed by the message; the line is that of the last token.
    LoadError fail(const char* format, ...) const __attribute__((format(printf, 2, 3)));

private:
    // A reading position: the next character and the end of the block.
    struct Scan {
        const char* p;
        const char* end;
    };
    int take(Scan& s);
    void putBack(Scan& s, int c);
    int skipSpace(Scan& s);
    bool refill();
    // A quick number's start: spaces skipped (`lines` of them ended) and
    // an optional sign; false when the block ends first.
    struct QuickStart {
        const char* p;
        int lines;
        bool negative;
    };
    bool quickStart(QuickStart& start) const;
    // Moves past a quick number that ends before `after`.
    void acceptQuick(const QuickStart& start, const char* after);
    bool quickInt(int32_t& value);
    bool quickReal(float& value);

    // The current block; buffer[0] keeps the last character of the block
    // before, so that one character can always be put back, and a 0 follows
    // the block's last character.
    char buffer[kTextBlockBytes + 2] = {};
    int position = 0;
    int end = 0;
};
