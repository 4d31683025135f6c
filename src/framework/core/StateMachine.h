#pragma once

#include <map>
#include <stdexcept>

#include "framework/core/EnumName.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// An object that drives one state of a `StateMachine`.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

/// States keyed by an enumeration. The machine is a field of its owner, who calls `Update`; the actions, state
/// objects and sub-machines given to it must last as long as it is used.
template <class TLabel>
class StateMachine {
public:
    using Action = std::function<void()>;

    /// Every form replaces an earlier state of the same label.
    void AddState(TLabel label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        _states[label] =
            std::make_shared<State>(State{label, std::move(onStart), std::move(onUpdate), std::move(onStop)});
    }
    void AddState(TLabel label, IStateMachine& state) {
        state.Init();
        AddState(
            label, [&state] { state.OnStart(); }, [&state] { state.OnUpdate(); }, [&state] { state.OnStop(); });
    }
    /// Leaving this state leaves the sub-machine as it is.
    template <class TSubLabel>
    void AddState(TLabel label, StateMachine<TSubLabel>& subMachine, TSubLabel subMachineStartState) {
        AddState(
            label, [&subMachine, subMachineStartState] { subMachine.SetCurrentState(subMachineStartState); },
            [&subMachine] { subMachine.Update(); });
    }

    /// The default label before the first change.
    [[nodiscard]] TLabel CurrentState() const { return _current ? _current->Label : TLabel{}; }
    [[nodiscard]] TLabel PreviousState() const { return _previous ? _previous->Label : CurrentState(); }
    [[nodiscard]] std::string ToString() const { return EnumName(CurrentState()); }

    /// Stops the old state and starts the new one, even when they are the same. For a label without a state it throws
    /// `std::out_of_range`, after the stop.
    void SetCurrentState(TLabel label) {
        _previous = _current;
        Run(&State::OnStop);
        const auto found = _states.find(label);
        if (found == _states.end()) throw std::out_of_range("the machine has no state " + EnumName(label));
        _current = found->second;
        Run(&State::OnStart);
        EventStateChanged.Raise(*this);
    }

    void Update() { Run(&State::OnUpdate); }

    Event<StateMachine&> EventStateChanged;

private:
    struct State {
        TLabel Label;
        Action OnStart;
        Action OnUpdate;
        Action OnStop;
    };

    void Run(Action State::*action) {
        // Held here, because the action may replace its own state.
        const std::shared_ptr<State> state = _current;
        if (state && (*state).*action) ((*state).*action)();
    }

    std::map<TLabel, std::shared_ptr<State>> _states;
    std::shared_ptr<State> _current;
    std::shared_ptr<State> _previous;
};

}  // namespace Ostrel
