// Orientation operations on scene objects: identity, rotations by the
// object's own angles, and attaching a child to its parent.
#pragma once

#include "game/world/scene_object.h"

constexpr float kRadiansPerDegree = 0.017453292f;

void resetOrientation(SceneObject& object);
void rotateAboutX(SceneObject& object);
void rotateAboutY(SceneObject& object);
void rotateAboutZ(SceneObject& object);
// child.matrix := parent.matrix x child.matrix;
// child.position := parent.position + parent.matrix x child.position.
void attachToParent(const SceneObject& parent, SceneObject& child);
// Exchanges the object's two polygon lists.
void swapShapes(SceneObject& object);
