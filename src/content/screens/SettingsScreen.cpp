/*
 * Builds the gear of the main menu and the settings panel that it opens. The gear and the close
 * button call the same UI handler; the panel itself reacts to settingsToggled, which carries the
 * new state and also stops or allows play. The switches act on SettingsView, and some rows start
 * inactive with the UI holding them.
 */
#include "content/screens/Motion.h"
#include "content/screens/Screens.h"
#include "content/style/Style.h"
#include "framework/flow/FSMManager.h"
#include "gameplay/ball/mc.h"
#include "ui/screens/SettingsView.h"
#include "ui/screens/TransitionView.h"
#include "ui/screens/UI.h"

namespace quarn {
namespace {

constexpr float kRowWidth = 740;

// The holder is 170 wide and its pivot is on its right edge, so an x of 170 puts its left edge
// exactly on the left edge of the canvas.
void Gear(Node canvas, UI& ui) {
    // Pivoted on its far side, so that at 0 it is off the screen.
    const Node holder =
        canvas.Child("SettingsMenu").Size(170, 132).Pivot({1, 1}).Anchored({0, 1}).At(170, -36);
    IconButton(holder, "Settings", "gear").Right(0).OnClick({ui, &UI::SettingsClicked});
    auto& slide = holder.Add<GamePhaseTransitionView>();
    slide.m_TransitionData.m_Duration = 0.25f;
    slide.m_TargetGamePhases = {GamePhase::MAIN_MENU};
}

// Builds one row and writes the two faces of its switch into looks, which refers to a member of
// the view. The row's name is made before the move of name into the button; after that move, name
// must not be read.
Node SwitchRow(Node list, std::string name, std::string_view icon, const Words& words, SettingsData& looks,
               Action flip) {
    const Node row = Plate(list).Named(name + "Row").Size(kRowWidth, 156);
    Icon(row, icon, 84).Left(36).Tint(palette::kVideo);
    Label(row, words, 54).Width(350).Left(146);
    const Node button = SwitchButton(row, std::move(name)).Right(24).OnClick(std::move(flip));
    // The order matters: the On face first, then the Off face.
    looks = {button.Find("On"), button.Find("Off")};
    return row;
}

Node LinkButton(Node list, std::string name, std::string_view icon, const Words& words, Color color) {
    const Node button = ColorButton(list, std::move(name), color, words, icon).Size(kRowWidth, 144);
    // The helper sets its own text size, so the smaller one has to be applied after the button is
    // built.
    button.Get<Text>().style.size = 54;
    return button;
}

} // namespace

// The panel holds the menu manager's settings group, and opens and closes with it.
void SettingsScreen(Node canvas, UI& ui) {
    Gear(canvas, ui);
    // The panel has a nested layer of order 200, while the gear stays on the canvas with the other
    // screens.
    const Node screen = FullScreen(CanvasLayer(canvas, "SettingsLayer", 200), "SettingsScreen");
    auto& view = AddFader<SettingsView>(screen);
    view.m_FadeInDuration = 0.15f;
    // With no fade-out the panel goes at once, in step with play being allowed again below.
    view.m_FadeOutDuration = 0;

    Dimmer(screen);
    const Node list = FittedPanel(screen, 860, Tr("SETTINGS_TITLE"));
    CloseButton(list).OnClick({ui, &UI::SettingsClicked});

    // The sound row starts inactive, as do the two link buttons below, and ui keeps all three. The
    // vibration row is not kept and starts active.
    ui.soundButton = SwitchRow(list, "Sound", "sound_on", Tr("SETTINGS_SOUND"), view.m_SoundObjects,
                               {view, &SettingsView::ChangeSoundState})
                         .Inactive();
    SwitchRow(list, "Vibration", "vibration", Tr("SETTINGS_VIBRATION"), view.m_VibrationObjects,
              {view, &SettingsView::ChangeVibrateState});
    ui.gcButton = LinkButton(list, "GameServices", "podium", Tr("SETTINGS_GAME_SERVICES"), palette::kSky)
                      .OnClick({ui, &UI::ShowGC})
                      .Inactive();
    ui.gdprButton = LinkButton(list, "Privacy", "privacy", Tr("SETTINGS_PRIVACY"), palette::kVideo)
                        .OnClick({view, &SettingsView::ShowPrivacyPolicy})
                        .Inactive();

    // The view is registered as the listener and captured by reference, so the handler depends on
    // the view being alive.
    ui.settingsToggled.Add(view, [&view](bool open) {
        open ? view.Show() : view.Hide();
        // The tower reads the finger through any screen, and turning it would start play behind the panel.
        mc::Instance()->isGameStarted = !open;
    });
}

} // namespace quarn
