#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/AdPosition.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Rectangle, Count };

/// The rules of a full-screen advert. The ad service puts it on the root of the advert's template, whose components
/// draw what it says. While it is open game time stands still, the game is silent and gameplay gets no touches.
class FullScreenAdvert final : public Component {
public:
    static constexpr const char* kTemplate = "Adverts/FullScreen";
    static constexpr float kCloseDelay = 1;
    /// After this long a rewarded advert has earned its reward and an app-open advert closes itself.
    static constexpr float kPlayTime = 3;

    explicit FullScreenAdvert(AdFormat format) : format(format) {}

    /// Real seconds since it opened.
    [[nodiscard]] float Elapsed() const { return _elapsed; }
    [[nodiscard]] bool HasPlayed() const;
    /// A rewarded advert can be given up at any time.
    [[nodiscard]] bool CanClose() const;
    /// Does nothing unless `CanClose`.
    void Close();

    const AdFormat format;
    Event<> eventClicked;
    Event<> eventPlayed;
    Event<> eventClosed;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float _elapsed = 0;
    bool _closed = false;
};

/// The state of the banner or the rectangle, on the root of its template; the object is active while it is shown.
class AdPanel final : public Component {
public:
    static constexpr const char* kBannerTemplate = "Adverts/Banner";
    static constexpr const char* kRectangleTemplate = "Adverts/Rectangle";
    /// Real seconds on screen.
    static constexpr float kRefreshInterval = 30;

    AdPosition position = AdPosition::BottomCenter;
    bool autoRefresh = true;
    /// Time for a new advert: raised when the panel is shown and at each refresh.
    Event<> eventImpression;

private:
    void OnEnable() override { _untilImpression = 0; }
    void OnUpdate() override;

    float _untilImpression = 0;
};

}  // namespace engine
