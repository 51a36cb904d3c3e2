/*
 * Fills the catalogue lists in one pass, each from its own text resource through the scene's
 * JsonParser. A resource that cannot be read gives an empty list, which replaces the earlier one.
 */
#include "core/catalogue/ItemDatabase.h"

#include "core/catalogue/JsonParser.h"
#include "engine/core/Log.h"

void ItemDatabase::BuildDatabase_Shooter() {
    JsonParser* parser = JsonParser::Instance();
    if (!parser) {
        Log::Error("ItemDatabase: no JsonParser in the scene; the catalogue was not built");
        return;
    }
    // The numbers 0 to 3 are the mount categories and must agree with those EnemyEquipmentInfoes
    // gives its records.
    mainShooter = parser->GetShooterInfo("Shooter", 0, "Shooter_Main");
    sideShooter = parser->GetShooterInfo("Shooter", 1, "Shooter_Side");
    sideBottomShooter = parser->GetShooterInfo("Shooter", 2, "Shooter_SideBottom");
    bottomShooter = parser->GetShooterInfo("Shooter", 3, "Shooter_Bottom");
    skinList = parser->GetShooterInfo("Skin", 0, "Skin");
    passiveList = parser->GetShooterInfo("Passive", 0, "Passive");
    shopList = parser->GetShopInfo("Shop");
    plantList = parser->GetPlantInfo("Plant");
    abilityList = parser->GetAbilityInfo("Ability");
}
