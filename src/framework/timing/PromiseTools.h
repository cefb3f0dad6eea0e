#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Waits as promises. One whose host is destroyed or deactivated meanwhile never resolves.
namespace PromiseTools {

Promise Duration(float seconds, bool scaledTime);
Promise WaitUntil(Ref<Component> host, std::function<bool()> condition);
Promise WaitFrames(Ref<Component> host, int frames);
inline Promise WaitFrame(Ref<Component> host) {
    return WaitFrames(host, 1);
}
/// Resolved at once during a physics step, and otherwise in the next frame.
Promise WaitPhysicsStep(Ref<Component> host);

} // namespace PromiseTools

/// What a routine awaits to wait for a promise.
using PromiseYieldInstruction = Wait;

/// The same waits, following an earlier promise.
namespace Promises {

Promise Duration(const Promise& promise, float seconds, bool scaledTime);
Promise WaitUntil(const Promise& promise, Ref<Component> host, std::function<bool()> condition);
Promise WaitFrames(const Promise& promise, Ref<Component> host, int frames);
inline Promise WaitFrame(const Promise& promise, Ref<Component> host) {
    return WaitFrames(promise, host, 1);
}
/// Resolves when the routine has ended.
Promise ThenRoutine(const Promise& promise, std::function<Routine()> makeRoutine, Ref<Component> host);
PromiseYieldInstruction WaitUntilCompletion(const Promise& promise);

} // namespace Promises

namespace AsyncOperations {
/// The engine's asynchronous operations, such as scene loads, are promises already.
inline Promise GetPromise(const Promise& operation) {
    return operation;
}
} // namespace AsyncOperations

namespace Tweens {
/// Resolves after the tween's own completion callbacks. Raises an error for a tween that is not active.
Promise GetPromise(const Tween& tween);
} // namespace Tweens

/// A wall-clock time and how far ahead of UTC it is.
struct DateTimeOffset {
    LocalTime local;
    std::chrono::seconds offset{0};
};

namespace TimeTools {
DateTimeOffset GetCurrentLocalTime();
DateTimeOffset LongToLocalTime(std::int64_t unixTimestampSeconds);
std::int64_t LocalTimeToLong(const DateTimeOffset& date);
} // namespace TimeTools

} // namespace quarn
