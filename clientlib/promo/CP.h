// CP: the game's hook into the library, placed in the lobby. The first time it starts in a process (and
// not while the first-run tutorial runs, when it stays armed for the next start) it queues a show of the
// promotion and the force-update check, and opens the consent window for the first screen. Without a back end
// it writes one info line per process and does nothing else.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Zorvan {

class CP : public Component {
  public:
    static inline bool isFirst = true;
    // Whether the first-run tutorial is running (set by the game).
    std::function<bool()> isTutorialRunning;

    void Start() override;
};

}  // namespace Zorvan
