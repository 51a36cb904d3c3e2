/*
 * Makes planet pieces and links them in two steps: MakePiece creates each object with its picture,
 * trigger and tuning, then Wire gives the finished list its shared references and enters it in the
 * planet. Between the two calls a piece has no planet references set by this code.
 */
#include "content/prefabs/PlanetPieces.h"

#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/HitEffect.h"
#include "world/planet/Planet.h"

namespace PlanetPieces {

namespace {
constexpr float kPixelsPerUnit = 100.f;

std::shared_ptr<Sprite> PieceSprite(const PieceSpec& spec) {
    using Key = std::tuple<int, float, PlanetLook, uint32_t>;
    // Pieces equal in texels, hole, look and seed share one sprite, kept until the program ends;
    // name and solidity play no part.
    static std::map<Key, std::shared_ptr<Sprite>> cache;
    Key key{spec.texels, spec.innerFraction, spec.look, spec.seed};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::shared_ptr<Texture> texture =
        spec.innerFraction > 0.f ? PlanetArt::Ring(spec.texels, spec.innerFraction, spec.look, spec.seed)
                                 : PlanetArt::Disc(spec.texels, spec.look, spec.seed);
    return cache[key] = Sprite::Create(texture, kPixelsPerUnit);
}
}  // namespace

Destructible* MakePiece(Transform* parent, const std::string& tag, const PieceSpec& spec) {
    GameObject* go = GameObject::Create(spec.name, parent);
    go->tag = tag;
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = PieceSprite(spec);
    sr->sortingOrder = spec.sortingOrder;
    sr->SetSharedMaterial(Material::Create(MaterialMode::Flash));
    auto* collider = go->AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    // Half the drawn width: 128 texels give 128 / 100 * 0.5 = 0.64 units.
    collider->radius = static_cast<float>(spec.texels) / kPixelsPerUnit * 0.5f;
    auto* piece = go->AddComponent<Destructible>();
    piece->solidity = spec.solidity;
    piece->isCenter = spec.isCenter;
    return piece;
}

void Wire(Planet* planet, DestroyPlanet* destroyPlanet, HitEffect* hitEffect, Transform* centre,
          const std::vector<Destructible*>& pieces) {
    for (Destructible* piece : pieces) {
        piece->destroyPlanet = destroyPlanet;
        piece->hitEffect = hitEffect;
        piece->center = centre;
        planet->destructibles.push_back(piece);
        // isCenter is read only now, so set it before Wire. Both lists are appended to, so a
        // second call would enter the pieces twice.
        if (piece->isCenter) planet->centerPlanet.push_back(piece);
    }
    planet->centerTr = centre;
    planet->destroyPlanet = destroyPlanet;
}

}  // namespace PlanetPieces
