#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

enum class ChallengeType {
    CT_Level,
    CT_Score,
    CT_Game_Start,
    CT_Days,
    CT_Skins,
    CT_FEVER_PLATFORMS,
    CT_BOOST_IN_ROW,
    CT_REWARD_LEVEL_NO_BOUNCE,
    CT_BOUNCE_ONLY_ONE_TIME,
    CT_FINISH_LEVEL_TIME
};
inline constexpr std::array kChallengeTypeNames{"CT_Level",
                                                "CT_Score",
                                                "CT_Game_Start",
                                                "CT_Days",
                                                "CT_Skins",
                                                "CT_FEVER_PLATFORMS",
                                                "CT_BOOST_IN_ROW",
                                                "CT_REWARD_LEVEL_NO_BOUNCE",
                                                "CT_BOUNCE_ONLY_ONE_TIME",
                                                "CT_FINISH_LEVEL_TIME"};
enum class ChallengeCategory { CG_Easy, CG_Medium, CG_Hard };
/// How the counter must compare with the target.
enum class EValueType { SUPERIOR, SUPERIOROREGAL, EGAL, INFERIOROREGAL, INFERIOR };

struct ChallengeTask {
    ChallengeType challengeType = ChallengeType::CT_Level;
    ChallengeCategory challengeCategory = ChallengeCategory::CG_Easy;
    int value = 0, reward = 0;
    /// The key of a text with "XXX" for the target.
    std::string description;
    EValueType m_ValueType = EValueType::SUPERIOROREGAL;

    bool IsMetBy(int counter) const;
    std::string ShownDescription() const;
};

/// The long-running achievements, each of which unlocks a skin. A challenge's id is its index.
class ChallengeManager final : public BaseGameManager<ChallengeManager> {
public:
    std::vector<ChallengeTask> tasks;
    std::vector<int> price;
    std::vector<int> challengeCounter;
    std::vector<bool> challengeDone, challengeRewarded;
    int challengeOverall = 0, challengeUnlocked = 0;
    bool challengeFinished = false;

    void ChallengePointsEarned(ChallengeType type, int value, bool overwrite);
    bool isChallengeDone(int challengeId) const { return IsTask(challengeId) && challengeDone[challengeId]; }
    void SetChallengeStatus(int challengeId, bool isDone);
    void ClaimReward(int id);
    bool ChallengeAvailable(int i) const { return challengeCounter.at(i) < tasks.at(i).value; }
    std::string GetChallengeDescription(int id) const;
    void ResetChallengeFinished() { challengeFinished = false; }

    void Load();
    void Save();
    /// Clears the store, but not the lists.
    void ClearData();

private:
    void OnCreate() override { Load(); }
    bool IsTask(int id) const { return id >= 0 && id < std::ssize(tasks); }
};

/// The two ways of reporting progress: one more, and a count that replaces the last.
void AdvanceChallenges(ChallengeType type);
void SetChallenges(ChallengeType type, int count);

/// Scrolls a list up and down, with inertia.
class ChallengeUI final : public BaseSceneManager<ChallengeUI> {
public:
    Ref<Object> skinHolder;
    std::vector<Ref<Object>> skins;
    float minScroll = 0, maxScroll = 0;
    bool pointerMoved = false;

    void OnPointerDown();
    void OnPointerUp() { previousY_.reset(); }
    /// The list has no buttons of its own, so these have nothing to do.
    void UpdateButtons() {}
    void OnSkinClicked(int) {}
    void CloseSkins() {}

private:
    void OnEnable() override { position_ = Vec2{0}; }
    void OnUpdate() override;

    /// While the pointer is down.
    std::optional<float> previousY_;
    float speed_ = 0;
    Vec2 position_{0};
};

} // namespace quarn
