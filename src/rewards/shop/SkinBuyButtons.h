#pragma once

#include "rewards/skins/SkinData.h"

namespace quarn {

/// What sits under a page of the shop. It hides itself once the page has nothing left to win.
class SkinBuyButton : public Component {
public:
    ESkinType SkinType = ESkinType::CURRENCY;
    Ref<Text> text;

    virtual void UpdateBuyButton(const SkinData&) {}
    virtual void BuySkin() {}
    virtual void LaunchOpenAnimation();
    virtual void LaunchLockedAnimation();
    void ActivateBuyButton(bool shown) { object.SetActive(shown); }

protected:
    void OnFirstFrame() override { CheckLockedSkinStatus(); }
    void CheckLockedSkinStatus();
    bool HasSkinToWin() const;

private:
    Tween scaling_;
};

class LotteryButton : public SkinBuyButton {
public:
    void BuySkin() override;
};

struct CurrencyData {
    int m_StartingPrice = 150;
    float m_IncreaseFactor = 0.34f;

    int PriceAfter(int purchases) const;
};

class CurrencySkinBuyButton final : public LotteryButton {
public:
    CurrencyData m_CurrencyData;

    void BuySkin() override;

private:
    void OnEnable() override { UpdateSkinPrice(); }
    void UpdateSkinPrice();

    int m_SkinPrice = 0;
};

/// Draws a skin for a video, and then rests.
class RVSkinBuyButton final : public LotteryButton {
public:
    /// The first two show while it is ready, and the time while it rests.
    Ref<Object> videoIcon, unlockText;
    Ref<Text> timeText;
    /// Sweeps while a video may be watched; may be absent.
    Ref<Shine> shine;

    void ShowSkinVideo();
    void BuySkin() override;
    void UpdateBuyTimer(std::chrono::microseconds remaining);

private:
    void OnEnable() override;
    void ChangeButtonState(bool on);
    void ChangeRVState(bool on);
};

struct CurrencyRVData {
    int m_GainCurrency = 75;
};

/// Coins for a video.
class CurrencyRVBuyButton final : public SkinBuyButton {
public:
    CurrencyRVData m_CurrencyRvData;

    void IncreaseCoinOnRV();
    void LaunchOpenAnimation() override;

private:
    void OnEnable() override;
    void OnRVFinished(bool success);
};

/// Names the challenge of the skin that was tapped.
class AchievementSkinBuyButton final : public SkinBuyButton {
public:
    void UpdateBuyButton(const SkinData& skin) override;
    void LaunchOpenAnimation() override { ActivateBuyButton(false); }

private:
    void OnFirstFrame() override {} // it is first activated by the tap that it answers
};

/// Says where the trophy road's skins are found.
class TrophyRoadBuyButton final : public SkinBuyButton {
public:
    void LaunchOpenAnimation() override;
};

/// The buttons of one page.
class SkinButtonHolder final : public Component {
public:
    ESkinType m_SkinType = ESkinType::CURRENCY;
    std::vector<Ref<SkinBuyButton>> m_SkinBuyButtons;

    void OpenSkinButtons() { ForEach(&SkinBuyButton::LaunchOpenAnimation); }
    /// Shakes them, in answer to a tap on a locked cell.
    void CloseSkinButtons() { ForEach(&SkinBuyButton::LaunchLockedAnimation); }
    void ActivateBuyButtons(bool shown) { ForEach(&SkinBuyButton::ActivateBuyButton, shown); }
    void LaunchSkinBuy() { ForEach(&SkinBuyButton::BuySkin); }
    void UpdateBuyButtons(const SkinData& skin) { ForEach(&SkinBuyButton::UpdateBuyButton, skin); }
    void UpdateRVTimer(std::chrono::microseconds remaining);

private:
    void ForEach(auto operation, const auto&... arguments) {
        for (const auto button : m_SkinBuyButtons) std::invoke(operation, *button, arguments...);
    }
};

} // namespace quarn
