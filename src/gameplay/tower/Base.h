#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class BonusEndController;
class BonusEndPlatformView;
class mc;
enum class PlatformType;

/// The tower: the rings of the level round their pole, turned by the player's finger.
class Base final : public BaseSceneManager<Base> {
public:
    static constexpr float kRingSpacing = 15;

    /// The 0-based level index of the attempt; a win moves it on.
    static inline Static<int> currentLevel;
    static int LevelNumber() { return currentLevel + 1; }

    /// Degrees of yaw for a drag across the whole screen.
    float rotateSpeed = 360;
    /// The most pixels that count in one frame.
    float maxRotSpeed = 400;
    /// The least movement that adds to a fling: a fraction of the screen while held, pixels at the release.
    float minSwipeDistX = 0.01f;
    /// Turning this many degrees starts play.
    float gameStartOnMovementMargin = 25;

    Template reviveBlock, finish, BonusEnd30Platforms;
    /// The pole.
    Ref<Object> mainBranch;
    Ref<Object> pdEffectsContainer, coinSetInstance;

    /// What the procedural builder draws each band from, and what joins that from the third level on.
    std::vector<Template> begin, easy, mid, hard;
    std::vector<Template> beginAddnew, easyAddnew, midAddnew, hardAddnew;
    /// Three times the rings of each band, by level index.
    std::vector<int> beginCount, easyCount, midCount, hardCount;
    /// Whole levels, whose children are the rings.
    std::vector<Template> levelTemplates;
    Template boost;
    /// The height and the yaw of the next ring that it places.
    float currentYOffset = 0, constructAngle = 0;

    /// Where input and spin have turned the tower to. It shows there unless a piece met the ball on the way,
    /// in which case the tower stops against the ball for that frame and goes on from there at the next.
    float currentAngle = 0;
    float ShownAngle() const { return shownAngle_; }
    /// What is left of a fling, in degrees a second.
    float currentAngleSpeed = 0;
    /// Top first. Shattered rings stay listed, so that indices hold for a whole attempt.
    std::vector<Ref<Object>> platforms;
    std::vector<Ref<Object>> boosters;
    int boostCount = 0;
    /// The height of the last ring.
    float finishCoordY = 0;
    /// The ring that the ball bounces on before play.
    Ref<Object> startPlatform;
    bool isRewardLevel = false;
    Ref<BonusEndController> BonusEnd;
    std::vector<Ref<BonusEndPlatformView>> bonusEndPlatforms;

    int RingCount() const { return int(platforms.size()); }
    /// Absent for an index out of range.
    Ref<Object> Ring(int index) const {
        return index >= 0 && index < RingCount() ? platforms[index] : nullptr;
    }
    /// Puts an instance on the tower's axis, without listing it.
    Object& Place(const Template& source, float height, float yaw);

    /// The procedural builder, and the older ones: each replaces all but the start ring.
    void CreateLevel(int index);
    void CreateLevelOld();
    void CreateLevelByID(int levelId);
    void CreateLevel(const Template& level);
    /// Adds a spiral of start rings and a finish.
    void CreateRewardLevel(int length);
    void GeneratePlatform(const Template& ring, PlatformType type);
    std::array<int, 4> BandCounts(int index) const;
    void FitPole(float bottom);

    /// Turns the tower back to its start and slips the revive block in for the ring at `index`.
    void Revive(int index);
    /// Destroys every ring but the last, and the pickups.
    void ClearLevel();
    void ClearBoosters();
    /// Builds whichever level the stored modes ask for, with its bonus column.
    void StartLevel();
    /// Swaps the hidden finish for the multiplier platforms.
    void StartBonusEnd();
    void CheckForGameStartByMovement();

    Color GetPlatformSpecularColor() const;
    void DisableCoinSet();
    void PlayRandomConfetti();
    int GetCurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int index) { currentLevel = index; }
    void SetNewRecord(int platformIndex);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void BuildLevel();
    void CreateBonusEnd();
    void AddLaterTemplates();
    Template DrawTemplate(PlatformType type) const;
    Object& AddRing(const Template& ring, float yaw);
    void AddRewardRun(int length);
    void AdoptRings(const Template& level, std::string_view skippedTag);
    void KeepOnlyStartRing();
    void ReadDebugKeys();
    void ReadDrag(int direction);
    void TurnTowardsCurrentAngle(const mc& ball);

    Vec2 startPos{0};
    /// The yaw steps of the drag's last frames, as a ring buffer.
    std::array<float, 4> speedHistory{};
    std::size_t heldFrames_ = 0;
    bool startedByMovement = false;
    /// The yaw that the tower shows.
    float shownAngle_ = 0;
};

} // namespace quarn
