/*
 * Chooses and builds the level when the scene starts, and keeps the list of rings true as pieces
 * are swapped. Creation reads the level index and drops dead modes, which the build at the first
 * frame relies on. The bonus column is made straight after the build but joins the list only when
 * its sequence starts; until then the hidden finish holds the last place. Code that keeps ring
 * indices must allow for a revive, which inserts a ring.
 */
#include "gameplay/tower/Base.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/prefs/Progress.h"
#include "gameplay/bonus/BonusEndController.h"
#include "gameplay/levels/Bands.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/levels/LevelManager.h"

namespace quarn {
namespace {

constexpr float kReviveBlockYaw = 50;
constexpr int kProceduralGroup = -1;

/// A mode stored by an earlier session means nothing once its feature is switched off.
void ForgetSwitchedOffModes() {
    if (!Remote::WyxRemoteConfig->BossLevels) Keys::EXOTIC_BOSS_LEVELS.Delete();
    if (!Remote::WyxRemoteConfig->BonusLevels) Keys::EXOTIC_BONUS_LEVELS.Delete();
    if (!Remote::WyxMissionConfig->Mission) Keys::MISSION.Delete();
}

} // namespace

void Base::OnCreate() {
    application::SetTargetFrameRate(60);
    // Set first, as the reward check and the later templates both depend on it.
    currentLevel = progress::CurrentLevel();
    ForgetSwitchedOffModes();
    isRewardLevel = bands::IsRewardLevel(currentLevel);
    if (currentLevel >= 2) AddLaterTemplates();
}

void Base::OnFirstFrame() {
    // Taken before the build, because CreateBonusEnd tells an empty level by its last ring being
    // this one.
    startPlatform = Ring(0);
    StartLevel();
}

void Base::StartLevel() {
    BuildLevel();
    for (const PrefKey key : {Keys::EXOTIC_BOSS_WAS, Keys::EXOTIC_BONUS_WAS, Keys::MISSION_WAS}) key.Set(0);
    CreateBonusEnd();
}

void Base::BuildLevel() {
    LevelManager& levels = *LevelManager::instance;
    const int group = Remote::WyxRemoteConfig->SagaMapLevelGroupIndex;
    // The order is the priority: a boss level hides a stored bonus or mission, and the remote
    // group counts only when no mode is set. Group 0 and up loads an asset and -1 builds
    // procedurally; a lower one, such as -2, does so only while useLevelMaker is off.
    if (Keys::EXOTIC_BOSS_LEVELS.IsSet())
        levels.CreateBossLevelFromAsset(progress::LevelIn(Keys::EXOTIC_BOSS_CURRENT_LEVEL));
    else if (Keys::EXOTIC_BONUS_LEVELS.IsSet())
        levels.CreateAsmrLevelFromAsset(progress::LevelIn(Keys::EXOTIC_BONUS_CURRENT_LEVEL));
    else if (Keys::MISSION.IsSet())
        log::Info("[Base] Level Loading handle by Mission Manager");
    else if (group >= 0)
        levels.CreateLevelFromAsset(currentLevel);
    else if (group == kProceduralGroup || !LevelGenerator::Instance->useLevelMaker)
        CreateLevel(currentLevel);
}

void Base::CreateBonusEnd() {
    // With the start ring alone there is no level, and so no finish to replace.
    if (Keys::MISSION.Exists() || platforms.back() == startPlatform) return;
    // Hidden but still listed, so the ring count and the last index stay as built until
    // StartBonusEnd.
    platforms.back()->SetActive(false);
    BonusEnd = Instantiate(BonusEnd30Platforms, object).Get<BonusEndController>();
    // The column starts at the height of the last ring, so finishCoordY must be set by now.
    bonusEndPlatforms = BonusEnd->Create({object.Position().x, finishCoordY, object.Position().z});
}

void Base::StartBonusEnd() {
    platforms.back()->Destroy();
    // The finish gives up its place to the column: 30 rings and 10 bonus platforms make a list of
    // 39.
    platforms.pop_back();
    for (const Ref<BonusEndPlatformView> platform : bonusEndPlatforms) platforms.push_back(platform->object);
    // Read again, since the lowest ring is now the column's last platform.
    finishCoordY = platforms.back()->Position().y;
    BonusEnd->StartSequence();
}

Object& Base::Place(const Template& source, float height, float yaw) {
    return Instantiate(source, {object, Vec3{0, height, 0}, Euler(0, yaw, 0)});
}

void Base::Revive(int index) {
    // Target, fling and shown yaw go to zero together, to agree with the rotation set next.
    currentAngle = currentAngleSpeed = shownAngle_ = 0;
    object.SetLocalRotation({}); // now, so that the block's yaw is counted from the tower at rest
    Object& replaced = *Ring(index);
    replaced.SetActive(false);
    // The block takes over the index and pushes the hidden ring and all below it down by one: at
    // index 5, the old ring 5 becomes 6. The index must name a ring that still exists.
    platforms.insert(platforms.begin() + index, Place(reviveBlock, replaced.Position().y, kReviveBlockYaw));
}

void Base::ClearLevel() {
    for (int i = 0; i < RingCount() - 1; ++i)
        if (platforms[i]) platforms[i]->Destroy();
    platforms.push_back(startPlatform);
    ClearBoosters();
}

void Base::ClearBoosters() {
    // The list is emptied before the first pickup goes, and those already gone are passed over.
    for (const Ref<Object> pickup : std::exchange(boosters, {}))
        if (pickup) pickup->Destroy();
}

Color Base::GetPlatformSpecularColor() const {
    const auto renderer = Ring(0) ? Ring(0)->GetInChildren<MeshRenderer>() : nullptr;
    return renderer ? renderer->material->GetColor("_SpecColor") : kWhite; // a shattered ring has none left
}

void Base::DisableCoinSet() {
    if (coinSetInstance) coinSetInstance->SetActive(false);
}

void Base::PlayRandomConfetti() {
    pdEffectsContainer->Child(random::Range(0, pdEffectsContainer->ChildCount())).SetActive(true);
}

void Base::SetNewRecord(int platformIndex) {
    // A ring index means little without its level, so the two are stored together; the level is
    // 0-based.
    Keys::QUARN_NEW_RECORD_PLATFORM.Set(platformIndex);
    Keys::QUARN_NEW_RECORD_LEVEL.Set(currentLevel);
}

} // namespace quarn
