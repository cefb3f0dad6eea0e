#pragma once

#include "content/style/Node.h"

namespace quarn {

/// Poses the object for a time of 0..1, over and over.
Node Looping(Node node, float seconds, std::function<void(Object& object, float t)> pose);
/// Springs up from nothing each time the event is raised.
Node PopsOn(Event<>& event, Node node, float delay = 0);
/// Inactive until the event is raised: for particles, which should not run unseen.
Node StartsOn(Event<>& event, Node node);
void SoundsOn(Event<>& event, Node owner, std::string clip);

/// Makes the object a screen or a window, which fades all that is under it.
template <class Fader>
Fader& AddFader(Node root) {
    Fader& fader = root.Add<Fader>();
    fader.m_Group = root->GetOrAdd<CanvasGroup>();
    return fader;
}

} // namespace quarn
