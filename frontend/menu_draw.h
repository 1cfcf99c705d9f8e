// Draws the menu model into the 640 x 480 RGB565 menu screen.
#pragma once

#include <cstdint>

#include "frontend/menu_model.h"

// `backdrop` is the picture drawBackdrop made; `screen` receives the frame.
void drawMenu(const MenuModel& menu, const uint16_t* backdrop, uint16_t* screen);
