#pragma once

#include "support/GameTest.h"

#include "content/gameplay/Rings.h"
#include "gameplay/ball/mc.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/tower/Base.h"

/// Drops the real ball into a tower that the test describes.
class TowerTest : public GameTest {
protected:
    static constexpr const char* kOpen = "========........========";
    static constexpr const char* kSolid = "========================";
    static constexpr const char* kDanger = "==========xxxx==========";

    static mc& Ball() { return *mc::Instance(); }
    static Base& Tower() { return *Base::Instance(); }

    /// Puts these rings, and a plain finish, in place of the level, and the ball above them after a bounce.
    void Stack(int levelIndex, const std::vector<Template>& stack) {
        EnterLevel(levelIndex);
        Restack(stack);
    }

    /// The same in a level that is already showing.
    static void Restack(const std::vector<Template>& stack) {
        for (const Ref<Object> child : Tower().object.Children())
            if (child != Tower().mainBranch) child->DestroyImmediately();

        LevelAsset level;
        auto& pools = LevelGenerator::Instance->_pools;
        for (int id = 0; id < std::ssize(stack); ++id)
            level.AddPlatform({int(pools.size()), id, 0, -Base::kRingSpacing});
        pools.push_back({.platforms = stack});
        LevelGenerator::Instance->CreateLevelFromAsset(level, 0);
        Ball().body->velocity = Vec3{0};
    }

    void StackPlain(int levelIndex, std::initializer_list<const char*> patterns) {
        std::vector<Template> stack;
        for (const char* pattern : patterns)
            stack.push_back(rings::Plain("Ring", PlatformType::Easy, pattern));
        Stack(levelIndex, stack);
    }

    /// Runs until the ball has been sent upwards, or has stopped.
    void UntilItLands() {
        driver->RunUntil([] { return Ball().body->velocity.y < 0; }, 2);
        ASSERT_TRUE(driver->RunUntil([] { return Ball().body->velocity.y > 0 || !Ball().isActive; }, 5));
    }
};
