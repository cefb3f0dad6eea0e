/*
 * Leaves a splash mark where the ball lands and recycles old marks through a pool. The marks are
 * kept oldest first; before a new one is taken, the oldest settled one starts to fade if too many
 * remain, and it returns to the pool when the fade ends. Clearing the decals empties the list and
 * returns the marks at once.
 */
#include "gameplay/ball/mc.h"

#include "framework/base/PoolManager.h"
#include "framework/prefs/Constants.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/theme/ThemeManager.h"
#include "gameplay/theme/colorSchemen.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

using namespace Constants::ABTests::Splash;

/// From a ring's origin to its top.
constexpr float kSurfaceHeight = 1.5f;
constexpr float kFadeSeconds = 0.2f;

Color SplashColor() {
    return ThemeManager::Instance->used ? ThemeManager::Instance->GetSplashColor()
                                        : colorSchemen::Instance()->GetSplashColor();
}

void Dress(SpriteRenderer& mark) {
    const MeshSkinData& skin = SkinManager::Instance()->GetSkinData()->m_MeshSkinData;
    const bool isFruit = LevelManager::instance->levelType == LevelType::FRUITS;
    // White leaves the skin's own sprite untinted; fruit levels and skins that override the colour
    // take the splash colour.
    mark.color = skin.OverrideColor || isFruit ? SplashColor().WithAlpha(1) : kWhite;
    mark.sprite = isFruit ? colorSchemen::Instance()->spot->sprite : skin.m_MeshSplashSprite;
}

} // namespace

void mc::PaintDecal() {
    if (!isSpotAvailable) return;
    FadeOldestDecal();
    const Ref<Object> decal = PoolManager::Instance()->GetInstance(c_POOL_ID);
    // The pool may have nothing to give, as a fading mark comes back only after 0.2 seconds; the
    // landing then leaves no mark.
    if (!decal) return;

    // The mark belongs to the part it lies on. Its height comes from that part and not from the
    // ball: a part at height 10 puts it at 11.5.
    decal->SetParent(currentPlatform);
    decal->SetPosition(
        {object.Position().x, currentPlatform->Position().y + kSurfaceHeight, object.Position().z});
    decal->SetLocalScale(0.001f);
    decal->SetEulerAngles({90, 0, random::Range(-180, 180)});
    Dress(*decal->Get<SpriteRenderer>());
    previousDecals.push_back(decal);
}

void mc::FadeOldestDecal() {
    // Empty references go first, because the search below dereferences the entries.
    std::erase(previousDecals, Ref<Object>{});
    const auto isSettled = [](Ref<Object> decal) { return !tween::IsTweening(decal->Get<SpriteRenderer>()); };
    const auto oldest = std::ranges::find_if(previousDecals, isSettled);
    // Counts from the oldest settled mark, so fading ones ahead of it are left out: of eight marks
    // with the first two fading, six count. If all are fading the distance is 0 and nothing is
    // dereferenced.
    if (previousDecals.end() - oldest < c_POOL_COUNT) return;

    // The mark is captured by value, since the list may have changed by the time the fade
    // completes.
    tween::Fade((*oldest)->Get<SpriteRenderer>(), 0, kFadeSeconds).OnComplete(this, [this, decal = *oldest] {
        std::erase(previousDecals, decal);
        PoolManager::Instance()->FreeInstance(c_POOL_ID, decal);
    });
}

void mc::RemoveSpots() {
    // Only hides the marks; they stay in the list and are not returned to the pool.
    for (const Ref<Object> decal : previousDecals)
        if (decal) decal->SetActive(false);
}

void mc::RemoveDecals() {
    for (const Ref<Object> decal : std::exchange(previousDecals, {})) {
        if (!decal) continue;
        // A fade left running could complete later and free the same mark a second time.
        tween::Kill(decal->Get<SpriteRenderer>());
        PoolManager::Instance()->FreeInstance(c_POOL_ID, decal);
    }
}

} // namespace quarn
