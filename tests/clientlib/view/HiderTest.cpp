/*
 * Checks which of two promotion objects, one for images and one for slides, stays active as the
 * session and the controller change state. Once access succeeds, the object whose type differs
 * from the promotion's turns itself off; a failed access or a failed load turns off both. The
 * first test also follows the view life cycle, which passes the controller's states on to its own
 * listeners.
 */
#include "clientlib/view/Hider.h"

#include <gtest/gtest.h>

#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/view/ViewLifeCycle.h"
#include "engine/core/Scene.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::CrossPromotion;
using Zorvan::PromotionType;
using Zorvan::SessionLifeCycle;
using Zorvan::View::Hider;
using Zorvan::View::ViewLifeCycle;

class HiderTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        SceneManager::Register("Lobby", 1, [] {});
        SceneManager::LoadScene("Lobby");
        SceneManager::FlushLoads();
        BuildSession();
        image = Variant("TypeImage", PromotionType::IMAGE);
        slide = Variant("TypeSlide", PromotionType::SLIDE);
        views = MakeWith<ViewLifeCycle>("ViewLifeCycle");
        views->crossPromotion = controller;
        views->onStateChange.Add([this](ViewLifeCycle::Status s) { relayed.push_back(s); });
        Step();
    }
    GameObject* Variant(const char* name, PromotionType type) {
        GameObject* go = MakeObject(name);
        // Inactive while the component is added, so that its type is set before it wakes.
        go->SetActive(false);
        auto* hider = go->AddComponent<Hider>();
        hider->type = type;
        go->SetActive(true);
        return go;
    }
    void Promotion(const char* type) {
        Zorvan::PromotionData::setData(
            {{"cp", {{"gameId", 3}, {"type", type}, {"resourceUrls", {"https://x/a"}}}}});
    }
    GameObject* image = nullptr;
    GameObject* slide = nullptr;
    ViewLifeCycle* views = nullptr;
    std::vector<ViewLifeCycle::Status> relayed;
};

TEST_F(HiderTest, TheVariantOfTheOtherKindGoesAtAccessAndViewsFollowTheController) {
    // The data has to be in place before the state changes, since the state itself says nothing
    // about which kind was promised.
    Promotion("image");
    session->SetState(SessionLifeCycle::Status::ACCESS_SUCCESS);
    EXPECT_TRUE(image->activeSelf());
    EXPECT_FALSE(slide->activeSelf());

    // With a show already queued and a single address in the data, one finished texture is enough
    // to go from LOAD_SUCCESS to SHOW.
    CrossPromotion::addShowAdsToQueue();
    controller->onPromotionDataLoad(true);
    controller->textureLifeCycle->onEachTextureLoad(true);
    controller->hide();
    using S = ViewLifeCycle::Status;
    EXPECT_EQ(relayed, (std::vector<S>{S::INIT, S::LOAD_SUCCESS, S::SHOW, S::HIDE}));
}

TEST_F(HiderTest, FailuresRemoveBothVariants) {
    struct Case {
        const char* name;
        bool sessionFails;
    };
    for (Case c : {Case{"session", true}, Case{"load", false}}) {
        SCOPED_TRACE(c.name);
        // The previous case left both objects off, so each case turns them on again; otherwise the
        // second would pass without testing anything.
        image->SetActive(true);
        slide->SetActive(true);
        if (c.sessionFails)
            session->SetState(SessionLifeCycle::Status::ACCESS_FAIL);
        else
            controller->onPromotionDataLoad(false);
        EXPECT_FALSE(image->activeSelf());
        EXPECT_FALSE(slide->activeSelf());
    }
}

}  // namespace
