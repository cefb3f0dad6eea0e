/*
 * Turns tweens, frame waits, conditions and routines into promises. `Hosted` makes a promise and
 * starts a routine on the host that awaits and then resolves it, while tweens resolve theirs from
 * a completion callback. The `Promises` versions put the same waits inside `Then`, so a wait
 * begins when the earlier promise resolves and not at the call. The time functions convert between
 * UTC seconds and a local time with its offset.
 */
#include "framework/timing/PromiseTools.h"

namespace quarn {
namespace {

Routine ResolveAfter(Wait wait, Promise promise) {
    co_await wait;
    promise.Resolve();
}

Routine ResolveAfter(std::function<Routine()> makeRoutine, Promise promise) {
    // The function is a by-value parameter and so lives in this routine's frame, which keeps the
    // captures of a lambda routine valid until it ends.
    co_await makeRoutine();
    promise.Resolve();
}

Promise Hosted(Ref<Component> host, auto awaited) {
    const Promise promise;
    host->StartRoutine(ResolveAfter(std::move(awaited), promise));
    return promise;
}

} // namespace

Promise PromiseTools::Duration(float seconds, bool scaledTime) {
    if (seconds <= 0) return Promise::Resolved();
    return Tweens::GetPromise(
        tween::Sequence(PersistentOwner()).AppendInterval(seconds).Unscaled(!scaledTime));
}

Promise PromiseTools::WaitUntil(Ref<Component> host, std::function<bool()> condition) {
    // Tested once right away, so a condition that already holds costs no frame.
    return condition() ? Promise::Resolved() : Hosted(host, wait::Until(condition));
}

Promise PromiseTools::WaitFrames(Ref<Component> host, int frames) {
    return Hosted(host, wait::Frames(frames));
}
Promise PromiseTools::WaitPhysicsStep(Ref<Component> host) {
    return time::InFixedStep() ? Promise::Resolved() : WaitFrame(host);
}

Promise Promises::Duration(const Promise& promise, float seconds, bool scaledTime) {
    if (seconds <= 0) return promise;
    return promise.Then(PersistentOwner(), [=] { return PromiseTools::Duration(seconds, scaledTime); });
}

Promise Promises::WaitUntil(const Promise& promise, Ref<Component> host, std::function<bool()> condition) {
    return promise.Then(host, [=] { return PromiseTools::WaitUntil(host, condition); });
}

Promise Promises::WaitFrames(const Promise& promise, Ref<Component> host, int frames) {
    return promise.Then(host, [=] { return PromiseTools::WaitFrames(host, frames); });
}

Promise Promises::ThenRoutine(const Promise& promise, std::function<Routine()> makeRoutine,
                              Ref<Component> host) {
    return promise.Then(host, [=] { return Hosted(host, makeRoutine); });
}

PromiseYieldInstruction Promises::WaitUntilCompletion(const Promise& promise) {
    return wait::Until([promise] { return promise.IsResolved(); });
}

Promise Tweens::GetPromise(const Tween& tween) {
    if (!tween.IsActive()) throw std::invalid_argument("Tween is null");
    const Promise promise;
    tween.OnComplete(PersistentOwner(), [promise] { promise.Resolve(); });
    return promise;
}

DateTimeOffset TimeTools::GetCurrentLocalTime() {
    return {time::LocalNow(), time::UtcOffset()};
}

DateTimeOffset TimeTools::LongToLocalTime(std::int64_t unixTimestampSeconds) {
    constexpr std::int64_t kYear1 = -62'135'596'800, kYear9999 = 253'402'300'799;
    // Clamped before the offset is added, so that the sum can't overflow for an extreme input.
    const std::chrono::seconds sinceEpoch{std::clamp(unixTimestampSeconds, kYear1, kYear9999)};
    return {LocalTime{sinceEpoch + time::UtcOffset()}, time::UtcOffset()};
}

std::int64_t TimeTools::LocalTimeToLong(const DateTimeOffset& date) {
    // Takes the offset off and rounds down: local 02:00:00.5 on 1 January 1970 with an offset of
    // 7200 gives 0, and half a second before the epoch gives -1.
    return std::chrono::floor<std::chrono::seconds>(date.local.time_since_epoch() - date.offset).count();
}

} // namespace quarn
