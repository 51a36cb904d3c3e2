/*
 * Measures a smoothed frame time and draws it as text. Awake settles which instance survives, and
 * Update then feeds the unscaled frame time through Smooth, Text and LabelHeight into an immediate
 * label, so the read-out keeps working while the game is paused.
 */
#include "core/dev/FPSDisplay.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/DevLabel.h"

// From an average of 0.020 s, a 0.030 s frame gives 0.021 s, so a single slow frame barely moves
// the figure.
float FPSDisplay::Smooth(float average, float frameTime) {
    return average + (frameTime - average) * kSmoothing;
}

// Integer arithmetic: a height of 1080 gives 2160 / 50 = 43 pixels.
int FPSDisplay::LabelHeight(int screenHeight) {
    return screenHeight * 2 / 50;
}

std::string FPSDisplay::Text(float average) {
    const double fps = average > 0.f ? 1.0 / average : 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", average * 1000.0, fps);
    return buffer;
}

void FPSDisplay::Awake() {
    for (FPSDisplay* other : GameObject::FindObjectsOfType<FPSDisplay>(true))
        if (other != this) {
            duplicate_ = true;
            Destroy(gameObject());
            return;
        }
    DontDestroyOnLoad(gameObject());
}

void FPSDisplay::Update() {
    if (duplicate_) return;  // going at the end of the frame: the kept one draws
    deltaTime = Smooth(deltaTime, Time::unscaledDeltaTime());
    const int h = LabelHeight(Screen::height());
    UI::DevLabel::Draw({0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(h)},
                       Text(deltaTime), h, Color::white(), UI::TextAnchor::UpperLeft);
}
