/*
 * Builds a sequence as a tween that plays other tweens along its own time. Appending, joining and
 * inserting give an item its start and stretch the sequence to cover it. From then on the sequence
 * is sought like other tweens, and its `Show` passes the time on to the items through `MoveTo`.
 * Calls on a sequence that has been freed do nothing.
 */
#include "engine/anim/TweenNode.h"

#include <ranges>

namespace engine {
namespace {

using detail::TweenNode;

struct Timeline final : TweenNode {
    struct Item {
        float start;
        std::shared_ptr<TweenNode> node;
    };

    /// By start, and within one start in the order given.
    std::vector<Item> items;
    float lastAppend = 0;
    float position = 0;
    int shownLoop = 0;

    void Insert(float start, const std::shared_ptr<TweenNode>& node) {
        if (!node) return;
        // Takes the item off the common clock; `tween::Sweep` drops it from the running list, and
        // `items` keeps it alive.
        node->nested = true;
        node->loops = std::max(node->loops, 1);
        items.insert(std::ranges::upper_bound(items, start, {}, &Item::start), {start, node});
        // Measured now, so a delay or loop given to the item later does not lengthen the sequence.
        seconds = std::max(seconds, start + node->delay + float(node->Length()));
    }

    void Show(int loop, float fraction) override {
        // Loops passed on the way are played to their ends, so their items finish and their
        // callbacks run. In a restarting sequence of 1 second, going from 0.9 to 2.1 moves to 1,
        // rewinds, moves to 1, rewinds, then moves to 0.1.
        for (; shownLoop < loop && !killed; ++shownLoop) {
            MoveTo(Progress(shownLoop, 1) * seconds);
            if (loopKind != Loop::Yoyo) StartLoop();
        }
        MoveTo(Progress(loop, fraction) * seconds);
    }

    void ShowStart() override {
        shownLoop = 0;
        RewindItems();
    }

    void StartLoop() {
        // An incremental loop goes on from the values that the last one left.
        if (loopKind == Loop::Incremental)
            for (const Item& item : items) item.node->started = false;
        // A node that is not started shows nothing when rewound, which is how an incremental loop
        // keeps its values.
        RewindItems();
    }

    // Goes backwards so that, of items that move one value, the earliest is put back last and its
    // start value stays.
    void RewindItems() {
        position = 0;
        for (const Item& item : items | std::views::reverse)
            if (item.node->IsAlive()) item.node->Rewind();
    }

    void MoveTo(float time) {
        const float before = std::exchange(position, time);
        const bool forward = time >= before;
        for (std::size_t i = 0, count = items.size(); i < count && !killed; ++i) {
            const auto [start, node] = items[forward ? i : count - 1 - i];
            // Items off this stretch keep still, or they would undo those that move the same value.
            const float begins = start + node->delay;
            // Going forward, an item is due from its start until it has finished. Going back, it
            // is due if it had begun and the new time is before its end; a time before its start
            // makes `Seek` rewind it.
            const bool touched = forward ? !node->finished && time >= begins - 1e-5f
                                         : before >= begins && time < begins + node->Length();
            if (touched && node->IsAlive()) node->Seek(time - start);
        }
    }
};

// The cast is unchecked, so the handle must come from `tween::Sequence`.
std::shared_ptr<Timeline> TimelineOf(const std::weak_ptr<TweenNode>& handle) {
    return std::static_pointer_cast<Timeline>(handle.lock());
}

} // namespace

Sequence Sequence::Append(Tween tween) const {
    // After appending 1 second and joining 2, the next append starts at 2, and joins to it start
    // there too.
    if (const auto timeline = TimelineOf(node_)) timeline->lastAppend = timeline->seconds;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    const auto timeline = TimelineOf(node_);
    return timeline ? Insert(timeline->lastAppend, tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    if (const auto timeline = TimelineOf(node_)) timeline->Insert(time, tween.node_.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The interval counts as the last thing appended: a `Join` after it starts where it starts, an
    // `Append` where it ends.
    if (const auto timeline = TimelineOf(node_))
        timeline->lastAppend = std::exchange(timeline->seconds, timeline->seconds + std::max(seconds, 0.f));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto timeline = TimelineOf(node_);
    return timeline ? Append(tween::DelayedCall(timeline->owner, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    const auto timeline = TimelineOf(node_);
    return timeline ? Insert(time, tween::DelayedCall(timeline->owner, 0, std::move(callback))) : *this;
}

Sequence tween::Sequence(Owner owner) {
    const engine::Sequence sequence(detail::Launch(std::make_shared<Timeline>(), owner, 0));
    // Another ease would bend the time that `Show` hands to the items.
    sequence.Eased(Ease::Linear);
    return sequence;
}

} // namespace engine
