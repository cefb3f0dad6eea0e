#include "drive/NoticeWatch.h"

#include "engine/Engine.h"

namespace quarn::drive {
namespace {

/// Longer than a notice takes to give way, shorter than any that a player would notice.
constexpr double kSeenAfter = 0.2;
/// It looks at every other frame, which is as good as each for a meeting of that length.
constexpr int kEvery = 2;

std::string Describe(const canvas::Sighting& each) {
    const Vec2 min = glm::round(canvas::ToScreen(each.rect.min)),
               max = glm::round(canvas::ToScreen(each.rect.max));
    return fmt::format("the {} {} ({} {} to {} {})", canvas::NameOf(each.role), each.object->Path(), min.x,
                       min.y, max.x, max.y);
}

} // namespace

void NoticeWatch::Look(double now) {
    if (++frame_ % kEvery) return;
    std::map<std::pair<std::string, std::string>, double> meeting;
    for (const canvas::Meeting& each : canvas::Meetings()) {
        const auto pair = std::pair{each.notice.object->Path(), each.other.object->Path()};
        const auto before = meetingSince_.find(pair);
        const double since = before == meetingSince_.end() ? now : before->second;
        if (now - since >= kSeenAfter && std::isfinite(since)) {
            faults_.push_back(
                fmt::format("at {:.1f} s {} lies over {}", now, Describe(each.notice), Describe(each.other)));
            meeting[pair] = -kInfinity; // told once for as long as it lasts
        } else {
            meeting[pair] = since;
        }
    }
    meetingSince_ = std::move(meeting);
}

} // namespace quarn::drive
