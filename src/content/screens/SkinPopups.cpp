/*
 * Builds the two skin popups: the wardrobe, with a large preview beside a scrolling grid, and the
 * smaller one that offers a single skin. Both start from `AddPopup`, which returns them closed,
 * and then hand their widgets to the popup component through its fields. Names and pictures are
 * left blank here. The grid starts empty too: the popup gets a template for its elements and the
 * object that is to hold them.
 */
#include "Scripts/Logic/Skin/PopupSkin.h"
#include "Scripts/Logic/Skin/PopupSkinItem.h"
#include "content/screens/Flourish.h"
#include "content/screens/Popups.h"

namespace content {

using namespace ui;
using namespace palette;

namespace {

/// A thumbnail takes its own size, 256 units, so it is fitted by its scale.
Image& AddThumbnail(SceneObject& parent, std::string name, Vec2 offset, float scale) {
    // At a scale of 0.52, for example, the picture measures about 133 units on screen.
    Image& picture = AddPicture(parent, std::move(name), At(kCenter, offset, {256, 256}));
    picture.transform.SetLocalScale(Vec3(scale));
    return picture;
}

Image& AddShowcase(SceneObject& parent, std::string name, Vec2 offset, float scale) {
    // Added before the picture, so it lies behind it. It is a little larger: at a scale of 0.88
    // the rays span about 273 units and the picture about 225. Only the picture bobs.
    AddSunburst(parent, At(kCenter, offset, Vec2(310 * scale)));
    Image& picture = AddThumbnail(parent, std::move(name), offset, scale);
    picture.object.Add<Flourish>().bob = {0, 5, 0};
    return picture;
}

void FillSkinElement(SceneObject& root) {
    auto& element = root.Add<Game::SkinElement>();
    SetPlace(root, Stretch());
    // The negative inset makes this plate stand out 7 units beyond the card on every side. Since
    // the card is added later and covers the middle, only an orange rim is seen when the plate is
    // active.
    element.activeObj = AddImage(root, "activeObj", Stretch(-7), {Art::Shape::Flat, kOrange, 30}).object;
    // On the root, so that whatever a mode adds to the element hears of its presses too.
    element.btnSelect = root.Add<Button>();
    SceneObject& card = AddCard(root, "card", Stretch()).object;
    element.skinImg = AddThumbnail(card, "skinImg", {0, 22}, 0.52f);
    element.skinName = AddText(card, "skinName", At(kBottom, {0, 18}, {136, 30}), "", 22);
    element.skinName->format.wrap = false;
    element.lockObj = AddIcon(card, "lockObj", At(kTopRight, {-6, -8}, {42, 42}), Icon::Lock, kYellow).object;
}

}  // namespace

Game::PopupSkin& AddSkinPopup(SceneObject& parent, Game::MiniGameType type) {
    auto& popup = AddPopup<Game::PopupSkin>(parent, "popupSkin", {"Skins", {920, 530}, kViolet});
    SceneObject& panel = popup.content->object;
    // Tells the popup which mini-game's skins it deals with.
    popup._miniGameType = type;

    SceneObject& preview = AddGroup(panel, "preview", At(kMidLeft, {28, -10}, {340, 450}));
    popup.skinImgCur = AddShowcase(preview, "skinImgCur", {0, 104}, 0.88f);
    popup.txtCurName = AddText(preview, "txtCurName", At(kBottom, {0, 168}, {330, 48}), "", 36);
    // The two buttons and the name are stacked from the bottom: 6 to 80, 88 to 162, then the name
    // from 168. A change of height has to move whatever is above it.
    popup.btnUseSkin = AddButton(preview, "btnUseSkin", At(kBottom, {0, 88}, {270, 74}),
                                 {.color = kBlue, .icon = Icon::Check, .caption = "Wear"});
    popup.skinBtn = AddAdvertButton(preview, "skinBtn", At(kBottom, {0, 6}, {270, 74}), "Unlock");

    const ScrollView& list = AddScrollGrid(panel, "skinList", At(kMidRight, {-30, -10}, {516, 428}), {156, 196}, 3);
    // The elements go under the scrolled content, not under the list itself, so that they scroll.
    popup.contentSkin = list.content->object;
    popup.skinElePref = Template("btnSelect", FillSkinElement);
    return popup;
}

Game::PopupSkinItem& AddSkinItemPopup(SceneObject& parent) {
    auto& popup = AddPopup<Game::PopupSkinItem>(parent, "popupSkinItem", {"New skin!", {500, 500}, kViolet});
    SceneObject& panel = popup.content->object;
    popup.imgMain = AddShowcase(panel, "imgMain", {0, 62}, 1);
    popup.skinName = AddText(panel, "skinName", At(kBottom, {0, 130}, {420, 50}), "", 38);
    popup.btnFree = AddAdvertButton(panel, "btnFree", At(kBottom, {0, 36}, {280, 84}), "Get it");
    return popup;
}

}  // namespace content
