/*
 * Runs tweens: `running` owns their nodes, and a `Tween` is a weak handle whose calls do nothing
 * once its node is gone. `Advance` moves a node on by the frame's time through `Seek`, which works
 * out the loop and fraction, shows them and runs the callbacks. Killing just sets a flag, and
 * `Sweep` takes nodes off the list afterwards, so visits see it grow but not shrink. Tweens inside
 * a sequence are skipped by these visits, which also means that killing or counting by owner,
 * target or id passes them over.
 */
#include "engine/anim/TweenNode.h"

namespace engine {
namespace {

using detail::TweenNode;

/// Keeps a sum of frame times from falling just short of the round figure that it stands for.
constexpr double kTolerance = 1e-5;

Static<std::vector<std::shared_ptr<TweenNode>>> running;

void Run(const std::vector<Action>& actions) {
    // The size is read on each turn, so a callback added to this list by another runs in the same
    // pass.
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i]();
}

/// An error in the functions that a tween reads and writes through ends it.
void SeekSafely(TweenNode& node, double time) {
    try {
        node.Seek(time);
    } catch (...) {
        node.killed = true;
        ReportException(node.owner);
    }
}

void Finish(TweenNode& node) {
    // An endless tween has no end to seek, so it is left as it is.
    if (node.loops != kForever) SeekSafely(node, node.delay + node.Length());
}

/// Visits the tweens on the clock, but not those that the visit itself makes.
template <class Visitor>
void ForEach(Visitor visitor) {
    // Goes by index, since a visit may add to `running` and move its storage; the reference is to
    // the node, which stays put.
    for (std::size_t i = 0, count = running->size(); i < count; ++i)
        if (TweenNode& node = *(*running)[i]; node.IsAlive() && !node.nested) visitor(node);
}

template <class Change>
Tween With(const std::weak_ptr<TweenNode>& handle, Change change) {
    if (const auto node = handle.lock(); node && node->IsAlive()) change(*node);
    return Tween(handle);
}

} // namespace

void TweenNode::Seek(double time) {
    elapsed = time;
    const double local = time - delay + kTolerance;
    if (local < 0) {
        // A sequence moving back past an item's start comes through here, and the item must show
        // its start again. A tween still waiting for its delay has nothing to undo.
        if (finished || (started && nested)) Rewind();
        return;
    }
    // `Begin` waits until the delay has passed, and does not run again unless `started` is
    // cleared.
    if (!std::exchange(started, true)) {
        Begin();
        Run(onStart);
    }

    const bool atEnd = local >= Length();
    // With 0.5 seconds a loop, 1.15 gives 2.3 turns: two loops done and 0.3 of the third. A tween
    // of no length that is not at its end counts one more loop on each call, which avoids a
    // division by 0.
    const double turns = atEnd ? loops : seconds > 0 ? local / seconds : loopsDone + 1;
    const int done = Saturate(turns);
    // The end is shown as the last loop at 1; the next loop at 0 could jump back to the start.
    if (!killed) atEnd ? Show(loops - 1, 1) : Show(done, float(turns - done));
    if (!killed) Run(onUpdate);
    // A seek back lowers the count without callbacks. A seek forward runs `onStep` for each loop
    // passed, even when one frame passes several.
    for (loopsDone = std::min(loopsDone, done); loopsDone < done && !killed;) {
        ++loopsDone;
        Run(onStep);
    }
    // A callback may have moved the tween on, or back, by itself.
    if (killed || elapsed != time) return;
    // Runs on arriving at the end, not on further seeks there; leaving the end or rewinding arms
    // it again.
    if (std::exchange(finished, atEnd) != atEnd && atEnd) Run(onComplete);
}

// `started` stays set, so playing again runs neither `Begin` nor `onStart`. The delay is waited
// for again, as `elapsed` is 0.
void TweenNode::Rewind() {
    elapsed = loopsDone = 0;
    finished = false;
    if (started) ShowStart();
}

float TweenNode::Progress(int loop, float fraction) const {
    // Odd loops run backwards: loop 1 at 0.25 reads the ease at 0.75.
    if (loopKind == Loop::Yoyo && loop % 2) fraction = 1 - fraction;
    // A curve wins over an ease, in whichever order they were given.
    return curve ? curve->Evaluate(fraction) : Evaluate(ease, fraction, overshoot);
}

std::shared_ptr<TweenNode> detail::Launch(std::shared_ptr<TweenNode> node, Owner owner, float seconds) {
    node->owner = node->target = owner;
    // Written so that NaN becomes 0 as well as a negative length.
    node->seconds = seconds > 0 ? seconds : 0;
    return running->emplace_back(std::move(node));
}

std::span<const std::shared_ptr<TweenNode>> detail::RunningTweens() {
    return *running;
}

Tween Tween::Delay(float seconds) const {
    return With(node_, [&](TweenNode& n) { n.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    return With(node_, [&](TweenNode& n) {
        n.ease = ease;
        n.overshoot = overshoot;
    });
}

Tween Tween::Eased(AnimationCurve curve) const {
    return With(node_, [&](TweenNode& n) { n.curve = std::move(curve); });
}

Tween Tween::Loops(int count, Loop kind) const {
    return With(node_, [&](TweenNode& n) {
        // A count of -1 loops for ever, and 0 plays once.
        n.loops = count < 0 ? kForever : std::max(count, 1);
        n.loopKind = kind;
    });
}

Tween Tween::Relative() const {
    return With(node_, [](TweenNode& n) { n.relative = true; });
}
Tween Tween::From() const {
    return With(node_, [](TweenNode& n) { n.Reverse(); });
}
Tween Tween::Blendable() const {
    return With(node_, [](TweenNode& n) { n.relative = n.blendable = true; });
}
Tween Tween::Unscaled(bool unscaled) const {
    return With(node_, [&](TweenNode& n) { n.unscaled = unscaled; });
}
Tween Tween::Id(std::string id) const {
    return With(node_, [&](TweenNode& n) { n.id = std::move(id); });
}
Tween Tween::Target(Owner target) const {
    return With(node_, [&](TweenNode& n) { n.target = target; });
}

Tween Tween::OnStart(Owner owner, std::function<void()> callback) const {
    return With(node_, [&](TweenNode& n) { n.onStart.emplace_back(owner, std::move(callback)); });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> callback) const {
    return With(node_, [&](TweenNode& n) { n.onUpdate.emplace_back(owner, std::move(callback)); });
}

Tween Tween::OnStep(Owner owner, std::function<void()> callback) const {
    return With(node_, [&](TweenNode& n) { n.onStep.emplace_back(owner, std::move(callback)); });
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
    return OnComplete(Action{owner, std::move(callback)});
}
Tween Tween::OnComplete(Action action) const {
    return With(node_, [&](TweenNode& n) { n.onComplete.push_back(std::move(action)); });
}

void Tween::Kill() const {
    With(node_, [](TweenNode& n) { n.killed = true; });
}
void Tween::Complete() const {
    With(node_, Finish);
}
// Holds off `Advance` alone: `Complete` still takes a paused tween to its end.
void Tween::Pause() const {
    With(node_, [](TweenNode& n) { n.paused = true; });
}
void Tween::Resume() const {
    With(node_, [](TweenNode& n) { n.paused = false; });
}

void Tween::Rewind() const {
    With(node_, [](TweenNode& n) { n.Rewind(); }).Pause();
}

void Tween::Restart() const {
    Rewind();
    Resume();
}

bool Tween::IsActive() const {
    const auto node = node_.lock();
    return node && node->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !node_.lock()->paused;
}
float Tween::Duration() const {
    return IsActive() ? float(node_.lock()->Length()) : 0;
}

// The callback hangs on `onStep`, so loops repeat it: 2 seconds with 3 loops call it at 2, 4 and
// 6.
Tween tween::DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
    return Tween(detail::Launch(std::make_shared<TweenNode>(), owner, seconds))
        .Unscaled()
        .OnStep(owner, std::move(callback));
}

// Goes by the target, which is the owner until `Target` changes it; `KillWhere` asks about the
// owner.
void tween::Kill(Owner target) {
    ForEach([&](TweenNode& n) { n.killed |= n.target == target; });
}
void tween::KillId(std::string_view id) {
    ForEach([&](TweenNode& n) { n.killed |= n.id == id; });
}
void tween::KillAll() {
    ForEach([](TweenNode& n) { n.killed = true; });
}
void tween::KillWhere(const std::function<bool(Owner)>& fits) {
    ForEach([&](TweenNode& n) { n.killed |= fits(n.owner); });
}
void tween::CompleteAll() {
    ForEach(Finish);
}

void tween::Complete(Owner target) {
    ForEach([&](TweenNode& n) {
        if (n.target == target) Finish(n);
    });
}

void tween::CompleteId(std::string_view id) {
    ForEach([&](TweenNode& n) {
        if (n.id == id) Finish(n);
    });
}

bool tween::IsTweening(Owner target) {
    bool found = false;
    ForEach([&](TweenNode& n) { found |= n.target == target; });
    return found;
}

int tween::Count() {
    int count = 0;
    ForEach([&](TweenNode&) { ++count; });
    return count;
}

void tween::Advance() {
    ForEach([](TweenNode& n) {
        const float delta = n.unscaled ? time::UnscaledDelta() : time::Delta();
        // While its time stands still a tween is not sought at all, so not even `onUpdate` runs.
        if (!n.paused && delta > 0) SeekSafely(n, n.elapsed + delta);
    });
}

void tween::Sweep() {
    // Freeing a tween may fulfil a guarantee that makes another, so the list is put in order first.
    const auto isOff = [](const auto& node) { return node->nested || !node->IsAlive(); };
    std::vector<std::shared_ptr<TweenNode>> off;
    std::ranges::copy_if(*running, std::back_inserter(off), isOff);
    // `off` holds on to the nodes until the return, when the list is already in order; nested ones
    // live on in their sequence.
    std::erase_if(*running, isOff);
}

} // namespace engine
