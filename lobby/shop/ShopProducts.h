// The shop's fifteen real-money products, in the order of the store's product list (the index is what the
// store sells), and what each grants: a package by name, the VIP ("moon") package, a skin by file name, a
// diamond box by shop entry, or the dragon. The product code is the store's id and what the tracker
// reports; the label is the analytics label (two box labels carry no "$": the reports expect them so).
#pragma once

#include <array>
#include <string_view>

enum class ProductKind { Package, Vip, Skin, DiamondBox, Dragon };

struct ShopProduct {
    const char* code;
    const char* label;
    ProductKind kind;
    const char* target;  // package name, skin file name or shop entry; empty for the VIP and the dragon
    const char* price;   // as the store shows it
};

inline constexpr std::array<ShopProduct, 15> kShopProducts{{
    {"nebix_product_starter_package", "starter_pack_2.99$", ProductKind::Package, "Starter Pack", "2.99$"},
    {"nebix_product_toxic_package", "toxic_pack_7.99$", ProductKind::Package, "Toxic Pack", "7.99$"},
    {"nebix_product_iceage_package", "iceage_pack_9.99$", ProductKind::Package, "Ice Age Pack", "9.99$"},
    {"nebix_product_destopia_package", "destopia_pack_15.99$", ProductKind::Package, "Destopia Pack",
     "15.99$"},
    {"nebix_product_special_package_1", "special_pack1_7.99$", ProductKind::Package, "Special Pack1",
     "7.99$"},
    {"nebix_product_special_package_2", "special_pack2_9.99$", ProductKind::Package, "Special Pack2",
     "9.99$"},
    {"nebix_product_special_package_3", "special_pack3_15.99$", ProductKind::Package, "Special Pack3",
     "15.99$"},
    {"nebix_product_vip_package", "vip_pack_4.99$", ProductKind::Vip, "", "4.99$"},
    {"nebix_product_skin_8", "skin8_5.99$", ProductKind::Skin, "Skin_8", "5.99$"},
    {"nebix_product_skin_9", "skin9_4.99$", ProductKind::Skin, "Skin_9", "4.99$"},
    {"nebix_product_skin_10", "skin10_5.99$", ProductKind::Skin, "Skin_10", "5.99$"},
    {"nebix_gem_wood_box", "wood_box_0.99$", ProductKind::DiamondBox, "Diamond_WoodBox", "0.99$"},
    {"nebix_gem_silver_box", "silver_box_4.99", ProductKind::DiamondBox, "Diamond_SilverBox", "4.99$"},
    {"nebix_gem_gold_box", "gold_box_9.99", ProductKind::DiamondBox, "Diamond_GoldBox", "9.99$"},
    {"nebix_product_super_power_dragon", "super_power_dragon_11.99$", ProductKind::Dragon, "", "11.99$"},
}};

enum ProductIndex {
    kStarterPack = 0,
    kToxicPack,
    kIceAgePack,
    kDestopiaPack,
    kSpecialPack1,
    kSpecialPack2,
    kSpecialPack3,
    kVIPPack,
    kSkin8,
    kSkin9,
    kSkin10,
    kDiamondWoodBox,
    kDiamondSilverBox,
    kDiamondGoldBox,
    kSuperPowerDragon,
};

// The index of the product of that kind whose target is `target`, or -1.
int ProductIndex(ProductKind kind, std::string_view target);
// The index of the package product named `packageName`, or -1.
int PackageProductIndex(std::string_view packageName);
// The index of the diamond box sold as the shop entry `entryName`, or -1.
int DiamondBoxProductIndex(std::string_view entryName);
