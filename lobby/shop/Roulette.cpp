/*
 * Turns designer data into usable wheel sectors and runs a spin whose result is fixed before the
 * board moves. SelectItems draws an index, hands StartRoulette the matching angle and returns the
 * sector at once, so the caller knows the prize while the animation still runs. StartRoulette
 * starts the tweens and the Flash routine side by side; the shared time constants keep them in
 * step, not a callback. The exit panel is locked when it is enabled and stays so until Flash
 * unlocks it.
 */
#include "lobby/shop/Roulette.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// %g keeps six significant digits and drops trailing zeros, so 2.0 gives "2" and 1.5 gives "1.5",
// while 1000000 comes out as "1e+06".
std::string FormatNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// The kind and value have to be set before this runs, since the icon and label are not refreshed
// here afterwards.
void RouletItem::Awake() {
    bool isDiamond = goldAndDiamond == GoldAndDiamond::Diamond;
    if (gold) gold->SetActive(!isDiamond);
    if (diamond) diamond->SetActive(isDiamond);
    if (text) text->text = Label();
}

std::string RouletItem::Label() const {
    return goldAndDiamond == GoldAndDiamond::Diamond ? FormatNumber(value) : "x" + FormatNumber(value);
}

void RouletteExitPanel::OnEnable() {
    // Locking on every activation keeps a wheel that is shown again from being closed before its
    // new spin ends.
    interactible = false;
}

void RouletteExitPanel::OnPointerClick(UI::PointerEventData&) {
    if (interactible && panel) panel->SetActive(false);
}

RouletItem* Roulette::SelectItems() {
    ShooterAudioMgr::Instance()->Play("SpinRoulette", 1.f);
    int count = static_cast<int>(rouletteItems.size());
    if (count == 0) {
        Log::Error("Roulette: the wheel has no sectors");
        return nullptr;
    }
    // The draw has to stay within 0 to count - 1, because it indexes the vector below.
    int index = Random::Range(0, count);
    // With 8 sectors and index 3 this is 45 x 3 + 1440 + 5 = 1580 degrees; the later turn back by
    // 5 leaves 1575, four turns plus 135.
    StartRoulette(360.f / static_cast<float>(count) * static_cast<float>(index) + kTurns * 360.f + 5.f);
    return rouletteItems[static_cast<size_t>(index)].get();
}

void Roulette::StartRoulette(float angle) {
    if (indicator) DOShakePosition(indicator, kStopTime, 10.f, 50, 90.f, false, true)->SetEase(Ease::OutQuad);
    if (Transform* b = board) {
        // Both turns are relative to the board's angle when they start, so the angle matches the
        // picked sector when the board begins at zero.
        DOLocalRotate(b, angle, kSpinTime)->SetRelative()->SetEase(Ease::OutQuad)->OnComplete([b] {
            // The turn back fills the time left after the spin, 5 - 4 = 1 s, and so ends about
            // when Flash stops waiting.
            DOLocalRotate(b, -5.f, kStopTime - kSpinTime)->SetRelative()->SetEase(Ease::OutQuad);
        });
        DOShakePosition(b, kStopTime, 5.f, 50, 90.f, false, true)->SetEase(Ease::OutQuad);
    }
    StartRoutine(Flash());
}

Routine Roulette::Flash() {
    co_await WaitForSeconds(kStopTime);
    auto fade = [](UI::Image* image, Color end, float duration) {
        // The jump to full white makes the flash; the tween then only has to take it away.
        image->color = Color::white();
        Tween::To<Color>(
            image, [image] { return image->color; }, [image](Color c) { image->color = c; }, end, duration);
    };
    if (UI::Image* white = whitePanel) fade(white, Color::clear(), 1.f);
    if (UI::Image* flash = effect) fade(flash, Color(1, 1, 1, 0), 1.5f);
    // The panel unlocks as the fades begin, so a tap can close the wheel without waiting the 1 to
    // 1.5 s they last.
    if (exitPanel) exitPanel->interactible = true;
    ShooterAudioMgr::Instance()->Play("SelectSlotItem", 1.f);
}

std::vector<RouletteSector> Roulette::ParseSectors(std::string_view text, std::string_view resource) {
    std::vector<RouletteSector> out;
    const std::string name(resource);
    // The last argument turns exceptions off: malformed text yields a discarded value, which the
    // next check catches.
    auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sectors") ||
        !root["sectors"].is_array()) {
        Log::Error(name + ": not an object with an array \"sectors\"");
        return out;
    }
    const auto& sectors = root["sectors"];
    for (size_t i = 0; i < sectors.size(); ++i) {
        const auto& s = sectors[i];
        std::string where = name + ": member \"sectors[" + std::to_string(i) + "]\": ";
        // The contains checks come first because reading a missing key through a const json
        // reference is undefined.
        if (!s.is_object() || !s.contains("kind") || !s.contains("value") || !s["kind"].is_string() ||
            !s["value"].is_number()) {
            Log::Error(where + "not {\"kind\", \"value\"}; sector left out");
            continue;
        }
        std::string kind = s["kind"].get<std::string>();
        double value = s["value"].get<double>();
        if (kind != "Gold" && kind != "Diamond") {
            Log::Error(where + "unknown kind \"" + kind + "\"; sector left out");
            continue;
        }
        // Both bounds are accepted, and the negated form would also reject a NaN, which fails both
        // comparisons.
        if (!(value >= 1.0 && value <= 1e6)) {
            Log::Error(where + "value " + FormatNumber(static_cast<float>(value)) +
                       " is below 1 (or too large); sector left out");
            continue;
        }
        out.push_back(
            {kind == "Gold" ? GoldAndDiamond::Gold : GoldAndDiamond::Diamond, static_cast<float>(value)});
    }
    if (out.empty()) Log::Error(name + ": no usable sector");
    return out;
}

// A missing resource gives the same empty list as unusable data; the log line tells them apart.
std::vector<RouletteSector> Roulette::LoadSectors(std::string_view resource) {
    auto text = Resources::LoadText(resource);
    if (!text) {
        Log::Error(std::string(resource) + ": missing resource");
        return {};
    }
    return ParseSectors(*text, resource);
}
