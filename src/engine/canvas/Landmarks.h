#pragma once

#include "engine/scene/Object.h"

/// What a player reads or presses on a screen, and the notices that must keep clear of it.
namespace engine::canvas {

enum class Role {
    /// The title of a screen or a panel.
    Heading,
    /// A number that the player follows, such as the coins.
    Counter,
    Button,
    /// What stays on the screen through play.
    Hud,
    /// Covers the whole screen: nothing shows over it or under it but what belongs to it.
    Panel,
    /// Comes and goes by itself, and gives way to all of the others.
    Notice,
};

std::string_view NameOf(Role role);

/// Marks its object, and all that is painted under it, as one thing with this role.
class Landmark final : public Component {
public:
    Role role = Role::Hud;

    explicit Landmark(Role role = Role::Hud) : role(role) {}
};

/// A landmark as it is painted now.
struct Sighting {
    Ref<Object> object;
    Role role = Role::Hud;
    /// Canvas units: the part of its rectangles that is painted and on the screen.
    Rect rect;
};

/// Those painted now, each once, with the nearest landmark above a graphic owning it. The words of a text
/// count, not the whole of its box.
std::vector<Sighting> Landmarks();

/// A notice and a landmark (another notice too) that are painted over each other now. What lies under a
/// notice belongs to it, and a notice belongs to the screen whose panel it lies on.
struct Meeting {
    Sighting notice, other;
};
std::vector<Meeting> Meetings();

/// Whether the notice on `notice`'s object could show over `rect` (canvas units) now without meeting a
/// landmark. Its own rectangle is left out, so that one that shows can ask about where it is.
bool IsFree(const Object& notice, Rect rect);
/// The same among landmarks seen already.
bool IsFree(const Object& notice, Rect rect, std::span<const Sighting> seen);
/// Whether a landmark with the role `Panel` is painted now.
bool IsPanelInSight();

/// How far two rectangles may share an edge before they count as meeting, in canvas units.
inline constexpr float kTouching = 2;

} // namespace engine::canvas
