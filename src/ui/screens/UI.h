#pragma once

#include "framework/base/Singleton.h"

#include <deque>

namespace quarn {

/// The gameplay scene's menu manager: the settings group, the level's progress bar, and the hooks that other
/// features need into the interface.
class UI final : public BaseSceneManager<UI> {
public:
    /// The settings group.
    Ref<Object> soundButton, gcButton, gdprButton;
    Ref<Object> shopButton, topBar;
    /// The coin counter; coins from the world fly to its second child.
    Ref<Object> currencyBlock;
    /// Keeps a tap that was meant for the last scene from landing in this one.
    Ref<Object> blockingOverlay;
    Ref<AudioSource> click;
    Ref<ParticleSystem> sparksVfx;
    Ref<Text> coinsIncrementText, m_BestText;
    /// Shows `fillAmount`, the share of the skins that is unlocked. It may be absent.
    Ref<Image> m_FilledShop;
    float fillAmount = 0;
    /// The player is new, or has newly done a challenge.
    bool isNewCative = false;
    std::deque<Ref<Object>> coinsRectsPool;

    /// Raised with true when the settings group opens, and with false when it closes.
    Event<bool> settingsToggled;

    void SettingsClicked();
    void SoundsClicked();
    void ShowGC();
    void ShowGDPR();

    /// For a video, or for a coin.
    void Revive();
    void ReviveCoins();

    void TryCloseBlockingOverlay() { blockingOverlay->SetActive(false); }
    void HideTopBar() { topBar->SetActive(false); }
    void PlaySparksVfx(Ref<Object>) { sparksVfx->Play(); }
    Ref<Object> Best() const { return m_BestText->object; }
    /// This interface has no win-ball button, so these two have nothing to do.
    void CheckWinBallConditions() {}
    void ActivateWinBallButton(bool) {}

    /// Counts `totalValue` up in `coinsCount` steps, and then pays it.
    RoutineHandle ActivateCoinsCollector(int coinsCount, int totalValue);
    bool IsCollectingFinished() const { return isCollectingFinished; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine CollectCoins(int coinsCount, int totalValue);

    bool isCollectingFinished = false;
};

} // namespace quarn
