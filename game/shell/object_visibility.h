// Showing and hiding scene objects from the shell. A free slot (visible -1)
// ends the renderer's object table, so it is never turned into a shown or
// hidden object here: a data set that leaves a slot undefined keeps it free.
#pragma once

#include "game/shell/world_state.h"

inline bool objectShown(int n) { return world.objects[n].visible == 1; }

inline void showObject(int n, bool shown) {
    SceneObject& object = world.objects[n];
    if (object.visible < 0) return;
    object.visible = shown ? 1 : 0;
}
