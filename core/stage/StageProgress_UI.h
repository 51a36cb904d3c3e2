// The three progress bars of "Main", sharing one geometry (ProgressBar_UI): the bar `progressBar` spans
// its world width (size x × lossy scale x) from its left edge; nodes are copies of `nodePref` under
// `nodeTr`, each with a sprite at its native size, placed at a world x on the bar at nodeTr's height;
// `indicatorTr` is the marker moved along the bar, `barImage` the filled image, `number` the figure.
//
// - CurrentStageProgress_UI (play): a start node and one node per wave at its share of the stage's
//   planets (the last wave's node a boss or an end node); shows the wave's kills / planets, the marker and
//   the fill at the stage's kills. Built on its first frame; refreshed at every activation.
// - StageProgress_UI (lobby): one node per stage sprite, evenly spaced; shows the selected stage's label
//   ("BOSE" alone, else "3/10"); the marker is hidden once every stage is cleared. Built and shown once.
// - ResultFailStageProgress_UI (fail panel): a start and an end node; the marker and the fill glide to the
//   stage's kills over 1 s. Built on its first frame; refreshed at every activation.
//
// A bar with a single node, or a stage without planets, draws at the left edge (no division by zero).
// Units: world units for node and marker positions. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class Sprite;
namespace UI {
class Image;
class RectTransform;
class Text;
}  // namespace UI

class ProgressBar_UI : public Component {
  public:
    Ref<Transform> nodeTr;
    Ref<UI::RectTransform> progressBar;
    Template nodePref;
    Ref<UI::Image> barImage;
    Ref<Transform> indicatorTr;
    Ref<UI::Text> number;

    // The bar's world width and left edge x.
    float Width() const;
    float LeftEdge() const;
    // part / whole, 0 when there is no whole.
    static float Ratio(float part, float whole) { return whole > 0.f ? part / whole : 0.f; }

  protected:
    // A node with `sprite` at world x on the bar.
    GameObject* MakeNode(const std::shared_ptr<Sprite>& sprite, float x);
    // The marker at once at world x, and the fill.
    void ShowAt(float x, float fill);
    void WriteNumber(const std::string& text);
};

class CurrentStageProgress_UI : public ProgressBar_UI {
  public:
    std::shared_ptr<Sprite> starteNodeSprite;
    std::shared_ptr<Sprite> slotNodeSprite;
    std::shared_ptr<Sprite> boseNodeSprite;
    std::shared_ptr<Sprite> endNodeSprite;

    void OnEnable() override { SetProgress(); }
    void Start() override { Init(); }
    void Init();
    void SetProgress();
};

class StageProgress_UI : public ProgressBar_UI {
  public:
    std::vector<std::shared_ptr<Sprite>> stageSprites;

    void Start() override { Init(); }
    void Init();
    void SetProgress();
};

class ResultFailStageProgress_UI : public ProgressBar_UI {
  public:
    static constexpr float kGlideTime = 1.f;

    std::shared_ptr<Sprite> starteNodeSprite;
    std::shared_ptr<Sprite> endNodeSprite;
    float width = 0.f;
    float normalizedWidht = 0.f;
    int totalNum = 0;
    Vector2 startPos{};

    void OnEnable() override { SetProgress(); }
    void Start() override;
    void Init(int total);
    void SetNode(const std::shared_ptr<Sprite>& nodeIcon, float nodeRatio);
    void SetProgress();
};
