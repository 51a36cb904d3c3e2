// Destructible: one sprite piece of a planet and the pixel side of the damage model. It owns a private copy
// of its sprite's texture (holes never reach the shared asset) with two pixel arrays: `colorArr`, the live
// pixels that lose holes, and `originColorArr`, the pristine ones it was made from.
//
// Pixels: RGBA8, row by row from the bottom row up, pixel (x, y) at x + y × WidthPixel(); a pixel is clear
// when all four channels are 0, solid otherwise. Every access is bounds-checked against the texture size
// and the array, so a point or disc partly (or wholly) outside the piece only touches what lies inside.
// World points are first brought into the piece's unrotated frame (turned about the piece's position by
// minus its world rotation), then World2Pixel maps them, rounding halves to the even neighbour.
//
// - MakeAHole(position, range): nothing while `invincibility`; else the hit flash starts, the disc of
//   radius range (world units) around the point is cleared, and only when a pixel changed: Hit is raised,
//   "CollisionMissile" plays at 0.5, a core piece (`isCenter`) hands its planet to
//   DestroyPlanet::PlanetDestroy (never during the hangar try-out) and an upload is scheduled.
// - Uploads are coalesced: the first change starts a 0.07 s real-time wait, then the live array is written
//   into the texture and applied once, also while the game is paused. A piece deactivated while an upload
//   is pending uploads at once instead of waiting for ever.
// - IsNotDestroyPoint(s) / IsNotDestroyArea: whether solid pixels remain at a point, at any of a list of
//   points, or in a disc (sampled every third column, and every third row for the position overload).
// - Recover grows holes back by about one pixel per call (painted `recoverColor`); Cutting erodes edges by
//   one pixel. Both upload at once. RestoreColor heals the piece completely and activates it.
// - Solidity(): hit points. A piece tagged "AllyDestructible" (the player's planet) computes it on every
//   read from its skin `info` (its stored `solidity` until a skin is dressed) with the base plants and the
//   ExtraLife rule; other pieces return `solidity`, which the spawners write with SetSolidity.
// - Lifecycle: at creation the renderer's world size is taken once (never refreshed) and SetClone runs; a
//   player piece restores itself on StageMgr::StageContinuEvent. Each activation starts a 0.1 s
//   invincibility window on the piece. When a core piece is destroyed, DeathNova runs (when set).
// - SetInvincibility(seconds) is a routine the caller starts on an object of its choice: windows are not
//   merged, each clears the flag when it ends.
//
// The cached pixel size (WidthPixel, HeightPixel) is read once and, like the world size, not refreshed by
// a later SetClone of another size. Units: world units, seconds of scaled time unless noted. Main thread.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CircleCollider2D;
class DestroyPlanet;
class HitEffect;
class SpriteRenderer;
class Texture;

// A pixel of a piece's texture: column x, row y (row 0 at the bottom).
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

class Destructible : public Component {
  public:
    static constexpr float kApplyDelay = 0.07f;  // real time
    static constexpr float kActivationInvincibility = 0.1f;
    static constexpr float kHoleVolume = 0.5f;

    std::shared_ptr<ShooterInfo> info;
    bool isCenter = false;
    Ref<DestroyPlanet> destroyPlanet;
    Ref<HitEffect> hitEffect;
    Ref<Transform> center;
    // Assigned (not added) by the weapons that hit a planet's first core piece.
    std::function<void()> DeathNova;
    Event<Destructible*> Hit;
    float solidity = 0.f;
    Ref<SpriteRenderer> sr;
    std::shared_ptr<Texture> cloneTexture;
    std::vector<Color32> colorArr;
    std::vector<Color32> originColorArr;
    float widthWorld = 0.f;
    float heightWorld = 0.f;
    int widthPixel = 0;
    int heightPixel = 0;
    Color recoverColor{0.35f, 0.26f, 0.25f, 1.f};
    bool invincibility = false;
    bool applierIsRunning = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float Solidity() const;
    void SetSolidity(float value) { solidity = value; }
    float GetApplyPlantPlanetSolidity(float baseSolidity) const;
    float GetExtraLifeAbilitySolidity(float s) const;

    std::vector<Color32>& ColorArr() { return colorArr; }
    int WidthPixel();
    int HeightPixel();

    void SetClone();
    void InitColorArr();
    void RestoreColor();
    Routine SetInvincibility(float seconds);

    void MakeAHole(Vector2 position, float explosionRange);
    PixelPoint World2Pixel(Vector2 position);
    bool IsNotDestroyPoint(Vector3 position);
    bool IsNotDestroyPoints(std::span<const Vector2> points);
    bool IsNotDestroyArea(const CircleCollider2D* collider);
    bool IsNotDestroyArea(Vector3 position, float explosionRange);
    bool Recover();
    bool Cutting();
    Routine Applier();
    void Test() const;

    // The pixel under a world point, after turning it into the piece's unrotated frame.
    PixelPoint PixelAt(Vector2 world);
    // World2Pixel with the piece's world position already known.
    PixelPoint World2Pixel(Vector2 position, Vector3 piece);
    // Index of pixel (x, y) in colorArr, or -1 outside the texture or the array.
    int PixelIndex(int x, int y);
    bool IsSolidPixel(int x, int y);

  private:
    // Number of pixel radius r for a world length along the width (no pixels: -1).
    int PixelRadius(float worldLength);
    bool HasPixels();
    // Any solid pixel in the disc of pixel radius r about c, sampling every `columnStep`-th column and
    // every `rowStep`-th row.
    bool AnySolidInDisc(PixelPoint c, int r, int columnStep, int rowStep);
    // Writes the live array into the texture and uploads it now.
    void UploadNow();
    // The outward walks shared by Recover and Cutting: every row from the middle column to the right, then
    // to the left, every column from the middle row down, then up, each walk with its own gap state.
    // `solidAt(p)` is whether p is solid, or none when p takes no part; `act(p, q)` runs where a gap closes
    // or opens, q being the position met just before p.
    template <class SolidAt, class Act>
    void WalkOutward(SolidAt&& solidAt, Act&& act);
};
