#pragma once

namespace engine {

/// The app's only source of time.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds from an arbitrary moment; never goes back.
    [[nodiscard]] virtual double Monotonic() const = 0;
    /// Seconds since 1970, UTC.
    [[nodiscard]] virtual double Unix() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] double Monotonic() const override;
    [[nodiscard]] double Unix() const override;
};

/// A clock that moves only when told to.
class SimulatedClock final : public Clock {
public:
    void Advance(double seconds) { _elapsed += seconds; }
    [[nodiscard]] double Monotonic() const override { return _elapsed; }
    [[nodiscard]] double Unix() const override { return unixStart + _elapsed; }

    double unixStart = 1'800'000'000;

private:
    double _elapsed = 0;
};

}  // namespace engine
