#pragma once

#include "framework/config/RemoteConfigsLoader.h"

namespace quarn {

/// Lets the remote configuration say how many games come before the rating prompt.
class AppRatingManager final : public Component {
    void OnFirstFrame() override {
        const auto rater = scenes::Find<sdk::AppRater>();
        if (rater && Remote::WyxAppRatingConfig->OverrideTarnmossSettings)
            rater->minimumGamesPlayed = Remote::WyxAppRatingConfig->MinimumGamesPlayed;
    }
};

} // namespace quarn
