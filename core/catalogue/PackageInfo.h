// PackageInfo: a real-money package of the shop, and Contents, one line of it (a content name such as
// "GOLD" or "TOXIC MISSILES" and how much). `unlockWorld` is -1 for a general package, N for the timed offer
// of world N. Contents keep the order of the catalogue's arrays.
#pragma once

#include <string>
#include <vector>

struct Contents {
    std::string fileName;
    float num = 0.f;
    std::string iconPath;  // "Sprites/Icon/Package/" + fileName

    Contents(std::string fileName, float num, std::string iconPath);
};

struct PackageInfo {
    std::string packageName;
    float price = 0.f;
    std::vector<Contents> contents;
    std::string description;
    int unlockWorld = -1;
    float value = 0.f;

    // One content per file name, with the number at the same index (0 where `contentsNum` is shorter; the
    // catalogue reader refuses such a package before it gets here).
    PackageInfo(std::string packageName, float price, float value, std::string description, int unlockWorld,
                const std::vector<std::string>& fileNames, const std::vector<float>& contentsNum);
};
