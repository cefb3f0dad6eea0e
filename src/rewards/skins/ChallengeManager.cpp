/*
 * Tracks progress on the achievements, stores it, and hands over the matching skin when one is
 * completed; it also scrolls a list with inertia. Game code reports through AdvanceChallenges or
 * SetChallenges, and both end in ChallengePointsEarned, which updates the open tasks of that type
 * and saves once at the end. Task ids are positions in the task list and also part of the stored
 * keys, so reordering the tasks would attach saved progress to the wrong ones. Load must run
 * first, because it sizes the parallel lists.
 */
#include "rewards/skins/ChallengeManager.h"

#include "framework/helpers/Strings.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"
#include "rewards/skins/SkinManager.h"
#include "ui/kit/panels/NotificationBanner.h"

namespace quarn {
namespace {

/// The skin is the player's as it is announced, so that the shop's badge shows with the banner.
void AnnounceSkinOf(int challenge) {
    const auto skins = SkinManager::Instance();
    // Without a SkinManager nothing is announced; the shop cell still unlocks the skin later, from
    // the done flag.
    const SkinPtr skin = skins ? skins->GetSkinDataByAchievementID(challenge) : nullptr;
    if (!skin) return;
    // Unlock would mark an owned skin as new again, hence the test.
    if (!skin->m_IsUnlocked) skin->Unlock();
    skins->HasUnlockedNewSkin();
    NotificationBanner::Instance()->ShowNotificationBanner(skins->Portrait(*skin), "", false);
}

} // namespace

bool ChallengeTask::IsMetBy(int counter) const {
    // Indexed by EValueType, so both orders must change together. For a target of 10, a counter of
    // 10 meets the middle three comparisons and fails the strict ones.
    return std::array{counter > value, counter >= value, counter == value, counter <= value, counter < value}
        .at(int(m_ValueType));
}

std::string ChallengeTask::ShownDescription() const {
    // The number goes in after translation, so each language can place it where it likes.
    return Strings::ReplaceAll(Localized(description), "XXX", std::to_string(value));
}

void ChallengeManager::Load() {
    challengeOverall = int(tasks.size());
    challengeCounter.resize(tasks.size());
    challengeDone.resize(tasks.size());
    challengeRewarded.resize(tasks.size());
    for (int i = 0; i < challengeOverall; ++i) {
        challengeCounter[i] = prefs::GetInt(Keys::CHALLENGE_COUNTER.With(i));
        challengeDone[i] = prefs::GetInt(Keys::CHALLENGE_DONE.With(i)) > 0;
        challengeRewarded[i] = prefs::GetInt(Keys::CHALLENGE_REWARDED.With(i)) > 0;
    }
    challengeUnlocked = int(std::ranges::count(challengeDone, true));
}

void ChallengeManager::Save() {
    for (int i = 0; i < challengeOverall; ++i) {
        prefs::SetInt(Keys::CHALLENGE_COUNTER.With(i), challengeCounter[i]);
        prefs::SetInt(Keys::CHALLENGE_DONE.With(i), challengeDone[i]);
        prefs::SetInt(Keys::CHALLENGE_REWARDED.With(i), challengeRewarded[i]);
    }
    challengeUnlocked = int(std::ranges::count(challengeDone, true));
}

void ChallengeManager::ClearData() {
    for (int i = 0; i < challengeOverall; ++i) {
        prefs::SetInt(Keys::CHALLENGE_COUNTER.With(i), 0);
        prefs::SetInt(Keys::CHALLENGE_DONE.With(i), 0);
    }
    challengeUnlocked = 0;
}

void ChallengeManager::ChallengePointsEarned(ChallengeType type, int value, bool overwrite) {
    for (int i = 0; i < challengeOverall; ++i) {
        // A finished task is left out, so its counter stays as it was and its skin is announced
        // once.
        if (tasks[i].challengeType != type || challengeDone[i]) continue;
        // From a counter of 4, advancing by one gives 5, while setting 3 gives 3.
        challengeCounter[i] = overwrite ? value : SaturatingAdd(challengeCounter[i], value);
        if (!tasks[i].IsMetBy(challengeCounter[i])) continue;
        challengeDone[i] = challengeFinished = true;
        AnnounceSkinOf(i);
    }
    Save();
}

void ChallengeManager::SetChallengeStatus(int challengeId, bool isDone) {
    if (!IsTask(challengeId)) return;
    challengeDone[challengeId] = isDone;
    // Stores this one flag and announces no skin; challengeUnlocked is recounted at the next Save
    // or Load.
    prefs::SetInt(Keys::CHALLENGE_DONE.With(challengeId), isDone);
}

void ChallengeManager::ClaimReward(int id) {
    challengeRewarded.at(id) = true;
    Save();
}

std::string ChallengeManager::GetChallengeDescription(int id) const {
    return fmt::format("{} {}", kChallengeTypeNames.at(int(tasks.at(id).challengeType)), tasks[id].value);
}

void AdvanceChallenges(ChallengeType type) {
    ChallengeManager::GetInstance()->ChallengePointsEarned(type, 1, false);
}
void SetChallenges(ChallengeType type, int count) {
    ChallengeManager::GetInstance()->ChallengePointsEarned(type, count, true);
}

void ChallengeUI::OnPointerDown() {
    // Starting from the touch point keeps the first update from measuring a jump from elsewhere.
    previousY_ = input::PointerPosition().y;
    pointerMoved = false;
}

void ChallengeUI::OnUpdate() {
    constexpr float kFriction = 1000;
    const float dt = time::Delta();
    // A zero time step would divide by zero, so it leaves the speed and previousY_ for a later
    // frame.
    if (previousY_ && dt > 0) {
        // The list moves a third as far as the pointer: from 100 to 130 in 0.02 s gives dy 10 and
        // speed 500.
        const float y = input::PointerPosition().y, dy = (y - std::exchange(*previousY_, y)) / 3;
        speed_ = dy / dt;
        pointerMoved |= dy != 0;
    }
    const float wanted = position_.y + speed_ * dt;
    // In this order minScroll wins if maxScroll is below it, a case std::clamp does not allow.
    position_.y = std::max(std::min(wanted, maxScroll), minScroll);
    speed_ =
        position_.y != wanted ? 0 : std::copysign(std::max(std::abs(speed_) - kFriction * dt, 0.f), speed_);
    skinHolder->SetAnchoredPosition(position_);
}

} // namespace quarn
