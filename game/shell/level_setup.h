// Level set-up: empties the item pools, hides the effect templates' records
// (start-up only), and turns a loaded level file into a level ready to play.
#pragma once

// Every item of every pool free, at the origin, with the pool's scales.
void resetItemPools();
// Hides every drawing record of the effect template objects; the effect
// instancing shows each copy again from the code byte saved here.
void hideTemplateShapes();
// Unit records, start positions (from the random generator, in a fixed
// order), intact looks, soldiers in their barges, shield, level-flow values
// and the enemy strength total.
void setUpLevel();
