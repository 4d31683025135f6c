#pragma once

#include "engine/core/JsonAsset.h"
#include "engine/core/Resources.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// Base of a configuration asset `T` that exists once and, once loaded, stays for the run.
///
/// `T` states `static constexpr std::string_view kLookupName`. The asset is what `Resources` holds under `Path()`, or
/// else, if `T` has `static T Read(const JsonAsset&)`, the file `Path()` + ".json" in the assets folder.
template <class T>
class ScriptableObjectSingleton {
public:
    static constexpr std::string_view kRootFolderName = "ScriptableObjectSingleton";

    static std::string Path() { return std::string(kRootFolderName).append("/").append(T::kLookupName); }

    /// None while the asset is missing; throws when its file is malformed.
    static Ref<T> Instance() {
        Slot& slot = Global<Slot>();
        if (!slot.asset) slot.asset = LoadAsset();
        return {slot.asset.get(), slot.Life()};
    }

private:
    struct Slot : Object {
        std::shared_ptr<T> asset;
    };

    static std::shared_ptr<T> LoadAsset() {
        std::shared_ptr<T> asset = Resources::Find<T>(Path());
        if constexpr (requires(const JsonAsset& json) { T::Read(json); }) {
            const std::string file = Path() + ".json";
            if (!asset && JsonAsset::Exists(file)) asset = std::make_shared<T>(T::Read(JsonAsset::Load(file)));
        }
        return asset;
    }
};

}  // namespace Ostrel
