// MotionArt: the pictures of the motion, trail and status weapons and of the dragon: a tornado's spin
// frames, a frozen-planet ice shell and its shards, a poison cloud's puffs, flame and frost trail puffs,
// and the dragon in flight (wings up or down, the mouth open). Same arguments, same pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class MotionArt {
  public:
    // A whirl of three arms turned by `frame` / `frames` of a turn.
    static std::shared_ptr<Texture> Tornado(int size, int frame, int frames, Color32 color);
    // A translucent ice shell with cracks and a bright rim.
    static std::shared_ptr<Texture> IceShell(int size, uint32_t seed);
    // A sharp ice splinter.
    static std::shared_ptr<Texture> IceShard(int size);
    // A lumpy cloud of puffs; `swell` (0 to 1) makes it bigger and thinner.
    static std::shared_ptr<Texture> PoisonCloud(int size, float swell, uint32_t seed);
    // A trail puff: a soft blob with a hot (or cold) heart.
    static std::shared_ptr<Texture> Puff(int size, Color32 outer, Color32 inner);
    // The dragon side on, facing +x; `wingsUp` and `mouthOpen` pick the frame.
    static std::shared_ptr<Texture> Dragon(int width, int height, bool wingsUp, bool mouthOpen);
};
