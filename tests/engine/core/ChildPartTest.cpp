#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/Process.h"

namespace support {
namespace {

/// Held by another thread of the test while a child starts.
std::mutex held;

/// Exits with the status that it is given, when it can take the lock.
int TakeTheLock(const std::vector<std::string>& arguments) {
    if (!held.try_lock()) return 1;
    held.unlock();
    return std::stoi(arguments.at(0));
}

const ChildPart kTaker("ChildPartTest taker", TakeTheLock);

TEST(ChildPartTest, AChildInheritsNoLockThatAnotherThreadHeld) {
    std::promise<void> locked;
    std::promise<void> done;
    std::thread holder([&] {
        const std::lock_guard lock(held);
        locked.set_value();
        done.get_future().wait();
    });
    locked.get_future().wait();

    int status = 0;
    waitpid(kTaker.Start({"7"}), &status, 0);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ForkAlone(), -1), "runs 2 threads");
    done.set_value();
    holder.join();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
}

}  // namespace
}  // namespace support
