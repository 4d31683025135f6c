#pragma once

#include <memory>

namespace engine {

/// Identifies one state of some data that the renderer mirrors on the GPU. The renderer watches the token and frees
/// its copy when that expires, so the data needs no context and may outlive any renderer.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) noexcept {}
    Revision& operator=(const Revision& other) noexcept {
        if (this != &other) Advance();
        return *this;
    }

    void Advance() noexcept { _token.reset(); }
    [[nodiscard]] const std::shared_ptr<char>& Token() const {
        if (!_token) _token = std::make_shared<char>();
        return _token;
    }

private:
    mutable std::shared_ptr<char> _token;
};

}  // namespace engine
