/*
 * Feeds a reader with damaged copies of valid samples and demands that it accepts or refuses each
 * without throwing. The mutator picks a sample and applies a few random edits, about half of which
 * swap a whole value so that the syntax tends to survive. The caller's function says whether an
 * input was accepted, and the run also fails if either outcome is too rare.
 */
#include "support/Fuzz.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace support {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSyntax = "0123456789[]{}\",:/-\\e. \n";
/// Values at the edges of what a text or binary field can hold.
// clang-format off
constexpr std::string_view kExtremes[] = {
    "null", "true", "[]", "{}", "\"\"", "0", "-1", "2", "0.5", "nan", "inf", "1e39", "1e308", "1e999", "5e-324",
    "2147483648", "-2147483649", "9223372036854775808", R"("\u0000\u001b &#?%")", R"("\ud800")",
    "\0"sv, "\xff", "\xc3", "\0\0\0\x80"sv, "\xff\xff\xff\x7f", "\xff\xff\xff\xff"};
// clang-format on

class Mutator {
public:
    explicit Mutator(const std::vector<std::string>& samples) : _samples(samples) {}

    std::string Next() {
        constexpr size_t kMostEdits = 3;
        std::string input = Any(_samples);
        for (size_t edits = 1 + Below(kMostEdits); edits > 0; --edits) Edit(input);
        return input;
    }

private:
    enum Kind { kFlipBit, kSyntaxByte, kErase, kCutShort, kRepeat, kSplice, kOverwrite, kKindCount };

    // The upper end is exclusive, since results are used as indices. A count of 0 has no valid
    // result, so the list of samples must not be empty.
    size_t Below(size_t count) { return static_cast<size_t>(_random.Range(0, static_cast<int>(count))); }
    template <class List>
    auto Any(const List& list) -> decltype(list[0]) {
        return list[Below(std::size(list))];
    }
    std::string PieceOf(const std::string& text) {
        const size_t at = Below(text.size() + 1);
        return text.substr(at, Below(text.size() + 1));
    }

    void Edit(std::string& input) {
        constexpr size_t kMostRepeats = 200;
        if (Below(2) == 0) return ReplaceValue(input);
        // May equal the size, which is a valid position for inserting at the end but not for
        // reading a byte, hence the check before the bit flip.
        const size_t at = Below(input.size() + 1);
        const size_t length = Below(4);
        const std::string piece = input.substr(at, length);
        switch (Below(kKindCount)) {
            case kFlipBit:
                if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
                break;
            case kSyntaxByte: input.replace(at, length, 1, Any(kSyntax)); break;
            case kErase: input.erase(at, length); break;
            case kCutShort: input.resize(at); break;
            case kRepeat:
                for (size_t count = Below(kMostRepeats); count > 0; --count) input.insert(at, piece);
                break;
            case kSplice: input.insert(at, PieceOf(Any(_samples))); break;
            default: {
                const std::string_view extreme = Any(kExtremes);
                // Covers as many bytes as the new value has, so a binary field keeps its width and
                // what follows stays in place, except at the end of the input.
                input.replace(at, extreme.size(), extreme);
            }
        }
    }

    /// Mostly leaves JSON or a table well-formed, so that the damage gets past the parser to what reads the fields.
    void ReplaceValue(std::string& input) {
        const size_t separator = input.find_first_of(":,", Below(input.size() + 1));
        if (separator == std::string::npos) return;
        const size_t start = separator + 1;
        // In {"a":1,"b":2} with the first colon chosen, the text from after it up to the comma is
        // replaced, giving for example {"a":null,"b":2}. With no closing character left, the count
        // is huge and replace stops at the end of the input.
        input.replace(start, input.find_first_of(",]}\n", start) - start, Any(kExtremes));
    }

    const std::vector<std::string>& _samples;
    // The fixed seed makes a round number from a failure lead to the same input again.
    engine::RandomGenerator _random{1};
};

int64_t Factor() {
    const char* text = std::getenv("FABLERUN_FUZZ_FACTOR");
    // Text that is not a number reads as 0 and is raised to 1, so the factor can only lengthen a
    // run.
    return text != nullptr ? std::max(1, std::atoi(text)) : 1;
}

}  // namespace

void Fuzz(const std::vector<std::string>& samples, int rounds, const std::function<bool(const std::string&)>& read) {
    constexpr int kRarestOutcome = 50;
    const int64_t total = rounds * Factor();
    Mutator mutator(samples);
    int64_t accepted = 0;
    for (int64_t round = 0; round < total; ++round) {
        const std::string input = mutator.Next();
        EXPECT_NO_THROW(accepted += read(input) ? 1 : 0);
        // Stops at the first failure, while the input that caused it is still at hand to print.
        ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round << ": " << testing::PrintToString(input);
    }
    // Of 1000 rounds, more than 20 must be accepted and more than 20 refused. Otherwise the edits
    // are too harsh or too mild to test much.
    EXPECT_GT(std::min(accepted, total - accepted), total / kRarestOutcome) << accepted << " were accepted";
}

}  // namespace support
