#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Carries out one command to a line, printing to `out`; blank lines and those that begin with # are skipped. Returns
/// the exit status: 2 after a command that is unknown or fails, which is explained on `errors`; otherwise 1 when the
/// game logged an error, else 0.
int RunScript(Driver& driver, std::istream& script, std::ostream& out, std::ostream& errors);

}  // namespace drive
