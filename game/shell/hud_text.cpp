// HUD text in the window's text colour, which the shell keeps in the world.
#include "game/shell/hud_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "game/platform/host/host.h"
#include "game/shell/world_state.h"

void setTextColour(uint8_t red, uint8_t green, uint8_t blue) {
    world.textColour = (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
}

void drawHudText(int x, int y, const char* format, ...) {
    char text[64];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    const uint32_t c = world.textColour;
    hostDrawText(x, y, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), text, int(std::strlen(text)));
}
