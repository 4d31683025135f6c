#pragma once

#include <memory>
#include <optional>

#include "engine/core/Object.h"

namespace engine {

/// Tells a task whether to give up. A default one never does.
class CancellationToken {
public:
    CancellationToken() = default;
    /// Cancelled when `life` ends.
    explicit CancellationToken(Lifetime life) : _life(life) {}

    [[nodiscard]] bool IsCancelled() const { return _life && !_life->Alive(); }

private:
    std::optional<Lifetime> _life;
};

/// Hands out tokens and cancels them, also by being destroyed. Tokens taken after a `Cancel` are fresh.
class CancellationSource {
public:
    CancellationToken Token() {
        if (!_round) _round = std::make_unique<Object>();
        return CancellationToken(_round->Life());
    }
    void Cancel() { _round.reset(); }

private:
    std::unique_ptr<Object> _round;
};

}  // namespace engine
