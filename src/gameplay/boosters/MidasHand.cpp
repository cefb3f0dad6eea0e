/*
 * Sends a golden wave down the tower and handles what is collected from it. UseBooster takes the
 * list of platforms and starts VisualEffect, which sets off PlatformsEffect and the colour flash
 * together; PlatformsEffect hangs a MidasRing at each ring it visits. GoToUI moves its object to a
 * destination and pays its coins on arrival.
 */
#include "gameplay/boosters/MidasHand.h"

#include "framework/services/CurrencyManager.h"
#include "framework/services/HapticController.h"
#include "gameplay/theme/ColorSet.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

constexpr int kPulsingRings = 15;
constexpr float kCollectScale = 20;

} // namespace

void MidasHandBoostManager::UseBooster() {
    // Taken before the routines start, since PlatformsEffect walks this list over many frames.
    platforms = Base::Instance()->platforms;
    StartRoutine(VisualEffect());
    HapticController::Instance()->DoHapticMedium();
}

Routine MidasHandBoostManager::VisualEffect() {
    fx->SetActive(true);
    co_await wait::Seconds(1);
    currency->SetActive(true);
    currency->GetOrAdd<CanvasGroup>().alpha = 1;
    StartRoutine(PlatformsEffect());
    tween::MoveY(fx, -fxDistance, fxDuration).Relative().Eased(Ease::InSine).OnComplete(this, [this] {
        fx->SetActive(false);
    });
    FlashGold();
}

void MidasHandBoostManager::FlashGold() {
    // Read before the flash changes the material, so that the second half can lead back to these
    // colours. The material itself is altered, so everything that shares it flashes.
    const ColorSet usual = ColorSet::Of(*platformMat);
    const Color gold = platformGoldColor;
    const auto blend = [this](ColorSet from, ColorSet to) {
        return tween::Value(this, 0.f, 1, flashingSpeed, [=, this](float k) {
            flashingIntencity = k;
            from.Towards(to, Clamp01(flashingIntencity)).ApplyTo(*platformMat);
        });
    };
    tween::Sequence(this)
        .Append(blend(usual, {gold, gold * 1.5f, gold * 1.5f}))
        .Append(blend({gold, gold, gold}, usual));
}

Routine MidasHandBoostManager::PlatformsEffect() {
    // With 40 platforms and a maxRings of 30, the first 30 get a ring to collect and only the
    // first 15 of them pulse and spin.
    for (int i = 0; i < std::min(int(platforms.size()), maxRings); ++i) {
        // A ring may be gone by the time its turn comes; the wait below still keeps the beat.
        if (const Ref<Object> ring = platforms[i]) {
            if (i < kPulsingRings) {
                tween::PunchScale(ring, scaleForce, scaleSpeed, {vibrato, elasticity});
                // The exchange flips the sign each time, so neighbouring rings spin opposite ways.
                tween::LocalRotate(ring, {0, 360 * std::exchange(direction, -direction), 0}, scaleSpeed)
                    .Blendable();
            }
            Instantiate(midasRing, {.position = ring->Position()});
        }
        co_await wait::Seconds(delay);
    }
    done = true;
}

void MidasRing::OnTriggerEnter(Collider& other) {
    if (other.object.tag != "Player") return;
    SetEnabled(false);
    if (object.ChildCount() > 0) {
        Object& effect = object.Child(0);
        // Detached first, so that the effect outlives the ring, which is destroyed half a second
        // later, and so that its scale no longer depends on the ring's.
        effect.SetParent({});
        effect.SetLocalScale(kCollectScale);
        effect.SetActive(true);
    }
    AudioSource& sound = *object.Get<AudioSource>();
    // The counter is shared by the rings, so the pitch climbs as they are collected: from a pitch
    // of 1, the eleventh plays at 1.1. It stops at 2.
    sound.pitch =
        std::min(sound.pitch + 0.01f * float(MidasHandBoostManager::Instance()->colectedCoint++), 2.f);
    sound.Play();
    // Hidden at once, but kept for half a second to let the sound play.
    object.Get<MeshRenderer>()->SetEnabled(false);
    Invoke(0.5f, [this] { object.Destroy(); });
}

void GoToUI::OnEnable() {
    // The shift comes before the tween is made, so that the flight starts from the scattered
    // place.
    if (posRandomness > 0)
        object.Translate(
            {random::Range(-posRandomness, posRandomness), random::Range(-posRandomness, posRandomness), 0});
    tween::Move(this, destination->Position(), duration)
        .Delay(delay)
        .OnComplete(this, [this, coin = CoinPayout(addCoin)] { Clean(coin); });
}

void GoToUI::Clean(const CoinPayout& coin) {
    // Paid before the object, and its parent if so set, is destroyed.
    coin.PayRest();
    object.Destroy();
    if (destroyParent && object.Parent()) object.Parent()->Destroy();
}

} // namespace quarn
