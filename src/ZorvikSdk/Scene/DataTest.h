#pragma once

#include <map>
#include <string>
#include <vector>

/// Plain sample records, for trying things out.
namespace ZorvikTest {

struct ItemData {
    float x = 0, y = 0, width = 0, height = 0;
};

struct SkinData {
    std::map<std::string, std::map<std::string, ItemData>> def;
};

struct SlotData {
    std::string name, bone, attachment;
};

struct DataTest {
    std::vector<SlotData> slots;
    SkinData skins;
};

}  // namespace ZorvikTest
