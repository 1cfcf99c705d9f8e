// Breaking a destroyed object into debris: its polygon list is cut into
// pieces that become the debris objects 228-299, each thrown with its own
// spin and velocity. Only one object's debris exists at a time.
#pragma once

constexpr int kFirstDebris = 228, kLastDebris = 299;

// Pieces fly in all directions; an explosion sound by the distance.
void shatterObject(int object, int polygonsPerPiece);
// Pieces are thrown upward; no sound.
void shatterObjectUpward(int object, int polygonsPerPiece);
