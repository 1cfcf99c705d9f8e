// The height map file and the point look-up of the ground height.
#include "game/world/height_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/shell/world_state.h"
#include "game/world/data_file.h"
#include "game/world/world_data.h"

LoadError loadHeightMap(const char* path) {
    std::FILE* file = nullptr;
    int64_t size = 0;
    if (const char* reason = openDataFile(path, &file, &size))
        return loadError("%s: cannot open the file (%s) in the folder %s", path, reason, dataFolder());
    const int64_t needed = kHeightMapHeaderBytes + kHeightMapBytes;
    if (size < needed) {
        std::fclose(file);
        return loadError("%s: the file holds %lld bytes; a height map needs %lld (a %d-byte header and %d x %d cells)",
                         path, (long long)size, (long long)needed, kHeightMapHeaderBytes, kHeightMapColumns, kHeightMapRows);
    }
    // The header is read into the buffer and then overwritten by the grid.
    const bool read = std::fread(world.heightMap, 1, kHeightMapHeaderBytes, file) == size_t(kHeightMapHeaderBytes) &&
                      std::fread(world.heightMap, 1, kHeightMapBytes, file) == size_t(kHeightMapBytes);
    std::fclose(file);
    if (!read) return loadError("%s: cannot read the file", path);
    return {};
}

float groundHeightAt(float x, float z) {
    // In double precision: the largest floats below x = 15000 and z = 7500
    // then still sample column 1499 and row 749.
    const double column = (double(x) + 15000.0) * 0.05;
    const double row = (double(z) + 7500.0) * 0.05;
    // Truncation toward zero keeps (-1, 0) on cell 0, as the look-up always did.
    if (!(column > -1.0 && column < kHeightMapColumns && row > -1.0 && row < kHeightMapRows)) return 0.0f;
    return float(world.heightMap[int(row) * kHeightMapColumns + int(column)]) * 8.0f;
}

float groundHeightBlended(float x, float z) {
    double column = (x + 15000.0f) * 0.05;
    double row = (z + 7500.0f) * 0.05;
    // Clamped so that the four cells read are always inside the grid; a NaN
    // lands on the first cell.
    column = column > 0.0 ? std::fmin(column, double(kHeightMapColumns - 1)) : 0.0;
    row = row > 0.0 ? std::fmin(row, double(kHeightMapRows - 1)) : 0.0;
    const int col = std::min(int(column), kHeightMapColumns - 2);
    const int r = std::min(int(row), kHeightMapRows - 2);
    const double fx = column - col;
    const double fz = row - r;
    const uint8_t* h = world.heightMap + r * kHeightMapColumns + col;
    const double near = h[0] * (1.0 - fx) + h[1] * fx;
    const double far = h[kHeightMapColumns] * (1.0 - fx) + h[kHeightMapColumns + 1] * fx;
    return float((near * (1.0 - fz) + far * fz) * 8.0);
}
