#pragma once

#include "content/models/Wardrobe.h"

namespace content {

/// A skin's looks. The skin lists among the assets name its materials as "Materials/<name>" and
/// "Materials/<name> Fur", and its outfit by its position in one of the lists below.
struct Skin {
    const char* name;
    /// As 0xRRGGBB.
    uint32_t coat;
    uint32_t fur;
    Outfit outfit;
};

std::vector<Skin> SpiderSkins();
std::vector<Skin> FrogSkins();
std::vector<Skin> GooseSkins();
std::vector<Skin> TowerGooseSkins();
/// For the deer and for the human.
std::vector<Skin> DeerSkins();

}  // namespace content
