#pragma once

#include <chrono>

namespace drive {

/// Measures the time that really passes, whatever the game's clock says.
class Stopwatch {
public:
    [[nodiscard]] double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace drive
