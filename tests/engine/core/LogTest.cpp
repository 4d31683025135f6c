#include <gmock/gmock.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(LogTest, QuotedTextCanNeitherCommandTheTerminalNorHideInAColourTag) {
    testing::internal::CaptureStderr();
    Log::Info("{}", "<color=#FF0000FF>red</color> \033]0;title\a\r <color=#not a colour at all>");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr(" ?]0;title?? <color=#not a colour at all>"),
                               testing::Not(testing::HasSubstr("FF0000"))));
}

}  // namespace
}  // namespace engine
