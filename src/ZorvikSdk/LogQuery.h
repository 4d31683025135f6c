#pragma once

#include <string>
#include <string_view>

#include "ZorvikSdk/LogValue.h"

/// The log server's address format.
namespace Zorvik::LogQuery {

/// The escaped text of `value` behind its type tag, such as "_i3". Throws `std::invalid_argument` for null.
std::string ConvertValue(const LogValue& value);
/// "key=value&..." in the list's order; a repeated key keeps its first place and takes the later value. Throws
/// `std::invalid_argument` for a list of odd length or a null value.
std::string BuildParams(const KeyValues& keyValues);
std::string BuildUrl(std::string_view baseUrl, std::string_view path, const KeyValues& parameters);

}  // namespace Zorvik::LogQuery
