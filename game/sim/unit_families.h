// The steps of the unit simulation, one per family or shared pass, in the
// order updateUnits makes them. Each family loop skips objects whose
// `visible` is not 1.
#pragma once

// Object numbers of the unit families and their parts.
constexpr int kFirstBarge = 11, kLastBarge = 22;
constexpr int kBargeRampOffset = 12;
constexpr int kFirstTank = 37, kLastTank = 42;
constexpr int kTurretOffset = 6, kMountOffset = 12, kBarrelOffset = 18;
constexpr int kTankBargeOffset = 20;
constexpr int kTankShadowOffset = 81;
constexpr int kFirstApc = 61, kLastApc = 63;
constexpr int kApcRampOffset = 6;
constexpr int kApcBargeOffset = 41;
constexpr int kApcShadowOffset = 63;
constexpr int kFirstBomber = 73, kLastBomber = 75;
constexpr int kFirstJet = 76, kLastJet = 87;
constexpr int kFirstAttackHelicopter = 88, kLastAttackHelicopter = 93;
constexpr int kFirstTroopHelicopter = 106, kLastTroopHelicopter = 108;
constexpr int kTroopHelicopterShadowOffset = 30;
constexpr int kTransport = 207, kLastTransportPart = 211;
constexpr int kFirstDrop = 212, kLastDrop = 213;

// Ground war.
void updateBarges();
void updateTanks();
void updateApcs();
void avoidTankObstacles();
void avoidApcObstacles();
// Air war.
void updateJets();
void updateBombers();
void updateAttackHelicopters();
void updateTroopHelicopters();
void updateDrops();
void updateTransport();
// Infantry: the foot step, then the carrier step.
void updateSoldiers();
// Shared passes over the ground vehicles and the shadows.
void placeVehicleCorners();
void conformVehiclesToGround();
void drapeShadows();
