#pragma once

#include <csignal>

#include <sys/resource.h>

namespace support {

/// While it lasts, no file of this process can grow beyond `largestFile` bytes, as on a full disk: writes that would
/// need more room fail, or are cut short where there is room for a part, and room that a file holds already can still
/// be written over.
class FullDisk {
public:
    explicit FullDisk(rlim_t largestFile = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit full{largestFile, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*_handler)(int);
    rlimit _before{};
};

}  // namespace support
