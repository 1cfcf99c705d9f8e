// Temporary folders and small data sets for tests.
#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes the file whole; a symbolic link at `path` is replaced by the file.
void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

// The smallest data set the game starts with: empty model and shape files, a
// flat height map, and an empty level file for `level`.
void writeMinimalData(const TempDir& dir, int level);
// Links every file of the generated data set into `dir` (the game programs
// and the files a test writes itself stay out).
void linkGeneratedData(const TempDir& dir);
bool generatedDataPresent();
