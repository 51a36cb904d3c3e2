// Backgrounds: the scenery behind the worlds: a star field whose texture scrolls slowly sideways
// (BackgroundAnim), clouds of dust that drift across and wrap round (BackgroundObject), and the lobby's
// light spinning behind the stage title (LightRotate_UI). Everything here is drawn behind the play
// (sorting order kBehind and below) and takes no pointer.
//
// BuildFieldBackdrop() is called by BuildMain for the play field and the lobby of "Main", after the stage
// spine (the light goes behind its stage title and leaves with the lobby when play starts);
// BuildIntroBackdrop() by the intro's builder, over the whole stretch its camera travels.
#pragma once

namespace Scenes {

inline constexpr int kBehind = -100;

void BuildFieldBackdrop();
void BuildIntroBackdrop();

}  // namespace Scenes
