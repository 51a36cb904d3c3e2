// TextureLoader: puts one image on one promotion view, from the cache when it has a readable file for the
// address and from the network otherwise, and reports once whether it was shown. A download is cached
// (replacing a file that could not be read); a failed or undecodable download caches nothing.
#pragma once

#include <string>

#include "clientlib/http/HttpsClient.h"
#include "clientlib/image/ImageTool.h"
#include "engine/core/Object.h"

namespace UI {
class RawImage;
}

namespace Zorvan::Http {

class TextureLoader : public HttpsClient {
  public:
    Ref<UI::RawImage> targetRenderer;
    ImageTool imageTool;
    std::string imageUrl;

    void Awake() override;
    void render(const std::string& address, BoolCallback onResponse);
    void onTextureResponseSuccess(const Image& texture) override;
    void tryToLoadCacheIfFailSendRequest(const std::string& address);
    void saveCacheTextureToLocal(const Image& texture);

  private:
    void Show(const Image& texture);
};

}  // namespace Zorvan::Http
