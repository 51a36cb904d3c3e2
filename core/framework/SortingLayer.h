// SortingLayer: puts the renderer on its own object on the sorting layer SortingLayerName at the order
// SortingOrder, on every activation (apply() does it on demand, after a change of the values).
// Tuning: SortingLayerName (default "Default"), SortingOrder (default 0). An object without a renderer is
// left alone.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SortingLayer : public Component {
  public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

    void apply();
    void OnEnable() override;
};
