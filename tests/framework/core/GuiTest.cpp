/*
 * Drives interface components through a simulated touch screen and device, then reads back the
 * anchors, scales, opened link and logged errors. Changes to the screen or finger take effect as
 * frames run, so the tests advance time between an action and its check.
 */
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Widgets.h"
#include "framework/core/GuiButton.h"
#include "framework/core/GuiGraphicScale.h"
#include "framework/core/GuiSafeArea.h"
#include "support/TouchScreen.h"

namespace Ostrel {
namespace {

using support::Near;

struct Gui : testing::Test, support::TouchScreen {
    SceneObject& root = SceneObject::Create("canvas").Add<Canvas>().object;
    const ui::Place middle = ui::At(ui::kCenter, {0, 0}, {200, 200});
    const Vec2 on{640, 360};
    const Vec2 off{10, 10};
};

TEST_F(Gui, TheSafeAreaIsAppliedOnlyWhenItChanges) {
    Screen& screen = Screen::Current();
    screen.insetLow = {128, 72};
    auto& safe = ui::AddGroup(root, "panel").Add<GuiSafeArea>();
    RectTransform& rect = *safe.RectTransform();
    // Insets of 128 and 72 both come to a tenth of the screen. They are applied on adding the
    // component, before a frame has run.
    EXPECT_EQ(rect.anchorMin, Vec2(0.1f));

    safe._refreshOnUpdate = true;
    safe._conformX = false;
    Frames();
    // Switching off the x axis alone changes nothing, since only a changed area triggers a new
    // layout.
    EXPECT_EQ(rect.anchorMin, Vec2(0.1f));
    screen.insetHigh = {64, 180};
    Frames();
    // The x axis now spans the full width, and the top anchor is 1 - 180 / 720 = 0.75.
    EXPECT_EQ(Vec4(rect.anchorMin, rect.anchorMax), Vec4(0, 0.1f, 1, 0.75f));

    screen.insetLow.y = -5;
    Frames();
    // A negative inset or a screen without height leaves the last good anchors in place.
    screen.height = 0;
    Frames();
    EXPECT_EQ(Vec4(rect.anchorMin, rect.anchorMax), Vec4(0, 0.1f, 1, 0.75f));
}

TEST_F(Gui, PressFeedbackFollowsTheFingerInRealTime) {
    SceneObject& card = ui::AddCard(root, "card", middle).object;
    card.Add<GuiGraphicScale>();
    // With game time stopped, the scale can move only if the feedback runs on real time.
    Time::SetScale(0);
    const auto settled = [&] {
        TestApp::Run(0.2);
        return card.transform.LocalScale();
    };
    const Vec3 pressed{0.9f, 0.9f, 1};
    Down(on);
    EXPECT_THAT(settled(), Near(pressed));
    Move(off);
    EXPECT_THAT(settled(), Near(kOne));
    Move(on);
    EXPECT_THAT(settled(), Near(pressed));

    card.SetActive(false);
    // Deactivation restores the scale at once, without a frame, so a card hidden while pressed
    // does not come back shrunken.
    EXPECT_THAT(card.transform.LocalScale(), Near(kOne));
    Up(on);
    card.SetActive(true);
    Down(on);
    EXPECT_THAT(settled(), Near(pressed));
    Up(on);
    EXPECT_THAT(settled(), Near(kOne));
}

TEST_F(Gui, ALinkButtonListensToAChildAndReportsHavingNone) {
    std::string opened;
    Device::Current().linkOpener = [&](const std::string& url) { return !(opened = url).empty(); };
    ui::AddButton(root, "btnLink", middle, {});
    // The component sits on the root and must find the button among its children.
    root.Add<GuiButtonOpenUrl>()._strUrl = "https://example.org/";
    Tap(on);
    EXPECT_EQ(opened, "https://example.org/");

    ui::AddGroup(root, "empty").Add<GuiButton>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no button")));
}

}  // namespace
}  // namespace Ostrel
