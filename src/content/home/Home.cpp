/*
 * Builds the home screen: backdrop, music and banner, then a canvas with the logo, the row of
 * mini-games, two buttons and two popups. The logo, row and buttons sit in a group that follows
 * the safe area, while the popups hang on the canvas itself. The builders here create the widgets
 * and store them in the fields of the `Game` components, which work with them from then on. The
 * items of the row come from a template that `FillItem` fills.
 */
#include "content/home/Home.h"

#include <numeric>

#include "Scripts/Logic/MiniGame/MiniGameSelection.h"
#include "Scripts/Logic/MiniGame/MiniGameSelectionItem.h"
#include "Scripts/Logic/UI/UiHomeManager.h"
#include "content/home/ScrollArrow.h"
#include "content/screens/Flourish.h"
#include "content/screens/Hud.h"
#include "content/sdk/HouseAdverts.h"
#include "framework/core/GuiSafeArea.h"

namespace content {
namespace {

using namespace ui;
using namespace palette;
using Game::MiniGameSelectionItem;
using Shape = Art::Shape;

/// Five and a half fit on the narrowest screen: the one that is cut off shows that the row goes on.
constexpr Vec2 kItemSize{206, 260};

/// Once an item has its mini-game, gives the poster its colour and shows whether it can be played.
class Poster final : public Component {
public:
    // `FillItem` has to set this before the start, as `OnStart` uses it unconditionally.
    Ref<SceneObject> playBadge;

private:
    // This waits for the start because `FillItem` builds an item that has no mini-game yet. By now
    // `miniGameConfig` must be set on the item further up the hierarchy.
    void OnStart() override {
        const Game::MiniGameConfig& game = *object.GetInParent<MiniGameSelectionItem>()->miniGameConfig;
        object.Get<Image>()->art.color = ColorOf(game.Type);
        playBadge->SetActive(!game.IsComingSoon);
    }
};

SceneObject& AddComingSoonMarker(SceneObject& item) {
    SceneObject& marker =
        AddImage(item, "commingSoon", At(kCenter, {0, -22}, {192, 52}), {Shape::Chunky, kInk, 18}).object;
    AddTitle(marker, "caption", At(kCenter, {0, 3}, {172, 40}), "Coming soon", 26, kYellow);
    marker.transform.SetLocalEulerAngles({0, 0, 4});
    marker.SetActive(false);
    return marker;
}

// Fills one item of the row. The button covers the whole item, so a tap anywhere on the card
// counts, and the parts that depend on the mini-game go into the fields of
// `MiniGameSelectionItem`.
void FillItem(SceneObject& root) {
    auto& item = root.Add<MiniGameSelectionItem>();
    SetPlace(root, Stretch());
    item.btnSelectionMiniGame = AddCardButton(root, "btnSelectionMiniGame", Stretch(), kCream);
    SceneObject& card = item.btnSelectionMiniGame->object;

    SceneObject& poster = AddImage(card, "poster", At(kTop, {0, -11}, {184, 168}), {Shape::Flat, kBlue, 16}).object;
    AddSunburst(poster, At(kCenter, {0, 0}, {168, 168}), kWhite).color.a = 0.6f;
    item.thumbnail = AddPicture(poster, "thumbnail", Stretch(2));

    item.txtTitle = AddText(card, "txtTitle", At(kBottom, {0, 44}, {186, 36}), "", 25);
    // Keeps a long title on one line, since the online count sits right below it.
    item.txtTitle->format.wrap = false;
    AddImage(card, "dot", At(kBottom, {-56, 25}, {12, 12}), {Shape::Flat, kGrass.Shaded(0.85f), Art::kRound});
    item.txtOnline = AddText(card, "txtOnline", At(kBottom, {8, 18}, {110, 26}), "", 19);
    item.txtOnline->color.a = 0.7f;

    SceneObject& play =
        AddImage(card, "play", At(kTopRight, {6, -128}, {56, 56}), {Shape::Chunky, kGrass, Art::kRound}).object;
    AddIcon(play, "icon", At(kCenter, {2, 3}, {30, 30}), Icon::Play);
    // `Poster` goes on the object whose image it colours. The badge belongs to the card, not to
    // the poster, so it is handed over.
    poster.Add<Poster>().playBadge = play;
    item.commingSoon = AddComingSoonMarker(root);
}

/// The name of the game, its letters riding a wave.
void AddLogo(SceneObject& area) {
    constexpr std::string_view kName = "Fablerun";
    constexpr float kFontSize = 112;
    constexpr Color kColors[] = {kCoral, kOrange, kYellow, kGrass, kMint, kBlue, kViolet, Color::Hex(0xFF8FC7)};
    // How far each letter moves the next one along, measured for this font size. The loop reads
    // widths and colours by the letter's index, so a new name needs as many entries in both, and a
    // new size needs new widths.
    constexpr float kWidths[] = {64, 73, 73, 37, 71, 54, 71, 71};
    SceneObject& logo = AddGroup(area, "logo", At(kTop, {0, -10}, {520, 130}));
    // Centres the word: the widths add up to 514, so it starts at -257 and the first letter is
    // centred at -257 + 64 / 2 = -225.
    float x = -std::accumulate(std::begin(kWidths), std::end(kWidths), 0.0f) / 2;
    for (size_t i = 0; i < kName.size(); ++i) {
        const Place place = At(kCenter, {x + kWidths[i] / 2, 0}, {130, 150});
        Label& letter = AddTitle(logo, "letter", place, std::string(1, kName[i]), kFontSize, kColors[i]);
        // Shrinking would fit each letter on its own, and they could end up in different sizes.
        letter.format.shrinkToFit = false;
        auto& wave = letter.object.Add<Flourish>();
        wave.bob = {0, 5, 0};
        wave.rock = {0, 0, 2.5f};
        // Each letter is 0.11 behind the one before it, which makes the bobbing run through the
        // word as a wave.
        wave.phase = -0.11f * static_cast<float>(i);
        x += kWidths[i];
    }
}

void AddGameRow(SceneObject& area) {
    constexpr float kSideMargin = 40;
    constexpr float kAboveBanner = 64;
    // It covers the screen, so that a drag or the wheel anywhere scrolls, and has no mask: items run on to the edge.
    auto& row = AddTouchArea(area, "miniGames").Add<ScrollView>();
    GridLayout& grid = AddGrid(row.object, "content", Stretch(), kItemSize, GridLayout::kOneRow, {18, 0});
    // The content is laid out from its left end, so that it grows to the right as items are added.
    grid.rect.pivot = kTopLeft;
    grid.growToFit = true;
    grid.alignment = kBottom;
    row.rect.SetOffsets({kSideMargin, kAboveBanner}, {-kSideMargin, 0});
    row.content = grid.rect;
    row.horizontal = true;
    row.vertical = false;
    auto& list = row.object.Add<Game::MiniGameSelection>();
    // The list puts its items into the same grid that the row scrolls.
    list.content = row.content;
    list.miniGameSelectionItemPref = Template("miniGameItem", FillItem);
    // The arrows belong to the area, not to the row, so they stay put while it scrolls. Their
    // height is 64 + 260 / 2 = 194, level with the middle of the items, which stand on the row's
    // lower edge.
    for (const float side : {-1.0f, 1.0f}) AddScrollArrow(area, row, side, kAboveBanner + kItemSize.y / 2);
}

}  // namespace

void BuildHomeScene() {
    AddHomeBackdrop(SceneObject::Create("Backdrop"));
    AddMusicAndBanner("Music/Home");

    SceneObject& canvas = SceneObject::Create("HomeScreen").Add<Canvas>().object;
    SceneObject& area = AddGroup(canvas, "safeArea");
    // Follows the safe area when it changes while the screen is open, such as when the device is
    // turned.
    area.Add<Ostrel::GuiSafeArea>()._refreshOnUpdate = true;
    AddLogo(area);
    AddGameRow(area);

    auto& home = canvas.Add<Game::UiHomeManager>();
    home.btnSetting =
        AddButton(area, "btnSetting", At(kTopLeft, {24, -20}, {78, 78}), {.icon = Icon::Gear, .key = Key::Escape});
    home.btnPack = AddButton(area, "btnPack", At(kTopRight, {-24, -20}, {96, 96}), {kViolet, Icon::Gift, "Packs"});
    // Outside the safe area, so its insets do not narrow the popups.
    home.settingPopup = AddSettingsPopup(canvas, "settingPopup", false);
    home.popupUnPack = AddPackPopup(canvas);
}

}  // namespace content
