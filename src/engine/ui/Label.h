#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct TextBlock;

/// How a label sets its text.
struct TextFormat {
    bool operator==(const TextFormat&) const = default;

    /// In canvas units.
    float fontSize = 32;
    /// Where the text sits in the rectangle: (0, 1) is the top left.
    Vec2 alignment{0.5f};
    /// An ink edge round the letters, for text over the world or on a button.
    bool outline = false;
    bool wrap = true;
    /// Makes the letters smaller where the text would overflow.
    bool shrinkToFit = true;
    /// Obeys `<color=#RRGGBB[AA]>` or a colour's name, `<size=N>`, `<size=N%>`, `<b>` and `<i>`.
    bool richText = true;
};

/// UTF-8 text, on a screen or a world canvas.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    /// The text without its tags.
    [[nodiscard]] std::string PlainText() const;
    void Draw(Brush& brush) override;
    [[nodiscard]] bool Covers() const override { return !text.empty(); }

    std::string text;
    TextFormat format;

private:
    const TextBlock& Block(Vec2 room);

    struct Cache;
    std::unique_ptr<Cache> _cache;
};

}  // namespace engine
