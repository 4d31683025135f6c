#include "support/Unprivileged.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Process.h"

namespace support {
namespace {

/// The failures of the running test so far, wherever they were reported.
int Failures() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int i = 0; i < result.total_part_count(); ++i) failures += result.GetTestPartResult(i).failed() ? 1 : 0;
    return failures;
}

}  // namespace

void AsUnprivileged(const std::function<void()>& body) {
    constexpr uid_t kNobody = 65534;
    const pid_t child = ForkAlone();
    if (child < 0) return;
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            std::fprintf(stderr, "cannot become the user nobody: %s\n", std::strerror(errno));
            _exit(2);
        }
        // Only the body's own failures fail the child, not those that the test had before it.
        const int before = Failures();
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "threw " << error.what();
        }
        std::fflush(nullptr);
        _exit(Failures() > before ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged child failed";
}

}  // namespace support
