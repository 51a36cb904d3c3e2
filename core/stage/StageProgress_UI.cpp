/*
 * Draws three progress bars that share one base: nodes are placed along the bar, then an
 * indicator, a fill and a number show how far play has come. One bar follows the waves of the
 * current stage, one the position among all stages, and one the kills of a finished run, gliding
 * to its value. Each Init places its nodes and ends with SetProgress, which reads StageMgr afresh
 * and can be called again without adding nodes.
 */
#include "core/stage/StageProgress_UI.h"

#include <string>

#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {
PlanetStageGroup* CurrentStage() {
    StageMgr* stage = StageMgr::Instance();
    // CurrentPlanetStage can select and initialise the stage as a side effect, so a bar may be the
    // first to trigger that.
    return stage ? stage->CurrentPlanetStage() : nullptr;
}

int TotalKills() {
    StageMgr* stage = StageMgr::Instance();
    return stage ? stage->GetTotalKillNum() : 0;
}
}  // namespace

// --- ProgressBar_UI ----------------------------------------------------------------------------------------

float ProgressBar_UI::Width() const {
    // Local width times world scale, because nodes are placed in world positions: 400 at scale 0.5
    // spans 200.
    return progressBar ? progressBar->sizeDelta().x * progressBar->lossyScale().x : 0.f;
}

float ProgressBar_UI::LeftEdge() const {
    // Half a width left of the position is the left edge only while the bar's pivot is centred
    // horizontally.
    return progressBar ? progressBar->position().x - Width() / 2.f : 0.f;
}

GameObject* ProgressBar_UI::MakeNode(const std::shared_ptr<Sprite>& sprite, float x) {
    // Callers ignore the result, so a bar without a prefab or parent simply has no nodes.
    if (!nodePref.build || !nodeTr) return nullptr;
    GameObject* node = Instantiate(nodePref, nodeTr.get());
    if (auto* image = node->GetComponent<UI::Image>()) {
        image->sprite = sprite;
        if (sprite) image->SetNativeSize();
    }
    Vector3 at = nodeTr->position();
    node->transform()->SetPosition({x, at.y, at.z});
    node->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return node;
}

void ProgressBar_UI::ShowAt(float x, float fill) {
    if (indicatorTr) indicatorTr->SetPosition({x, indicatorTr->position().y, 0.f});
    if (barImage) barImage->fillAmount = fill;
}

void ProgressBar_UI::WriteNumber(const std::string& text) {
    if (number) number->text = text;
}

// --- CurrentStageProgress_UI -------------------------------------------------------------------------------

void CurrentStageProgress_UI::Init() {
    float left = LeftEdge(), width = Width();
    MakeNode(starteNodeSprite, left);
    if (PlanetStageGroup* group = CurrentStage()) {
        float all = static_cast<float>(group->AllPlanetNum());
        int sum = 0;
        size_t waves = group->stageGroup.size();
        for (size_t i = 0; i < waves; ++i) {
            const PlanetStage& wave = group->stageGroup[i];
            // Nodes sit at running totals: waves of 5, 5 and 10 planets in a group total of 20 put
            // them at 25%, 50% and 100% of the width.
            sum += wave.AllPlanetNum();
            std::shared_ptr<Sprite> sprite = slotNodeSprite;
            if (i + 1 == waves) {
                bool boss = false;
                // Only the last wave is searched for a boss; earlier waves get the slot sprite
                // even if they hold one.
                for (const StagePlanet& p : wave.initPlanets) boss = boss || p.isBose;
                sprite = boss ? boseNodeSprite : endNodeSprite;
            }
            MakeNode(sprite, left + width * Ratio(static_cast<float>(sum), all));
        }
    }
    SetProgress();
}

void CurrentStageProgress_UI::SetProgress() {
    PlanetStageGroup* group = CurrentStage();
    StageMgr* stage = StageMgr::Instance();
    if (!group || !stage) return;
    PlanetStage* wave = group->GetCurrentPlanetStageWave();
    // The number covers the current wave, while the indicator and fill below cover the whole
    // stage.
    WriteNumber(std::to_string(stage->GetCurrentWaveKillNum()) + "/" +
                std::to_string(wave ? wave->AllPlanetNum() : 0));
    float ratio = Ratio(static_cast<float>(TotalKills()), static_cast<float>(group->AllPlanetNum()));
    ShowAt(LeftEdge() + Width() * ratio, ratio);
}

// --- StageProgress_UI --------------------------------------------------------------------------------------

void StageProgress_UI::Init() {
    float left = LeftEdge(), width = Width();
    size_t count = stageSprites.size();
    // The sprites span the bar edge to edge, so 5 of them on a width of 400 leave 4 gaps of 100. A
    // single sprite stays at the left edge and avoids dividing by zero.
    float step = count > 1 ? width / static_cast<float>(count - 1) : 0.f;
    for (size_t i = 0; i < count; ++i) MakeNode(stageSprites[i], left + step * static_cast<float>(i));
    SetProgress();
}

void StageProgress_UI::SetProgress() {
    StageMgr* stage = StageMgr::Instance();
    if (!stage) return;
    int current = stage->CurrentStageNum();
    std::string label = StageMgr::GetStageText(current);
    WorldMgr* worlds = WorldMgr::Instance();
    WriteNumber(label == "BOSE" ? label : label + "/" + std::to_string(worlds ? worlds->worldInterval : 0));
    // Counted from one and over all stages, unlike the number, which is per world: stage 0 of 20
    // gives 0.05.
    float ratio = Ratio(static_cast<float>(current + 1), static_cast<float>(stage->StageCount()));
    ShowAt(LeftEdge() + Width() * ratio, ratio);
    if (indicatorTr && stage->currentStageNum == stage->StageCount())
        indicatorTr->gameObject()->SetActive(false);
}

// --- ResultFailStageProgress_UI ----------------------------------------------------------------------------

void ResultFailStageProgress_UI::Start() {
    PlanetStageGroup* group = CurrentStage();
    Init(group ? group->AllPlanetNum() : 0);
}

void ResultFailStageProgress_UI::Init(int total) {
    totalNum = total;
    width = Width();
    // Width per planet. It and startPos must be set before SetNode, which reads both.
    normalizedWidht = totalNum > 0 ? width / static_cast<float>(totalNum) : 0.f;
    startPos = {LeftEdge(), progressBar ? progressBar->position().y : 0.f};
    SetNode(starteNodeSprite, 0.f);
    SetNode(endNodeSprite, 100.f);
    SetProgress();
}

void ResultFailStageProgress_UI::SetNode(const std::shared_ptr<Sprite>& nodeIcon, float nodeRatio) {
    // nodeRatio is a percentage: 50 planets on a width of 200 give 4 each, so 100 lands 200 from
    // the start. With no planets both nodes fall on the left edge.
    MakeNode(nodeIcon, startPos.x + normalizedWidht * static_cast<float>(totalNum) * nodeRatio / 100.f);
}

void ResultFailStageProgress_UI::SetProgress() {
    int kills = TotalKills();
    WriteNumber(std::to_string(kills) + "/" + std::to_string(totalNum));
    float left = LeftEdge();
    PlanetStageGroup* group = CurrentStage();
    float ratio = Ratio(static_cast<float>(kills), group ? static_cast<float>(group->AllPlanetNum()) : 0.f);
    // The indicator returns to the left edge before its glide, while the fill keeps its present
    // amount and glides from there.
    ShowAt(left, barImage ? barImage->fillAmount : 0.f);
    if (indicatorTr) DOMoveX(indicatorTr.get(), left + Width() * ratio, kGlideTime);
    if (barImage) UI::DOFillAmount(barImage.get(), ratio, kGlideTime);
}
