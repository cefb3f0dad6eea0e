/*
 * Cuts the tower back to its start ring, hangs new rings at currentYOffset, which sinks as they
 * are added, and finally stretches the pole to the depth reached. The rings are either drawn at
 * random from four lists of templates or adopted from the children of a ready-made level.
 * CreateRewardLevel neither cuts the tower back nor fits the pole, but adds its run to what
 * already stands.
 */
#include "gameplay/tower/Base.h"

#include "framework/helpers/Collections.h"
#include "gameplay/levels/Bands.h"
#include "gameplay/tower/GamePlatformView.h"

// The procedural builder, which needs no level asset.
namespace quarn {
namespace {

constexpr int kLastCountRow = 90;
constexpr float kFirstYaw = -20;
constexpr float kBoostHeight = 5;
constexpr float kTemplateSpacing = 18;
constexpr float kPoleTop = 90, kPoleWidth = 9.9f;

} // namespace

// Each call appends again, so a second one would raise the chance that a later template is drawn.
void Base::AddLaterTemplates() {
    const auto append = [](auto& list, const auto& more) {
        list.insert(list.end(), more.begin(), more.end());
    };
    append(begin, beginAddnew);
    append(easy, easyAddnew);
    append(mid, midAddnew);
    append(hard, hardAddnew);
}

std::array<int, 4> Base::BandCounts(int index) const {
    // Levels past the last row reuse it: level 120 reads row 90. The divisions below drop the
    // remainder, so a count of 8 gives 2.
    const int row = std::clamp(index, 0, kLastCountRow);
    return {beginCount.at(row) / 3, easyCount.at(row) / 3, midCount.at(row) / 3, hardCount.at(row) / 3};
}

Template Base::DrawTemplate(PlatformType type) const {
    // The order of the lists must match the values of PlatformType; a value past the fourth list
    // makes at throw.
    return Collections::GetRandom(*std::array{&begin, &easy, &mid, &hard}.at(int(type)));
}

void Base::CreateLevel(int index) {
    currentLevel = index;
    log::Info("LEVEL {}", index);
    KeepOnlyStartRing();
    constructAngle = kFirstYaw;
    bands::Lay(BandCounts(index), constructAngle, [this](const bands::Slot& slot) {
        const PlatformType type = slot.DrawType();
        GeneratePlatform(DrawTemplate(type), type);
        // Lowered after the ring is placed, so that the finish also lands one gap below the last
        // ring.
        currentYOffset -= slot.spacing;
    });

    // Without the run's own finish, which would lie over the bonus run and end the level before it.
    if (isRewardLevel) AddRewardRun(bands::kRewardRunLength);
    constructAngle += bands::DrawWideTurn();
    GeneratePlatform(finish, PlatformType::Special);
    finishCoordY = currentYOffset;
    FitPole(currentYOffset);
}

void Base::GeneratePlatform(const Template& ring, PlatformType type) {
    AddRing(ring, constructAngle).Get<GamePlatformView>()->platformType = type;
}

void Base::CreateRewardLevel(int length) {
    AddRewardRun(length);
    AddRing(finish, 0);
    finishCoordY = currentYOffset;
}

void Base::AddRewardRun(int length) {
    for (const float yaw : bands::DrawSpiral(length)) {
        // Copies ring 0, which is one reason why KeepOnlyStartRing must leave it standing.
        AddRing(Ring(0)->Source(), yaw);
        currentYOffset -= kRingSpacing;
    }
}

void Base::CreateLevelOld() {
    KeepOnlyStartRing();
    constructAngle = kFirstYaw;
    const auto place = [this](const bands::Slot& slot) {
        AddRing(DrawTemplate(slot.band), constructAngle);
        currentYOffset -= slot.spacing;
    };
    bands::Lay(BandCounts(currentLevel), constructAngle, place, [this](const bands::Slot& slot) {
        if (slot.DrawBoost()) Place(boost, currentYOffset + kBoostHeight, constructAngle);
    });
    constructAngle += bands::DrawWideTurn();
    AddRing(finish, constructAngle);
    finishCoordY = currentYOffset;
    FitPole(currentYOffset);
}

void Base::CreateLevelByID(int levelId) {
    currentLevel = 0;
    AdoptRings(levelTemplates.at(levelId), "Boost");
}

void Base::CreateLevel(const Template& level) {
    AdoptRings(level, {});
    finishCoordY = platforms.back()->Position().y;
}

void Base::AdoptRings(const Template& level, std::string_view skippedTag) {
    currentYOffset = 0;
    KeepOnlyStartRing();
    for (const Ref<Object> child : Place(level, 0, 0).Children()) {
        // A skipped child is not destroyed, but it does not count as a ring and adds nothing to
        // the pole.
        if (child->tag == skippedTag) continue;
        platforms.push_back(child);
        currentYOffset -= kTemplateSpacing;
    }
    FitPole(currentYOffset);
}

Object& Base::AddRing(const Template& ring, float yaw) {
    return *platforms.emplace_back(Place(ring, currentYOffset, yaw));
}

void Base::KeepOnlyStartRing() {
    for (; RingCount() > 1; platforms.pop_back())
        if (platforms.back()) platforms.back()->Destroy();
}

void Base::FitPole(float bottom) {
    // The height scale is half the length, which suits a mesh two units high. A bottom of -110
    // gives centre -10 and scale 100, so the pole runs from 90 down to -110.
    mainBranch->SetPosition({0, (kPoleTop + bottom) / 2, 0});
    mainBranch->SetLocalScale({kPoleWidth, (kPoleTop - bottom) / 2, kPoleWidth});
}

} // namespace quarn
