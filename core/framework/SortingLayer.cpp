/*
 * Copies both values to the renderer when called, so later edits show only after another apply()
 * or activation.
 */
#include "core/framework/SortingLayer.h"

#include "engine/render/Renderer.h"

void SortingLayer::OnEnable() {
    apply();
}

void SortingLayer::apply() {
    if (auto* renderer = GetComponent<Renderer>()) {
        renderer->sortingLayerName = SortingLayerName;
        renderer->sortingOrder = SortingOrder;
    }
}
