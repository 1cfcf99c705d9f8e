// The way tanks and APCs leave their barge: aboard until the ramp falls, a
// roll forward, down the ramp and onto the sand; and their loss when the
// barge goes down first.
#pragma once

// Vehicle states shared by tanks and APCs.
enum VehicleLandingState { kAboard = 0, kRollForward = 1, kDownTheRamp = 2, kOntoTheSand = 3 };
constexpr int kVehicleFinished = 20;

// Runs states 0 to 3 of the vehicle whose hull is `hull`, riding `barge`.
// Returns true in the frame it reaches the sand (end of state 3); the caller
// then shows its shadow and picks its next state.
bool landVehicle(int hull, int barge);
// While the vehicle is aboard (state 0 or 1) and its barge is no longer shown,
// hides `parts` (the hull first) and finishes the vehicle; returns true then.
bool lostWithBarge(int hull, int barge, const int* parts, int partCount);
