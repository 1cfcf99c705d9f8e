// Optional PNG previews of the generated textures, for people tuning the look.
#pragma once

#include <string>

#include "texture_set.h"

namespace assetgen {

// Writes every texture (frame strips whole) as a PNG into `dir`.
void writePreviews(const TextureSet& textures, const std::string& dir);
void writePng(const std::string& path, const Image& img);

}  // namespace assetgen
