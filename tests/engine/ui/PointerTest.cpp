/*
 * Drives the sample hud with made-up fingers, keys, wheel and text, and checks what the controls
 * hear and report. A Listener on the jump button records its notices in order, and a LookArea
 * behind the controls sums up drags. Tests send input, run frames where a change has to settle,
 * then take the notices. Taking them empties the record, so each check sees just what came since
 * the last one.
 */
#include "engine/ui/Query.h"
#include "engine/ui/Widgets.h"
#include "support/SampleScreens.h"
#include "support/TouchScreen.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

/// Writes down the notices that its element gets.
struct Listener final : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    // Hands over the notices and leaves the record empty for the next check.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

struct LookArea final : Component, DragHandler {
    void OnDrag(const PointerEvent& event) override { total += event.delta; }
    Vec2 total;
};

struct Pointers : testing::Test, support::TouchScreen {
    Pointers() {
        // The look area was added last and would lie over the other controls. As the first sibling
        // it is behind them and gets only the touches they leave.
        look.object.SetSiblingIndex(0);
        onJump = PointOf("objAction");
        Frames();
    }
    static Vec2 PointOf(std::string_view name) { return FindPressable(name).value().point; }

    // The members below look things up in the hud, so it has to be declared before them.
    SceneObject& hud = support::AddSampleHud();
    Listener& jump = hud.Find("objAction")->Add<Listener>();
    Joystick& stick = *hud.GetInChildren<Joystick>();
    LookArea& look = AddTouchArea(hud, "objLook").Add<LookArea>();
    Vec2 onJump;
    const Vec2 onSky{640, 400};
};

TEST_F(Pointers, AClickNeedsTheFingerToLiftOnTheButton) {
    int presses = 0;
    Button::EventAnyPressed().Add(*app, [&](Button&) { ++presses; });
    Tap(onJump);
    EXPECT_EQ(jump.Take(), "enter down up click exit ");

    Down(onJump);
    Move(onSky);
    Move(onJump);
    // Lifting elsewhere moves the finger first, so the button hears an exit and then an up, but no
    // click.
    Up(onSky);
    EXPECT_EQ(jump.Take(), "enter down exit enter exit up ");
    // Presses are counted when the finger goes down, so the second one counts although it never
    // became a click.
    EXPECT_EQ(presses, 2);
    // The finger crossed the look area, but its drag belongs to the button where it went down.
    EXPECT_EQ(look.total, Vec2(0));
}

TEST_F(Pointers, ThreeFingersSteerJumpAndLookAtOnce) {
    Down(PointOf("objMove"), 1);
    Down(onJump, 2);
    Down(onSky, 3);
    // Five times the stick's full reach; the direction still has a length of 1.
    Move(stick.ScreenPointFor({0, 5}), 1);
    Move(onSky + Vec2(3, 0), 3);
    Move(onSky + Vec2(40, -7), 3);
    EXPECT_NEAR(Distance(stick.Direction(), {0, 1}), 0, 1e-4);
    EXPECT_EQ(jump.Take(), "enter down ");
    // The small first move of 3 is part of the total, so no distance is lost before a drag begins.
    EXPECT_EQ(look.total, Vec2(40, -7));

    Tap(onJump);
    EXPECT_EQ(jump.Take(), "") << "a second finger on a held button";
    // The stick lets go wherever its finger is lifted.
    Up(onSky, 1);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(Pointers, KeysWorkTheControlsWithoutTouchesUntilAPopupCoversThem) {
    for (const Key key : {Key::W, Key::Right, Key::Space}) Hold(key);
    // Up and right together are scaled to a length of 1, so each part is the root of 0.5, about
    // 0.707.
    EXPECT_NEAR(Distance(stick.Direction(), Vec2(std::sqrt(0.5f))), 0, 1e-4);
    EXPECT_EQ(jump.Take(), "enter down ");
    EXPECT_TRUE(Input::AllTouches().empty());

    support::AddSamplePopup();
    Frames();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    // The keys are still held, but being covered releases the button, and without a click.
    EXPECT_EQ(jump.Take(), "up exit ");
    Hold(Key::Space, false);
    Hit(Key::Space);
    Tap(onJump);
    EXPECT_EQ(jump.Take(), "");
}

TEST_F(Pointers, EscapeClosesTheTopPopupOrElseOpensTheSettings) {
    std::vector<std::string> clicked;
    const auto closeOnClick = [&](SceneObject& screen, std::string_view button) {
        // The handler runs long after this function has returned, so it keeps its own Ref to the
        // screen.
        screen.Find(button)->Get<Button>()->eventClick.Add(screen, [&clicked, screen = Ref(screen)] {
            clicked.push_back(screen->name);
            screen->SetActive(false);
        });
    };
    closeOnClick(support::AddSampleGallery(), "btnClose");
    closeOnClick(support::AddSamplePopup(), "btnClose");
    closeOnClick(hud, "btnSetting");
    // The gallery goes first although the popup was added after it, so the order of adding does
    // not decide. The fourth Escape finds all three switched off and clicks nothing.
    for (int i = 0; i < 4; ++i) Hit(Key::Escape);
    EXPECT_THAT(clicked, ElementsAre("gallery", "popup", "hud"));
}

TEST_F(Pointers, LosingFocusOrBeingSwitchedOffReleasesWithoutAClick) {
    const std::function<void()> interruptions[] = {[&] { app->NotifyFocus(false); }, [&] { hud.SetActive(false); }};
    for (const auto& interrupt : interruptions) {
        for (const bool byKey : {false, true}) {
            Down(stick.ScreenPointFor({1, 0}), 1);
            byKey ? Hold(Key::Space) : Down(onJump);
            EXPECT_NEAR(stick.Horizontal(), 1, 1e-4);
            interrupt();
            Frames();
            EXPECT_EQ(jump.Take(), "enter down up exit ");
            EXPECT_EQ(stick.Direction(), Vec2(0));

            hud.SetActive(true);
            // The late release comes when the hud is on again. The controls have already let go,
            // so they must hear nothing more.
            Up(onSky, 1);
            byKey ? Hold(Key::Space, false) : Up(onJump);
            EXPECT_EQ(jump.Take(), "");
        }
    }
}

TEST_F(Pointers, AScreenMayBeDestroyedUnderTheFinger) {
    // The hud is destroyed in the middle of its own button's click, while finger 1 still holds the
    // stick. The rest of the tap and the later lift then have no control to go to. The fixture's
    // references into the hud are dead from here on and must not be used.
    jump.object.Get<Button>()->eventClick.Add(hud, [&] { hud.DestroyImmediate(); });
    Down(PointOf("objMove"), 1);
    Tap(onJump);
    Up(onSky, 1);
    EXPECT_TRUE(Pressables().empty());
}

TEST_F(Pointers, QueriesReportOnlyWhatCanBeReachedAndSeen) {
    const auto names = [] {
        std::vector<std::string> all;
        for (const Pressable& pressable : Pressables()) all.push_back(pressable.name);
        return all;
    };
    AddCard(hud, "cover", At(kBottomRight, {0, 0}, {130, 300}));
    // Asked for again because onJump was worked out before the card was there.
    Tap(PointOf("objAction"));
    EXPECT_EQ(jump.Take(), "enter down up click exit ") << "its middle is covered, its left side is not";

    SceneObject& popup = support::AddSamplePopup();
    popup.Find("btnFree")->Get<Button>()->interactable = false;
    EXPECT_THAT(names(), ElementsAre("btnNo", "btnClose"));
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Oh no!", "7/20", "Space"}));

    CanvasGroup& group = *popup.Get<CanvasGroup>();
    // A group that is not interactable still blocks, so neither its own buttons nor those behind
    // it can be reached. Only when it stops blocking do the hud's buttons come back.
    group.interactable = false;
    EXPECT_THAT(names(), ElementsAre());
    group.blocksRaycasts = false;
    group.alpha = 0;
    EXPECT_THAT(names(), testing::Contains("btnSkip"));
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Oh no!")));
}

TEST_F(Pointers, DraggingACardScrollsCoastsAndStopsAtTheEnd) {
    ScrollView& view = AddScrollGrid(hud, "list", At(kCenter, {0, 0}, {300, 300}), {200, 100}, 1, {0, 0});
    std::vector<Ref<Listener>> cards;
    for (int i = 0; i < 10; ++i)
        cards.push_back(AddCardButton(view.content->object, "card", Stretch()).object.Add<Listener>());
    // Ten cards of 100 and a margin of 8 at both ends, less the 300 that are in view: 716.
    constexpr float kTravel = 10 * 100 + 2 * 8 - 300;
    // A reference, so it follows the scrolling, while caughtAt further down is a copy of one
    // moment.
    const float& scrolled = view.content->anchoredPosition.y;
    // The view spans y from 210 to 510. The fifth card starts 8 + 400 below its top, so it is out
    // of sight and has no point to press.
    EXPECT_FALSE(PressPoint(cards[4]->object));

    Down({640, 250});
    Up({640, 255});
    EXPECT_EQ(cards[2]->Take(), "enter down up click exit ") << "a trembling tap is still a tap";
    Down({640, 250});
    for (int step = 1; step <= 5; ++step) Move({640, 250 + 20 * step});
    // The drag is followed from its first pixel: five steps of 20 give 100.
    EXPECT_FLOAT_EQ(scrolled, 100);
    Up({640, 370});
    // The finger is still on the third card's release path, but a drag ends without a click.
    EXPECT_EQ(cards[2]->Take(), "enter down up exit ");
    TestApp::Run(3);
    EXPECT_GT(scrolled, 300);

    view.Glide({0, -300});
    TestApp::Run(0.1);
    Down({640, 250});
    const float caughtAt = scrolled;
    Up({640, 250});
    TestApp::Run(1);
    EXPECT_FLOAT_EQ(scrolled, caughtAt) << "a tap stops the coasting";
    for (const auto& card : cards) EXPECT_EQ(card->Take(), "") << "and presses nothing";

    Down({640, 250});
    Move({640, 1500});
    // While held, the content can be pulled past its end; once released, it comes back to it.
    EXPECT_GT(scrolled, kTravel);
    Up({640, 1500});
    TestApp::Run(3);
    EXPECT_FLOAT_EQ(scrolled, kTravel);

    // The wheel acts on what is under the mouse, so the mouse is first put over the list.
    Move(onSky, Touch::kMouse);
    Send(WheelInput{100});
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(Pointers, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = AddSlider(hud, "slider", At(kCenter, {0, 0}, {400, 64}));
    slider.maxValue = 8;
    std::vector<float> values;
    slider.eventValueChanged.Add(hud, [&](float value) { values.push_back(value); });
    Down({540, 360});
    Move({2000, 0});
    Up({1900, 0});
    // The slider spans x from 440 to 840, so 540 is a quarter of the way: 8 * 0.25 = 2. Past the
    // end it stays at 8, and lifting at another point out there reports no further change.
    EXPECT_THAT(values, ElementsAre(2, 8));
    EXPECT_EQ(slider.knob->ScreenRect().Center(), Vec2(840, 360));
}

TEST_F(Pointers, ATextFieldTakesTheKeyboardFromTheControls) {
    TextField& field = AddTextField(hud, "field", At(kCenter, {0, 0}, {300, 60}));
    field.maxCharacters = 3;
    Tap(PointOf("field"));
    Send(TextInput{"aéệxyz"});
    for (const Key key : {Key::Backspace, Key::Space}) Hit(key);
    // The limit of 3 counts characters and not bytes, so three are kept and Backspace takes off
    // the whole last one. The Space key adds nothing by itself, as text comes only from TextInput.
    EXPECT_EQ(field.text, "aé");
    EXPECT_EQ(jump.Take(), "");

    // A tap elsewhere takes the keyboard away from the field, so Space works the jump button
    // again.
    Tap(onSky);
    Send(TextInput{"b"});
    Hold(Key::Space);
    EXPECT_EQ(field.text, "aé");
    EXPECT_EQ(jump.Take(), "enter down ");
}

}  // namespace
}  // namespace engine::ui
