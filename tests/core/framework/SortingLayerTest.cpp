/*
 * Checks that a SortingLayer passes its layer name and order to the SpriteRenderer on the same
 * object, on activation and again whenever apply() is called.
 */
#include "core/framework/SortingLayer.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class SortingLayerTest : public HeadlessFixture {};
}  // namespace

TEST_F(SortingLayerTest, ActivationPutsTheRendererOnTheLayer) {
    GameObject* go = MakeObject("Planet");
    // The object stays inactive until the fields are set, because activation is what applies them.
    go->SetActive(false);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* layer = go->AddComponent<SortingLayer>();
    layer->SortingLayerName = "Planet";
    layer->SortingOrder = 3;
    EXPECT_EQ(renderer->sortingLayerName, "Default");
    go->SetActive(true);
    EXPECT_EQ(renderer->sortingLayerName, "Planet");
    EXPECT_EQ(renderer->sortingOrder, 3);

    // Both sides now differ, so the result shows that the component's value wins.
    renderer->sortingOrder = 9;
    layer->SortingOrder = -2;
    layer->apply();
    EXPECT_EQ(renderer->sortingOrder, -2);

    MakeWith<SortingLayer>("NoRenderer")->apply();  // nothing to set, nothing breaks
}
