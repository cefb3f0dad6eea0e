/*
 * Turns the words after `until` and `expect` into a condition: a description, a test that can be
 * repeated, and a way to tell what is there instead. `ParseCondition` picks the parser by the kind
 * of thing asked for and wraps the test when the script says "no". `Until` hands the test to the
 * driver to run the game against, while `Expect` tries it once; both raise `Failure` with the same
 * sort of complaint. The tests look up the present state whenever they are called, so they must
 * own whatever they need from the parsed words.
 */
#include "drive/Commands.h"
#include "drive/Gameplay.h"
#include "sdk/local/Journal.h"

namespace quarn::drive {
namespace {

constexpr float kUsualPatience = 120;

/// Something that a script can wait for or insist on.
struct Condition {
    std::string description;
    // May be called many times during a wait, so it reads the state afresh and keeps no result.
    std::function<bool()> holds;
    /// What is there instead, for the error message.
    std::function<Json()> found = [] { return Json(); };

    // Asks for the alternative only now, so the message shows the state at the time of failure, as
    // in: phase "GAME"; found ["MAIN_MENU"]. An empty `Json` means that there is nothing to add.
    std::string Complaint() const {
        const Json instead = found();
        return instead.Text() == Json().Text() ? description : description + "; found " + instead.Text();
    }
};

using Strings = std::vector<std::string>;

/// The kind and the name of every line of the journal, and the two as "kind:name".
Strings JournalEntries() {
    // Lets a script ask by kind, by name or by both; the set drops the repeats. With no journal
    // file the loop reads nothing and the list is empty.
    std::set<std::string> entries;
    std::ifstream journal(device->dataFolder / sdk::Journal::kFileName);
    for (std::string line; std::getline(journal, line);) {
        const Data entry = Data::Parse(line, "the journal");
        const auto kind = entry["kind"].As<std::string>(), name = entry["name"].As<std::string>();
        entries.insert({kind, name, kind + ":" + name});
    }
    return {entries.begin(), entries.end()};
}

// Empty when there is no attempt, so that "phase X" fails then and "no phase X" holds.
Strings Phases() {
    const auto attempt = CurrentAttempt();
    return attempt ? Strings{attempt->phase} : Strings{};
}

Strings ButtonNames() {
    Strings names;
    for (const canvas::Tappable& button : canvas::Tappables()) names.push_back(button.name);
    return names;
}

// Gives the call the shape without arguments that `among` takes.
Strings Errors() {
    return log::Recent(log::Level::Error);
}

Condition ParseSighting(Driver& driver, const std::string& kind, const std::string& value) {
    const std::string description = fmt::format("{} \"{}\"", kind, value);
    // Builds a condition from a list and a way to match it. The inner lambdas copy the list
    // function, the matcher and the value, because they outlive this call and its references.
    const auto among = [&](Strings (*list)(), bool (*matches)(std::string_view, std::string_view)) {
        return Condition{description,
                         [=] {
                             return std::ranges::any_of(
                                 list(), [&](const auto& each) { return matches(each, value); });
                         },
                         [=] { return Json::ArrayOf(list()); }};
    };
    const auto equals = [](std::string_view a, std::string_view b) { return a == b; };

    if (kind == "phase") return among(Phases, equals);
    if (kind == "scene") return among(scenes::Loaded, equals);
    // Texts and errors match by a part, phases and scenes only as a whole: "LEVEL 2" is also found
    // in "LEVEL 20".
    if (kind == "text") return among(canvas::VisibleTexts, Contains);
    if (kind == "error") return among(Errors, Contains);
    // Takes only the test, so a failure does not print the whole journal.
    if (kind == "event") return {description, among(JournalEntries, equals).holds};
    if (kind == "sound") return {description, [&driver, value] { return driver.HasHeard(value); }};
    // Uses the same lookup as `tap`, so a button may be given by its text too, though the
    // complaint lists names.
    if (kind == "button")
        return {description, [=] { return FindButton(value).has_value(); },
                [] { return Json::ArrayOf(ButtonNames()); }};
    throw Failure("unknown condition \"{}\"", kind);
}

/// Integers and reals compare as numbers; a number and a text are unordered.
std::partial_ordering Compare(const prefs::Value& left, const prefs::Value& right) {
    // Mixed numbers meet as doubles, which hold both exactly: the integer 16777217 would round to
    // 16777216 as a float and wrongly equal it.
    const auto compare = []<class A, class B>(const A& a, const B& b) -> std::partial_ordering {
        if constexpr (std::is_same_v<A, B>)
            return a <=> b;
        else if constexpr (std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
            return double(a) <=> double(b);
        else
            return std::partial_ordering::unordered;
    };
    return std::visit(compare, left, right);
}

/// "KEY" alone asks that it exists, and "KEY JSON" that it is equal.
Condition ParsePreferenceTest(Words& words) {
    using Test = bool (*)(std::partial_ordering);
    // Of these tests only "!=" holds for an unordered pair, so a number and a text count as
    // different. Equality must stay first, as it is the default below.
    static const std::pair<std::string_view, Test> kComparisons[] = {
        {"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
        {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq}};
    const std::string key = words.Word();
    const auto stored = [key] {
        return prefs::Has(key) ? Json(prefs::All().at(key)) : Json("nothing stored");
    };
    if (words.AtEnd()) return {"pref " + key, [key] { return prefs::Has(key); }, stored};

    // `Take` consumes the sign that it matches, and the search stops there, so at most one is
    // read.
    const auto taken =
        std::ranges::find_if(kComparisons, [&](const auto& each) { return words.Take(each.first); });
    const auto [sign, test] = taken == std::end(kComparisons) ? kComparisons[0] : *taken;
    // Runs to the end of the line, which leaves no room for a number of seconds after it.
    const std::string json = words.Rest();
    return {fmt::format("pref {} {} {}", key, sign, json),
            [key, test = test, value = ParsePreference(json)] {
                // A missing key fails whatever the sign, "!=" included; "no pref KEY == JSON",
                // however, holds for it.
                return prefs::Has(key) && test(Compare(prefs::All().at(key), value));
            },
            stored};
}

/// "PATH" alone asks that the file exists, and "PATH WxH" that it is a PNG of that size. A relative path is
/// in the data folder.
Condition ParseFileTest(Words& words) {
    const std::filesystem::path file = device->dataFolder / words.Word();
    // A plain number here is not a size but the patience that `Until` reads next, as in "until
    // file a.png 10".
    if (words.AtEnd() || words.NextIsNumber())
        return {"file " + file.string(), [file] { return std::filesystem::exists(file); }};

    const std::string size = words.Word();
    Int2 wanted;
    if (std::sscanf(size.c_str(), "%dx%d", &wanted.x, &wanted.y) != 2)
        throw Failure("\"{}\" is no size such as 1242x2208", size);
    const auto found = [file] {
        const auto png = PngSize(file);
        return png                             ? Json(fmt::format("{}x{}", png->x, png->y))
               : std::filesystem::exists(file) ? Json("no PNG")
                                               : Json("no file");
    };
    // An absent size equals no wanted one, so a missing file, or one still too short for its
    // header, just does not match yet.
    return {fmt::format("file {} {}", file.string(), size),
            [file, wanted] { return PngSize(file) == wanted; }, found};
}

Condition ParseCondition(Driver& driver, Words& words) {
    const bool negated = words.Take("no");
    const std::string kind = words.Word();
    Condition condition;
    if (kind == "pref") {
        condition = ParsePreferenceTest(words);
    } else if (kind == "file") {
        condition = ParseFileTest(words);
    } else {
        const std::string value = words.Word();
        condition = ParseSighting(driver, kind, value);
        // The driver is told before the condition is tested that this error is wanted; with "no"
        // it is not, and stays unallowed.
        if (kind == "error" && !negated) driver.AllowError(value);
    }
    if (!negated) return condition;
    // What is found is kept as it was: for "no phase GAME" the complaint shows the very phase that
    // should be gone.
    return {"no " + condition.description, std::not_fn(condition.holds), condition.found};
}

} // namespace

std::optional<Int2> PngSize(const std::filesystem::path& file) {
    constexpr std::array<unsigned char, 16> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // Sixteen fixed bytes, then width and height at four bytes each. A shorter file fails the read
    // and has no size.
    std::array<unsigned char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(kSignature.begin(), kSignature.end(), header.begin()))
        return std::nullopt;
    // The highest byte comes first: 0, 0, 4, 218 gives 4 * 256 + 218 = 1242. The bytes must be
    // unsigned, or 218 would turn negative and spoil the rest.
    const auto number = [&](int at) {
        return int(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
    };
    return Int2{number(16), number(20)};
}

Reply Until(Driver& driver, Words& words) {
    const Condition condition = ParseCondition(driver, words);
    // Can be read only after the condition has taken its own words.
    const float patience = words.AtEnd() ? kUsualPatience : words.Seconds();
    words.End();
    if (!driver.RunUntil(condition.holds, patience))
        throw Failure("waited {} s in vain for {}", patience, condition.Complaint());
    return {};
}

Reply Expect(Driver& driver, Words& words) {
    const Condition condition = ParseCondition(driver, words);
    words.End();
    // No frame is run here, so the condition must hold already.
    if (!condition.holds()) throw Failure("expected {}", condition.Complaint());
    return {};
}

} // namespace quarn::drive
