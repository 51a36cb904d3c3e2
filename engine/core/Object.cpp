#include "engine/core/Object.h"

Object::~Object() {
    token_->alive = false;
}
