#pragma once

#include "framework/Prelude.h"

namespace quarn {

class AbstractAnimationView;

/// The parts of a button that offers a video.
class RvButton final : public Component {
public:
    Ref<engine::Button> button;
    Ref<Text> text;
    Ref<Image> rvIconImage;
    Ref<AbstractAnimationView> currencyIcon, rvSpinner, rvDisabledOverlay;

    Ref<engine::Button> Button() const { return button; }
    Ref<Image> RvIconImage() const { return rvIconImage; }
    void SetText(std::string words) { text->text = std::move(words); }
};

/// A button that is on offer once a scene, for a few seconds of play.
class AudioRvButton final : public Component {
public:
    static constexpr float kShownSeconds = 5;

    Ref<Button> button;
    Ref<Image> timerImage;
    Ref<Object> buttonObject;
    /// Shown while a spare life is held.
    Ref<Object> reviveInfo;

    void ShowButton();
    void HideButton() { buttonObject->SetActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::optional<double> _timeSinceStarted;
};

/// Swaps a video button's icon for a spinner until a video is ready.
class VideoSpinner : public Component {
public:
    Sprite loadingSprite;
    /// Those of its own object unless set.
    Ref<Image> defaultImage;
    Ref<Button> buttonRV;
    /// The button takes no taps while it waits.
    bool handleInteractivity = false;

protected:
    void SetUp();
    void OnEnable() override;
    void OnDisable() override { StopWaiting(); }

private:
    struct Look {
        Sprite sprite;
        Color color;
    };

    void Prepare();
    void Check();
    void Ready(bool success);
    void StopWaiting();

    std::optional<Look> defaultLook_;
    Tween waiting_;
    bool isSetUp_ = false;
};

namespace Zorvik::Meta::RVModules {

/// A spinner that finds its parts at its first frame, so that they may be set after it is made.
class RVLoadingSprite final : public VideoSpinner {
    void OnFirstFrame() override {
        SetUp();
        OnEnable();
    }
};

} // namespace Zorvik::Meta::RVModules

/// A spinner that finds its parts as it is made.
class RVLoadingSprite final : public VideoSpinner {
public:
    Sprite& LoadingSprite = loadingSprite;
    Ref<Image>& DefaultImage = defaultImage;
    Ref<Button>& RVButton = buttonRV;
    bool& HandleInteractivity = handleInteractivity;

private:
    void OnCreate() override { SetUp(); }
};

} // namespace quarn
