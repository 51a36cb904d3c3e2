/*
 * Counts overlapping freezes: 3 s begun at 0 and 2 s begun at 2 leave one at 3 and clear isFreeze
 * at 4.
 */
#include "world/endless/IFreeze.h"

Routine IFreeze::FreezeFor(float slowTime, int& dontMoveCnt, bool& isFreeze) {
    ++dontMoveCnt;
    isFreeze = true;
    co_await WaitForSeconds(slowTime);
    if (--dontMoveCnt <= 0) {
        dontMoveCnt = 0;
        isFreeze = false;
    }
}
