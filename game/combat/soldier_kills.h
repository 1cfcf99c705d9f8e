// Soldiers killed by shells, explosions and blast centres.
#pragma once

// A shell hit soldier s: booked (or its burning mark put out), it falls with
// a hit puff and maybe a scream.
void shootSoldier(int s);
