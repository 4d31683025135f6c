/*
 * Answers questions about the machine from the system's own lists, and hands a link that passes
 * the check to whichever opener is set.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <ctime>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Log.h"

namespace engine {

bool Device::OpenLink(const std::string& url) const {
    // Refuses spaces, control characters and bytes beyond ASCII, whether char is signed or not.
    const auto isPrintable = [](char c) { return c > ' ' && c <= '~'; };
    if (!url.starts_with("https://") || !std::ranges::all_of(url, isPrintable)) {
        Log::Warning("Not opening \"{}\": only https links are opened", url);
        return false;
    }
    return linkOpener && linkOpener(url);
}

bool Device::IsOnline() const {
    if (forcedOnline) return *forcedOnline;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;
    bool online = false;
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        // Linux also lists a link's hardware address, as AF_PACKET, so that entry alone does not
        // prove a usable network.
        const bool hasAddress = link->ifa_addr != nullptr && link->ifa_addr->sa_family != AF_PACKET;
        online |= hasAddress && (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(first);
    return online;
}

std::string Device::TimeZoneName() {
    tzset();
    return tzname[0];
}

}  // namespace engine
