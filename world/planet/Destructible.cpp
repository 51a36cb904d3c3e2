#include "world/planet/Destructible.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>

#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/MyExtension.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/HitEffect.h"
#include "world/planet/PlayContext.h"

namespace {

// Far enough outside any texture that every clipped loop is empty, yet safe to add radii to.
constexpr int kFarOutside = INT_MIN / 4;
// Larger than any texture's diagonal; bigger radii cover the same pixels.
constexpr int kMaxRadius = 1 << 20;

// Nearest integer, halves to the even neighbour; a value that is not finite lands far outside.
int RoundToPixel(double v) {
    if (!std::isfinite(v)) return kFarOutside;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

// The largest i >= 0 with i × i <= v, or -1 for negative v.
// Whether any of `count` bytes is not zero, read a word at a time.
inline bool AnyNonZero(const unsigned char* bytes, size_t count) {
    auto word = [bytes](size_t at) {
        uint64_t w;
        std::memcpy(&w, bytes + at, sizeof w);
        return w;
    };
    size_t k = 0;
    for (; k + 32 <= count; k += 32)
        if (((word(k) | word(k + 8)) | (word(k + 16) | word(k + 24))) != 0) return true;
    for (; k + 8 <= count; k += 8)
        if (word(k) != 0) return true;
    unsigned char any = 0;
    for (; k < count; ++k) any |= bytes[k];
    return any != 0;
}

int64_t FloorSqrt(int64_t v) {
    if (v < 0) return -1;
    auto i = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (i * i > v) --i;
    while ((i + 1) * (i + 1) <= v) ++i;
    return i;
}

// Offsets d = start, start + step, ... up to `last` whose column (or row) c ± d can meet [0, size): the
// nearest usable one rounded up to the step, and the farthest one that still reaches the range.
struct OffsetRange {
    int64_t first;
    int64_t last;
};
OffsetRange UsefulOffsets(int64_t c, int size, int64_t last, int step) {
    int64_t nearest = c < 0 ? -c : (c > size - 1 ? c - (size - 1) : 0);
    int64_t farthest = std::max(c, static_cast<int64_t>(size - 1) - c);
    int64_t first = (nearest + step - 1) / step * step;
    return {first, std::min(last, farthest)};
}

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void Destructible::Awake() {
    sr = GetComponent<SpriteRenderer>();
    if (sr) {
        Vector3 size = sr->bounds().size();
        widthWorld = size.x;
        heightWorld = size.y;
    }
    SetClone();
    if (CompareTag("AllyDestructible")) {
        if (StageMgr* stage = StageMgr::Instance())
            Listen(stage->StageContinuEvent, [this] { RestoreColor(); });
    }
}

void Destructible::OnEnable() {
    StartRoutine(SetInvincibility(kActivationInvincibility));
}

void Destructible::OnDisable() {
    // The pending upload's routine has just been stopped; show its holes now rather than never.
    if (applierIsRunning) {
        UploadNow();
        applierIsRunning = false;
    }
}

void Destructible::OnDestroy() {
    if (isCenter && DeathNova) DeathNova();
}

// --- Solidity
// ------------------------------------------------------------------------------------------------

float Destructible::Solidity() const {
    // Until a skin is dressed, a player piece's stored value stands in for the skin's.
    if (CompareTag("AllyDestructible"))
        return GetApplyPlantPlanetSolidity(info ? info->info.solidity : solidity);
    return solidity;
}

float Destructible::GetApplyPlantPlanetSolidity(float baseSolidity) const {
    float total = baseSolidity + PlayContext::PlantBonus(&PlantStat::planetSolidity, [](PlantType) {
                                     return true;
                                 }) * baseSolidity;
    return GetExtraLifeAbilitySolidity(total);
}

float Destructible::GetExtraLifeAbilitySolidity(float s) const {
    std::shared_ptr<AbilityInfo> extraLife = PlayContext::HeldAbility(AbilityFileName::ExtraLife);
    StageMgr* stage = StageMgr::Instance();
    if (!extraLife || !stage || stage->Life != 0) return s;
    float result = (static_cast<float>(extraLife->level) / 10.f + 0.5f) * s;
    Log::Info("ExtraLife Planet Origin Solidity : " + Number(s));
    Log::Info("ExtraLife Planet Solidity : " + Number(result));
    return result;
}

void Destructible::Test() const {
    Log::Info(Number(Solidity()));
}

// --- Texture copy ------------------------------------------------------------------------------------------

int Destructible::WidthPixel() {
    if (widthPixel == 0 && sr && sr->sprite && sr->sprite->texture())
        widthPixel = sr->sprite->texture()->width();
    return widthPixel;
}

int Destructible::HeightPixel() {
    if (heightPixel == 0 && sr && sr->sprite && sr->sprite->texture())
        heightPixel = sr->sprite->texture()->height();
    return heightPixel;
}

void Destructible::SetClone() {
    if (!sr) sr = GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite || !sr->sprite->texture()) {
        Log::Warning("Destructible " + name() + ": no sprite to copy; the piece cannot be holed");
        return;
    }
    cloneTexture = sr->sprite->texture()->Clone();
    InitColorArr();
    Rect whole{0.f, 0.f, static_cast<float>(cloneTexture->width()),
               static_cast<float>(cloneTexture->height())};
    sr->sprite = Sprite::Create(cloneTexture, whole, {0.5f, 0.5f}, 100.f);
}

void Destructible::InitColorArr() {
    if (!cloneTexture) return;
    colorArr = cloneTexture->GetPixels();
    for (Color32& c : colorArr)
        if (c.a == 0) c = Color32{};
    originColorArr = colorArr;
}

void Destructible::RestoreColor() {
    gameObject()->SetActive(true);
    colorArr = originColorArr;
    UploadNow();
    applierIsRunning = false;
}

void Destructible::UploadNow() {
    if (!cloneTexture || colorArr.size() != cloneTexture->pixels().size()) return;
    cloneTexture->SetPixels(colorArr);
    cloneTexture->Apply();
}

Routine Destructible::SetInvincibility(float seconds) {
    // Often run on another object (the planet's): the piece may be gone when the window ends.
    Ref<Destructible> self = this;
    invincibility = true;
    co_await WaitForSeconds(seconds);
    if (self) self->invincibility = false;
}

Routine Destructible::Applier() {
    if (applierIsRunning) co_return;
    applierIsRunning = true;
    co_await WaitForSecondsRealtime(kApplyDelay);
    UploadNow();
    applierIsRunning = false;
}

// --- Pixels
// ----------------------------------------------------------------------------------------------------

bool Destructible::HasPixels() {
    return !colorArr.empty() && widthWorld > 0.f && heightWorld > 0.f && WidthPixel() > 0 &&
           HeightPixel() > 0;
}

int Destructible::PixelIndex(int x, int y) {
    int w = WidthPixel(), h = HeightPixel();
    if (x < 0 || y < 0 || x >= w || y >= h) return -1;
    int64_t index = static_cast<int64_t>(x) + static_cast<int64_t>(y) * w;
    return index < static_cast<int64_t>(colorArr.size()) ? static_cast<int>(index) : -1;
}

bool Destructible::IsSolidPixel(int x, int y) {
    int i = PixelIndex(x, y);
    return i >= 0 && !colorArr[i].IsClear();
}

PixelPoint Destructible::World2Pixel(Vector2 position) {
    return World2Pixel(position, transform()->position());
}

PixelPoint Destructible::World2Pixel(Vector2 position, Vector3 piece) {
    float w = static_cast<float>(WidthPixel()), h = static_cast<float>(HeightPixel());
    double perX = widthWorld > 0.f ? w / widthWorld : 0.0;
    double perY = heightWorld > 0.f ? h / heightWorld : 0.0;
    return {RoundToPixel(w * 0.5 + (position.x - piece.x) * perX),
            RoundToPixel(h * 0.5 + (position.y - piece.y) * perY)};
}

PixelPoint Destructible::PixelAt(Vector2 world) {
    Vector3 p = transform()->position();
    Vector2 piece{p.x, p.y};
    Vector2 turned = Extension::MyExtension::Rotate(world - piece, -transform()->rotation());
    return World2Pixel(piece + turned, p);
}

int Destructible::PixelRadius(float worldLength) {
    if (!HasPixels()) return -1;
    int r = RoundToPixel(static_cast<double>(WidthPixel()) * worldLength / widthWorld);
    if (r == kFarOutside) return -1;
    return std::min(r, kMaxRadius);
}

void Destructible::MakeAHole(Vector2 position, float explosionRange) {
    if (invincibility) return;
    if (hitEffect) hitEffect->StartHitEffect();
    int r = PixelRadius(explosionRange);
    if (r < 0) return;
    PixelPoint c = PixelAt(position);

    // The disc is every (cx ± i, cy ± j) with j <= round(√(r² − i²)). Walked row by row: row offset j >= 1
    // keeps the columns with i² <= r² − j² + j − 1 (a square root is never exactly a half), row 0 all of
    // them.
    const int w = WidthPixel(), h = HeightPixel();
    const auto size = static_cast<int64_t>(colorArr.size());
    const int64_t rr = static_cast<int64_t>(r) * r;
    bool changed = false;
    int64_t y0 = std::max<int64_t>(0, static_cast<int64_t>(c.y) - r);
    int64_t y1 = std::min<int64_t>(h - 1, static_cast<int64_t>(c.y) + r);
    // ⌊√(r² − j² + j − 1)⌋ moves by a step or so from row to row: followed, not taken afresh.
    int64_t root = -1;
    for (int64_t y = y0; y <= y1; ++y) {
        int64_t j = y > c.y ? y - c.y : c.y - y;
        const int64_t v = rr - j * j + j - 1;
        if (v < 0) {
            root = -1;
        } else {
            if (root < 0) root = v < 256 ? 0 : FloorSqrt(v);  // a small root is counted up to
            while (root * root > v) --root;
            while ((root + 1) * (root + 1) <= v) ++root;
        }
        int64_t reach = j == 0 ? r : root;
        if (reach < 0) continue;
        int64_t x0 = std::max<int64_t>(0, c.x - reach);
        int64_t x1 = std::min<int64_t>(w - 1, c.x + reach);
        int64_t row = y * w;
        if (x0 > x1 || row + x1 >= size) continue;
        // Clear pixels are all-zero bytes: until a solid one is found, a span is read a word at a time and
        // left alone when already clear; from then on every span is cleared unread.
        auto* bytes = reinterpret_cast<unsigned char*>(colorArr.data() + row + x0);
        const auto count = static_cast<size_t>(x1 - x0 + 1) * sizeof(Color32);
        if (!changed && !AnyNonZero(bytes, count)) continue;
        changed = true;
        std::memset(bytes, 0, count);
    }
    if (!changed) return;

    Hit.Raise(this);
    ShooterAudioMgr::Instance()->Play("CollisionMissile", kHoleVolume);
    if (isCenter && !PlayContext::IsPreview() && destroyPlanet) destroyPlanet->PlanetDestroy(this);
    // An upload already pending shows this hole too; its routine would return at once.
    if (!applierIsRunning || !gameObject()->activeInHierarchy() || destroyRequested())
        StartRoutine(Applier());
}

bool Destructible::IsNotDestroyPoint(Vector3 position) {
    if (!HasPixels()) return false;
    PixelPoint p = PixelAt({position.x, position.y});
    return IsSolidPixel(p.x, p.y);
}

bool Destructible::IsNotDestroyPoints(std::span<const Vector2> points) {
    for (Vector2 p : points)
        if (IsNotDestroyPoint(p)) return true;
    return false;
}

bool Destructible::AnySolidInDisc(PixelPoint c, int r, int columnStep, int rowStep) {
    const int w = WidthPixel(), h = HeightPixel();
    const Color32* data = colorArr.data();
    const auto size = static_cast<int64_t>(colorArr.size());
    // IsSolidPixel without the calls: this runs on every lasting contact of every missile.
    auto solid = [&](int64_t x, int64_t y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        int64_t index = x + y * w;
        return index < size && !data[index].IsClear();
    };
    const int64_t rr = static_cast<int64_t>(r) * r;
    OffsetRange columns = UsefulOffsets(c.x, w, r, columnStep);
    for (int64_t i = columns.first; i <= columns.last; i += columnStep) {
        int64_t top = RoundToPixel(std::sqrt(static_cast<double>(rr - i * i)));
        OffsetRange rows = UsefulOffsets(c.y, h, top, rowStep);
        for (int64_t j = rows.first; j <= rows.last; j += rowStep) {
            if (solid(c.x + i, c.y + j) || solid(c.x - i, c.y + j) || solid(c.x + i, c.y - j) ||
                solid(c.x - i, c.y - j))
                return true;
        }
    }
    return false;
}

bool Destructible::IsNotDestroyArea(const CircleCollider2D* collider) {
    if (!collider || !HasPixels()) return false;
    Bounds b = collider->bounds();
    int r = PixelRadius(b.size().x * 0.5f);
    if (r < 0) return false;
    return AnySolidInDisc(PixelAt({b.center.x, b.center.y}), r, 3, 1);
}

bool Destructible::IsNotDestroyArea(Vector3 position, float explosionRange) {
    int r = PixelRadius(explosionRange * 0.5f);
    if (r < 0) return false;
    return AnySolidInDisc(PixelAt({position.x, position.y}), r, 3, 3);
}

// --- Regrowth and erosion --------------------------------------------------------------------------------

template <class SolidAt, class Act>
void Destructible::WalkOutward(SolidAt&& solidAt, Act&& act) {
    const int w = WidthPixel(), h = HeightPixel();
    const int mx = w / 2, my = h / 2;
    bool seen = false, gap = false;
    // A solid pixel after a gap closes it, the first clear pixel after a solid one opens one: both act.
    auto visit = [&](PixelPoint p, PixelPoint q) {
        std::optional<bool> solid = solidAt(p);
        if (!solid) return;
        if (*solid) {
            if (seen && gap) act(p, q);
            seen = true;
            gap = false;
        } else if (seen && !gap) {
            act(p, q);
            gap = true;
        }
    };
    auto walk = [&] { seen = gap = false; };
    for (int y = 0; y < h; ++y) {
        walk();
        for (int x = mx; x < w; ++x) visit({x, y}, {x - 1, y});
    }
    for (int y = 0; y < h; ++y) {
        walk();
        for (int x = mx; x >= 0; --x) visit({x, y}, {x + 1, y});
    }
    for (int x = 0; x < w; ++x) {
        walk();
        for (int y = my; y >= 0; --y) visit({x, y}, {x, y + 1});
    }
    for (int x = 0; x < w; ++x) {
        walk();
        for (int y = my; y < h; ++y) visit({x, y}, {x, y - 1});
    }
}

bool Destructible::Recover() {
    if (!HasPixels() || originColorArr.size() != colorArr.size()) return false;
    std::vector<uint8_t> handled(colorArr.size(), 0);
    size_t painted = 0;
    const Color32 paint = recoverColor;
    // Only what the pristine piece had takes part; the pixel where the walk acts is painted.
    WalkOutward(
        [&](PixelPoint p) -> std::optional<bool> {
            int i = PixelIndex(p.x, p.y);
            if (i < 0 || originColorArr[i].IsClear()) return std::nullopt;
            return !colorArr[i].IsClear();
        },
        [&](PixelPoint p, PixelPoint) {
            int i = PixelIndex(p.x, p.y);
            if (handled[i]) return;
            handled[i] = 1;
            ++painted;
            colorArr[i] = paint;
        });
    UploadNow();
    return painted > 0;
}

bool Destructible::Cutting() {
    if (!HasPixels()) return false;
    std::vector<uint8_t> handled(colorArr.size(), 0);
    size_t cut = 0;
    // Every position takes part; the position met just before the one where the walk acts is cleared.
    WalkOutward([&](PixelPoint p) -> std::optional<bool> { return IsSolidPixel(p.x, p.y); },
                [&](PixelPoint, PixelPoint q) {
                    int i = PixelIndex(q.x, q.y);
                    if (i < 0 || handled[i]) return;
                    handled[i] = 1;
                    ++cut;
                    colorArr[i] = Color32{};
                });
    UploadNow();
    return cut > 0;
}
