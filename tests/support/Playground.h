#pragma once

#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "content/characters/Characters.h"
#include "content/models/Models.h"
#include "drive/Hands.h"
#include "support/TestApp.h"

namespace support {

/// The real engine and the shipped player in a scene of plain boxes, steered through on-screen controls.
class Playground : public TestApp {
public:
    explicit Playground(int framesPerSecond = 60);

    /// Loads a scene of that mode, with the player at the origin facing +z, and lets everything settle. `build` adds
    /// the rest, a floor included; the player is there by then. Once to a playground.
    void Open(Game::Mode mode, const std::function<void()>& build = Floor);

    /// A solid box between two corners.
    static engine::SceneObject& Box(engine::Vec3 low, engine::Vec3 high, engine::Layer layer = engine::Layer::Default);
    /// 200 m square, its top at height 0.
    static void Floor();
    /// A bot with no brain, that slaps nobody unless `finish` changes that.
    static Game::AI& AddBot(engine::Vec3 position, const std::function<void(Game::Character&)>& finish = {});

    /// Holds a widget for a tenth of a second.
    void Click(const std::string& widget);
    /// The greatest height of the player's feet in that time.
    float Peak(double seconds);

    [[nodiscard]] Game::Character& Hero() const { return *player->character; }
    [[nodiscard]] engine::Vec3 Position() const { return Hero().motor->TransientPosition(); }
    [[nodiscard]] Game::CharacterKC::State Movement() const { return Hero().controller->stateCurrent(); }

    /// Read by `Open`.
    content::PlayerOptions options;
    engine::Ref<Game::Player> player;
    drive::Hands hands;
};

}  // namespace support
