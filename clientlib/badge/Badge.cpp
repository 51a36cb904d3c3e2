/*
 * Takes one promotion icon from activation to tap. Poll waits for the shared
 * PromotionData::badgePool, fills it from the settings store if it is still empty, picks an entry
 * and loads its icon from the cache or by download. A cached image goes through
 * onTextureResponseSuccess, the same handler that takes a downloaded one, and replaceCache_ tells
 * it whether to write the image to the cache. The pick has to come before the load, because the
 * cache name, the download address and the tap all read pickedBadge.
 */
#include "clientlib/badge/Badge.h"

#include <string>

#include "clientlib/http/Logger.h"
#include "clientlib/http/Util.h"
#include "clientlib/promo/CrossPromotionUIEventHandler.h"
#include "clientlib/tracking/InHouseTracker.h"
#include "clientlib/tween/ColorTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RawImage.h"

namespace Zorvan::Badge {

namespace {
std::string Key(const char* name, size_t i) {
    return std::string(name) + std::to_string(i);
}
}  // namespace

// When the pool has shrunk, the entries of the longer one stay in the store, but load stops at the
// stored length and does not read them.
void BadgePoolCacher::save() {
    SettingsStore& store = SettingsStore::Default();
    const std::vector<BadgeData>& pool = PromotionData::badgePool;
    store.SetInt(KEY_LENGTH, static_cast<int>(pool.size()));
    for (size_t i = 0; i < pool.size(); ++i) {
        store.SetInt(Key(KEY_GAME_ID, i), pool[i].gameId);
        store.SetString(Key(KEY_ICON_URL, i), pool[i].iconUrl);
        store.SetString(Key(KEY_STORE_URL, i), pool[i].storeUrl);
    }
    store.Save();
}

std::vector<BadgeData> BadgePoolCacher::load() {
    SettingsStore& store = SettingsStore::Default();
    std::vector<BadgeData> pool;
    const int length = store.GetInt(KEY_LENGTH, 0);
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<size_t>(i);
        // The icon address decides whether an entry exists. A gap ends the read and keeps what
        // came before: with length 3 and no icon key for entry 1, the result holds entry 0 alone.
        if (!store.HasKey(Key(KEY_ICON_URL, at))) {
            Logger::warning("The stored badge pool is incomplete; its rest is not used.");
            break;
        }
        pool.push_back({store.GetInt(Key(KEY_GAME_ID, at), 0), store.GetString(Key(KEY_ICON_URL, at)),
                        store.GetString(Key(KEY_STORE_URL, at))});
    }
    return pool;
}

void Badge::Awake() {
    if (!targetRenderer) targetRenderer = GetComponent<UI::RawImage>();
    if (!showTween) showTween = GetComponent<Tween::ColorTween>();
    if (!clickTracker) clickTracker = gameObject()->AddComponent<Event::ClickTracker>();
}

void Badge::OnEnable() {
    if (refreshOnEnable) StartRoutine(Poll());
}

void Badge::OnDisable() {
    HttpsClient::OnDisable();
    if (showTween) showTween->resetToBegining();
}

bool Badge::isLoadReady(int retryCount) {
    return retryCount >= VALUE_MAX_LOAD_TEXTURE_RETRY || !PromotionData::badgePool.empty();
}

// Writes into the shared pool itself, so later readers see the stored entries too; a pool that
// already has entries is left as it is.
void Badge::ifBadgePoolIsNullThenLoadOldPool() {
    if (PromotionData::badgePool.empty()) PromotionData::badgePool = BadgePoolCacher::load();
}

Routine Badge::Poll() {
    // Starting at 1 counts the wait below, so the loop adds at most 19 more before the count
    // reaches 20.
    int retryCount = 1;
    co_await NextFrame();
    while (!isLoadReady(retryCount)) {
        ++retryCount;
        co_await NextFrame();
    }
    ifBadgePoolIsNullThenLoadOldPool();
    if (PromotionData::badgePool.empty()) {
        gameObject()->SetActive(false);
        co_return;
    }
    pickRandomBadgeUp();
    loadTexture();
}

void Badge::pickRandomBadgeUp() {
    const std::vector<BadgeData>& pool = PromotionData::badgePool;
    if (pool.empty()) return;
    // The entry is copied, so a pool replaced later does not change which game a tap opens.
    pickedBadge = pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
    picked_ = true;
}

void Badge::loadTexture() {
    if (imageTool.isCacheExist(resourceId())) {
        tryToLoadCacheIfFailSendRequest();
        return;
    }
    replaceCache_ = true;
    sendTextureRequest(pickedBadge.iconUrl);
}

void Badge::tryToLoadCacheIfFailSendRequest() {
    if (auto cached = imageTool.loadTextureFromCache(resourceId())) {
        // Cleared before the handler runs, so an image just read from the cache is not written
        // back to it.
        replaceCache_ = false;
        onTextureResponseSuccess(*cached);
        isLocalCache = true;
        return;
    }
    Logger::error("Load badge cache texture from local is FAIL. Try to download via https : " +
                  pickedBadge.iconUrl);
    replaceCache_ = true;
    sendTextureRequest(pickedBadge.iconUrl);
}

void Badge::Display(const Image& texture) {
    if (!targetRenderer) return;
    targetRenderer->texture = Texture::FromImage(texture);
    targetRenderer->color = Color::white();
    targetRenderer->raycastTarget = true;
}

void Badge::onTextureResponseSuccess(const Image& texture) {
    Display(texture);
    if (showTween) showTween->play();
    if (replaceCache_) saveCacheTextureToLocal(texture);
    replaceCache_ = false;
    if (!isLocalCache) BadgePoolCacher::save();
    HttpsClient::onTextureResponseSuccess(texture);
}

void Badge::saveCacheTextureToLocal(const Image& texture) {
    imageTool.saveTexture(resourceId(), texture);
}

void Badge::onClick() {
    if (!picked_) return;
    if (!IsOpenableStoreUrl(pickedBadge.storeUrl)) {
        Logger::error("The badge's store address is not an https page; nothing is opened.");
        return;
    }
    Util::goMarket(pickedBadge.storeUrl);
    // Reached only when the address passed the check above, so a refused tap is not reported as a
    // click.
    if (clickTracker) clickTracker->trigger(PromotionType::BADGE, pickedBadge.gameId);
}

}  // namespace Zorvan::Badge
