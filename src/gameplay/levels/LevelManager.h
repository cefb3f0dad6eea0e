#pragma once

#include "gameplay/levels/LevelAssets.h"

namespace quarn {

/// Chooses the level asset of an attempt and remembers what kind of level that is.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> instance;

    int defaultLevelGroup = 8;
    /// Names of `LevelGroupAsset` resources, so that only the group in play is ever read.
    std::vector<std::string> levelGroupAssets, bossGroupAssets, asmrGroupAssets;

    LevelType levelType = LevelType::NORMAL;
    /// Which boss or bonus level this is; -1 in the main sequence.
    int exoticLevelNumber = -1;
    bool isBonus = false;

    void CreateLevelFromAsset(int index);
    void CreateBossLevelFromAsset(int index);
    void CreateAsmrLevelFromAsset(int index);
    int GetGroupIndex() const;
    /// An authoring aid: logs every ring of group 0 that has no template.
    void Check() const;

private:
    void OnCreate() override;
    const LevelAsset& ChooseLevel(int index);
    /// From the default group when the given one is missing or empty.
    const LevelAsset& LevelOf(const std::vector<std::string>& groups, int group, int index) const;
    void CreateExoticLevel(LevelType type, const std::vector<std::string>& groups, int group, int index);
};

} // namespace quarn
