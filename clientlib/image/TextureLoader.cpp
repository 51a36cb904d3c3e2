/*
 * Serves one address per render call. A readable cached file is drawn and reported before render
 * returns; otherwise a request goes out and its picture arrives later in onTextureResponseSuccess,
 * which draws it, saves it and hands it to the base class. imageUrl keeps the address over that
 * wait, because the reply brings only the picture and the file name is derived from the address.
 */
#include "clientlib/image/TextureLoader.h"

#include "clientlib/http/Logger.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace Zorvan::Http {

void TextureLoader::Awake() {
    targetRenderer = GetComponent<UI::RawImage>();
}

void TextureLoader::render(const std::string& address, BoolCallback onResponse) {
    imageUrl = address;
    onTextureResponse = std::move(onResponse);
    if (imageTool.isCacheExist(ImageTool::nameOf(imageUrl))) {
        tryToLoadCacheIfFailSendRequest(imageUrl);
        return;
    }
    sendTextureRequest(imageUrl);
}

void TextureLoader::tryToLoadCacheIfFailSendRequest(const std::string& address) {
    // The earlier check proved only that the file exists; it may still fail to decode, and then
    // the download takes over.
    if (auto cached = imageTool.loadTextureFromCache(ImageTool::nameOf(address))) {
        Show(*cached);
        if (onTextureResponse) onTextureResponse(true);
        return;
    }
    Logger::error("Load Cache texture from local is FAIL. Try to download via https : " + address);
    sendTextureRequest(address);
}

void TextureLoader::onTextureResponseSuccess(const Image& texture) {
    Show(texture);
    // Only a missing or unreadable file leads to a download, so a good download always replaces it.
    saveCacheTextureToLocal(texture);
    // Comes last, so the base class's handling finds the picture already drawn and the save
    // already tried.
    HttpsClient::onTextureResponseSuccess(texture);
}

void TextureLoader::saveCacheTextureToLocal(const Image& texture) {
    imageTool.saveTexture(ImageTool::nameOf(imageUrl), texture);
}

void TextureLoader::Show(const Image& texture) {
    // An object without a RawImage skips the drawing; loading and caching go on.
    if (targetRenderer) targetRenderer->texture = Texture::FromImage(texture);
}

}  // namespace Zorvan::Http
