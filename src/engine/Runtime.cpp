/*
 * Drives the engine from launch to quit and fixes the order of work within a frame. A frame takes
 * input, lets the pointer act, then either simulates or, while an owner holds the game suspended,
 * raises `suspendedFrame`. After that it refreshes the canvas, draws, frees what ended and commits
 * preferences, suspended or not.
 */
#include "engine/Runtime.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Web.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

Static<int> targetFrameRate{60};
Static<std::vector<Owner>> suspenders;
Static<bool> quitRequested;

void Simulate() {
    // What a load or the last frame made is set up before the physics moves it, however many steps a slow
    // frame asks for.
    Lifecycle::RunFirstFrames();
    while (clock::BeginFixedStep()) {
        Lifecycle::RunPhysicsSteps();
        RigidBody::StepAll();
        routines::Resume(Wait::Stage::PhysicsStep);
        clock::EndFixedStep();
    }
    Lifecycle::RunFirstFrames();
    Lifecycle::RunUpdates();
    routines::Resume(Wait::Stage::Frame);
    tween::Advance();
    // Animators come after tweens, so where both write one value the pose wins.
    Animator::AdvanceAll();
    // What was made since is set up before it is first seen.
    Lifecycle::RunFirstFrames();
    Lifecycle::RunLateUpdates();
}

void FreeWhatEnded() {
    Lifecycle::FreeDoomed();
    routines::Sweep();
    tween::Sweep();
}

} // namespace

Runtime::Runtime(const RuntimeSettings& settings) {
    // Resets before anything is stored, and `device` is set before `prefs::Open` needs its data
    // folder.
    StaticSlot::ResetAll();
    device = settings.device;
    assets::SetFolders(settings.assetFolders);
    random::Generator() = RandomGenerator(settings.seed);
    clock::StartCalendar(settings.calendarStart);
    prefs::Open(device->dataFolder);
}

Runtime::~Runtime() {
    Lifecycle::NotifyQuit();
    scenes::EndAll();
    FreeWhatEnded();
    // Fulfilled guarantees may have asked for the persistent owner again.
    scenes::EndAll();
    prefs::Close();
    StaticSlot::ResetAll();
}

void Runtime::Frame(float realSeconds, const std::function<void()>& draw) {
    clock::AdvanceCalendar(realSeconds);
    input::BeginFrame();
    audio::Advance(realSeconds);
    // Decided once for the frame: a tap that suspends or resumes the game in `pointer::Dispatch`
    // counts from the next frame, so `Simulate` does not run on a clock that was not begun.
    const bool running = !application::IsSuspended();
    if (running) {
        clock::BeginFrame(realSeconds);
        scenes::ApplyRequests();
        web::Poll();
    }

    pointer::Dispatch();
    running ? Simulate() : application::suspendedFrame.Raise(realSeconds);
    canvas::Refresh();
    if (draw) draw();
    if (running) routines::Resume(Wait::Stage::EndOfFrame);
    FreeWhatEnded();
    prefs::Commit();
}

void Runtime::SetFocus(bool hasFocus) {
    Lifecycle::NotifyFocus(hasFocus);
    if (hasFocus) return;
    input::feed::CancelTouches();
    // Components were told first, so what they store on losing the focus is part of this commit.
    prefs::Commit();
    prefs::Checkpoint();
}

int application::TargetFrameRate() {
    return targetFrameRate;
}
void application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void application::Suspend(Owner holder) {
    suspenders->push_back(holder);
}
void application::Resume(Owner holder) {
    // Lifts all of this holder's suspensions at once, however often it suspended; other holders
    // keep theirs.
    std::erase(*suspenders, holder);
}

bool application::IsSuspended() {
    // A destroyed holder equals the empty owner, so it drops out here and cannot stop the game for
    // good.
    std::erase(*suspenders, Owner{});
    return !suspenders->empty();
}

void application::Quit() {
    quitRequested = true;
}
bool application::IsQuitRequested() {
    return quitRequested;
}

} // namespace engine
