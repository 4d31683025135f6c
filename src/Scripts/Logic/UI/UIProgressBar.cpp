/*
 * Sets a bar's fill and its text, formatting a fraction as a percentage when no text is given.
 */
#include "Scripts/Logic/UI/UIProgressBar.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {
namespace {

/// Up to seven significant digits, with no exponent and no trailing zeros.
std::string PlainDecimal(double value) {
    constexpr int kDigits = 7;
    // Zero has no finite logarithm to count digits from.
    if (value == 0 || !std::isfinite(value)) return "0";
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    // At least one decimal guarantees a point, so trimming zeros cannot turn 100 into 1.
    std::string text = fmt::format("{:.{}f}", value, std::max(1, kDigits - wholeDigits));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void UIProgressBar::UpdateProgress(std::string text, float fraction) {
    // NaN fails the comparison and gives an empty bar.
    _image->fillAmount = fraction > 0 ? std::min(fraction, 1.0f) : 0;
    _text->text = std::move(text);
}

void UIProgressBar::UpdateProgress(float fraction, int decimals) {
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    // For 0.3333 and one decimal: 333.3 rounds to 333, which gives 33.3.
    const double percent = std::nearbyint(fraction * 100 * scale) / static_cast<double>(scale);
    UpdateProgress(fmt::format("Progress: {}%", PlainDecimal(percent)), fraction);
}

}  // namespace Game
