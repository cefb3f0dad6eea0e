/*
 * Runs routines on one shared object that is made on demand, started directly or by a name found
 * in `methods`. Handles of named starts are kept in `startedByName_`, so several runs of one name
 * can be stopped together. Delays here count real seconds.
 */
#include "framework/timing/RoutineManager.h"

namespace quarn {
namespace {

Routine Postponed(Routine routine, float seconds) {
    co_await wait::RealSeconds(seconds);
    co_await std::move(routine);
}

} // namespace

Ref<RoutineManager> RoutineManager::Instance() {
    static Ref<RoutineManager> instance;
    if (!instance) instance = CreateObject("[RoutineManager]").Add<RoutineManager>();
    return instance;
}

RoutineHandle RoutineManager::StartExternalRoutine(const std::string& methodName, sdk::Value argument) {
    if (!methods.contains(methodName)) {
        log::Error("RoutineManager has no routine named {}", methodName);
        return {};
    }
    // Ended runs are dropped at the next named start, which keeps the table from growing without
    // bound.
    std::erase_if(startedByName_, [](const auto& entry) { return !entry.second.IsRunning(); });
    return startedByName_.emplace(methodName, StartRoutine(methods[methodName](std::move(argument))))->second;
}

RoutineHandle RoutineManager::StartExternalRoutineDelayed(Routine routine, float seconds) {
    return StartRoutine(Postponed(std::move(routine), seconds));
}

RoutineHandle RoutineManager::StartExternalRoutineDelayed(const std::string& methodName, float seconds,
                                                          sdk::Value argument) {
    // The name is looked up when the delay is over, and the returned handle covers just the wait:
    // once the routine runs, `StopExternalRoutine` stops it.
    return After(seconds, [=, this] { StartExternalRoutine(methodName, argument); });
}

void RoutineManager::StopExternalRoutine(const std::string& methodName) {
    for (const auto& [name, routine] : startedByName_)
        if (name == methodName) routine.Stop();
}

void RoutineManager::StopExternalRoutineDelayed(RoutineHandle routine, float seconds) {
    After(seconds, [routine] { routine.Stop(); });
}

RoutineHandle RoutineManager::After(float seconds, std::function<void()> action) {
    return StartRoutine([=]() -> Routine {
        co_await wait::RealSeconds(seconds);
        action();
    });
}

} // namespace quarn
