#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ContactRelay.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "engine/physics/CharacterMotor.h"
#include "framework/core/MonoBase.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace Game {

class CharacterAnimator;
class CharacterFallDetector;
class CharacterKC;
class CharacterRenderer;
class CharacterScale;
class CharacterSfx;
class CharacterSkin;

/// The hub of a running body, the player's or a bot's: its parts, its life and death, and its contacts, which it passes
/// to the `ICharacterCollidable` that it touched. It needs a `RigidBody` on its object.
class Character final : public MonoBase, public ContactRelay<Character> {
public:
    enum class State { Normal, Die };

    /// Does nothing to a dead or locked character.
    void Kill();
    /// Also just moves a living character. It arrives at rest, whatever it was doing.
    void Revive(Vec3 position, Quat rotation);
    void Win() { SetEnabled(false); }
    /// Switches the body, not this component: off, the motor stands still and the rigid body is kinematic.
    void SetEnabled(bool enabled);
    /// A locked character is frozen and reads as `Die`; unlocking always gives `Normal`.
    void LockControl(bool isLock);
    /// Locks it for that much real time.
    void Ice(float seconds);

    void ActiveBooster(std::string_view type);
    void DeactiveBooster();
    /// A waypoint around the one nearest to the player, for a bot that has fallen.
    int RandomIndexWaypointSpawn();
    void CharacterBuffPummix();
    void DisableDieByFalling() {}

    /// Really dead, as opposed to locked.
    [[nodiscard]] bool WasKilled() const { return _killed; }
    /// For as long as the contacts that a revival broke off are still being reported.
    [[nodiscard]] bool WasJustRevived() const;
    [[nodiscard]] bool IsOnStableGround() const { return motor->GroundingStatus().isStableOnGround; }
    [[nodiscard]] RigidBody& Body() const;

    Ref<CharacterMotor> motor;
    Ref<CharacterKC> controller;
    Ref<CharacterRenderer> rendererComp;
    Ref<CharacterAnimator> animator;
    Ref<CharacterScale> scale;
    Ref<CharacterFallDetector> fallDetector;
    Ref<Game::CharacterSfx> CharacterSfx;
    /// The visible model. A bot has none until it is dressed.
    Ref<Game::CharacterSkin> CharacterSkin;
    Ref<Character> characterHit;
    bool isPlayer = false;
    State state = State::Normal;
    bool boosterJetpackEnabled = false;
    bool boosterShoesEnabled = false;

    Event<> eventDie;
    Event<> eventRevive;
    Event<> eventBoosterUpdate;

private:
    bool _killed = false;
    std::optional<double> _revivedAt;
};

}  // namespace Game
