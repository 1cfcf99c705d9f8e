// The axes of a placed object, read from its orientation matrix (rows m0..m8):
// the side axis is the first column, the up axis the second, and the object
// looks along the negative third column.
#pragma once

#include "game/world/scene_object.h"

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

inline Vec3 sideAxis(const SceneObject& o) { return {o.matrix[0], o.matrix[3], o.matrix[6]}; }
inline Vec3 upAxis(const SceneObject& o) { return {o.matrix[1], o.matrix[4], o.matrix[7]}; }
// The third column (m2, m5, m8): the object's backward axis.
inline Vec3 backAxis(const SceneObject& o) { return {o.matrix[2], o.matrix[5], o.matrix[8]}; }
inline Vec3 forwardAxis(const SceneObject& o) { return {-o.matrix[2], -o.matrix[5], -o.matrix[8]}; }
inline Vec3 placedPosition(const SceneObject& o) { return {o.position[0], o.position[1], o.position[2]}; }
inline Vec3 homePosition(const SceneObject& o) { return {o.basePosition[0], o.basePosition[1], o.basePosition[2]}; }
inline void setHomePosition(SceneObject& o, Vec3 p) {
    o.basePosition[0] = p.x;
    o.basePosition[1] = p.y;
    o.basePosition[2] = p.z;
}
