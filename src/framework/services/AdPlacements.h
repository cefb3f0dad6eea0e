#pragma once

#include "framework/base/Singleton.h"

// The places that the game keeps for advertisements which do not fill the screen.
namespace quarn {

/// The main menu's native advertisement.
class NativeAdController final : public SingletonMB<NativeAdController> {
public:
    Ref<Object> _mainMenuNativeAd;
    bool IsEnabled = false;
    /// Cleared by panels while they cover the menu.
    bool CanShow = true;

    /// Only in the main menu of an ordinary level, and only while every switch allows it.
    void ShowNativeAd();
    void HideNativeAd() { _mainMenuNativeAd->SetActive(false); }
    bool IsActive() const { return _mainMenuNativeAd->IsActiveSelf(); }

private:
    void OnFirstFrame() override;
};

/// For a panel that covers the menu, as it opens and closes.
void AllowNativeAd(bool allowed);

/// Lifts the cross-promotion clear of the navigation bar.
class CrossPromoPositionManager final : public Component {
public:
    static constexpr float kHeight = 260;

    Ref<Object> _crossPromoRectTransform;

private:
    void OnFirstFrame() override;
};

/// Marks where an audio advertisement would play.
class AudioAdController final : public Component {};

/// The screen for a player who has walked away. It reads its settings, but is never shown.
class InactivityScreenController final : public Component {
public:
    static inline Ref<InactivityScreenController> Instance;

    Ref<CanvasGroup> _root;
    Ref<Object> _button, mrecAd;
    bool IsActive = false;
    /// When the idle clock started, and how long it has to run.
    float _time = 0, _showDelay = 0;
    bool _isShowing = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace quarn
