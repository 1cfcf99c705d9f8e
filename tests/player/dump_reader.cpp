// A small JSON parser for the runner's state dumps.
#include "tests/player/dump_reader.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/support/data_dir.h"

namespace {

// A recursive-descent reader over a character offset into the text, which throws at the first
// malformed value.
class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    Json parseDocument() {
        Json value = parseValue();
        skipSpace();
        if (at_ != s_.size()) fail("trailing text");
        return value;
    }

private:
    // The message carries the offset reached, so a bad dump can be traced to a place in the file.
    [[noreturn]] void fail(const char* what) {
        throw std::runtime_error(std::string("dump: ") + what + " at offset " + std::to_string(at_));
    }
    void skipSpace() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\t' || s_[at_] == '\r')) ++at_;
    }
    // Skips whitespace first; running out of text is an error here, so every caller expecting more
    // input fails cleanly at the end.
    char peek() {
        skipSpace();
        if (at_ >= s_.size()) fail("unexpected end");
        return s_[at_];
    }
    void expect(char c) {
        if (peek() != c) fail("unexpected character");
        ++at_;
    }
    std::string parseString() {
        expect('"');
        std::string out;
        while (at_ < s_.size() && s_[at_] != '"') {
            // A backslash keeps the following character as it is: the text a\"b yields a"b.
            if (s_[at_] == '\\' && at_ + 1 < s_.size()) ++at_;
            out += s_[at_++];
        }
        if (at_ >= s_.size()) fail("unterminated string");
        ++at_;
        return out;
    }
    Json parseValue() {
        Json value;
        const char c = peek();
        if (c == '{') {
            value.kind = Json::kObject;
            ++at_;
            // An empty object or array is accepted as soon as its closing bracket follows the
            // opening one.
            if (peek() == '}') { ++at_; return value; }
            for (;;) {
                std::string name = parseString();
                expect(':');
                // A repeated member name keeps only its last value.
                value.fields[name] = parseValue();
                if (peek() == ',') { ++at_; continue; }
                expect('}');
                return value;
            }
        }
        if (c == '[') {
            value.kind = Json::kArray;
            ++at_;
            if (peek() == ']') { ++at_; return value; }
            for (;;) {
                value.items.push_back(parseValue());
                if (peek() == ',') { ++at_; continue; }
                expect(']');
                return value;
            }
        }
        if (c == '"') {
            value.kind = Json::kString;
            value.text = parseString();
            return value;
        }
        // Anything not starting with a brace, bracket or quote is read as a number; if strtod
        // consumes nothing, the value is rejected.
        char* end = nullptr;
        value.kind = Json::kNumber;
        value.number = std::strtod(s_.c_str() + at_, &end);
        if (end == s_.c_str() + at_) fail("bad value");
        at_ = size_t(end - s_.c_str());
        return value;
    }

    // A reference to the caller's text, which must outlive the parser; parseJson keeps both alive
    // for one call.
    const std::string& s_;
    size_t at_ = 0;
};

}  // namespace

// Checks the kind as well, so indexing an array or number by name throws like a missing member.
const Json& Json::operator[](const std::string& name) const {
    auto it = fields.find(name);
    if (kind != kObject || it == fields.end()) throw std::runtime_error("dump: no member " + name);
    return it->second;
}

const Json& Json::operator[](size_t index) const {
    if (kind != kArray || index >= items.size()) throw std::runtime_error("dump: no item " + std::to_string(index));
    return items[index];
}

double Json::num() const {
    if (kind != kNumber) throw std::runtime_error("dump: not a number");
    return number;
}

std::vector<double> Json::numbers() const {
    std::vector<double> out;
    for (const Json& item : items) out.push_back(item.num());
    return out;
}

Json parseJson(const std::string& text) { return Parser(text).parseDocument(); }

// Searches the objects array in order and returns the first record whose "n" field, truncated to
// an int, equals n.
const Json& Dump::object(int n) const {
    for (const Json& o : root["objects"].items)
        if (int(o["n"].num()) == n) return o;
    throw std::runtime_error("dump: object " + std::to_string(n) + " is not defined");
}

bool Dump::hasObject(int n) const {
    for (const Json& o : root["objects"].items)
        if (int(o["n"].num()) == n) return true;
    return false;
}

Dump readDump(const std::string& path) {
    const std::string text = readFile(path);
    // An empty text is reported as a missing dump rather than as a parse error.
    if (text.empty()) throw std::runtime_error(path + ": no dump written");
    return Dump{parseJson(text)};
}
