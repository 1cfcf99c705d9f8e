// Debris: the source's polygon records copied, a few per piece, into the
// space behind the shape stream's write cursor. The cursor does not move,
// so each shatter overwrites the last one's pieces; nothing is written past
// the shape arena, and pieces beyond object 299 are dropped.
#include "game/combat/shatter.h"

#include <cmath>
#include <cstddef>

#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "game/world/shape_arena.h"
#include "game/world/shape_stream.h"

namespace {

constexpr uint32_t kEndOfList = 0x01000000;

void throwPiece(SceneObject& piece, UnitControl& flight, const SceneObject& source, bool upward) {
    piece.visible = 1;
    for (int i = 0; i < 3; ++i) {
        piece.angles[i] = source.angles[i];
        piece.basePosition[i] = source.basePosition[i];
    }
    static constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) piece.matrix[i] = kIdentity[i];
    const int spinDivisor = upward ? 1000 : 2000;
    for (float& rate : piece.angleRates) rate = float((drawRandom() - 16384) / spinDivisor);
    // The draws are made in the order x, z, y.
    if (upward) {
        flight.target[0] = float((drawRandom() - 16384) / 800);
        flight.target[2] = float((drawRandom() - 16384) / 800);
        flight.target[1] = float(drawRandom() / 500 + 20);
    } else {
        flight.target[0] = float((drawRandom() - 16384) / 200);
        flight.target[2] = float((drawRandom() - 16384) / 200);
        flight.target[1] = float((drawRandom() - 16384) / 200);
    }
}

void shatter(int object, int polygonsPerPiece, bool upward) {
    for (int a = kFirstDebris; a <= kLastDebris; ++a) world.objects[a].visible = -1;
    if (object < 0 || object >= kObjectCount || polygonsPerPiece < 1) return;
    const SceneObject& source = world.objects[object];
    const uint32_t* in = source.shape;
    if (!in) return;
    uint32_t* out = world.shapeStreamCursor;
    const uint32_t* const end = shapeArenaEnd();
    bool finished = false;
    for (int a = kFirstDebris; a <= kLastDebris && !finished; ++a) {
        // Every piece needs room for at least its end word.
        if (end - out < 1) break;
        throwPiece(world.objects[a], world.units[a], source, upward);
        world.objects[a].shape = out;
        for (int copied = 0; copied < polygonsPerPiece; ++copied) {
            if (!isRecordStart(*in)) {
                finished = true;  // the source's end word: this is the last piece
                break;
            }
            const uint32_t words = recordLengthBytes(in) / 4;
            // A damaged record, or one that leaves no room for the end word:
            // the debris ends here.
            if (words < 2 || end - out < ptrdiff_t(words) + 1) {
                finished = true;
                break;
            }
            for (uint32_t i = 0; i < words; ++i) *out++ = *in++;
        }
        *out++ = kEndOfList;
    }
}

}  // namespace

void shatterObject(int object, int polygonsPerPiece) {
    shatter(object, polygonsPerPiece, false);
    if (object < 0 || object >= kObjectCount) return;
    // Near: the larger of |x| and |z|, truncated, is at most 8000.
    const float* p = world.objects[object].basePosition;
    const float distance = std::fmax(std::fabs(p[0]), std::fabs(p[2]));
    playEffect(distance < 8001.0f ? kEffectExClose : kEffectExFar);
}

void shatterObjectUpward(int object, int polygonsPerPiece) { shatter(object, polygonsPerPiece, true); }
