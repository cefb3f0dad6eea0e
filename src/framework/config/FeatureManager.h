#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// A switch that is decided on the device.
class Feature {
public:
    explicit Feature(std::function<bool()> isEnabled) : _isEnabledFunc(std::move(isEnabled)) {}

    bool IsEnabled() const { return _isEnabledFunc(); }
    /// A switch that cannot be decided is off.
    operator bool() const {
        try {
            return IsEnabled();
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    std::function<bool()> _isEnabledFunc;
};

struct FeatureConfiguration {
    Feature BonusEnd{[] { return true; }};
    Feature SingularMissions{[] { return true; }};
    Feature WorldLeaderboard{[] { return true; }};
};

/// Holds the local feature switches for the whole session.
class FeatureManager final : public SingletonMB<FeatureManager> {
public:
    static constexpr std::string_view FEATURE_MANAGER_USE_GLIMVANE = "FEATURE_MANAGER_USE_GLIMVANE";

    FeatureConfiguration _configuration;

    static const FeatureConfiguration& Config() { return Instance()->_configuration; }

private:
    void OnCreate() override { Persist(); }
};

} // namespace quarn
