/*
 * Gives a `LogValue` its text form by visiting the type that it holds.
 */
#include "ZorvikSdk/LogValue.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    // Without this overload the template below would write "true" and "false".
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    template <class T>
    std::string operator()(const T& value) const {
        return fmt::format("{}", value);
    }
    template <class T>
    std::string operator()(const std::vector<T>& list) const {
        std::vector<std::string> items;
        items.reserve(list.size());
        // Items use the same rules, so a bool list gives "True;False"; an empty list gives empty
        // text.
        for (const auto& item : list) items.push_back((*this)(item));
        return fmt::format("{}", fmt::join(items, ";"));
    }
};

}  // namespace

std::string LogValue::ToString() const {
    return std::visit(TextForm(), value);
}

}  // namespace Zorvik
