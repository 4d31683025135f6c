/*
 * Checks which folders a lock refuses, and with which exception: one already held, and one that
 * cannot be opened. It runs unprivileged because permission bits do not stop a privileged user.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/Unprivileged.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Files::FolderLock;

TEST(FolderLockTest, AFolderThatCannotBeHeldIsRefusedAsAHeldOneIs) {
    support::AsUnprivileged([] {
        const TemporaryFolder folder;
        const fs::path held = folder.path / "held";
        const FolderLock first(held);
        EXPECT_THROW(FolderLock{held}, FolderLock::Taken);

        // Files can be made in it, but it cannot be opened to be locked.
        const fs::path shut = folder.path / "shut";
        fs::create_directory(shut);
        // Write and execute without read let files be made by name, but opening the folder itself
        // for reading fails.
        fs::permissions(shut, fs::perms::owner_write | fs::perms::owner_exec);
        std::ofstream(shut / "written") << "a file can be made here";
        ASSERT_TRUE(fs::exists(shut / "written"));
        EXPECT_THROW(FolderLock{shut}, FolderLock::Unheld);

        std::ofstream(folder.path / "file") << "not a folder";
        EXPECT_NO_THROW(FolderLock{folder.path / "file/data"}) << "nothing can be written where nothing can be made";
        // Given back so that the folder can be listed again, which removing its contents needs.
        fs::permissions(shut, fs::perms::owner_all);
    });
}

}  // namespace
}  // namespace engine
