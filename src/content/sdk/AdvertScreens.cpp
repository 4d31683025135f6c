/*
 * Draws the house adverts in three shapes: a full-screen poster, a banner and a rectangle. Each
 * fill function builds widgets on a root that already carries the ad service's component, and adds
 * a view that reads that component. The full-screen view polls its advert every frame for the
 * countdown, the status and the close button. The banner and the rectangle share one view, which
 * replaces its contents whenever the panel reports an impression. All three take their game from
 * `NextHouseAdvert`.
 */
#include "content/sdk/AdvertScreens.h"

#include <fmt/core.h>

#include "content/sdk/HouseAdverts.h"
#include "content/sdk/Trimmings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Advert.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/GuiSafeArea.h"

namespace content {
namespace {

using namespace ui;
using namespace trimmings;

constexpr Vec2 kBannerSize{420, 50};
constexpr Vec2 kRectangleSize{300, 250};
constexpr const char* kInvitation = "Find it on the home screen";

SceneObject& AddSafeArea(SceneObject& root) {
    SceneObject& area = AddGroup(root, "safeArea");
    area.Add<Ostrel::GuiSafeArea>()._refreshOnUpdate = true;
    return area;
}

void AddArtwork(SceneObject& parent, const Place& place, const HouseAdvert& game, Color iconColor) {
    // The icon, and with it `iconColor`, counts only when no sprite is registered under the game's
    // thumbnail path.
    if (auto thumbnail = Resources::Find<Sprite>(game.thumbnail)) {
        AddPicture(parent, "artwork", place, std::move(thumbnail));
    } else {
        AddIcon(parent, "artwork", place, game.icon, iconColor);
    }
}

void AddAdTag(SceneObject& parent, Vec2 anchor, Vec2 offset, float height) {
    // The width follows from the height: a tag 24 high is 40.8 wide.
    trimmings::AddAdTag(parent, At(anchor, offset, {1.7f * height, height}));
}

/// Shows what can be done with a full-screen advert, and how long it has to go.
class FullScreenView final : public Component {
public:
    // These references are set by `FillFullScreenAdvert` and `AddStatus`. The methods below use
    // them unchecked, so every one must be set before `OnCreate` runs.
    Ref<Button> btnCloseAd, btnArtwork;
    Ref<SceneObject> countdown, status;
    Ref<Image> countdownFill, statusIcon;
    Ref<Label> txtCountdown, txtStatus;

private:
    void OnCreate() override {
        // The advert component must be on the same object.
        _advert = object.Get<FullScreenAdvert>();
        btnCloseAd->eventClick.Add(_advert, [this] { _advert->Close(); });
        btnArtwork->eventClick.Add(_advert, [this] { _advert->eventClicked.Raise(); });
        // Run once at the start, so that the first frame does not show the close button, the
        // countdown and the empty text as they were built.
        OnLateUpdate();
    }

    void OnLateUpdate() override {
        // An interstitial has no countdown and no status line; the other formats have both.
        const bool timed = _advert->format != AdFormat::Interstitial;
        // Held at zero, since the advert may stay open after its play time is over.
        const float left = std::max(0.0f, FullScreenAdvert::kPlayTime - _advert->Elapsed());
        btnCloseAd->object.SetActive(_advert->CanClose());
        countdown->SetActive(timed && !_advert->HasPlayed());
        countdownFill->fillAmount = left / FullScreenAdvert::kPlayTime;
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once the time has run out.
        txtCountdown->text = fmt::format("{:.0f}", std::ceil(left));

        status->SetActive(timed);
        // The gift has the same place as the countdown ring. The ring shows until the advert has
        // played and the gift from then on, so they never overlap.
        statusIcon->object.SetActive(_advert->HasPlayed());
        if (_advert->format == AdFormat::AppOpen) {
            txtStatus->text = "Your game is next";
        } else {
            txtStatus->text = _advert->HasPlayed() ? "Reward earned!" : "Watch for your reward";
        }
    }

    Ref<FullScreenAdvert> _advert;
};

/// Keeps the banner or the rectangle in its place, and gives it a new game at each impression.
class PanelView final : public Component {
public:
    Ref<SceneObject> frame;
    Vec2 size;
    // A plain function pointer, so a lambda passed here cannot capture anything; all it needs
    // comes through its arguments.
    void (*fill)(SceneObject& face, const HouseAdvert& game) = nullptr;

private:
    static Vec2 AnchorOf(AdPosition position) {
        // In the order of `AdPosition`.
        constexpr std::array kAnchors{kTopLeft,  kTop,        kTopRight, kCenter,     kMidLeft,
                                      kMidRight, kBottomLeft, kBottom,   kBottomRight};
        // `at` throws for a value outside the nine positions. A new position needs its anchor at
        // the same index.
        return kAnchors.at(static_cast<size_t>(position));
    }

    void OnCreate() override {
        _panel = object.Get<AdPanel>();
        // The frame stays empty until the first impression.
        _panel->eventImpression.Add(this, [this] { ShowNext(); });
        // The panel outlives scenes, so a game offered elsewhere may be the one that has just been opened.
        Scenes::EventActiveChanged().Add(this, [this](const SceneInfo&, const SceneInfo& now) {
            // Without a face nothing has been offered yet. Otherwise the game on show is replaced
            // as soon as its own scene becomes the active one.
            if (_face && _shownScene == now.name) ShowNext();
        });
    }
    // Set anew each frame, so a change of the panel's position takes effect without an event.
    void OnLateUpdate() override { SetPlace(*frame, At(AnchorOf(_panel->position), {0, 0}, size)); }

    void ShowNext() {
        // Only the face is replaced. The frame lives on, because the placing in `OnLateUpdate`
        // refers to it.
        if (_face) _face->Destroy();
        _face = AddGroup(*frame, "face");
        const HouseAdvert game = NextHouseAdvert();
        // Kept for the comparison when the active scene changes.
        _shownScene = game.sceneName;
        fill(*_face, game);
    }

    Ref<AdPanel> _panel;
    Ref<SceneObject> _face;
    std::string _shownScene;
};

void FillPanel(SceneObject& root, Vec2 size, void (*fill)(SceneObject&, const HouseAdvert&)) {
    root.Add<Canvas>(kOrderPanel);
    // The fields are set after the component is added, so the view must not need them before its
    // first update or impression.
    PanelView& view = root.Add<PanelView>();
    view.frame = AddGroup(AddSafeArea(root), "frame");
    view.size = size;
    view.fill = fill;
}

/// On a source of its own: the advert silences the game's sounds, and its tune must end when it is closed.
void AddJingle(SceneObject& root) {
    using Ostrel::AudioManager;
    const auto jingle = Resources::Find<Ostrel::AudioConfig>("Sounds/AdvertJingle");
    // With no such sound registered, the advert simply runs without a tune.
    if (!jingle) return;
    auto& source = root.Add<AudioSource>();
    source.clip = jingle->Clip;
    // Worked out once, when the advert is built; a volume changed while it is open does not alter
    // the tune.
    source.volume = jingle->VolumeScale * AudioManager::VolumeSound().Value() * AudioManager::VolumeMaster().Value();
    // `ignoreSilence` exempts this source from the silence that the advert lays on the game.
    source.playOnEnable = source.ignoreSilence = true;
}

// Returns the card, which the caller makes the button that counts as a click on the advert.
Button& AddPoster(SceneObject& root, const HouseAdvert& game) {
    constexpr Vec2 kCardCentre{-300, 30};
    AddSunburst(root, game.color, kCardCentre);
    SceneObject& holder = AddGroup(root, "holder", At(kCenter, kCardCentre, {380, 380}));
    // The tilt and the bobbing are on the holder, so the card and its artwork move as one while
    // the sunburst stays still.
    holder.transform.SetLocalEulerAngles({0, 0, 4});
    Bob(holder, 14, 0.9f);
    Button& card = AddCardButton(holder, "btnAdArtwork", Stretch(), palette::kCream);
    AddArtwork(card.object, Stretch(36), game, game.color);

    AddTitle(root, "txtTitle", At(kCenter, {250, 130}, {640, 120}), game.title, 88).format.wrap = false;
    AddTitle(root, "txtSlogan", At(kCenter, {250, 20}, {580, 100}), game.slogan, 38, palette::kCream);
    const Art pill{Art::Shape::Panel, palette::kCream, Art::kRound};
    SceneObject& invitation = AddImage(root, "invitation", At(kCenter, {250, -100}, {500, 80}), pill).object;
    AddIcon(invitation, "icon", At(kMidLeft, {24, 3}, {52, 52}), Icon::Home, palette::kYellow);
    AddText(invitation, "txtInvitation", At(kMidRight, {-24, 3}, {396, 48}), kInvitation);
    return card;
}

void AddStatus(SceneObject& parent, FullScreenView& view) {
    const Art pill{Art::Shape::Panel, palette::kCream, Art::kRound};
    view.status = AddImage(parent, "status", At(kBottom, {0, 28}, {500, 104}), pill).object;
    // One place for both the ring and the gift, which take turns in it.
    const Place badge = At(kMidLeft, {18, 3}, {76, 76});
    const Gauge ring = AddCountdownRing(*view.status, "countdown", badge);
    view.countdown = ring.object;
    view.countdownFill = ring.fill;
    view.txtCountdown = ring.label;
    view.statusIcon = AddIcon(*view.status, "earned", badge, Icon::Gift, palette::kYellow);
    view.txtStatus = AddText(*view.status, "txtStatus", At(kMidRight, {-28, 3}, {370, 56}), "", 32);
}

}  // namespace

void FillFullScreenAdvert(SceneObject& root) {
    root.Add<Canvas>(kOrderAdvert);
    FullScreenView& view = root.Add<FullScreenView>();
    // Takes one step of the rotation for each advert built. The poster goes directly on the root
    // and so fills the whole screen, while the controls below keep to the safe area and, being
    // added later, lie over it.
    view.btnArtwork = AddPoster(root, NextHouseAdvert());
    AddJingle(root);

    SceneObject& area = AddSafeArea(root);
    AddAdTag(area, kTopLeft, {28, -28}, 44);
    AddStatus(area, view);
    view.btnCloseAd = AddButton(area, "btnCloseAd", At(kTopRight, {-24, -24}, {80, 80}),
                                {.color = palette::kCoral, .icon = Icon::Close, .round = true});
    // Bound on the button's own object, which the view keeps inactive until the advert can be
    // closed.
    view.btnCloseAd->object.Add<KeyBinding>(Key::Escape);
}

void FillBanner(SceneObject& root) {
    // This runs again at every impression, on a fresh and empty face. Whatever is added first lies
    // at the back, so the plate comes before the rest.
    FillPanel(root, kBannerSize, [](SceneObject& face, const HouseAdvert& game) {
        AddImage(face, "plate", Stretch(), {Art::Shape::Panel, game.color, 16});
        // White, because the plate already has the game's own colour; on the cream poster it is
        // the other way round.
        AddArtwork(face, At(kMidLeft, {12, 2}, {38, 38}), game, kWhite);
        AddTitle(face, "txtTitle", At(kCenter, {0, 3}, {300, 36}), "Try " + game.title + "!", 24);
        AddAdTag(face, kMidRight, {-12, 2}, 24);
    });
}

void FillRectangle(SceneObject& root) {
    FillPanel(root, kRectangleSize, [](SceneObject& face, const HouseAdvert& game) {
        AddCard(face, "plate", Stretch(), game.color);
        AddGlow(face, "glow", At(kTop, {0, -6}, {160, 160}), kWhite);
        // Centred on the glow: 22 + 64 and 6 + 80 both put the middle 86 units below the top.
        AddArtwork(face, At(kTop, {0, -22}, {128, 128}), game, kWhite);
        AddTitle(face, "txtTitle", At(kBottom, {0, 50}, {270, 46}), game.title, 34);
        AddText(face, "txtInvitation", At(kBottom, {0, 20}, {270, 28}), kInvitation, 19);
        AddAdTag(face, kTopLeft, {14, -14}, 24);
    });
}

}  // namespace content
