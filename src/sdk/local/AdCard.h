#pragma once

#include "engine/canvas/Graphics.h"

namespace sdk {

using namespace engine;

/// What is shown in place of an advertisement: a full-screen card that suspends the game and goes away by
/// itself. Its button "CloseAd" ends it early.
class AdCard final : public Component {
public:
    enum class Kind { Rewarded, Interstitial };
    static constexpr float kSeconds = 3;

    /// `onEnd` runs once the game has resumed, and learns whether the card ran its full time.
    static Ref<AdCard> Show(Kind kind, Callback<bool> onEnd);

private:
    void Build(Kind kind);
    void BuildStage();
    void OnCreate() override;
    void Advance(float seconds);
    void Pose();
    void End(bool watched);

    Callback<bool> onEnd_;
    float elapsed_ = 0;
    Ref<Object> rays_, ball_, shadow_;
    Ref<Image> progress_;
    Ref<Text> countdown_;
};

} // namespace sdk
