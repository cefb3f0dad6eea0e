#include "support/GameTest.h"

#include "drive/Gameplay.h"
#include "levels/Catalogue.h"

namespace {

constexpr int kShards = 16;
constexpr int kProceduralGroup = -1, kProceduralLevels = 121;

/// A level, and how the game is made to build it.
struct Course {
    int group, index;
    /// "Boss" or "Bonus" for a side level.
    std::string kind;
};

int LevelsIn(const std::string& file) {
    return int(Data::Load("levels/" + file + ".json")["levels"].Items().size());
}

/// Each shard takes every so-manieth level of them all.
class EveryLevel : public GameTest, public testing::WithParamInterface<int> {
protected:
    std::vector<Course> Courses() {
        std::vector<Course> courses;
        int counted = 0;
        const auto add = [&](int group, int levels, const std::string& kind = {}) {
            for (int index = 0; index < levels; ++index)
                if (counted++ % kShards == GetParam()) courses.push_back({group, index, kind});
        };
        add(kProceduralGroup, kProceduralLevels);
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

TEST_P(EveryLevel, IsWonByDragsAloneAtTheFirstTry) {
    Do("wait 0");
    for (const Course& course : Courses()) {
        Enter(course);
        Do("steer win");
        const auto phase = [] { return drive::CurrentAttempt()->phase; };
        driver->RunUntil([&] { return phase() != "MAIN_MENU" && phase() != "GAME"; }, 150);
        EXPECT_EQ(phase(), "BONUSEND") << course.kind << " group " << course.group << ", index "
                                       << course.index << ", at ring " << drive::CurrentAttempt()->ring;
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryLevel, testing::Range(0, kShards));

using LevelFiles = GameTest;

TEST_F(LevelFiles, AreWhatTheLevelMakerWrites) {
    Configure(R"({"WyxRemoteConfig": {"SagaMapLevelGroupIndex": -1}})");
    EnterLevel(0);
    for (const auto& [name, text] : levels::MakeLevelFiles())
        EXPECT_TRUE(assets::Read("levels/" + name) == text) << name << " is stale: run build/make_levels";
}

} // namespace
