/*
 * Reports the landmarks on the canvas and the meetings between a notice and something else. Both
 * lists use the same description, in screen pixels, so an entry in a meeting can be matched with
 * its landmark.
 */
#include "drive/Commands.h"

#include "engine/canvas/Landmarks.h"

namespace quarn::drive {
namespace {

Json Described(const canvas::Sighting& each) {
    const Vec2 min = glm::round(canvas::ToScreen(each.rect.min)),
               max = glm::round(canvas::ToScreen(each.rect.max));
    return Json::Object({{"role", std::string(canvas::NameOf(each.role))},
                         {"path", each.object->Path()},
                         {"x", int(min.x)},
                         {"y", int(min.y)},
                         {"width", int(max.x - min.x)},
                         {"height", int(max.y - min.y)}});
}

} // namespace

Reply Landmarks(Driver&, Words& words) {
    words.End();
    std::vector<Json> seen, meetings;
    for (const canvas::Sighting& each : canvas::Landmarks()) seen.push_back(Described(each));
    for (const canvas::Meeting& each : canvas::Meetings())
        meetings.push_back(
            Json::Object({{"notice", Described(each.notice)}, {"other", Described(each.other)}}));
    return {{"landmarks", Json::Array(seen)}, {"meetings", Json::Array(meetings)}};
}

} // namespace quarn::drive
