/*
 * Refreshes a row of score labels from storage on each enable, skipping any label not set.
 */
#include "lobby/services/RankingBoard_UI.h"

#include <string>

#include "engine/ui/Text.h"

void RankingBoard_UI::OnEnable() {
    for (int i = 0; i < Ranking::kRecordCount; ++i)
        if (UI::Text* label = records[static_cast<size_t>(i)])
            label->text = std::to_string(Ranking::StoredRecord(i));
}
