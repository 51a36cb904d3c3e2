/*
 * Moves the core role to one live candidate, in both the pieces' flags and the planet's list.
 */
#include "world/enemies/RandomCenterEnemy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/Destructible.h"

void RandomCenterEnemy::Awake() {
    SelectCenter();
}

void RandomCenterEnemy::SelectCenter() {
    std::vector<Destructible*> live;
    for (const Ref<Destructible>& c : centers)
        if (c) live.push_back(c.get());
    if (live.empty()) {
        Log::Warning("RandomCenterEnemy: " + gameObject()->name + " has no core candidate");
        return;
    }
    Destructible* core = live[static_cast<size_t>(Random::Range(0, static_cast<int>(live.size())))];
    // Every flag is cleared before the chosen one is set, because the core is in this list too and
    // would lose its flag otherwise.
    for (Destructible* c : live) c->isCenter = false;
    if (enemyPlanet) enemyPlanet->centerPlanet = {Ref<Destructible>(core)};
    core->isCenter = true;
}
