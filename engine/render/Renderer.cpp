/*
 * Keeps a renderer listed with the render system while it is enabled and manages its material,
 * which stays shared until material() swaps in a private clone.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace {
// Counted up before use, so the first renderer gets 1 and later ones sort after it.
uint64_t g_nextSerial = 0;
}

Renderer::Renderer() : material_(Material::Default()), serial_(++g_nextSerial) {}

Renderer::~Renderer() {
    if (listIndex_ >= 0)
        if (Engine* e = Engine::TryCurrent())
            if (auto* rs = e->FindSystem<RenderSystem>()) rs->Remove(this);
}

Material* Renderer::material() {
    // Clones once; later calls return the same copy until SetSharedMaterial clears the flag.
    if (!ownMaterial_) {
        material_ = material_->Clone();
        ownMaterial_ = true;
    }
    return material_.get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : Material::Default();
    ownMaterial_ = false;
}

void Renderer::OnEnable() {
    Engine::Current().System<RenderSystem>().Add(this);
}

void Renderer::OnDisable() {
    if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) rs->Remove(this);
}
