/*
 * Keeps a counter and a done mark in the preferences for each skin achievement. Callers raise,
 * lower or reset the counters, and CheckResults compares them with the rules in the table and sets
 * the marks. A mark does not depend on its counter afterwards, so it survives a reset of that
 * counter. The texts and progress values come from the same table.
 */
#include "rewards/carousel/SkinAchievementManager.h"

#include "framework/prefs/PreferencesKeys.h"

namespace quarn {
namespace {

using enum SkinChallenge;

struct Rule {
    SkinChallenge challenge;
    // Part of the stored counter's key, so another spelling would lose the counts already saved.
    const char* name;
    int required;
    const char* description;
    // Without it the counter text is empty and the progress stays 0.
    bool showsCount = false;
};

constexpr Rule kRules[] = {
    {TwoLevelsWitoutFail, "TwoLevelsWitoutFail", 2, "Pass 2 levels in a row", true},
    {TenAccelerators, "TenAccelerators", 10, "Use 10 accelerators", true},
    {BonusLevelWithoutTouch, "BonusLevelWithoutTouch", 1, "Finish Bonus level without touching"},
    {OneBounceOnly, "OneBounceOnly", 1, "Finish level with only 1 bounce on each stage"},
    {FiveBonusLevels, "FiveBonusLevels", 5, "Complete 5 Bonus levels", true},
    {ThirtyLevel, "ThirtyLevel", 30, "Complete 30 levels", true},
    {UpsideDown, "UpsideDown", 1, "Pass any level with upside-down phone"},
    {SixFloors, "SixFloors", 6, "Cross 6 floors in one shot"},
};

Rule RuleOf(SkinChallenge challenge) {
    const auto found = std::ranges::find(kRules, challenge, &Rule::challenge);
    // A number outside the table gets an empty description and a requirement that is out of
    // practical reach, so callers may pass any number.
    return found != std::end(kRules) ? *found : Rule{challenge, "", std::numeric_limits<int>::max(), ""};
}

std::string CounterKey(SkinChallenge challenge) {
    return Keys::QUARN_SKIN_ACHIEVEMENT_PREFIX.With(RuleOf(challenge).name);
}

} // namespace

namespace SkinAchievementManager {

int GetValue(SkinChallenge challenge) {
    return prefs::GetInt(CounterKey(challenge));
}
int GetRequiredValue(SkinChallenge challenge) {
    return RuleOf(challenge).required;
}
void IncreaseValue(SkinChallenge challenge) {
    PrefKey{CounterKey(challenge)}.Add(1);
}
void DecreaseValue(SkinChallenge challenge) {
    PrefKey{CounterKey(challenge)}.Add(-1);
}
void ResetValue(SkinChallenge challenge) {
    prefs::SetInt(CounterKey(challenge), 0);
}

void ResetData() {
    for (const Rule& rule : kRules) {
        ResetValue(rule.challenge);
        // The mark has to be cleared as well, since CheckResults skips whatever is marked as done.
        SetChallengeStatus(rule.challenge, false);
    }
}

std::string GetDescription(int number) {
    return RuleOf(SkinChallenge(number)).description;
}

std::string GetCounterString(int number) {
    const Rule rule = RuleOf(SkinChallenge(number));
    return rule.showsCount ? fmt::format("{} / {}", GetValue(rule.challenge), rule.required) : "";
}

float GetProgressValue(int number) {
    const Rule rule = RuleOf(SkinChallenge(number));
    // The result is not capped: 12 of 10 accelerators give 1.2.
    return rule.showsCount ? float(GetValue(rule.challenge)) / float(rule.required) : 0;
}

bool IsChallengeDone(int number) {
    return prefs::GetInt(Keys::QUARN_SKIN_ACHIEVEMENT_DONE_PREFIX.With(number)) == 1;
}
void SetChallengeStatus(SkinChallenge challenge, bool isDone) {
    // The key holds the enum's number, not its name, so reordering the enum would hand marks to
    // other achievements.
    prefs::SetInt(Keys::QUARN_SKIN_ACHIEVEMENT_DONE_PREFIX.With(int(challenge)), isDone);
}

void CheckResults() {
    for (const Rule& rule : kRules) {
        if (IsChallengeDone(int(rule.challenge))) continue;
        const int count = GetValue(rule.challenge);
        // The other counters keep growing between checks until they reach their requirement.
        if (rule.challenge != BonusLevelWithoutTouch) {
            if (count >= rule.required) SetChallengeStatus(rule.challenge, true);
            continue;
        }
        log::Info("= Value of Bounces: {}", count);
        // Here the count must be exactly 1. A count of 2 is thrown away, so that the next attempt
        // starts from 0.
        count == 1 ? SetChallengeStatus(rule.challenge, true) : ResetValue(rule.challenge);
        if (count == 1) log::Info("= BL Challenge is done: True");
    }
}

} // namespace SkinAchievementManager

} // namespace quarn
