/*
 * Holds the one set of services that the game reaches through `Tarnmoss()`, the hook behind
 * `Worded()`, and the behaviour that passes frame events on to the services. `Install` has to come
 * before that behaviour's first frame, since `Tarnmoss()` throws while nothing is installed.
 */
#include "sdk/Services.h"

#include "engine/platform/Input.h"

namespace sdk {
namespace {

Static<std::unique_ptr<Services>> installed;
Static<Ref<TarnmossBehaviour>> behaviour;
Static<Wording> wording;

} // namespace

void TarnmossBehaviour::OnCreate() {
    if (*behaviour) {
        object.Destroy();
        return;
    }
    behaviour = this;
    object.KeepAcrossScenes();
}

void TarnmossBehaviour::OnFirstFrame() {
    Tarnmoss().FinishInit();
}

void TarnmossBehaviour::OnUpdate() {
    if (input::KeyPressed(Key::F1)) Tarnmoss().ShowDebugger();
}

void DurationTimer::Start() {
    start_ = time::Unscaled();
    stop_.reset();
}

void DurationTimer::Stop() {
    // A second call keeps the time of the first.
    if (!stop_) stop_ = time::Unscaled();
}

int DurationTimer::Duration() const {
    // Before any `Start` this is 0; without a `Stop` it measures up to now.
    return start_ ? Saturate(stop_.value_or(time::Unscaled()) - *start_) : 0;
}

Services& Tarnmoss() {
    if (!*installed) throw std::logic_error("the publisher's services are not installed");
    return **installed;
}

void Install(std::unique_ptr<Services> services) {
    installed = std::move(services);
}

void SetWording(Wording given) {
    wording = std::move(given);
}

std::string Worded(const std::string& key, std::string_view XXX) {
    return *wording ? (*wording)(key, XXX) : key;
}

} // namespace sdk
