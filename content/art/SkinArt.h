// SkinArt: the generated pictures of the skins and passive items. Register() adds, for every skin of the
// catalogue "Skin", the planet picture "Prefabs/Skin/<fileName>" (the player's outer piece, ring-shaped
// like the piece it replaces) and its icon "Sprites/Icon/Skin/<fileName>"; for every item of "Passive"
// its icon "Sprites/Icon/Passive/<fileName>". Call it once when content is registered.
#pragma once

namespace SkinArt {
void Register();
}
