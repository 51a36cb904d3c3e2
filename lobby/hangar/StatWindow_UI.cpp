/*
 * Shows a slot's stats either as icon entries or, for a plant, as a description. Each Init
 * overload switches one panel off and the other on, so one window can serve both kinds. Colouring
 * is separate from the values: Awake records the cool time text's colour, and releasing the slot
 * paints both icons and both texts with it.
 */
#include "lobby/hangar/StatWindow_UI.h"

#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Switching the parent takes everything grouped under it along with the text; a text without a
// parent is switched alone.
void ShowEntry(const Ref<UI::Text>& text, bool shown) {
    if (!text) return;
    Transform* entry = text->transform()->parent();
    (entry ? entry->gameObject() : text->gameObject())->SetActive(shown);
}
}  // namespace

void StatWindow_UI::Awake() {
    // This has to happen before the first Paint, which overwrites the text's colour.
    if (coolTimeText) originColor = coolTimeText->color;
}

std::string StatWindow_UI::Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The decimal point stops the loop above, so 10.00 becomes "10." and then "10", not "1"; 2.50
    // ends as "2.5". A tiny negative such as -0.001 prints as "-0.00" and is reduced to "0".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void StatWindow_UI::Init(const ShooterInfo& shooterInfo, bool isSkin) {
    if (descriptionWindow) descriptionWindow->SetActive(false);
    if (statIconWindow) statIconWindow->SetActive(true);
    SetCoolTimeValue(shooterInfo.info.coolTime);
    SetSolidityValue(shooterInfo.info.solidity, isSkin);
}

std::string StatWindow_UI::PlantDescription(const PlantInfo& plantInfo) {
    const PlantStat& s = plantInfo.stat;
    // The first bonus that is not -1 wins, in this fixed order. With a missileSolidity of 5 and no
    // missileCoolTime, "+%" becomes "+5%".
    float value = s.missileCoolTime != -1.f   ? s.missileCoolTime
                  : s.missileSolidity != -1.f ? s.missileSolidity
                  : s.planetSolidity != -1.f  ? s.planetSolidity
                                              : s.turnCoolTime;
    std::string out;
    for (char c : plantInfo.description) {
        if (c == '%')
            out += Number(value) + "%";
        else
            out += c;
    }
    return out;
}

void StatWindow_UI::Init(const PlantInfo& plantInfo) {
    if (statIconWindow) statIconWindow->SetActive(false);
    if (descriptionWindow) descriptionWindow->SetActive(true);
    if (descriptionText) descriptionText->text = PlantDescription(plantInfo);
}

void StatWindow_UI::SetCoolTimeValue(float value) {
    ShowEntry(coolTimeText, value != -1.f);
    // A hidden entry keeps its previous text, so -1 is not written out.
    if (value != -1.f && coolTimeText) coolTimeText->text = Number(value);
}

void StatWindow_UI::SetSolidityValue(float value, bool isSkin) {
    if (isSkin && solidityIcon && shieldSprite) solidityIcon->sprite = shieldSprite;
    ShowEntry(solidityText, value != -1.f);
    if (value != -1.f && solidityText) solidityText->text = Number(value);
}

void StatWindow_UI::Paint(Color color) {
    if (coolTimeIcon) coolTimeIcon->color = color;
    if (solidityIcon) solidityIcon->color = color;
    if (coolTimeText) coolTimeText->color = color;
    if (solidityText) solidityText->color = color;
}

void StatWindow_UI::SetClickColor() {
    Paint(Color::white());
}

void StatWindow_UI::SetReleaseColor() {
    Paint(originColor);
}
