#pragma once

#include "Scripts/Game.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class Character;

/// Whom a bot is willing to hit.
enum class TypeAttack { None, Bot, Player, All };

/// The slap: knocks one character in front off its feet. The player has a button for it; a bot has a timer.
class CharacterAttack final : public Component {
public:
    void Attack();
    /// Throws `target` along this body's forward axis, and stands it up again later.
    void OnHit(Character& target, Vec3 unusedDirection = kZero);
    void AttackPlayer();

    LayerMask enemyLayer = Layer::Character;
    float range = 5;
    float reloadTime = 5;
    float forceAttack = 15;
    std::shared_ptr<AudioConfig> _sfxAttack;
    std::shared_ptr<AudioConfig> _sfxBeAttack;
    Template _vfxSlap;
    /// A bot's draw from 0 to 1 picks nobody below the first, the player below the second, and else another bot.
    float percentNone = 0.2f;
    float percentAttackPlayer = 0.5f;
    /// The controller clears it in the air and sets it on landing.
    bool isReady = true;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ChooseTypeAttack();
    [[nodiscard]] std::vector<Ref<Character>> Candidates() const;
    [[nodiscard]] bool MayHit(const Character& target) const;
    void VfxSlap(Vec3 position) const;
    void ResetSlap() { isReady = true; }

    Ref<Character> _character;
    TypeAttack _typeAttack = TypeAttack::None;
    float _countTime = 0;
};

}  // namespace Game
