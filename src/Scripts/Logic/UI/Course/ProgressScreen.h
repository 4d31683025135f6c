#pragma once

#include "Scripts/Data/StoredValue.h"
#include "Scripts/Game.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace engine {
class Label;
}

namespace Game {

class UIProgressBar;

/// A mode's screen, which shows how far the stored progress has come.
class ProgressScreen : public Component, public IProgressScreen {
public:
    explicit ProgressScreen(const StoredInt& storedIndex) : _progress(storedIndex) {}

    virtual void SetUp() { UpdateProgress(); }
    void UpdateProgress() override;
    /// Marks the player's touch as taken by the interface.
    void OnSkinClick();

    Ref<UIProgressBar> uiProgressBar;

protected:
    void OnStart() override { SetUp(); }
    /// Of the stage registry, unless overridden.
    [[nodiscard]] virtual int CheckpointCount() const;
    /// Shows "reached/total"; a count outside that range shows as the nearer end.
    void Show(int reached, int total) const;

    const StoredInt& _progress;
};

/// A screen that can count the player down to the start of the course.
class CountdownScreen : public ProgressScreen {
public:
    using ProgressScreen::ProgressScreen;

    /// Progress made meanwhile, such as a skip that was paid for, calls the return off.
    void ActiveTxtGoBack();

    Ref<Label> txtGoBack;
    float countdownTime = 3;

protected:
    /// Unless overridden, the player's companion forgets its progress and goes to the first checkpoint.
    virtual void ReturnToStart();

private:
    Task CountDown();

    TaskHandle _countdown;
};

}  // namespace Game
