// The painted materials of the models, packed into three atlases: vehicles
// and aircraft, the player's guns and emplacement, and the scenery sprites
// with holes. Each material comes in four brightness steps for baked light.
#pragma once

#include <memory>
#include <vector>

#include "atlas.h"
#include "data_set.h"

namespace assetgen {

struct Materials {
    // Vehicles and boats.
    const Material *olive, *oliveDark, *track, *wheels, *wreck, *wreckDark, *gunmetal, *rubber;
    const Material *navy, *navyDeck, *rampPlate, *rust;
    // Aircraft.
    const Material *jetCamo, *jetBelly, *glass, *bomberSkin, *bomberDark, *heliOlive, *heliGreen, *rotor;
    const Material *transportGrey, *roundel, *exhaust, *propeller;
    // Ordnance and drops.
    const Material *missileWhite, *missileRed, *bombOlive, *brass, *crateWood, *crateMedic, *canopyCloth, *cord;
    // The guns and the emplacement.
    const Material *gunSteel, *gunJacket, *gunShield, *deckPlate, *concrete, *sandbag, *ammoBox, *rail;
    // Scenery.
    const Material *palmTrunk, *palmLeaves, *wire, *rock, *hedgehog, *bunker, *grassTuft, *lighthouse, *lamp;
    // The atlases own the materials above.
    std::vector<std::shared_ptr<Atlas>> atlases;
};

// Registers the materials, paints and adds the atlases to the texture set.
Materials buildMaterials(DataSet& data);

}  // namespace assetgen
