// The program-start world for in-process tests.
#include "tests/player/in_process_world.h"

#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/shell/world_state.h"

// Each call clears the global world for the next test but keeps the display blocks. If hostInit or
// initDisplay fails, FAIL() returns from this function before started is set, so the next test
// tries the start-up again.
void resetWorld() {
    static bool started = false;
    if (!started) {
        char error[256];
        if (!hostInit(HostConfig{}, error, sizeof error)) FAIL() << error;
        if (!initDisplay()) FAIL() << "no display memory";
        started = true;
    }
    // The blocks are allocated once; the rest of the world starts afresh.
    uint16_t* frameBuffer = world.frameBuffer;
    int16_t* depthBuffer = world.depthBuffer;
    uint8_t* workArea = world.workArea;
    uint8_t* sortArea = world.sortArea;
    uint8_t* deferredBuffer = world.deferredBuffer;
    uint8_t* heightMap = world.heightMap;
    uint8_t* textureHeap = world.textureHeap;
    const RenderContext context = world.renderContext;
    // Every field not saved above goes back to its WorldState default. The saved pointers and
    // render context are then written back.
    world = WorldState{};
    world.frameBuffer = frameBuffer;
    world.depthBuffer = depthBuffer;
    world.workArea = workArea;
    world.sortArea = sortArea;
    world.deferredBuffer = deferredBuffer;
    world.heightMap = heightMap;
    world.textureHeap = textureHeap;
    world.renderContext = context;
    // The shape stream starts kShapeArenaOffset bytes into the work area. Its cursor and the
    // texture heap cursor rewind to their starts, so anything an earlier test wrote there is
    // overwritten.
    world.shapeStreamStart = reinterpret_cast<uint32_t*>(workArea + kShapeArenaOffset);
    world.shapeStreamCursor = world.shapeStreamStart;
    world.textureHeapCursor = textureHeap;
    // View size 0 is the 640 x 480 view.
    applyViewSize(0);
}

// Both bounds are inclusive: defineObjects(0, 227) hides 228 objects. Visible 0 marks a defined
// but hidden object; the template walk test uses -1 for a free slot.
void defineObjects(int first, int last) {
    for (int n = first; n <= last; ++n) world.objects[n].visible = 0;
}
