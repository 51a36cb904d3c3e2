/*
 * Writes a content's icon, name and coloured amount into whichever of the row's widgets are set.
 */
#include "lobby/shop/BestPackageItem_UI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BestPackageItem_UI::SetItem(std::shared_ptr<Sprite> iconSprite, const std::string& name,
                                 const StringAndColor& sac) {
    if (icon) {
        icon->sprite = std::move(iconSprite);
        // Without a sprite there is no native size to take.
        if (icon->sprite) icon->SetNativeSize();
    }
    if (itemName) itemName->text = name;
    if (description) {
        description->text = sac.str;
        description->color = sac.color;
    }
}
