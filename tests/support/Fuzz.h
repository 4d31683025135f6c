#pragma once

#include <functional>
#include <string>
#include <vector>

namespace support {

/// Hands `read` damaged copies of `samples`, the same ones in every run; it answers whether it accepted the input.
/// The test fails, showing the input, when an exception escapes or an expectation fails. It also fails when next to
/// nothing was accepted or refused, for then the reader was hardly tried.
///
/// FABLERUN_FUZZ_FACTOR=1000 in the environment makes it a thousand times `rounds`.
void Fuzz(const std::vector<std::string>& samples, int rounds, const std::function<bool(const std::string&)>& read);

}  // namespace support
