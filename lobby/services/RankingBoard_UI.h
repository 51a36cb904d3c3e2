// RankingBoard_UI: the lobby's view of the endless mode's five best scores, opened by the RANK button
// (Ranking.rankingPanel). Each time it shows, its labels read the stored scores, best first, so a run
// finished since the scene loaded is there. Main thread only.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "lobby/services/Ranking.h"

namespace UI {
class Text;
}

class RankingBoard_UI : public Component {
  public:
    std::array<Ref<UI::Text>, Ranking::kRecordCount> records;

    void OnEnable() override;
};
