/*
 * Takes the data folder for this copy of the game, then fills the running app with content and
 * asks for its first scene. `HoldDataFolder` works on the settings alone and comes before the app
 * exists; `Boot` needs a current `App`.
 */
#include "app/Boot.h"

#include <stdexcept>

#include "content/Content.h"
#include "engine/core/App.h"
#include "engine/scene/Scenes.h"

namespace app {

using namespace engine;

void Boot(std::string_view firstScene) {
    const std::filesystem::path& assets = App::Current().assetsDir;
    // With the error code, a path that cannot be examined counts as missing instead of throwing a
    // filesystem error of its own.
    if (std::error_code ignored; !std::filesystem::is_directory(assets / "ScriptableObjectSingleton", ignored)) {
        throw std::runtime_error("The game's assets are not in " + assets.string() +
                                 "; name their folder with --assets");
    }
    // Must precede the load, which picks from the registered scenes.
    content::Register();
    Scenes::Load(firstScene.empty() ? Scenes::Names().front() : firstScene);
}

Files::FolderLock HoldDataFolder(AppSettings& settings) {
    const std::filesystem::path folder = App::DataDirOf(settings);
    try {
        Files::FolderLock lock(folder);
        settings.holdsDataDir = lock.IsHeld();
        settings.dataFolderDescriptor = lock.Descriptor();
        // The caller must keep the returned lock for as long as it uses the folder.
        return lock;
    } catch (const Files::FolderLock::Taken&) {
        throw DataFolderRefused("Fablerun is already running with the data folder " + folder.string() +
                                "; close it first, or give this copy a folder of its own with --data-dir");
    } catch (const Files::FolderLock::Unheld& error) {
        throw DataFolderRefused(std::string("Fablerun cannot keep its data folder for itself: ") + error.what() +
                                "; give it a folder that it may open and write with --data-dir");
    }
}

}  // namespace app
