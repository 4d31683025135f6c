/*
 * Turns the text of a level table into rows and fills the shared level list at start when that is
 * still empty. The text is cut into lines, then fields, as views into the original, and each
 * number is checked strictly on conversion.
 */
#include "Scripts/Logic/FishGrow/CSVReader.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Game {
namespace {

constexpr size_t kFieldCount = 5;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Yields one more piece than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty piece. The pieces point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

/// Reads the same in every locale.
template <class T>
T Number(std::string_view field, std::string_view place) {
    const std::string_view digits = Trimmed(field);
    const char* last = digits.data() + digits.size();
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // An empty field sets `error`, "12x" stops before `last`, and "inf" or "nan" parses as a float
    // but is not finite.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        const char* kind = std::is_integral_v<T> ? "a whole number" : "a number";
        throw std::runtime_error(fmt::format("{}: \"{}\" is not {}", place, field, kind));
    }
    return value;
}

LevelData ParseRow(std::string_view line, std::string_view place) {
    const std::vector<std::string_view> fields = Split(line, ',');
    // Fields beyond the fifth are ignored. Quotes have no special meaning, so a name cannot
    // contain a comma.
    if (fields.size() < kFieldCount) {
        throw std::runtime_error(fmt::format("{}: expected {} fields, found {}", place, kFieldCount, fields.size()));
    }
    return {Number<int>(fields[0], place), std::string(fields[1]), Number<int>(fields[2], place),
            Number<int>(fields[3], place), Number<float>(fields[4], place)};
}

}  // namespace

void ParseLevelTable(std::string_view text, std::string_view fileName, std::vector<LevelData>& rows) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        if (!line.empty()) rows.push_back(ParseRow(line, fmt::format("{}, line {}", fileName, i + 1)));
    }
}

void CSVReader::OnStart() {
    if (levelDatas->LevelDatas.empty()) ReadCSV();
}

void CSVReader::ReadCSV() {
    ParseLevelTable(Resources::ReadText(csvFile), csvFile, levelDatas->LevelDatas);
    Log::Info("Loaded: {} rows.", levelDatas->LevelDatas.size());
}

}  // namespace Game
