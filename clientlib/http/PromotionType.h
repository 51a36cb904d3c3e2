// PromotionType: the kinds of promotion, and each kind's letter on the wire.
#pragma once

#include <string>

namespace Zorvan {

enum class PromotionType { IMAGE = 0, SLIDE = 1, VIDEO = 2, PLAYABLE = 3, BADGE = 4 };

// "i", "s", "v", "p", "b"; the empty letter for any other value.
std::string LetterOf(PromotionType type);

}  // namespace Zorvan
