#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "framework/core/Framework.h"

/// The development log, in which every header has a colour of its own. It is silent unless the caller is compiled with
/// FABLERUN_DEVELOPMENT, as the Debug configuration is.
namespace Ostrel::LDebug {

std::string GetLog(std::string_view message, std::optional<Color> color);
std::string GetLog(std::string_view header, std::string_view message, std::optional<Color> headerColor);

// The namespace differs with the setting, so that callers of both kinds can be linked into one program.
#ifdef FABLERUN_DEVELOPMENT
inline namespace development {
inline constexpr bool kEnabled = true;
#else
inline namespace release {
inline constexpr bool kEnabled = false;
#endif

template <class... Parts>
void Write([[maybe_unused]] engine::Log::Level level, [[maybe_unused]] const Parts&... parts) {
    if constexpr (kEnabled) engine::Log::Write(level, GetLog(parts...));
}

inline void Log(std::string_view message, std::optional<Color> color = {}) {
    Write(engine::Log::Level::Info, message, color);
}
inline void Log(std::string_view header, std::string_view message, std::optional<Color> headerColor = {}) {
    Write(engine::Log::Level::Info, header, message, headerColor);
}
template <class T>
void Log(std::string_view message, std::optional<Color> headerColor = {}) {
    if (kEnabled) Log(FullTypeName(typeid(T)), message, headerColor);
}

inline void LogWarning(std::string_view message, std::optional<Color> color = {}) {
    Write(engine::Log::Level::Warning, message, color);
}
inline void LogWarning(std::string_view header, std::string_view message, std::optional<Color> headerColor = {}) {
    Write(engine::Log::Level::Warning, header, message, headerColor);
}
template <class T>
void LogWarning(std::string_view message, std::optional<Color> headerColor = {}) {
    if (kEnabled) LogWarning(FullTypeName(typeid(T)), message, headerColor);
}

inline void LogError(std::string_view message, std::optional<Color> color = {}) {
    Write(engine::Log::Level::Error, message, color);
}
inline void LogError(std::string_view header, std::string_view message, std::optional<Color> headerColor = {}) {
    Write(engine::Log::Level::Error, header, message, headerColor);
}
template <class T>
void LogError(std::string_view message, std::optional<Color> headerColor = {}) {
    if (kEnabled) LogError(FullTypeName(typeid(T)), message, headerColor);
}

}  // inline namespace
}  // namespace Ostrel::LDebug
