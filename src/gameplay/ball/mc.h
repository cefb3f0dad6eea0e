#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class BonusEndPlatformView;

/// The flavour of a boost. A gold one runs on after its smashes, until the next contact.
enum class FeverTypes { Default, Gold };

inline bool IsBall(const Collider& collider) {
    return collider.object.tag == "Player";
}

/// The ball. It only ever falls and bounces; this decides what each thing that it meets means. Its code is
/// spread over one file a concern: contacts, scoring, powers, decals, shattering and the end of an attempt.
class mc final : public SingletonMB<mc> {
public:
    /// Real seconds between the smashes of a boost.
    static constexpr float BoostStepDuration = 0.15f;
    static constexpr float kBounceSpeed = 60;
    static constexpr float kScale = 2.29f;

    Ref<RigidBody> body;
    /// On the model, which spins.
    Ref<Animator> anim;
    /// Smashed rings take it too.
    MaterialPtr mcMat;
    /// The body's drag at the top of the level and at the bottom.
    float startDrag = 1.5f, finalDrag = 1.2f;

    Ref<AudioSource> pass, splash, death, bell, shieldActivate, shieldBreak, feverStart;
    Ref<ParticleSystem> psSplash, psShieldBreak, extraSplash, extraSplashDeath, extraSplashRecord;
    /// These three always play, and are switched through their emission.
    Ref<ParticleSystem> psGlow, psBurn, psBurn1;
    Ref<Object> psFever, boosterShield, feverBoosterActivation;
    Template CelebrationEffect, plusTemplate, plusAwesomeTemplate;

    /// Where score pop-ups appear.
    Ref<Object> canvas;
    Ref<Object> bestUI;
    /// Rings passed in a row beyond this many count for the fever challenges.
    int m_FeverCount = 3;
    int m_CurrentFeverPlatformPassed = 0, passedInRow = 0;
    Ref<Text> scoreText, levelFrom, levelTo;
    /// These three may be absent.
    Ref<Text> levelText, newRecord, restartPercentage;
    /// The fill of the level's progress bar.
    Ref<Image> progression;
    /// Localization keys of the praise: "NICE!", "PERFECT!", "GODLIKE!" and "WOW!" in English.
    std::array<std::string, 4> awardMessages{"PRAISE_NICE", "PRAISE_PERFECT", "PRAISE_GODLIKE", "PRAISE_WOW"};

    /// False while dead, finished or held by a screen; the tower turns only while it is set.
    bool isActive = true;
    bool isGameStarted = true;
    /// -1 reverses the drag.
    int direction = 1;
    /// An armed combo does not smash danger.
    bool bossLevel = false;
    bool isImmortal = false;
    bool isSpotAvailable = true;
    bool isScoreIncrementAvailable = true, isRewardMessageAvailable = true;
    bool bounceHapticLocked = false;
    /// While above 0, a hit in a boost pushes the ball on down.
    int boostCounter = 0;

    /// The next ring to pass, in the tower's list.
    int currentPlatformId = 0;
    /// The part last touched since a pass.
    Ref<Object> currentPlatform;
    /// The combo: what the next pass earns.
    int scoreInRow = 1;
    Vec3 StartPosition{0};

    /// The powers, which may all hold at once: combo fever, the fever pickup, a boost and a shield.
    bool m_OnFever = false, isInFever = false, isInBoost = false, isInShield = false;
    FeverTypes currentBoostType = FeverTypes::Default;
    bool isInMagnetBehavior = false;

    /// The bonus run is under way, or over; a win was asked for, or has been booked.
    bool isBonusEndStarted = false, bonusEndLevel = false;
    bool winCheck = false, isLevelFinished = false;
    int finishedLevelNumber = 0; // the won level's number, kept as the level index moves on

    /// A contact only asks for a velocity; after the frame's updates the first one asked for is applied.
    bool setUpvelocity = false, setSmallBounceVelocity = false, setBigBounceVelocity = false;
    bool setMegaBounceVelocity = false, setUpvelocityDown = false;

    int BestScore = 0, reviveCount = 0, boostUsed = 0, feverCount = 0, feverPlatformCount = 0;
    int FeverCoinsCollected = 0;

    Event<> OnFeverStart, OnFeverEnd, BonusEndStarted, OnChestRoomClosed, OnCoinViewShow;

    /// It outlives the scene; only a restart clears it.
    static int Score() { return score; }
    /// The share of the rings passed, 0..1.
    float Progress() const;

    /// Smashes the ring at `currentPlatformId` and scores it.
    void ForceDestroy(Ref<Object> touched, bool isBounce);
    /// The smash of a hit that a power absorbs.
    void BoostHitPlatform(const Contact& contact);
    void BreakLayer(Ref<Object> ring, int combo);
    /// Throws a ring's pieces outwards for a second, then deactivates them and it.
    Routine destroyLayerRoutine(Ref<Object> ring);
    void Shatter(Ref<Object> ring) { StartRoutine(destroyLayerRoutine(ring)); }
    Routine plusRoutine(int plusScore);

    void StartFever();
    void Fever();
    void Shield();
    /// Smashes a ring every `stepSize` real seconds; the steps of overlapping boosts add up.
    void Boost(int stepCount, float stepSize, FeverTypes type);
    void StopBoost();
    void SetInBoostVisuals(FeverTypes type);

    void Win(bool skipped, bool forceFromBonus);
    void CloseChestRoom() { Win(false, false); }
    /// `skipFS` leaves out the death effects.
    void Fail(bool skipFS);
    void ManualDeath();
    void StopBall();
    void Revive();
    void OnRestart();
    void LevelFinishTracking(bool win);
    void PlayConfetti() { extraSplashRecord->Play(); }
    Routine NextLevelChallenges();

    /// Hides the decals, or returns them to their pool.
    void RemoveSpots();
    void RemoveDecals();
    void ResetManager() override;

    Color GetMCMatColor() const { return mcMat->GetColor("_ColorMain"); }
    MaterialPtr GetMCMaterial() const { return mcMat; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnQuit() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnTriggerEnter(Collider& pickup) override;

    /// These three say whether the contact has been dealt with for good.
    bool TouchInBoost(const Contact& contact);
    bool TouchDanger(const Contact& contact);
    bool TouchFinish(Object& part);
    void AbsorbHit(const Contact& contact);
    void TouchOrdinaryPart(Object& part);
    void BounceOffPart();
    /// Every mark of one skin takes a new colour.
    void SwitchSpotColorOfMotleySkin();
    void CountPassForChallenges();
    void ResetFeverChallenge();
    void RequestBounce();
    void Spin();
    void TakeBoost(Object& pickup);
    void TakeCoin(Object& coin);

    /// A pop-up that shows. The next one of its kind joins it rather than pile up on it.
    struct ShownPopUp {
        Ref<Object> object;
        int amount = 0;
        double until = 0;
    };
    void ShowPopUp(ShownPopUp& shown, const Template& source, float x, std::string words);
    /// Until its time is up, or a screen covers the play.
    Routine ExpirePopUp(ShownPopUp& shown);

    void SetScore(int value);
    void ShowScore();
    /// The combo is worth more than this many level numbers.
    bool ComboExceeds(int rings) const;
    void GrowCombo();
    void ResetCombo();
    void TestPass();
    void PlayPassSound();

    void EndComboFever();
    Routine RunBoosts();
    bool IsInGoldBoost() const { return isInBoost && currentBoostType == FeverTypes::Gold; }
    void ShowPowers();

    void PaintDecal();
    void FadeOldestDecal();

    void FinishLevel(bool fromBonus);
    /// Stores what the win keeps, once; from the moment that the level is won.
    void BankWin();
    void AdvanceProgress();
    void ShowDeathTexts();
    void SaveBestScore();
    void StartBonusEnd();
    void StopBonusEnd(BonusEndPlatformView& platform);
    void Celebrate();

    static inline Static<int> score;

    std::optional<int> shownScore_;
    ShownPopUp shownPlus_, shownPraise_;
    bool m_HasPassedFirstPlatform = false;
    bool ignoreObstaclesThisFrame = false;
    bool isDead_ = false;
    /// What `BankWin` found, once it has run.
    struct BankedWin {
        bool isSideLevel = false;
    };
    std::optional<BankedWin> bankedWin_;
    /// The boost ends at the next contact; and that contact counts as in a boost, though it has been stopped.
    bool pendingDisableBoost = false, stopBoostSafe = false;
    int boostStepCount = 0;
    float boostStepSize = BoostStepDuration;
    Vec3 rotDirection{0};
    /// Oldest first.
    std::vector<Ref<Object>> previousDecals;
};

} // namespace quarn
