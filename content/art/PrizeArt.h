// PrizeArt: the pictures of the prizes: the gem box (a violet chest with a gold band and a glint), the
// ability roulette's cell plates, padlock and the burst a winning cell plays, and the result wheel's board.
// Square pictures `size` texels wide; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class Texture;

namespace PrizeArt {

std::shared_ptr<Texture> Box(int size);
// A cell plate: `fill` inside a lighter rim.
std::shared_ptr<Texture> CellPlate(int size, Color32 fill, Color32 rim);
std::shared_ptr<Texture> Padlock(int size);
// `frames` rings of sparks growing outward and fading.
std::vector<std::shared_ptr<Texture>> Burst(int size, int frames);
// A wheel of `sectors` wedges in turn of colour, sector i centred i steps clockwise from the top, in a gold
// rim with a hub.
std::shared_ptr<Texture> Wheel(int size, int sectors);

}  // namespace PrizeArt
