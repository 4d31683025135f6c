/*
 * Resolves a list of material names in asset order while the asset is read; one name without a
 * material throws and fails the whole read.
 */
#pragma once

#include "Scripts/Factory/Factory.h"
#include "engine/render/Material.h"

namespace Game {

/// Spare materials of the spider course.
struct FactoryZadera : Factory<FactoryZadera> {
    static constexpr std::string_view kLookupName = "FactoryZadera";
    static FactoryZadera Read(const JsonAsset& json) {
        FactoryZadera factory;
        for (const JsonAsset& name : json.List("skins")) factory.skins.push_back(NamedResource<Material>(name));
        return factory;
    }

    std::vector<std::shared_ptr<Material>> skins;
};

}  // namespace Game
