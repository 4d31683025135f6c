/*
 * Turns marked-up UTF-8 into styled letters, and counts, cuts or strips such text. `ParseText`
 * offers the front of the text to `Styles::TakeTag` first and, when that refuses, takes one
 * character in the style reached so far. `WithoutTags` runs the same tag reader, so both agree on
 * what is a tag. Each step takes at least one byte, so the loops end whatever the input.
 */
#include "engine/ui/RichText.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestSize = 400;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},          {"black", kBlack},        {"red", palette::kCoral},     {"orange", palette::kOrange},
    {"green", palette::kGrass}, {"blue", palette::kBlue}, {"yellow", palette::kYellow}, {"purple", palette::kViolet}};

/// Takes one character off the front of `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // The leading ones of the first byte tell the length, and the mask strips them: E2 82 AC has
    // three, so 2, then 2 << 6 | 2, then that << 6 | 2C, make 20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks a sequence is left in place, since it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (value == name) return color;
    }
    // `sizeof` counts the literal's closing zero, which stands here for the `#`: 9 for eight
    // digits, 7 for six.
    const bool hasAlpha = value.size() == sizeof("RRGGBBAA");
    if (!value.starts_with('#') || (!hasAlpha && value.size() != sizeof("RRGGBB"))) return {};
    uint32_t bits = 0;
    if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return {};
    return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

std::optional<float> ParseSize(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float number = 0;
    // The negated test also turns away NaN, and an empty value, which leaves the number at 0.
    if (std::from_chars(value.begin(), value.end(), number).ptr != value.end() || !(number > 0)) return {};
    return std::min(percent ? fontSize * number / 100 : number, kLargestSize);
}

/// The style that the tags read so far add up to.
class Styles {
public:
    explicit Styles(float fontSize) : _sizes{fontSize} {}

    /// Takes a known tag off the front of `text`; false when there is none.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }
    [[nodiscard]] Letter Styled(char32_t code) const { return {code, _sizes.back(), _colors.back(), _bold, _italic}; }

private:
    bool Apply(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Push(_colors, ParseColor(value));
        // Percentages refer to the base size, not the enclosing tag's: at 40, `size=50%` within
        // `size=80` gives 20.
        if (tag.starts_with("size=")) return Push(_sizes, ParseSize(value, _sizes.front()));
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_sizes);
        if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") return false;
        (tag.ends_with('b') ? _bold : _italic) = !tag.starts_with('/');
        return true;
    }
    static bool Push(auto& stack, const auto& value) {
        if (value) stack.emplace_back(*value);
        return value.has_value();
    }
    // The base style at the bottom stays, so `Styled` has a value to read; a closing tag too many
    // is still taken as a tag.
    static bool Pop(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    bool _bold = false;
    bool _italic = false;
};

}  // namespace

std::vector<Letter> ParseText(std::string_view text, float fontSize, bool obeyTags) {
    std::vector<Letter> letters;
    Styles styles(fontSize);
    while (!text.empty()) {
        if (!obeyTags || !styles.TakeTag(text)) letters.push_back(styles.Styled(TakeCharacter(text)));
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    Styles styles(1);
    while (!text.empty()) {
        if (styles.TakeTag(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

size_t Utf8Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

// The result is a view into `text`, cut between characters.
std::string_view Utf8Prefix(std::string_view text, size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
