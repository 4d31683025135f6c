#pragma once

#include <vector>

#include "Scripts/Logic/Platform/Platform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace Game {

class CharacterKC;

/// A belt that carries whoever stands on it against its forward axis, with arrows running the same way.
class PlatformConveyor final : public Platform {
public:
    void OnCollisionEnterCallback(Character& character) override;
    void OnCollisionExitCallback(Character& character) override;
    /// A set-up step: fits the box collider of `_model` to `size` and fills it with that many cubes.
    void Build();

    Ref<Transform> _model;
    Template _cubePrefab;
    Ref<Transform> _arrowParent;
    Template _arrow;
    /// Its length in cubes of 1 m.
    int size = 5;
    /// The push is this times the step time and lasts for one step, so 100 carries at 2 m/s.
    float _velocity = 2;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override { _tw.Kill(); }
    void RunArrow();
    /// From its middle to the middle of an end cube.
    [[nodiscard]] float HalfLength() const { return static_cast<float>(size - 1) / 2; }

    Ref<Collider> _collider;
    Tween _tw;
    /// One entry for each contact.
    std::vector<Ref<CharacterKC>> _controllers;
};

}  // namespace Game
