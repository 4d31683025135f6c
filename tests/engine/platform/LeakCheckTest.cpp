#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>

#include <dlfcn.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Process.h"

namespace engine {
namespace {

constexpr size_t kLostSize = 4321;
constexpr size_t kHeldSize = 1234;

[[gnu::noinline]] void LoseABlock() {
    [[maybe_unused]] void* volatile lost = std::malloc(kLostSize);
    lost = nullptr;
}

/// Loads the library, keeps a thread whose storage of it begins 16 bytes into a page and holds a block there, loses
/// another block and exits, reporting on the descriptor that it is given.
int LoseABlockBesideALoadedLibrary(const std::vector<std::string>& arguments) {
    dup2(std::stoi(arguments.at(0)), STDERR_FILENO);
    void* library = dlopen(arguments.at(1).c_str(), RTLD_NOW);
    if (library == nullptr) return 4;
    const auto where = reinterpret_cast<const void* (*)()>(dlsym(library, "ThreadLocalAddress"));
    const auto hold = reinterpret_cast<void (*)(size_t)>(dlsym(library, "HoldABlock"));
    // Each thread's storage is a new block of the heap, so one of a few hundred threads gets the place wanted.
    constexpr int kTries = 10000;
    for (int i = 0; i < kTries; ++i) {
        std::promise<bool> placed;
        std::thread user([&placed, where, hold] {
            const bool wanted = reinterpret_cast<uintptr_t>(where()) % 4096 == 16;
            if (wanted) hold(kHeldSize);
            placed.set_value(wanted);
            while (wanted) pause();
        });
        if (!placed.get_future().get()) {
            user.join();
            continue;
        }
        user.detach();
        LoseABlock();
        return 0;
    }
    return 5;
}

const support::ChildPart kLoser("LeakCheckTest loser", LoseABlockBesideALoadedLibrary);

TEST(LeakCheckTest, ALostBlockIsReportedAndOneHeldInALoadedLibrarysThreadStorageIsNot) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only a sanitizer build checks for leaks";
#endif
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = kLoser.Start({std::to_string(report[1]), support::Program("loadable.so")});
    close(report[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);

    ASSERT_TRUE(WIFEXITED(status)) << status << output;
    EXPECT_NE(WEXITSTATUS(status), 4) << "the library did not load";
    EXPECT_NE(WEXITSTATUS(status), 5) << "no thread's storage began where wanted";
    EXPECT_THAT(output, testing::HasSubstr(fmt::format("Direct leak of {} byte(s) in 1 object(s)", kLostSize)));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr(fmt::format("{} byte(s)", kHeldSize))));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("fatal error")));
}

}  // namespace
}  // namespace engine
