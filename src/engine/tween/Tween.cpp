/*
 * Turns the calls on a handle into writes on the node it refers to, and makes the nodes. A setter
 * goes through one helper that stores a field if the node still exists and hands back a handle to
 * the same node, so calls chain and a handle whose tween has ended passes through unharmed. Makers
 * launch a node into the frame loop first and configure it afterwards; a sequence then withdraws
 * such a node from the loop and owns it as a part.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

class ValueNode final : public TweenNode {
public:
    ValueNode(Owner nodeOwner, float seconds, std::function<std::function<void(float)>()> begin)
        : TweenNode(nodeOwner, seconds), _begin(std::move(begin)) {}

private:
    void Show(double time, int loop, bool /*withCallbacks*/) override {
        // Begins at the first show, so start values are read only after the delay. The function is
        // kept, so a restart reuses those same start values.
        if (!_show) _show = _begin();
        // With incremental loops a value from 0 to 10 runs from 20 to 30 in loop 2, since progress
        // goes from 2 to 3.
        _show(EasedProgress(time) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0));
    }

    std::function<std::function<void(float)>()> _begin;
    std::function<void(float)> _show;
};

// `type_identity_t` leaves `T` to be deduced from the field alone, which lets a braced pair or a
// plain number convert to the field's type.
template <class T>
Tween Set(const Ref<TweenNode>& node, T TweenNode::*field, std::type_identity_t<T> value) {
    if (node) (*node).*field = std::move(value);
    return Tween(node);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Set(_node, &TweenNode::ease, ease);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 would give a total duration of 0 and a last loop of -1.
    Set(_node, &TweenNode::loops, count == 0 ? 1 : count);
    return Set(_node, &TweenNode::loopType, type);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(_node, &TweenNode::delay, seconds);
}

Tween Tween::SetUpdate(UpdateType type) const {
    return Set(_node, &TweenNode::updateType, type);
}

Tween Tween::SetRealTime(bool realTime) const {
    return Set(_node, &TweenNode::realTime, realTime);
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Set(_node, &TweenNode::autoKill, autoKill);
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> handler) const {
    return Set(_node, &TweenNode::onUpdate, {owner, std::move(handler)});
}

Tween Tween::OnComplete(Owner owner, std::function<void()> handler) const {
    return Set(_node, &TweenNode::onComplete, {owner, std::move(handler)});
}

Tween Tween::Play() const {
    return Set(_node, &TweenNode::playing, true);
}

Tween Tween::PlayForward() const {
    return Set(_node, &TweenNode::backwards, false).Play();
}

Tween Tween::PlayBackwards() const {
    return Set(_node, &TweenNode::backwards, true).Play();
}

Tween Tween::Pause() const {
    return Set(_node, &TweenNode::playing, false);
}

Tween Tween::Restart() const {
    if (_node) _node->Restart();
    return *this;
}

void Tween::Complete() const {
    if (_node) _node->Complete();
}

void Tween::Kill() const {
    if (_node) _node->Kill();
}

void Tween::Advance(float seconds) const {
    if (_node) _node->Advance(seconds);
}

bool Tween::IsActive() const {
    return _node && _node->IsActive();
}

float Tween::Duration() const {
    return _node ? static_cast<float>(_node->TotalDuration()) : 0;
}

// Starts with length 0, so parts must be added before the frame loop steps it: an empty sequence
// completes on its first step and is then killed by default.
Sequence::Sequence(Owner owner) : Tween(TweenNode::Launch(std::make_unique<SequenceNode>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The old end becomes the join point. After appending 2 s and then 3 s it is 2, so a `Join`
    // starts at 2 and not at 5.
    if (const auto node = _node.As<SequenceNode>()) node->lastAppendedAt = node->loopDuration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto node = _node.As<SequenceNode>();
    return node ? Insert(static_cast<float>(node->lastAppendedAt), tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    const auto node = _node.As<SequenceNode>();
    // A tween that already sits in a sequence is no longer in the loop, so it is withdrawn as null
    // and `Insert` ignores it.
    if (node && tween._node) node->Insert(time, TweenNode::Withdraw(*tween._node));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return _node ? Append(After(_node->owner, seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // A part of length 0 does not move the end, so whatever is appended next starts at the same
    // moment.
    return _node ? Append(After(_node->owner, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    return _node ? Insert(time, After(_node->owner, 0, std::move(callback))) : *this;
}

Tween After(Owner owner, float seconds, std::function<void()> action) {
    return Tween(TweenNode::Launch(std::make_unique<TweenNode>(owner, seconds))).OnComplete(owner, std::move(action));
}

Tween AfterRealTime(Owner owner, float seconds, std::function<void()> action) {
    return After(owner, seconds, std::move(action)).SetRealTime();
}

Tween tween::Custom(Owner owner, float seconds, std::function<std::function<void(float)>()> begin) {
    return Tween(TweenNode::Launch(std::make_unique<ValueNode>(owner, seconds, std::move(begin))));
}

}  // namespace engine
