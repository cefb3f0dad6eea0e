/*
 * Attaches looping poses and reactions to events, with the affected node or its owner registered
 * as the listener.
 */
#include "content/screens/Motion.h"

namespace quarn {

Node Looping(Node node, float seconds, std::function<void(Object&, float)> pose) {
    node.Add<Animator>().AddState(
        {.name = "Loop", .seconds = seconds, .pose = std::move(pose), .loops = true});
    return node;
}

Node PopsOn(Event<>& event, Node node, float delay) {
    // The scale is read now, so a node must have its final size before the call. Killing the old
    // tween lets a repeated event start again from 0.
    event.Add(*node, [node, delay, scale = node->LocalScale()] {
        tween::Kill(*node);
        node->SetLocalScale(0);
        tween::Scale(node, scale, 0.35f).Delay(delay).Eased(Ease::OutBack);
    });
    return node;
}

Node StartsOn(Event<>& event, Node node) {
    event.Add(*node, [node] { node->SetActive(true); });
    return node.Inactive();
}

void SoundsOn(Event<>& event, Node owner, std::string clip) {
    event.Add(*owner, [clip] { audio::Play(clip); });
}

} // namespace quarn
