#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` handle points at: a place on a timeline of loops. By itself it shows nothing, which makes it a
/// delayed call.
class TweenNode : public Object {
public:
    TweenNode(Owner nodeOwner, float seconds);

    /// Hands a new node to the frame loop.
    static Ref<TweenNode> Launch(std::unique_ptr<TweenNode> node);
    /// Takes a node back from the frame loop; null when the loop does not have it.
    static std::unique_ptr<TweenNode> Withdraw(const TweenNode& node);

    [[nodiscard]] bool IsActive() const { return Life().Alive() && owner.Alive(); }
    [[nodiscard]] double TotalDuration() const;
    void Kill() { Expire(); }
    void Restart();
    void Complete();
    void Advance(float seconds);
    /// Shows the state at `time`; a negative time lies before the beginning.
    void Seek(double time, bool withCallbacks);

    Owner owner;
    double loopDuration;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    UpdateType updateType = UpdateType::Normal;
    bool realTime = false;
    bool autoKill = true;
    bool playing = true;
    bool backwards = false;
    uint64_t startFrame;
    Callback<> onUpdate;
    Callback<> onComplete;

protected:
    /// `time` is within one loop, or negative for the state before it.
    virtual void Show(double /*time*/, int /*loop*/, bool /*withCallbacks*/) {}
    [[nodiscard]] float EasedProgress(double time) const;

private:
    void ShowInLoop(double time, bool withCallbacks);
    void CrossLoops(int targetLoop, bool withCallbacks);
    void SettleAtEnd();

    double _position = 0;
    double _delayed = 0;
    int _loop = 0;
    bool _entered = false;
    bool _complete = false;
};

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(Owner nodeOwner) : TweenNode(nodeOwner, 0) { ease = Ease::Linear; }

    void Insert(double time, std::unique_ptr<TweenNode> node);

    double lastAppendedAt = 0;

private:
    struct Part {
        double start;
        std::unique_ptr<TweenNode> node;
    };

    void Show(double time, int loop, bool withCallbacks) override;

    std::vector<Part> _parts;
    double _shownTime = -1;
};

}  // namespace engine
