// PlanetPieces: builds the pixel-destructible pieces that every planet is made of (the enemy planet
// templates and the player's planet of "Main"): a square pixel texture drawn at 100 texels per world unit
// on a Flash material (hit flashes add light; clear is none), a trigger circle as wide as the texture and a
// Destructible tuned by the spec. Textures are generated once per look and shared; each piece clones its
// own when it wakes.
//
// Wire(planet, destroyPlanet, hitEffect, centre) gives every listed piece its planet's death rules, hit
// feedback and centre, and fills the planet's piece lists (outer layer first, cores last).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/art/PlanetArt.h"

class DestroyPlanet;
class Destructible;
class HitEffect;
class Planet;
class Transform;

namespace PlanetPieces {

struct PieceSpec {
    std::string name;
    int texels = 128;           // the square texture's side; the piece is texels / 100 world units wide
    float innerFraction = 0.f;  // 0: a disc; else a ring whose hole is this share of the radius
    PlanetLook look = PlanetLook::Rock;
    uint32_t seed = 1;
    float solidity = 1.f;
    bool isCenter = false;
    int sortingOrder = 0;
};

Destructible* MakePiece(Transform* parent, const std::string& tag, const PieceSpec& spec);
void Wire(Planet* planet, DestroyPlanet* destroyPlanet, HitEffect* hitEffect, Transform* centre,
          const std::vector<Destructible*>& pieces);

}  // namespace PlanetPieces
