/*
 * Holds the contact test, the shield test and the explosion for hazards that ram the planet, plus
 * a relay that passes a piece's contacts on to another component. Explode does not look at the
 * shield itself, so its caller has to ask ShieldUp first.
 */
#include "world/endless/Ramming.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "world/endless/SpawnMgr_Infinity.h"
#include "world/planet/Destructible.h"

namespace Ramming {

namespace {
constexpr const char* kAllyPieceTag = "AllyDestructible";
constexpr const char* kShooterTag = "MyShooter";
constexpr const char* kSound = "MineExplosion";
}  // namespace

bool IsPlayerPart(const Collider2D* other) {
    return other && (other->CompareTag(kAllyPieceTag) || other->CompareTag(kShooterTag));
}

// False without a spawner or a shield, so a ram then goes through.
bool ShieldUp() {
    SpawnMgr_Infinity* spawner = SpawnMgr_Infinity::Instance();
    return spawner && spawner->shield && spawner->shield->activeInHierarchy();
}

void Explode(Vector2 at, float range, const Template& effect) {
    for (Collider2D* hit : Physics2D::OverlapCircleAll(at, range)) {
        auto* piece = hit->GetComponent<Destructible>();
        if (!piece || !hit->CompareTag(kAllyPieceTag)) continue;
        if (effect.build) Instantiate(effect, {at.x, at.y, 0.f}, 0.f);
        if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(kSound, 1.f);
        // The hole is centred on the blast and not on the piece, so neighbouring pieces lose parts
        // of the same circle.
        piece->MakeAHole(at, range);
    }
}

}  // namespace Ramming

void RamRelay_Infinity::OnTriggerEnter2D(Collider2D* other) {
    if (target) target->OnTriggerEnter2D(other);
}

void RamRelay_Infinity::OnTriggerStay2D(Collider2D* other) {
    if (target) target->OnTriggerStay2D(other);
}
