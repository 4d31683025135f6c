#pragma once

#include <string>

#include "engine/storage/TemporaryFolder.h"

namespace support {

/// A fresh self-signed certificate for 127.0.0.1 and its key, as PEM files.
struct Certificate {
    Certificate();

    engine::TemporaryFolder folder;
    std::string file = folder.path / "certificate.pem";
    std::string keyFile = folder.path / "key.pem";
};

}  // namespace support
