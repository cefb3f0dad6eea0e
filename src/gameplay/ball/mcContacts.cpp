/*
 * Decides what each contact and pickup does to the ball. A contact passes through ordered rules:
 * bonus platforms and breakable parts first, then a running boost, then danger, and last the
 * finish or an ordinary part. The rules smash rings, spend protection or ask for a bounce through
 * flags that late update applies. Several of them also open a grace that lasts until late update,
 * during which danger counts as an ordinary part.
 */
#include "gameplay/ball/mc.h"

#include "framework/services/HapticController.h"
#include "gameplay/bonus/BonusEndPlatformView.h"
#include "gameplay/hearts/LifeSystem.h"
#include "gameplay/theme/colorSchemen.h"
#include "meta/singular/SingularMissions.h"
#include "rewards/chestroom/Keys.h"
#include "rewards/skins/ChallengeManager.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

constexpr int kPickupBoostSteps = 5;
/// Every bounce of this skin draws a new colour for the spot.
constexpr int kMotleySkin = 10;

// A part without a parent, or whose parent has no platform view, counts as not destructible.
bool HangsOnDestructibleRing(const Object& part) {
    const auto view = part.Parent() ? part.Parent()->Get<GamePlatformView>() : nullptr;
    return view && view->IsDestructible;
}

} // namespace

// The order of these rules is the game.
void mc::OnContactEnter(const Contact& contact) {
    if (isDead_) return; // on the seam of two parts, the first has already decided
    Object& part = contact.collider.object;

    if (isActive && part.tag == "BonusEnd")
        return isBonusEndStarted ? StopBonusEnd(*part.GetInParent<BonusEndPlatformView>()) : StartBonusEnd();

    if (part.tag == "Breakable") {
        splash->Play();
        setBigBounceVelocity = true;
        return;
    }

    // Tested before danger, so a boost smashes dangerous parts without spending a shield or a
    // heart.
    if (isInBoost || stopBoostSafe) {
        if (!TouchInBoost(contact)) psSplash->Play();
        return;
    }

    // Only a true result ends the contact here. A combo smash, a spent heart and a death return
    // false and go on to the ordinary handling below.
    if (part.tag == "Fail" && !isLevelFinished && !ignoreObstaclesThisFrame && TouchDanger(contact)) return;

    if (part.tag == "Magnet" && !m_OnFever) {
        isInMagnetBehavior = true;
        // The bounce that the ordinary handling still asks for has no effect on a kinematic body,
        // so the ball stays held.
        body->SetKinematic(true);
    }

    if (part.tag != "Finish" || isLevelFinished)
        TouchOrdinaryPart(part);
    else if (TouchFinish(part))
        return;
    psSplash->Play();
}

void mc::OnContactExit(const Contact& contact) {
    if (contact.collider.object.tag != "Magnet") return;
    isInMagnetBehavior = false;
    // A dead or finished ball was made kinematic by StopBall and must not start to fall again
    // because it left a magnet.
    if (!isDead_ && !isLevelFinished) body->SetKinematic(false);
}

bool mc::TouchInBoost(const Contact& contact) {
    stopBoostSafe = false;
    // Lowered before the hit is handled. From 2, the first hit leaves 1 and drives the ball on
    // down; the second leaves 0 and bounces it.
    --boostCounter;
    if (Object& part = contact.collider.object; part.tag == "Finish" && !isLevelFinished) {
        if (isBonusEndStarted) return TouchFinish(part);
        Win(false, false);
        return false;
    }

    BoostHitPlatform(contact);
    // The contact that ends a boost still gets its smash. The grace after it keeps a second
    // contact in the same frame from being judged as danger.
    if (std::exchange(pendingDisableBoost, false)) {
        isInBoost = false;
        scoreInRow = 0;
        ignoreObstaclesThisFrame = true;
    }
    return false;
}

// Tries the protections in a fixed order: fever, an armed combo, the shield, then a heart. A hit
// taken by an earlier one leaves the later ones unspent.
bool mc::TouchDanger(const Contact& contact) {
    if (isInFever) {
        BoostHitPlatform(contact);
        return true;
    }
    if (ComboExceeds(3) && !bossLevel) {
        currentPlatform = contact.collider.object;
        // The combo is spent before the contact goes on to TouchOrdinaryPart, which supplies the
        // bounce.
        ResetCombo();
        ForceDestroy(currentPlatform, true);
        return false;
    }
    if (isInShield) {
        AbsorbHit(contact);
        isInShield = false;
        ignoreObstaclesThisFrame = true;
        return true;
    }

    LifeSystemManager& hearts = *LifeSystemManager::Instance();
    // Read before UseLife, which may change the answer. With hearts switched off this is false,
    // and the hit is fatal.
    const bool hasSpareHeart = hearts.IsEnabled() && hearts.HasLife();
    if (hearts.IsEnabled()) hearts.UseLife(hasSpareHeart);
    if (hasSpareHeart)
        AbsorbHit(contact);
    else
        Fail(false);
    return false;
}

void mc::AbsorbHit(const Contact& contact) {
    BoostHitPlatform(contact);
    psShieldBreak->Play();
    shieldBreak->Play();
}

bool mc::TouchFinish(Object& part) {
    if (isBonusEndStarted) {
        StopBonusEnd(*part.GetInParent<BonusEndPlatformView>());
        return true;
    }
    BankWin();
    // Closing the chest room calls Win, so the level is finished there and not at this touch.
    ThroughChestRoom({this, &mc::CloseChestRoom});
    return false;
}

void mc::TouchOrdinaryPart(Object& part) {
    // Stores the touched part and compares it with the previous one in a single step; a second
    // landing on the same part is not new.
    const bool isNewPart = std::exchange(currentPlatform, part) != Ref(part);
    // Read before fever and combo are reset further down, since the branches below depend on the
    // state at landing.
    const bool isArmed = m_OnFever && ComboExceeds(3);
    SetChallenges(ChallengeType::CT_BOOST_IN_ROW, 0);
    passedInRow = 0;

    if (isNewPart && isArmed) {
        if (HangsOnDestructibleRing(part)) ForceDestroy(part, true);
        // Also when there was nothing left to smash, or the ball would come to rest.
        setUpvelocity = true;
    } else {
        BounceOffPart();
        if (isNewPart) ResetFeverChallenge();
        if (!bounceHapticLocked)
            isNewPart ? HapticController::Instance()->DoHapticMedium()
                      : HapticController::Instance()->DoHapticLight();
    }

    // Spending an armed combo, or landing twice on one part, ends the combo fever.
    if (isArmed || !isNewPart) {
        EndComboFever();
        ignoreObstaclesThisFrame = true;
    }
    ResetCombo();
}

void mc::BounceOffPart() {
    PaintDecal();
    SwitchSpotColorOfMotleySkin();
    Spin();
    RequestBounce();
}

void mc::SwitchSpotColorOfMotleySkin() {
    if (SkinManager::Instance()->currentSkin == kMotleySkin) colorSchemen::Instance()->SwitchSpotColor();
}

void mc::RequestBounce() {
    splash->Play();
    setUpvelocity = true;
    anim->Play("Base Layer.Splash");
}

// Smashes the ring under the contact and chooses the way on. The decal is painted before the
// smash, while the part is still in place.
void mc::BoostHitPlatform(const Contact& contact) {
    EndComboFever();
    currentPlatform = contact.collider.object;
    GrowCombo();
    PaintDecal();
    HapticController::Instance()->DoHapticMedium();
    ForceDestroy(currentPlatform, true);
    SwitchSpotColorOfMotleySkin();
    Spin();
    // With no steps left the ball bounces up; otherwise it is pushed down towards the next ring.
    if (boostCounter <= 0) return RequestBounce();

    pass->Play();
    setUpvelocityDown = true;
    anim->Play("Base Layer.Splash");
}

void mc::OnTriggerEnter(Collider& trigger) {
    Object& pickup = trigger.object;
    if (pickup.tag == "shield") {
        Shield();
        pickup.SetActive(false);
    } else if (pickup.tag == "fever" && !isInFever) {
        Fever();
        pickup.SetActive(false);
    } else if (pickup.tag == "Boost") {
        TakeBoost(pickup);
    } else if (pickup.tag == "Coin") {
        TakeCoin(pickup);
    } else if (pickup.tag == "key") {
        pickup.GetInParent<KeyView>()->Pick();
    } else if (pickup.tag == "ChestRoomKey" || pickup.tag == "LetterPickUp") {
        pickup.GetInParent<Collectable>()->Pick();
    }
}

void mc::TakeBoost(Object& pickup) {
    // The pickup stays active, so losing its tag is what keeps a second trigger from starting
    // another boost.
    pickup.tag = "Untagged";
    OnFeverStart.Raise();
    ++boostUsed;
    m_OnFever = true;
    Boost(kPickupBoostSteps, BoostStepDuration, FeverTypes::Default);
    ReportMissionEvent(MissionEvent::kBoost);
    AdvanceChallenges(ChallengeType::CT_BOOST_IN_ROW);
    ResetFeverChallenge();
}

void mc::TakeCoin(Object& coin) {
    // The flag adds as 0 or 1, so only coins taken during the fever pickup are counted.
    FeverCoinsCollected += isInFever;
    coin.Child(0).SetActive(false);
    // The sparkle moves out first, or it would vanish with the coin.
    Object& sparkle = coin.Child(1);
    sparkle.SetParent(coin.Parent());
    sparkle.Get<ParticleSystem>()->Play();
    coin.SetActive(false);
}

} // namespace quarn
