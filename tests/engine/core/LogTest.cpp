/*
 * Captures what the log sends to stderr and checks how control characters and colour tags come
 * out, both in a message's own text and in an argument put into it.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(LogTest, AMessagesOwnTextObeysItsColourTagsButCannotCommandTheTerminal) {
    testing::internal::CaptureStderr();
    // ESC, BEL and the carriage return each become a question mark; a tag without a valid colour
    // stays as text.
    Log::Write(Log::Level::Info, "<color=#FF0000FF>red</color> \033]0;title\a\r <color=#not a colour at all>");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr(" ?]0;title?? <color=#not a colour at all>"), Not(HasSubstr("FF0000"))));
}

TEST(LogTest, OutsideTextStaysOnItsLineAndShowsItsTags) {
    // U+009B is a terminal's command introducer, in UTF-8 and as a lone byte; é and € hold bytes of that range.
    const std::string outside =
        "a\n12:00:00.000 E forged \xC2\x9B"
        "31m \x9B"
        "31m \x0f<color=#00FF00>green</color> é€";
    Log::Capture capture;
    testing::internal::CaptureStderr();
    Log::Info("<color=#0000FF>configId</color>={}.", outside);
    const std::string written = testing::internal::GetCapturedStderr();
    // The one newline ends the entry. The argument's own is written as a backslash and an n, so
    // the forged time stamp cannot start a line.
    EXPECT_EQ(std::ranges::count(written, '\n'), 1) << written;
    EXPECT_THAT(written,
                HasSubstr(" configId=a\\n12:00:00.000 E forged ?31m ?31m ?<color=#00FF00>green</color> é€.\n"));
    // The capture keeps the newline and both forms of U+009B; only \x0f is replaced.
    const std::string unmarked =
        "a\n12:00:00.000 E forged \xC2\x9B"
        "31m \x9B"
        "31m ?<color=#00FF00>green</color> é€";
    EXPECT_THAT(capture.Take(Log::Level::Info),
                testing::ElementsAre("<color=#0000FF>configId</color>=" + unmarked + "."))
        << "a capture holds what the code wrote";
}

}  // namespace
}  // namespace engine
