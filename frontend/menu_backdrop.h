// The picture behind the menu: the beach at dusk seen from the emplacement,
// drawn once into a 640 x 480 RGB565 buffer.
#pragma once

#include <cstdint>

void drawBackdrop(uint16_t* screen);
// An aircraft's silhouette with its nose at (x, y), pointing left, `size` long.
void drawJet(uint16_t* screen, int x, int y, int size, int r, int g, int b);
