// BestPackage_UI: the package window. At its start it reads the stored offer state ("PackageWorldNum",
// "CurrentWorldPacakge", "CurrentWorldPacakgeDateTime", SecurePrefs), lets PackageOffer choose, stores
// the new state (saved) and shows the package: title, price with "$", the countdown of a timed offer
// ("hh:mm:ss" in total hours, ticking once a second on scaled time; at zero the offer ends and a general
// package shows) and the notice icon; or the sold-out face. A package granted by PayMgr ends any live
// offer and moves the window on. The buy button calls PackageBuyButtonClicked (the store through PayMgr).
// The content rows show what the package holds, one row per content in catalogue order, the rows beyond it
// hidden: its name, and its amount in the colour of what it is (gold, gems, or a count, "ALL" for a
// world's missiles); a content name the window does not know shows no amount. Main thread only.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "core/framework/Singleton.h"
#include "lobby/shop/BestPackageItem_UI.h"

namespace UI {
class Text;
}
struct Contents;
struct PackageInfo;

class BestPackage_UI : public Component {
  public:
    static constexpr const char* kWorldKey = "PackageWorldNum";
    static constexpr const char* kNameKey = "CurrentWorldPacakge";
    static constexpr const char* kStartKey = "CurrentWorldPacakgeDateTime";

    Color goldColor = Color(1.f, 0.8f, 0.29f);
    Color diamondColor = Color(0.38f, 0.82f, 0.94f);
    Color numColor = Color::white();
    Ref<GameObject> valueObj;
    Ref<GameObject> slotObj;
    std::vector<Ref<BestPackageItem_UI>> bestPackageItemList;
    Ref<UI::Text> valueText;
    Ref<UI::Text> titleText;
    Ref<UI::Text> priceText;
    Ref<UI::Text> timer;
    Ref<GameObject> timerParent;
    Ref<GameObject> notiIcon;
    Ref<GameObject> buyButtonObj;
    Ref<GameObject> soldOutPanel;
    float intervalHours = 24.f;
    std::shared_ptr<PackageInfo> currentPackage;
    std::vector<std::shared_ptr<PackageInfo>> packageList;
    std::time_t (*clock)() = [] { return std::time(nullptr); };

    void Start() override;
    void Update() override;

    void PackageBuyButtonClicked();
    void InitWorldPackage();
    void SelectPackage();
    // The row text of a content; none for a name the window does not know.
    std::optional<StringAndColor> GetItemNumText(const Contents& content) const;
    // Whether a timed offer is counting down.
    bool timed() const { return timed_; }

  private:
    void Show(const std::shared_ptr<PackageInfo>& package, bool timedOffer);

    bool timed_ = false;
    double remaining_ = 0.0;
    float tick_ = 0.f;
    Connection granted_;
};
