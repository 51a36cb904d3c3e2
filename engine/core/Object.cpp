/*
 * Kills the life token on destruction; dereferencing a dead Ref aborts.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"

Object::~Object() {
    token_->alive = false;
}

void DeadRefFatal() {
    Log::Fatal("A Ref whose target is destroyed (or was never set) was dereferenced");
}
