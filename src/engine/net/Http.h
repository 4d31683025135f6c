#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// An HTTPS client. Transfers run on a thread of their own, so neither a frame nor the quit waits for one. Only
/// https addresses are fetched, certificates are always verified, and HTTP redirects are not followed.
namespace engine::Http {

struct Request {
    std::string url;
    /// The certificates to trust; empty means the system's.
    std::string caFile;
    /// For the whole transfer, on the machine's clock.
    std::chrono::milliseconds timeout{15'000};
    size_t maxReplyBytes = 256 * 1024;
};

struct Reply {
    /// The transfer completed with a 2xx status.
    bool ok = false;
    int status = 0;
    std::string body;
    /// Why the transfer did not complete.
    std::string error;
};

/// `done` runs on the main thread, in a later frame.
void Get(Request request, Callback<const Reply&> done);
/// The requests whose callbacks are still to run.
size_t Unanswered();

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace engine::Http
