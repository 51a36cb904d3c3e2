// GemBoxArt: the pictures of the gem boxes and the ability roulette: the prize box (a violet chest with a
// gold band and a glint), the roulette cell's plate per tier and its highlight, the padlock and the burst
// frames a winning cell plays. Square pictures `size` texels wide; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class Texture;

namespace GemBoxArt {

std::shared_ptr<Texture> Box(int size);
// A cell plate: `fill` inside a lighter rim.
std::shared_ptr<Texture> CellPlate(int size, Color32 fill, Color32 rim);
std::shared_ptr<Texture> Padlock(int size);
// `frames` rings of sparks growing outward and fading.
std::vector<std::shared_ptr<Texture>> Burst(int size, int frames);

}  // namespace GemBoxArt
