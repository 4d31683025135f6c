#pragma once

#include <memory>

#include "content/Content.h"
#include "content/models/Models.h"
#include "engine/math/Color.h"

namespace engine {
struct Sprite;
}
namespace Game {
class CharacterKC;
}

namespace content {

/// One of the player's two bodies in the deer course: how it moves, and how signs and the screen show it.
struct Form {
    /// Sets a controller to move like this.
    void Tune(Game::CharacterKC& controller) const;
    [[nodiscard]] std::shared_ptr<const Sprite> Portrait() const;

    /// What courses and the route's notes call it.
    const char* name;
    const char* model;
    const char* talent;
    Color color;
    float speed;      ///< m/s
    float jumpSpeed;  ///< m/s
    float gravity;    ///< m/s²
    float edgeGrace;  ///< seconds past an edge in which a jump still works
};

/// Its jump rises 1.8 m and carries 6.1 m.
inline constexpr Form kHumanForm{"human", models::kHuman, "Run fast!", palette::kBlue, 7.5f, 9, 22, 0.2f};
/// Its jump rises 3.6 m and carries 3.6 m.
inline constexpr Form kDeerForm{"deer", models::kDeer, "Jump high!", palette::kYellow, 4.5f, 18, 45, 0.12f};

/// Too high for the human, in metres.
inline constexpr float kDeerRise = 2.7f;
/// Too far for the deer, in metres, even to a floor that lies lower by `kHumanDrop`.
inline constexpr float kHumanGap = 5.4f;
inline constexpr float kHumanDrop = 0.9f;

void RegisterPortraits();

}  // namespace content
