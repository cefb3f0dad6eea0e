#include "engine/canvas/Landmarks.h"

#include "engine/canvas/Showing.h"

#include <ranges>

namespace engine::canvas {
namespace {

/// Fainter than this, a thing is not read.
constexpr float kFaintest = 0.05f;
/// Of the height of a line, what its letters fill.
constexpr float kInkShare = 0.75f;

/// The part of a text's box that its letters take: they keep to its alignment across and to its middle down.
Rect WordsRect(const Text& text) {
    const Object& object = text.object;
    const Rect box = object.LocalRect();
    const Vec2 words = glm::min(text.PreferredSize() * Vec2{1, kInkShare}, box.Size());
    const float spare = box.Size().x - words.x;
    const float left = box.min.x + (text.style.align == Align::Left    ? 0
                                    : text.style.align == Align::Right ? spare
                                                                       : spare / 2);
    const Rect local{{left, box.Center().y - words.y / 2}, {left + words.x, box.Center().y + words.y / 2}};
    Rect world{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const Vec2 corner :
         {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point(object.ToWorld(Vec3(corner, 0)));
        world = {glm::min(world.min, point), glm::max(world.max, point)};
    }
    return world;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// What a notice under it belongs to: a panel is the backdrop of the screen that holds it.
const Object& OwnerOf(const Sighting& each) {
    const Ref<Object> parent = each.role == Role::Panel ? each.object->Parent() : Ref<Object>();
    return parent ? *parent : *each.object;
}

bool AreApart(const Object& notice, const Sighting& other) {
    return !other.object->IsUnder(notice) && !notice.IsUnder(OwnerOf(other));
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect shared = a.Intersection(b);
    return shared.Size().x > kTouching && shared.Size().y > kTouching;
}

} // namespace

std::string_view NameOf(Role role) {
    switch (role) {
    case Role::Heading: return "heading";
    case Role::Counter: return "counter";
    case Role::Button: return "button";
    case Role::Hud: return "hud";
    case Role::Panel: return "panel";
    case Role::Notice: return "notice";
    }
    return "?";
}

std::vector<Sighting> Landmarks() {
    Refresh();
    std::vector<Sighting> seen;
    /// When each was last painted, and when each panel first was, in the order of painting.
    std::vector<int> lastPainted, panelFrom;
    std::unordered_map<const Object*, std::size_t> indexOf;
    int painted = 0;
    for (const Showing& each : Collect(Purpose::Painting)) {
        ++painted;
        const Graphic* graphic = each.graphic;
        if (!graphic || each.alpha * graphic->color.a < kFaintest) continue;
        const Ref<Landmark> mark = graphic->object.GetInParent<Landmark>();
        if (!mark) continue;
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (text && text->text.empty()) continue;
        const Rect rect = (text ? WordsRect(*text) : graphic->object.WorldRect()).Intersection(each.clip);
        if (rect.IsEmpty()) continue;
        const auto [entry, isNew] = indexOf.try_emplace(&mark->object, seen.size());
        if (isNew) {
            seen.push_back({mark->object, mark->role, rect});
            lastPainted.push_back(painted);
            panelFrom.push_back(painted);
        } else {
            seen[entry->second].rect = Union(seen[entry->second].rect, rect);
            lastPainted[entry->second] = painted;
        }
    }

    // A panel hides what lies under it from the player; but a notice must not be there at all, unless it is
    // part of a screen of its own, which the panel hides whole.
    const auto all = std::views::iota(std::size_t{0}, seen.size());
    const auto isOnAScreen = [&](std::size_t i) {
        return std::ranges::any_of(all, [&](std::size_t j) {
            return seen[j].role == Role::Panel && seen[i].object->IsUnder(OwnerOf(seen[j]));
        });
    };
    std::vector<Sighting> shown;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const auto isHiddenBy = [&](std::size_t j) {
            return seen[j].role == Role::Panel && panelFrom[j] > lastPainted[i] &&
                   !seen[i].object->IsUnder(OwnerOf(seen[j])) && Overlap(seen[i].rect, seen[j].rect);
        };
        const bool mayBeHidden = seen[i].role != Role::Notice || isOnAScreen(i);
        if (!mayBeHidden || std::ranges::none_of(all, isHiddenBy)) shown.push_back(seen[i]);
    }
    return shown;
}

std::vector<Meeting> Meetings() {
    const std::vector<Sighting> seen = Landmarks();
    std::vector<Meeting> meetings;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = 0; j < seen.size(); ++j) {
            const Sighting &notice = seen[i], &other = seen[j];
            // Two notices meet once, not twice.
            if (notice.role != Role::Notice || i == j || (other.role == Role::Notice && j < i)) continue;
            if (!AreApart(*notice.object, other)) continue;
            if (Overlap(notice.rect, other.rect)) meetings.push_back({notice, other});
        }
    }
    return meetings;
}

bool IsFree(const Object& notice, Rect rect) {
    return IsFree(notice, rect, Landmarks());
}

bool IsFree(const Object& notice, Rect rect, std::span<const Sighting> seen) {
    return std::ranges::none_of(
        seen, [&](const Sighting& other) { return AreApart(notice, other) && Overlap(rect, other.rect); });
}

bool IsPanelInSight() {
    return std::ranges::any_of(Landmarks(), [](const Sighting& each) { return each.role == Role::Panel; });
}

} // namespace engine::canvas
