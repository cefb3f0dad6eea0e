/*
 * Carries out a script's commands: a name is looked up in one table, and the function beside it
 * runs on the rest of the line. These functions read their words from left to right, check that
 * none is left over, and only then act on the driver, the input feed or the stored preferences, so
 * that a mistyped line fails before it has any effect. The button lookup and the preference parser
 * at the end also serve the conditions of `until` and `expect`.
 */
#include "drive/Commands.h"

namespace quarn::drive {
namespace {

// Case does not matter: "a" becomes 'A', and a single letter or digit is turned into a key
// straight from its character code. Longer names must be in the table.
Key ParseKey(std::string name) {
    static const std::map<std::string, Key> kNamed{
        {"BACKSPACE", Key::Backspace}, {"ENTER", Key::Enter}, {"RETURN", Key::Enter}, {"ESCAPE", Key::Escape},
        {"SPACE", Key::Space},         {"LEFT", Key::Left},   {"RIGHT", Key::Right},  {"UP", Key::Up},
        {"DOWN", Key::Down},           {"F1", Key::F1}};
    for (char& letter : name) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return Key{name[0]};
    if (kNamed.contains(name)) return kNamed.at(name);
    throw Failure("unknown key \"{}\"", name);
}

/// A pair of numbers, or a button.
Vec2 ParseTarget(Words& words) {
    // Looks ahead on a copy, so that `words` stays unread for either reading. "270 480" is a
    // point, but a lone "7" has nothing after it and is taken as a button's name.
    if (Words ahead = words; ahead.NextIsNumber() && (ahead.Word(), !ahead.AtEnd())) return words.Pixel();
    const std::string name = words.Word();
    if (const auto button = FindButton(name)) return button->pixel;

    std::vector<std::string> names;
    for (const canvas::Tappable& button : canvas::Tappables()) names.push_back(button.name);
    throw Failure("no button \"{}\" would take a tap; these would: {}", name, Json::ArrayOf(names).Text());
}

Reply Set(Driver&, Words& words) {
    // The value is the whole rest of the line, so JSON with blanks in it needs no quotes around
    // it.
    const std::string key = words.Word(), json = words.Rest();
    if (json == "null") {
        prefs::Delete(key);
        return {};
    }
    // Parsed before anything is stored. The type follows the way the number is written: 18 is
    // stored as an integer, 18.0 as a real.
    const prefs::Value value = ParsePreference(json);
    if (const int* integer = std::get_if<int>(&value))
        prefs::SetInt(key, *integer);
    else if (const float* real = std::get_if<float>(&value))
        prefs::SetFloat(key, *real);
    else
        prefs::SetString(key, std::get<std::string>(value));
    prefs::Commit();
    return {};
}

Reply WaitFor(Driver& driver, Words& words) {
    const float seconds = words.Seconds();
    words.End();
    driver.RunFor(seconds);
    return {};
}

Reply Tap(Driver& driver, Words& words) {
    const Vec2 pixel = ParseTarget(words);
    words.End();
    driver.Tap(pixel);
    return {};
}

Reply Drag(Driver& driver, Words& words) {
    // Separate declarators are evaluated in order, which keeps the start ahead of the end; as
    // arguments of a single call, the two reads could happen either way round.
    const Vec2 from = words.Pixel(), to = words.Pixel();
    const float seconds = words.Seconds();
    words.End();
    driver.Drag(from, to, seconds);
    return {};
}

/// One stage of a touch, and the frame that shows it.
template <void (*feed)(Vec2, int)>
Reply TouchStage(Driver& driver, Words& words) {
    // With no words the touch stays where the pointer is, so a bare "release" lifts it at the end
    // of the last move.
    const Vec2 pixel = words.AtEnd() ? input::PointerPosition() : ParseTarget(words);
    words.End();
    feed(pixel, 0);
    driver.Step();
    return {};
}

Reply Stroke(Driver& driver, Words& words) {
    const Key key = ParseKey(words.Word());
    words.End();
    driver.Stroke(key);
    return {};
}

Reply Type(Driver& driver, Words& words) {
    const std::string text = words.Word();
    words.End();
    // Fed before the step, so that the frame that follows can read the text.
    input::feed::Type(text);
    driver.Step();
    return {};
}

Reply Relaunch(Driver& driver, Words& words) {
    words.End();
    driver.Relaunch();
    return {};
}

Reply Forget(Driver& driver, Words& words) {
    if (const std::string what = words.Word(); what != "sounds")
        throw Failure("there is nothing to forget but \"sounds\", not \"{}\"", what);
    words.End();
    driver.ForgetHeard();
    return {};
}

// Declared ahead because the table names it and its body reads the table.
Reply Help(Driver&, Words&);

constexpr Command kCommands[] = {
    {"set", "KEY JSON", Set},
    {"wait", "SECONDS", WaitFor},
    {"tap", "NAME | X Y", Tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", Drag},
    {"press", "NAME | X Y", TouchStage<input::feed::Press>},
    {"move", "NAME | X Y", TouchStage<input::feed::Move>},
    {"release", "[NAME | X Y]", TouchStage<input::feed::Release>},
    {"key", "K", Stroke},
    {"type", "TEXT", Type},
    {"until", "[no] phase|scene|button|text|event|sound|error VALUE | [no] file PATH [WxH] [SECONDS]", Until},
    {"expect",
     "[no] phase|scene|button|text|event|sound|error VALUE | [no] pref KEY [[==|!=|<|<=|>|>=] JSON] | "
     "[no] file PATH [WxH]",
     Expect},
    {"steer", "win|lose|off", Steer},
    {"play", "LEVELS", PlayLevels},
    {"monkey", "SECONDS", Monkey},
    {"forget", "sounds", Forget},
    {"relaunch", "", Relaunch},
    {"shot", "FILE", Shot},
    {"profile", "SECONDS", Profile},
    {"state", "", State},
    {"landmarks", "", Landmarks},
    {"help", "", Help},
};

/// What the commands' arguments mean, wherever they appear.
constexpr std::string_view kConventions[] = {
    "X Y are window pixels from the bottom left corner: y counts upwards, while a shot's picture runs from "
    "the "
    "top, so a point at row R of a picture of height H is tapped at y = H - R",
    "a word with a blank in it, such as a text to find, goes in double quotes: until text \"LEVEL 2\"",
    "SECONDS are seconds of the game's own clock, which runs as fast as it can, and may have a fraction",
    "a line that starts with # is a comment",
};

Reply Help(Driver&, Words&) {
    Json::Members commands;
    for (const Command& command : kCommands) commands.emplace_back(command.name, command.arguments);
    std::vector<std::string> conventions(std::begin(kConventions), std::end(kConventions));
    return {{"commands", Json::Object(commands)}, {"conventions", Json::ArrayOf(conventions)}};
}

} // namespace

const Command* FindCommand(std::string_view name) {
    // The match is exact, case included. The pointer leads into the constant table, so it stays
    // valid and the caller owns nothing.
    const auto found = std::ranges::find(kCommands, name, &Command::name);
    return found == std::end(kCommands) ? nullptr : found;
}

prefs::Value ParsePreference(const std::string& json) {
    const Data value = Data::Parse(json, json);
    if (value.IsString()) return value.As<std::string>();
    if (value.IsObject() || value.IsArray()) return value.Dump();
    // Must come before the search for an "e" below, since "true" and "false" both contain one and
    // would be read as reals.
    if (!value.IsNumber()) return int(value.As<bool>());
    // Looks at the text as written, for 1e3 and 18.0 are reals by their spelling alone.
    if (json.find_first_of(".eE") == std::string::npos) return value.As<int>();
    return value.As<float>();
}

std::optional<canvas::Tappable> FindButton(std::string_view name) {
    const std::vector<canvas::Tappable> buttons = canvas::Tappables();
    // All names are tried before any text, so a button named "Play" wins over one in front of it
    // that merely shows "Play".
    for (const auto member : {&canvas::Tappable::name, &canvas::Tappable::text}) {
        // Searched from the back of the list, where the frontmost button stands. The result is a
        // copy, as the list ends with this call.
        const auto found = std::ranges::find(buttons.rbegin(), buttons.rend(), name, member);
        if (found != buttons.rend()) return *found;
    }
    return std::nullopt;
}

} // namespace quarn::drive
