#pragma once

#include <string>

#include "Scripts/Game.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game {

/// A bar with a text on it.
class UIProgressBar final : public Component {
public:
    void UpdateProgress(std::string text, float fraction);
    /// Says "Progress: 33.3%", with at most that many decimals.
    void UpdateProgress(float fraction, int decimals);

    Ref<Image> _image;
    Ref<Label> _text;
};

}  // namespace Game
