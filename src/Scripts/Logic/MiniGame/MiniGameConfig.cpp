/*
 * Builds a configuration from its JSON object and loads the thumbnail by name when asked.
 */
#include "Scripts/Logic/MiniGame/MiniGameConfig.h"

#include "engine/core/JsonAsset.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace Game {

MiniGameConfig MiniGameConfig::Read(const JsonAsset& json) {
    // Only the two flags have a default, so an entry may leave them out and counts as false. The
    // initialisers must follow the order in which the members are declared, as C++ demands.
    return {.Type = ReadMiniGameType(json["type"]),
            .Title = json.Get<std::string>("title"),
            .thumbnailName = json.Get<std::string>("thumbnail"),
            .IsMostPlayed = json.Get("isMostPlayed", false),
            .SceneName = json.Get<std::string>("sceneName"),
            .IsComingSoon = json.Get("isComingSoon", false)};
}

std::shared_ptr<const Sprite> MiniGameConfig::Thumbnail() const {
    return Resources::Load<Sprite>(thumbnailName);
}

}  // namespace Game
