// Level set-up: item pools, template shapes, unit start positions.
#pragma once

void resetItemPools();
void hideTemplateShapes();
void setUpLevel();
