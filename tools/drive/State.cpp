/*
 * Answers with one snapshot of the running game: clock, scenes, the attempt in play, what can be
 * tapped or read, preferences, errors and object counts. The attempt is fetched once, so its
 * fields in the reply all come from the same reading.
 */
#include "drive/Commands.h"
#include "drive/Gameplay.h"

namespace quarn::drive {
namespace {

Json Buttons() {
    std::vector<Json> buttons;
    for (const canvas::Tappable& button : canvas::Tappables())
        buttons.push_back(Json::Object({{"name", button.name},
                                        {"text", button.text},
                                        {"x", RoundToInt(button.pixel.x)},
                                        {"y", RoundToInt(button.pixel.y)}}));
    return Json::Array(buttons);
}

} // namespace

Reply State(Driver&, Words& words) {
    // Words left on the line raise `Failure` here, before anything is gathered.
    words.End();
    const std::optional<Attempt> attempt = CurrentAttempt();
    // Takes a pointer to a field, so one lambda serves fields of different types. With no attempt
    // the keys stay in the reply and hold a default `Json`.
    const auto ofAttempt = [&](auto member) { return attempt ? Json(*attempt.*member) : Json(); };
    return {
        {"time", time::Now()},
        {"timeScale", time::Scale()},
        {"scenes", Json::ArrayOf(scenes::Loaded())},
        {"phase", ofAttempt(&Attempt::phase)},
        {"levelType", ofAttempt(&Attempt::levelType)},
        {"score", ofAttempt(&Attempt::score)},
        {"ring", ofAttempt(&Attempt::ring)},
        {"rings", ofAttempt(&Attempt::rings)},
        {"ballY", ofAttempt(&Attempt::ballY)},
        {"buttons", Buttons()},
        {"texts", Json::ArrayOf(canvas::VisibleTexts())},
        {"prefs", Json::ObjectOf(prefs::All())},
        {"errors", Json::ArrayOf(log::Recent(log::Level::Error))},
        {"objects", scenes::ObjectCount()},
        {"tweens", tween::Count()},
        {"listeners", int(HeldListenerCount())},
    };
}

} // namespace quarn::drive
