#pragma once

#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;

/// Runs the engine with one empty scene and nothing on disk. A test fails on any logged error that it did
/// not announce with `ExpectError`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static RuntimeSettings DefaultSettings();
    /// Quits, if running, and starts again.
    void Launch(const RuntimeSettings& settings = DefaultSettings());
    void Quit() { runtime.reset(); }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// False when the condition has not come true within the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    /// Builds an object whole, as a template is, and then wakes it.
    static Object& Build(const Template::Builder& build) { return Instantiate({"Test", build}); }

    /// An error with this text in it must be logged before the test ends.
    void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
    static int CountLogged(log::Level level, std::string_view text);

    std::optional<Runtime> runtime;

private:
    std::vector<std::string> expectedErrors_;
};
