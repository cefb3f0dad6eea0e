#pragma once

#include "framework/base/Singleton.h"
#include "framework/prefs/PreferencesKeys.h"

namespace quarn {

enum class GamePhase;

/// The one-shot aids that the player carries from level to level.
enum class BoosterType { None, Shield, Fever, MidasHand };

std::string ToString(BoosterType type);

/// Keeps the booster counts, and offers one as play starts.
class BoostersManager final : public BaseSceneManager<BoostersManager> {
public:
    static constexpr PrefKey BOOSTER_SHIELD_LAST_QUANTITY_KEY{"BOOSTER_SHIELD_LAST_QUANTITY"};
    static constexpr PrefKey BOOSTER_FEVER_LAST_QUANTITY_KEY{"BOOSTER_FEVER_LAST_QUANTITY"};
    static constexpr PrefKey BOOSTER_MIDASHAND_LAST_QUANTITY_KEY{"BOOSTER_MIDASHAND_LAST_QUANTITY"};
    static constexpr PrefKey BOOSTER_LAST_SELECTED_TYPE_KEY{"BOOSTER_LAST_SELECTED_TYPE"};
    static constexpr PrefKey BOOSTER_RV_COUNT{"RVCount"};
    static constexpr const char* BOOSTER_REWARDED_TYPE = "RVBooster";

    Ref<Object> boostersMobView, noThanksButton;
    /// Turning the tower this many degrees closes the pop-up.
    float closeBoosterPopupOnMovementMargin = 50;

    bool boosterPopupOpen = false;
    Event<> BoostersQuantityChanged;
    /// Raised for a tap on a booster that is neither held nor for sale.
    Event<BoosterType> BoosterButtonClicked;

    /// The counts live in the preferences alone.
    int GetBoosterQuantity(BoosterType type) const;
    bool HasBooster(BoosterType type) const { return GetBoosterQuantity(type) > 0; }
    void AddBoosterQuantity(BoosterType type, int quantity);
    void MultiplyBoosterQuantity(BoosterType type, int multiplicator);
    void RemoveBoosterQuantity(BoosterType type, int quantity);

    void SelectBooster(BoosterType type);
    void SelectBooster(int type) { SelectBooster(BoosterType(type)); }
    void DoBooster(BoosterType type, const Action& onBoosterUsed);
    void CloseBoosterMobView();
    /// The name of the booster used in this attempt, if any.
    const std::string& GetPowerUpUsed() const { return powerUpUsed; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase);
    void TryGetPreferencesLastUsedBooster();
    /// Holds the tower and the ball still until a booster or no thanks is chosen.
    void BlockInputs();
    void ShowNoThanks();
    void CheckForBoosterPopupClosedByMovement();
    void OnRVWatched(bool watched);
    static int GetRvCount() { return BOOSTER_RV_COUNT.Get(); }
    static void SetRvCount(int count) { BOOSTER_RV_COUNT.Set(count); }
    void SetQuantity(BoosterType type, int quantity);
    void CheckForUncompleteMissionOnNoMoreBooster();

    BoosterType lastSelectedBooster = BoosterType::None, lastUsedBoosterType = BoosterType::None;
    int boosterMaxQuantity = 0;
    std::string powerUpUsed;
    bool closedByMovement = false;
};

/// One booster of the pop-up.
class BoosterBubbleButton final : public Component {
public:
    static constexpr float TOOLTIP_DURATION = 3;

    BoosterType boosterType = BoosterType::None;
    Ref<Object> rvIcon, lockIcon, tooltipObject;
    Ref<Text> counter;

    void RefreshBoosterInformation();

private:
    void OnFirstFrame() override;
    void OnBoostersQuantityChanged() { RefreshBoosterInformation(); }
    void OnBoosterButtonClicked(BoosterType tapped);

    RoutineHandle tooltipTimer_;
};

/// The pop-up's frame, which is lighter and has a close button when it may be played past.
class BoosterMobView final : public Component {
public:
    Ref<Object> closeButton;
    Ref<Gradient> backgroundGradient;

private:
    void OnCreate() override;
};

} // namespace quarn
