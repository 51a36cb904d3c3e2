// Test builders of planet pieces and planets, shared by the world and weapons suites. Pieces are square
// textures at 100 texels per world unit on a Flash material with a trigger circle as wide as the texture,
// built inside a template so that every component is tuned before any Awake runs, as content does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "world/DestroyPlanet.h"
#include "world/Destructible.h"
#include "world/HitEffect.h"
#include "world/Planet.h"

namespace TestPieces {

using Paint = std::function<Color32(int x, int y)>;

inline Color32 Solid(int, int) {
    return {200, 120, 60, 255};
}

// Solid inside the disc touching the texture's edges, clear outside.
inline Paint DiscOf(int size) {
    return [size](int x, int y) {
        float c = size * 0.5f, dx = x + 0.5f - c, dy = y + 0.5f - c;
        return dx * dx + dy * dy <= c * c ? Solid(x, y) : Color32{};
    };
}

inline std::shared_ptr<Sprite> SpriteOf(int size, const Paint& paint) {
    auto texture = Texture::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texture->SetPixel(x, y, paint(x, y));
    texture->Apply();
    return Sprite::Create(texture, 100.f);
}

struct PieceSpec {
    std::string name = "Piece";
    int size = 64;
    Paint paint = Solid;
    float solidity = 1.f;
    bool isCenter = false;
};

// Adds a piece to an object being built.
inline Destructible* AddPiece(GameObject& go, const std::string& tag, const PieceSpec& spec) {
    go.tag = tag;
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = SpriteOf(spec.size, spec.paint);
    sr->SetSharedMaterial(Material::Create(MaterialMode::Flash));
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = spec.size / 200.f;
    auto* piece = go.AddComponent<Destructible>();
    piece->solidity = spec.solidity;
    piece->isCenter = spec.isCenter;
    return piece;
}

// A lone piece (no planet) at `position`.
inline Destructible* MakePiece(const PieceSpec& spec, Vector3 position = {},
                               const std::string& tag = "EnemyDestructible", float rotation = 0.f) {
    Destructible* piece = nullptr;
    Template tpl{.name = spec.name, .build = [&](GameObject& go) { piece = AddPiece(go, tag, spec); }};
    Instantiate(tpl, position, rotation);
    return piece;
}

struct TestPlanet {
    GameObject* root = nullptr;
    Planet* planet = nullptr;
    DestroyPlanet* death = nullptr;
    HitEffect* hit = nullptr;
    std::vector<Destructible*> pieces;  // outer layer first
};

// Concentric pieces under `root` (each centred on it) wired to the planet's death rules and hit feedback
// and listed in `planet` (outer layer first; the pieces marked isCenter are its cores) and in `pieces`.
inline void AddLayers(GameObject& root, Planet& planet, DestroyPlanet* death, HitEffect* hit,
                      const std::string& tag, const std::vector<PieceSpec>& layers,
                      std::vector<Destructible*>& pieces) {
    for (const PieceSpec& layer : layers) {
        GameObject* go = GameObject::Create(layer.name, root.transform());
        Destructible* piece = AddPiece(*go, tag, layer);
        piece->destroyPlanet = death;
        piece->hitEffect = hit;
        piece->center = root.transform();
        planet.destructibles.push_back(piece);
        if (layer.isCenter) planet.centerPlanet.push_back(piece);
        pieces.push_back(piece);
    }
}

// A planet whose root carries Planet, HitEffect and DestroyPlanet, with concentric pieces (each centred on
// the root); the pieces marked isCenter are its cores.
inline TestPlanet MakePlanet(const std::vector<PieceSpec>& layers, Vector3 position = {},
                             const std::string& tag = "EnemyDestructible",
                             PlanetSize size = PlanetSize::Small) {
    TestPlanet out;
    Template tpl{.name = "Planet", .build = [&](GameObject& root) {
                     root.tag = tag;
                     out.root = &root;
                     out.planet = root.AddComponent<Planet>();
                     out.planet->planetSize = size;
                     out.hit = root.AddComponent<HitEffect>();
                     out.hit->planet = out.planet;
                     out.hit->isAlly = tag == "AllyDestructible";
                     out.death = root.AddComponent<DestroyPlanet>();
                     out.death->planet = out.planet;
                     AddLayers(root, *out.planet, out.death, out.hit, tag, layers, out.pieces);
                     out.planet->centerTr = root.transform();
                     out.planet->destroyPlanet = out.death;
                 }};
    Instantiate(tpl, position, 0.f);
    return out;
}

// The player's planet as "Main" lays it out: a root with Planet, the first layer carrying HitEffect and
// DestroyPlanet (so that restoring the pieces brings the planet back), the other layers inside it.
inline TestPlanet MakePlayerPlanet(const std::vector<PieceSpec>& layers, Vector3 position = {}) {
    TestPlanet out;
    const std::string tag = "AllyDestructible";
    Template tpl{.name = "MyPlanet", .build = [&](GameObject& root) {
                     out.root = &root;
                     out.planet = root.AddComponent<Planet>();
                     Transform* parent = root.transform();
                     for (const PieceSpec& layer : layers) {
                         GameObject* go = GameObject::Create(layer.name, parent);
                         Destructible* piece = AddPiece(*go, tag, layer);
                         if (!out.death) {
                             out.hit = go->AddComponent<HitEffect>();
                             out.hit->planet = out.planet;
                             out.hit->isAlly = true;
                             out.death = go->AddComponent<DestroyPlanet>();
                             out.death->planet = out.planet;
                             parent = go->transform();
                         }
                         piece->center = root.transform();
                         out.planet->destructibles.push_back(piece);
                         if (layer.isCenter) out.planet->centerPlanet.push_back(piece);
                         out.pieces.push_back(piece);
                     }
                     for (Destructible* piece : out.pieces) {
                         piece->destroyPlanet = out.death;
                         piece->hitEffect = out.hit;
                     }
                     out.planet->centerTr = root.transform();
                     out.planet->destroyPlanet = out.death;
                 }};
    Instantiate(tpl, position, 0.f);
    return out;
}

inline int SolidCount(const Destructible& piece) {
    int n = 0;
    for (const Color32& c : piece.colorArr) n += c.IsClear() ? 0 : 1;
    return n;
}

}  // namespace TestPieces
