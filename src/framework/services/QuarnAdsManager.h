#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

struct AdData {
    /// Level indices below this one show no interstitial.
    int m_OnBoardingMaxLevel = 0;
    /// Asks the publisher to ignore its pacing.
    bool m_ForceAd = false;
};

/// The game's door to advertisements. Whatever is or is not shown, the completion always runs.
class QuarnAdsManager final : public SingletonMB<QuarnAdsManager> {
public:
    static inline Static<bool> isAdsAvailable;

    AdData m_BaseAdData;
    /// The base settings unless set.
    std::optional<AdData> m_CurrentAdData;

    void ShowInterstitial(Action onComplete, std::string_view adTag);
    void ShowForcedInterstitial(Action onComplete, std::string_view adTag);
    bool IsVideoReady() const { return Tarnmoss().IsRewardedVideoAvailable(); }
    /// The callback learns whether the video was watched to its end.
    void ShowVideo(Callback<bool> callback, std::string_view id) {
        Tarnmoss().ShowRewardedVideo(std::move(callback), id);
    }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// Forwards to the publisher's services, for code that wants an object to talk to.
class TarnmossMediator final : public ToolSingletonMB<TarnmossMediator> {
public:
    Event<bool> RvLoaded;

    bool IsInterstitialAvailable() const { return Tarnmoss().IsInterstitialAvailable(); }
    bool IsRewardedVideoAvailable() const { return Tarnmoss().IsRewardedVideoAvailable(); }
    void SubscribeOnRewardedVideoLoaded(Callback<bool> callback) {
        Tarnmoss().rewardedVideoLoaded.Add(std::move(callback));
    }
    void UnSubscribeOnRewardedVideoLoaded(const Callback<bool>& callback) {
        Tarnmoss().rewardedVideoLoaded.Remove(callback.GetOwner());
    }
    void ShowRewardedVideo(Callback<bool> onComplete, std::string_view rewardedType) {
        Tarnmoss().ShowRewardedVideo(std::move(onComplete), rewardedType);
    }

private:
    void OnCreate() override { Persist(); }
};

} // namespace quarn
