#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Global.h"

namespace engine {

/// The machine around the game.
struct Device {
    static Device& Current() { return Global<Device>(); }

    /// Opens an https link in the user's browser. Anything else is refused with a warning.
    bool OpenLink(const std::string& url) const;
    /// Whether a network other than loopback is up. Contacts nobody.
    [[nodiscard]] bool IsOnline() const;
    /// The local time zone's abbreviation, such as "CET".
    static std::string TimeZoneName();

    /// Set by the window, so that a run without one never starts a browser.
    std::function<bool(const std::string& url)> linkOpener;
    /// Stands in for the machine's answer in tests and simulated runs.
    std::optional<bool> forcedOnline;
};

}  // namespace engine
