// DevSwitch: whether this run was started with the developer switch (--dev). The developer tools (the test
// panel, the frame-rate read-out) are built only while it is on; a player's game never has it. Set once by
// the executable before the first scene loads. Main thread only.
#pragma once

struct DevSwitch {
    static inline bool on = false;
};
