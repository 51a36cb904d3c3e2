#include "engine/core/Core.h"

int main(int argc, char** argv) {
    Engine engine;
    for (int i = 0; i < 60; ++i) engine.Step(1.f / 60.f);
    return 0;
}
