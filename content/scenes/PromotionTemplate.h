// PromotionTemplate: the cross-promotion's own canvas in "Main" (reference 1242 × 2208, over the lobby's
// canvas): the views' life cycle and the two variants, "TypeImage" (a dimmed backdrop, the promoted game's
// picture, which opens its store page when tapped, and a close button) and "TypeSlide" (the carousel).
// Everything starts invisible and takes no tap until the controller shows a promotion.
#pragma once

namespace Zorvan {
class CrossPromotion;
class SessionLifeCycle;
class TextureLifeCycle;
}  // namespace Zorvan

class Transform;

namespace Scenes {

// The badge under the lobby's settings column (it slides away with it when play starts).
void BuildLobbyBadge(Transform* lobbyCanvas);

void BuildPromotionTemplate(Zorvan::CrossPromotion* controller, Zorvan::TextureLifeCycle* counter,
                            Zorvan::SessionLifeCycle* session);

}  // namespace Scenes
