#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Runs routines for code that has no component of its own. Its delays are in real time.
class RoutineManager final : public Component {
public:
    /// A routine that can be started by name, with an optional argument.
    using Method = std::function<Routine(sdk::Value argument)>;

    std::map<std::string, Method> methods;

    /// Made on first use.
    static Ref<RoutineManager> Instance();

    RoutineHandle StartExternalRoutine(Routine routine) { return StartRoutine(std::move(routine)); }
    RoutineHandle StartExternalRoutine(const std::string& methodName, sdk::Value argument = {});
    RoutineHandle StartExternalRoutineDelayed(Routine routine, float seconds);
    RoutineHandle StartExternalRoutineDelayed(const std::string& methodName, float seconds,
                                              sdk::Value argument = {});

    void StopExternalRoutine(RoutineHandle routine) { routine.Stop(); }
    /// Stops every routine started under this name.
    void StopExternalRoutine(const std::string& methodName);
    void StopExternalRoutineDelayed(RoutineHandle routine, float seconds);

private:
    RoutineHandle After(float seconds, std::function<void()> action);

    std::multimap<std::string, RoutineHandle> startedByName_;
};

} // namespace quarn
