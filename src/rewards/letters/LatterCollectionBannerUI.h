#pragma once

#include "framework/services/CurrencyManager.h"
#include "ui/screens/WinCoinView.h"

namespace quarn {

/// Slides down with the word when a letter is taken, and pays for a word that is complete. It is a `Notice`:
/// it comes down by `distance`, or further to the first place where it covers nothing, and waits while there
/// is none.
class LatterCollectionBannerUI final : public SingletonMB<LatterCollectionBannerUI> {
public:
    /// The letters collected, over the whole word.
    Ref<Text> word, wordBg;
    /// The seconds and the length of the slide, and the seconds until it slides back.
    float movementSpeed = 0.5f, distance = 250, duration = 3;

    /// A coin is paid for each one that flies; without an animator none is.
    RewardAnimationData m_RewardAnimationData;
    Ref<GenericRewardAnimator> m_GenericRewardAnimator;
    Ref<CanvasGroup> currency;
    Ref<Object> closedChest, openChest;
    Ref<Image> backgroundComplete;

    /// `progress` counts the letter just taken.
    void ShowNotificationBanner(const std::string& wholeWord, int progress);

private:
    void OnCreate() override;
    Notice& TheNotice();
    Routine Spell(std::string collected, bool isComplete, CoinPayout coins);
    Routine Pay(CoinPayout coins);
    void ShowChest(bool open, float fadeSeconds);

    Ref<Notice> notice_;
};

} // namespace quarn
