/*
 * Lets a developer override the player's cohort in a dialog and keeps the choice in the
 * preferences. Whether a choice exists depends on the key being there, not on its text: `Apply`
 * writes it, `Reset` deletes it and `ChosenCohort` reads it. After either change `Refresh` reads
 * the stored state again, so the labels show what is in force and not merely what was typed.
 */
#include "sdk/local/CohortMenu.h"

#include "engine/canvas/Controls.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "sdk/local/Widgets.h"

namespace sdk {
namespace {

using namespace widgets;

constexpr std::string_view kChosenCohortKey = "Tarnmoss_ChosenCohort";

std::string Shown(std::string_view cohort) {
    return cohort.empty() ? "none" : std::string(cohort);
}

/// The menu's rules: the field, and what the player is in now.
class CohortMenu final : public Component {
public:
    std::string configured;
    Ref<Text> now, source;
    Ref<InputField> field;

    void Apply() {
        // An empty field is a choice too: it stores an empty cohort, which hides the configured
        // one. Only `Reset` gives the decision back to the configuration.
        prefs::SetString(kChosenCohortKey, Trimmed(field->GetText()));
        Refresh();
    }

    void Reset() {
        prefs::Delete(kChosenCohortKey);
        field->SetText("");
        Refresh();
    }

    void Refresh() {
        const auto chosen = ChosenCohort();
        now->text = fmt::format("Cohort: {}", Shown(chosen.value_or(configured)));
        source->text = chosen ? fmt::format("Chosen here. The configuration says {}.", Shown(configured))
                              : "From the configuration.";
    }

private:
    // The labels have to be in place by now, because `Refresh` writes through `now` and `source`.
    void OnCreate() override { Refresh(); }

    static std::string Trimmed(std::string_view text) {
        // Only spaces are trimmed, not tabs. For "  a b " the first is 2 and the last 4, so 3
        // characters remain, "a b"; a text without any other character gives `npos` and comes out
        // empty.
        const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
        return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
    }
};

Object& TextField(Object& parent, std::string name, std::string placeholder, const Place& place) {
    Image& box = Plate(parent, place, kWhite, 36);
    box.raycastTarget = true;
    box.object.name = std::move(name);
    // Being 8 smaller than the box each way, this plate leaves a border of 4 on every side.
    Plate(box.object, {{}, place.size - Vec2{8}}, kViolet.WithAlpha(0.08f), 32);
    const Place line{{}, place.size - Vec2{60, 20}};
    auto& field = box.object.Add<InputField>();
    field.label = Label(box.object, "", line, 50, kInk);
    field.label->style.wraps = false;
    field.placeholder = Label(box.object, std::move(placeholder), line, 46, kViolet.WithAlpha(0.55f)).object;
    field.characterLimit = 40;
    return box.object;
}

} // namespace

std::optional<std::string> ChosenCohort() {
    if (!prefs::Has(kChosenCohortKey)) return {};
    return prefs::GetString(kChosenCohortKey);
}

void ShowCohortMenu(std::string configured) {
    // While the menu is open, another call leaves it alone, along with whatever has been typed.
    if (scenes::FindByName("CohortMenu")) return;
    Overlay("CohortMenu", Layer::Dialog, [configured = std::move(configured)](Object& root) {
        Backdrop(root, kInk.WithAlpha(0.75f));
        Object& panel = Plate(root, {{}, {900, 860}}, kPaper, 60).object;
        auto& menu = panel.Add<CohortMenu>();
        menu.configured = configured;
        Label(panel, "COHORT", {{0, -110}, {600, 100}, kTop}, 76, kViolet);
        CloseButton(panel, "CloseCohort", {{-100, -100}, Vec2{124}, kTopRight},
                    {root, [&root] { root.Destroy(); }});
        menu.now = Label(panel, "", {{0, -250}, {780, 70}, kTop}, 50, kInk);
        menu.source = Label(panel, "", {{0, -320}, {780, 60}, kTop}, 36, kViolet);
        menu.field =
            TextField(panel, "CohortField", "Type a cohort name", {{0, -60}, {760, 124}}).Get<InputField>();
        TextButton(panel, "ApplyCohort", "Apply", {{-195, 130}, {370, 140}, kBottom}, kGreen,
                   {menu, [&menu] { menu.Apply(); }});
        TextButton(panel, "ResetCohort", "Reset", {{195, 130}, {370, 140}, kBottom}, kViolet,
                   {menu, [&menu] { menu.Reset(); }});
    });
}

} // namespace sdk
