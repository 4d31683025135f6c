#pragma once

#include "framework/core/Framework.h"

namespace Ostrel {

/// A value that tells its listeners of every assignment, also of the value it already holds.
template <class T>
class LValue {
public:
    explicit LValue(T defaultValue = {}) : _value(std::move(defaultValue)) {}

    [[nodiscard]] const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = value;
        EventValueChanged.Raise(std::move(value));
    }

    Event<T> EventValueChanged;

private:
    T _value;
};

}  // namespace Ostrel
