#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// A curtain over the interface while something loads. It starts down.
class QibLoadingPanel final : public Component {
public:
    struct AnimationSettings {
        float duration = 0;
        Ease easeType = Ease::Linear;
    };
    using LoadingPanelEventHandler = Callback<QibLoadingPanel&>;

    Ref<CanvasGroup> fadeContent;
    /// Shown while the curtain is fully up.
    Ref<Object> content;
    AnimationSettings fadeInSettings, fadeOutSettings;
    Event<QibLoadingPanel&> FadeInStart, FadeInComplete, FadeOutStart, FadeOutComplete;
    Event<QibLoadingPanel&> TurnOnComplete, TurnOffComplete;

    void FadeIn();
    void FadeOut();
    /// These two also run while the game is paused, and leave `content` alone.
    Routine FadeInAsync();
    Routine FadeOutAsync();
    void TurnOn();
    void TurnOff();

private:
    void OnFirstFrame() override { Show(false); }
    void Show(bool up);
    Tween FadeTo(float alpha, AnimationSettings settings) const;
    /// Holds the panel by a `Ref`, as the routine may belong to a component that outlives it.
    static Routine FadeAsync(Ref<QibLoadingPanel> panel, bool up);

    float asyncDuration = 0;
};

} // namespace quarn
