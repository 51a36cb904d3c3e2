// ItemArt: the pictures of the endless items: a pickup orb with its sign drawn in (a ring burst for the
// knock-back item, a lit fuse for the bomb), the bomb's flip-book (arming, a pulsing loop, the fade-out),
// the diamond, the three tier frames of an ability pickup and the ring shown round a slowed planet. Same
// arguments, same pictures.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

enum class ItemSign { KnockBack, Bomb };

class ItemArt {
  public:
    static std::shared_ptr<Texture> Orb(int size, Color32 color, ItemSign sign);
    // `frames` pictures of the bomb's blast disc; `phase` 0 arms (grows in), 1 runs (pulses), 2 ends (fades).
    static std::vector<std::shared_ptr<Texture>> BombFrames(int size, int frames, int phase);
    static std::shared_ptr<Texture> Diamond(int size);
    static std::shared_ptr<Texture> TierFrame(int size, Color32 color);
    static std::shared_ptr<Texture> SlowRing(int size);
};
