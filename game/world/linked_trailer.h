// What the trailer word of a record means after linkShapeStream. A 32-bit
// word cannot hold a pointer, so the references are numbers:
// - records with low byte 0x14..0x3C: the TextureTable slot number (0..489);
// - SmoothZ records: the byte offset of the ramp's 256 pixels from the
//   colour-ramp area (renderContext.colourRamps), ramp k at k x 1040 + 16.
#pragma once

#include <cstdint>

#include "game/shell/world_state.h"

inline TextureSlot& linkedTexture(uint32_t trailer) { return world.textures[trailer]; }

inline const uint16_t* linkedRampValues(uint32_t trailer) {
    return reinterpret_cast<const uint16_t*>(world.renderContext.colourRamps + trailer);
}

// The trailer word of a record: its last word.
inline uint32_t* recordTrailer(uint32_t* record) { return record + (record[1] >> 16) / 4 - 1; }
