#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/App.h"
#include "engine/storage/Files.h"

namespace app {

/// Turns the running, empty app into the game and asks for its first scene: the splash, unless one is named. Throws
/// with a line for the user when the assets are missing or there is no such scene.
void Boot(std::string_view firstScene = {});

/// The data folder is held by another copy of the game, or cannot be held at all.
struct DataFolderRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps the data folder of an app with these settings for this copy of the game, before anything in it is read, and
/// notes in them whether it is held. Throws `DataFolderRefused`, with a line for the user, when another copy has it or
/// it cannot be held.
engine::Files::FolderLock HoldDataFolder(engine::AppSettings& settings);

}  // namespace app
