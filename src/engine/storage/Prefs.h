#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The preference store: small values by key that outlast the run. Reads come from memory; a write is in the data
/// folder when it returns and survives the process being killed.
///
/// A damaged or foreign store is set aside untouched and begun afresh. A write that the disk cannot take is kept for
/// the run and made at the next chance: the next write, a pause, a scene change or the quit. A store that cannot be
/// written is still read.
namespace engine::Prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A key that is absent, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();
const Values& All();

/// Waits until the writes so far would survive a power cut too. Pausing and quitting do this by themselves.
void Save();

}  // namespace engine::Prefs
