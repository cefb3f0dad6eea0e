#include "support/GameTest.h"

#include "drive/Gameplay.h"
#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"
#include "levels/Catalogue.h"

namespace {

constexpr int kShards = 16;
constexpr int kProceduralGroup = -1, kProceduralLevels = 121;
/// Beyond its first levels, a group is played one level in so many, which keeps the suite quick, unless
/// EVERY_LEVEL=all asks for all of them.
constexpr int kFirstLevels = 40, kLaterLevelsPlayed = 9;
constexpr int kCoin = 3;

/// A level, and how the game is made to build it.
struct Course {
    int group, index;
    /// "Boss" or "Bonus" for a side level.
    std::string kind;
    /// The coins in it, each of which a fever pays for.
    int coins = 0;
};

std::vector<Data> LevelsIn(const std::string& file) {
    return Data::Load("levels/" + file + ".json")["levels"].Items();
}

/// The pickups of this kind that the ball has taken.
int Taken(std::string_view kind) {
    return int(std::ranges::count_if(Base::Instance()->boosters, [&](const Ref<Object>& pickup) {
        const Ref<Object> trigger = pickup->Find("Pickup");
        return trigger && trigger->tag == kind && !trigger->IsActiveSelf();
    }));
}

int CoinsIn(const Data& level) {
    return int(std::ranges::count_if(level["boosts"].Items(),
                                     [](const Data& boost) { return boost[0].As<int>() == kCoin; }));
}

bool PlaysEveryLevel() {
    const char* every = std::getenv("EVERY_LEVEL");
    return every && std::string_view(every) == "all";
}

/// Each shard takes every so-manieth level of them all.
class EveryLevel : public GameTest, public testing::WithParamInterface<int> {
protected:
    std::vector<Course> Courses() {
        std::vector<Course> courses;
        int counted = 0;
        const auto add = [&](int group, const std::vector<Data>& levels, const std::string& kind = {}) {
            for (int index = 0; index < std::ssize(levels); ++index)
                if ((index < kFirstLevels || index % kLaterLevelsPlayed == 0 || PlaysEveryLevel()) &&
                    counted++ % kShards == GetParam())
                    courses.push_back({group, index, kind, CoinsIn(levels[index])});
        };
        add(kProceduralGroup,
            std::vector<Data>(kProceduralLevels, Data::Parse(R"({"boosts": []})", "procedural")));
        for (int group = 0; group < 16; ++group) add(group, LevelsIn(fmt::format("group_{}", group)));
        add(0, LevelsIn("boss_0"), "Boss");
        add(0, LevelsIn("bonus_0"), "Bonus");
        return courses;
    }

    void Enter(const Course& course) {
        Configure(fmt::format(R"({{"WyxRemoteConfig": {{"SagaMapLevelGroupIndex": {}, "{}Levels": {}}},
                                  "WyxRaceModeRemoteConfig": {{"RaceMode": false}}}})",
                              course.group, course.kind.empty() ? "Boss" : course.kind, !course.kind.empty()),
                  course.index + 1);
        Do("set WAS_SKINSHOP_VISITED 1");
        if (!course.kind.empty())
            Do(fmt::format("set {0}Levels 1; set Current{0}Levels {1}", course.kind, course.index));
        EnterLevel(course.kind.empty() ? course.index : 0);
    }
};

TEST_P(EveryLevel, IsWonByDragsAloneAtTheFirstTryAndPaysForTheCoinsUnderAFever) {
    Do("wait 0");
    int coins = 0, taken = 0, paid = 0;
    for (const Course& course : Courses()) {
        Enter(course);
        Do("steer win");
        const auto phase = [] { return drive::CurrentAttempt()->phase; };
        driver->RunUntil([&] { return phase() != "MAIN_MENU" && phase() != "GAME"; }, 150);
        const std::string where =
            fmt::format("{} group {}, index {}", course.kind, course.group, course.index);
        EXPECT_EQ(phase(), "BONUSEND") << where << ", at ring " << drive::CurrentAttempt()->ring;
        if (Taken("fever") > 0) {
            coins += course.coins;
            taken += Taken("Coin");
            paid += mc::Instance()->FeverCoinsCollected;
        }
    }
    // Whoever takes the fever has time for the coins under it, unless they linger on the way.
    EXPECT_GE(taken * 3, coins * 2) << "the ball took " << taken << " of " << coins << " coins under a fever";
    EXPECT_GE(paid * 10, taken * 9) << paid << " of the " << taken << " coins taken were paid for";
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryLevel, testing::Range(0, kShards));

using LevelFiles = GameTest;

TEST_F(LevelFiles, AreWhatTheLevelMakerWrites) {
    Configure(R"({"WyxRemoteConfig": {"SagaMapLevelGroupIndex": -1}})");
    EnterLevel(0);
    for (const auto& [name, text] : levels::MakeLevelFiles())
        EXPECT_TRUE(assets::Read("levels/" + name) == text) << name << " is stale: run build/make_levels";
}

class BonusLevels : public GameTest {
protected:
    /// The bot's score, bonus run and all, on the level at this index, or on a bonus level offered there.
    int BestScore(int index, std::optional<int> bonus = {}) {
        Configure(fmt::format(R"({{"WyxRemoteConfig": {{"BonusLevels": {}}},
                                   "WyxRaceModeRemoteConfig": {{"RaceMode": false}}}})",
                              bonus.has_value()));
        Do("set WAS_SKINSHOP_VISITED 1");
        if (bonus) Do(fmt::format("set BonusLevels 1; set CurrentBonusLevels {}", *bonus));
        EnterLevel(index);
        Do("steer win");
        driver->RunUntil([] { return drive::CurrentAttempt()->phase == "SUCCESS"; }, 200);
        return drive::CurrentAttempt()->score;
    }
};

// With boss levels beside them, bonus levels are offered at level index 10 and every tenth after it.
TEST_F(BonusLevels, ScoreAFewNormalLevelsAtTheLevelThatOffersThem) {
    const int last = int(LevelsIn("bonus_0").size()) - 1;
    for (const int rank : {0, last}) {
        const int offered = 10 + 10 * rank, normal = BestScore(offered);
        const int bonus = BestScore(offered, rank);
        EXPECT_LE(bonus, 4 * normal) << "bonus level " << rank;
    }
}

} // namespace
