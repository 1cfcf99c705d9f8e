// Reading the runner's JSON state dumps: a small parser into a value tree
// and accessors for the parts the player tests look at.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Json {
    enum Kind { kNull, kNumber, kString, kArray, kObject };
    Kind kind = kNull;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // Throws when the member or index is missing.
    const Json& operator[](const std::string& name) const;
    const Json& operator[](size_t index) const;
    double num() const;
    std::vector<double> numbers() const;
};

// Throws std::runtime_error on malformed text.
Json parseJson(const std::string& text);

// One dump: the world record, objects by number, units, soldiers, pools.
struct Dump {
    Json root;
    double world(const std::string& field) const { return root["world"][field].num(); }
    std::vector<double> worldArray(const std::string& field) const { return root["world"][field].numbers(); }
    // The object record with number n (free slots are not in the dump).
    const Json& object(int n) const;
    bool hasObject(int n) const;
    const Json& unit(int n) const { return root["units"][size_t(n)]; }
    const Json& soldier(int n) const { return root["soldiers"][size_t(n)]; }
    const Json& pool(const std::string& name) const { return root["pools"][name]; }
};

Dump readDump(const std::string& path);
