#pragma once

#include "drive/Driver.h"
#include "engine/canvas/Inspect.h"
#include "engine/platform/PreferenceStore.h"

namespace quarn::drive {

/// What a command adds to its answer.
using Reply = Json::Members;

/// A command reads all of its words before it acts, and raises `Failure` when it cannot.
struct Command {
    std::string_view name, arguments;
    Reply (*run)(Driver&, Words&);
};

/// Null for an unknown name.
const Command* FindCommand(std::string_view name);

Reply Until(Driver& driver, Words& words);
Reply Expect(Driver& driver, Words& words);
Reply State(Driver& driver, Words& words);
/// The headings, counters, buttons, HUD, screens and notices that show, with their rectangles in screen
/// pixels from the bottom left, and the notices that lie over any of them.
Reply Landmarks(Driver& driver, Words& words);
Reply Steer(Driver& driver, Words& words);
Reply PlayLevels(Driver& driver, Words& words);
Reply Monkey(Driver& driver, Words& words);
Reply Shot(Driver& driver, Words& words);
Reply Profile(Driver& driver, Words& words);

/// A preference written as JSON. True and false are 1 and 0, and an object or array is its text.
prefs::Value ParsePreference(const std::string& json);
/// Width and height from the header of a PNG file; none for another kind of file.
std::optional<Int2> PngSize(const std::filesystem::path& file);
/// The frontmost button that would take a tap and has this name, or else this text.
std::optional<canvas::Tappable> FindButton(std::string_view name);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace quarn::drive
