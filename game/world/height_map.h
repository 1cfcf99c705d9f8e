// The HeightMap: 751 rows of 1501 bytes, 20 world units per cell, height =
// byte x 8; the map covers x from -15000 and z from -7500.
#pragma once

constexpr int kHeightMapColumns = 1501;
constexpr int kHeightMapRows = 751;
constexpr int kHeightMapBytes = kHeightMapColumns * kHeightMapRows;
constexpr int kHeightMapHeaderBytes = 128;

// Height of the ground at world (x, z). Callers keep x and z inside the map;
// a point outside the grid reads as height 0 (sea level).
float groundHeightAt(float x, float z);
// Height of the ground at world (x, z), blended between the four cells around
// the point. Points outside the map read the nearest edge of the map, so a
// vehicle pushed off the map still sits on ground.
float groundHeightBlended(float x, float z);
