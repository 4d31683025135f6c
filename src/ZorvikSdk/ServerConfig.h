#pragma once

#include <string>
#include <string_view>

#include "ZorvikSdk/Base.h"

namespace Zorvik {

/// The settings that the log server sends with a session.
struct ServerConfig {
    static ServerConfig& CONFIG();
    static Event<>& eventLoadConfigComplete();

    /// Empty or null `data` gives the defaults; so does unreadable `data`, which is logged.
    static ServerConfig Decode(std::string_view data);
    [[nodiscard]] std::string ToJson() const;

    int testInt = 34;
    std::string testStr = "hello34";
};

}  // namespace Zorvik
