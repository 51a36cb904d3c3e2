// Badge: a small promotion icon a scene can carry anywhere. Each time its object is activated it waits up
// to 20 frames for the access reply's badge pool, falls back to the pool an earlier run stored, and hides
// itself when there is none; otherwise it picks one game at random, shows its icon (from the image cache
// when it has a readable file, downloaded otherwise) with a fade-in, and opens that game's store page when
// tapped, reporting the click. A tap before a game is picked opens nothing and sends nothing.
//
// BadgePoolCacher keeps the pool in the settings store: the length under "zorvanBadgePoolLength" and entry
// i under "zorvanBadgeGameId<i>", "zorvanBadgeIconUrl<i>" and "zorvanBadgeStoreUrl<i>".
#pragma once

#include <vector>

#include "clientlib/http/HttpsClient.h"
#include "clientlib/image/ImageTool.h"
#include "clientlib/session/PromotionData.h"
#include "engine/core/Object.h"

namespace UI {
class RawImage;
}
namespace Zorvan::Tween {
class ColorTween;
}
namespace Zorvan::Event {
class ClickTracker;
}

namespace Zorvan::Badge {

class BadgePoolCacher {
  public:
    static constexpr const char* KEY_LENGTH = "zorvanBadgePoolLength";
    static constexpr const char* KEY_GAME_ID = "zorvanBadgeGameId";
    static constexpr const char* KEY_ICON_URL = "zorvanBadgeIconUrl";
    static constexpr const char* KEY_STORE_URL = "zorvanBadgeStoreUrl";

    // Stores the live pool (PromotionData::badgePool).
    static void save();
    // The stored pool, in the order saved; empty when nothing is stored.
    static std::vector<BadgeData> load();
};

class Badge : public Http::HttpsClient {
  public:
    static constexpr int VALUE_MAX_LOAD_TEXTURE_RETRY = 20;

    bool refreshOnEnable = true;
    BadgeData pickedBadge;
    Ref<UI::RawImage> targetRenderer;
    Ref<Tween::ColorTween> showTween;
    ImageTool imageTool;
    Ref<Event::ClickTracker> clickTracker;
    bool isLocalCache = false;

    void onClick();
    static bool isLoadReady(int retryCount);
    static void ifBadgePoolIsNullThenLoadOldPool();
    void pickRandomBadgeUp();
    void loadTexture();
    void tryToLoadCacheIfFailSendRequest();
    void saveCacheTextureToLocal(const Image& texture);
    void onTextureResponseSuccess(const Image& texture) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Poll();
    void Display(const Image& texture);
    std::string resourceId() const { return ImageTool::nameOf(pickedBadge.iconUrl); }
    bool picked_ = false;
    // The cache has no readable file for the icon being downloaded, so the download goes in.
    bool replaceCache_ = false;
};

}  // namespace Zorvan::Badge
