#include "engine/canvas/Landmarks.h"

#include "engine/canvas/Showing.h"

namespace engine::canvas {
namespace {

/// Fainter than this, a thing is not read.
constexpr float kFaintest = 0.05f;

/// The part of a text's box that its words take: they keep to its alignment across and to its middle down.
Rect WordsRect(const Text& text) {
    const Object& object = text.object;
    const Rect box = object.LocalRect();
    const Vec2 words = glm::min(text.PreferredSize(), box.Size());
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
    std::unordered_map<const Object*, std::size_t> indexOf;
    for (const Showing& each : Collect(Purpose::Painting)) {
        const Graphic* graphic = each.graphic;
        if (!graphic || each.alpha * graphic->color.a < kFaintest) continue;
        const Ref<Landmark> mark = graphic->object.GetInParent<Landmark>();
        if (!mark) continue;
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (text && text->text.empty()) continue;
        const Rect rect = (text ? WordsRect(*text) : graphic->object.WorldRect()).Intersection(each.clip);
        if (rect.IsEmpty()) continue;
        const auto [entry, isNew] = indexOf.try_emplace(&mark->object, seen.size());
        if (isNew)
            seen.push_back({mark->object, mark->role, rect});
        else
            seen[entry->second].rect = Union(seen[entry->second].rect, rect);
    }
    return seen;
}

std::vector<Meeting> Meetings() {
    const std::vector<Sighting> seen = Landmarks();
    std::vector<Meeting> meetings;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = 0; j < seen.size(); ++j) {
            const Sighting &notice = seen[i], &other = seen[j];
            // Two notices meet once, not twice.
            if (notice.role != Role::Notice || i == j || (other.role == Role::Notice && j < i)) continue;
            if (other.object->IsUnder(*notice.object) || notice.object->IsUnder(*other.object)) continue;
            if (Overlap(notice.rect, other.rect)) meetings.push_back({notice, other});
        }
    }
    return meetings;
}

bool IsFree(const Object& notice, Rect rect) {
    return IsFree(notice, rect, Landmarks());
}

bool IsFree(const Object& notice, Rect rect, std::span<const Sighting> seen) {
    return std::ranges::none_of(seen, [&](const Sighting& other) {
        return !other.object->IsUnder(notice) && !notice.IsUnder(*other.object) && Overlap(rect, other.rect);
    });
}

bool IsPanelInSight() {
    return std::ranges::any_of(Landmarks(), [](const Sighting& each) { return each.role == Role::Panel; });
}

} // namespace engine::canvas
