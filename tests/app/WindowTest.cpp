/*
 * Drives a button and a joystick through a window on a virtual display, using real pointer and key
 * input. One picture is drawn and presented before the window is looked up by its title, and the
 * id found there addresses the focus and resize commands. After that, a step sends its input and
 * polls until the widgets or the screen size show the result.
 */
#include <unistd.h>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Widgets.h"
#include "support/Process.h"
#include "support/TestApp.h"

namespace engine {
namespace {

TEST(Window, RealKeysAndClicksReachTheWidgets) {
    const support::VirtualDisplay display;
    Window window({});
    support::TestApp app;
    Renderer renderer;
    SceneObject& screen = SceneObject::Create("Screen").Add<Canvas>().object;
    const Joystick& stick = ui::AddJoystick(screen, "stick");
    int clicks = 0;
    ui::AddButton(screen, "button", ui::At(ui::kTopRight, {0, 0}, {100, 100}), {.key = Key::Space})
        .eventClick.Add(screen, [&] { ++clicks; });

    // Input arrives some time after it is sent, so the window is polled, after a 5 ms sleep,
    // before each look at the outcome.
    const auto after = [&](std::vector<std::string> input, const std::function<bool()>& outcome) {
        display.Send(std::move(input));
        const auto polled = [&] {
            usleep(5000);
            window.Poll();
            return outcome();
        };
        return app.RunUntil(polled, 60);
    };
    window.Poll();
    renderer.Draw();
    window.Present();
    // stol stops at the first character after the digits, such as a line break, and throws if the
    // output does not start with a number.
    const std::string id = std::to_string(std::stol(display.Send({"search", "--sync", "--name", "Fablerun"})));

    EXPECT_TRUE(
        after({"windowfocus", "--sync", id, "mousemove", "1230", "50", "click", "1"}, [&] { return clicks == 1; }));
    // W stays down here, so the stick must hold 1 while space, the button's key, takes clicks from
    // 1 to 2.
    EXPECT_TRUE(after({"keydown", "w", "key", "space"}, [&] { return clicks == 2 && stick.Vertical() == 1; }));
    EXPECT_TRUE(after({"keyup", "w"}, [&] { return stick.Vertical() == 0; }));
    EXPECT_TRUE(after({"mousemove", "164", "572", "mousedown", "1", "mousemove", "20", "572"},
                      [&] { return stick.Horizontal() < -0.9f; }));
    EXPECT_TRUE(after({"mouseup", "1", "windowsize", id, "800", "600"},
                      [] { return Screen::Current().Size() == Vec2(800, 600); }));
    renderer.Draw();
}

}  // namespace
}  // namespace engine
