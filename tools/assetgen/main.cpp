// assetgen: writes the complete Tidewall data set (model file with its
// texture maps and colour tables, collision shapes, height map, level files
// and sound effects) into one folder. Usage: assetgen OUTPUT_DIR [--preview DIR]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data_set.h"
#include "generate.h"
#include "preview.h"

using namespace assetgen;

namespace {

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [--preview DIR]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::string previewDir;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--preview") previewDir = argv[i + 1];
    try {
        auto start = std::chrono::steady_clock::now();
        DataSet data;
        generateAll(data);
        std::filesystem::create_directories(outDir);
        for (const auto& [name, bytes] : data.textures.files()) writeBytes(outDir / name, bytes);
        for (const auto& [name, bytes] : data.files) writeBytes(outDir / name, bytes);
        std::string model = data.model.text(data.textures);
        writeBytes(outDir / "Tidewall.3D", std::vector<uint8_t>(model.begin(), model.end()));
        if (!previewDir.empty()) {
            std::filesystem::create_directories(previewDir);
            writePreviews(data.textures, previewDir);
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("assetgen: %zu files, shape arena %zu + %zu (+%zu debris room) of 1666944 bytes, "
                    "texture heap %zu of %zu bytes, %.2f s\n",
                    data.textures.files().size() + data.files.size() + 1, data.shapeDataBytes,
                    data.model.streamBytes(), data.debrisRoom, data.textures.heapBytes(), kTextureHeapBytes, seconds);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
}
