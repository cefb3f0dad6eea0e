#include "content/debug/Cheats.h"

#include "content/gameplay/GameplayScene.h"
#include "content/style/Style.h"
#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"
#include "ui/debug/AutoPlayer.h"
#include "ui/debug/Cheats.h"
#include "ui/debug/CheatsManager.h"
#include "ui/debug/FpsCounter.h"

namespace quarn {
namespace {

using namespace palette;

/// The width of the panel's column, less its padding.
constexpr float kRowWidth = 820;
constexpr float kButtonRowHeight = 124, kCardRowHeight = 140;
/// Over every screen of the game, and under the publisher's panels.
constexpr int kCounterOrder = 900;

/// A template whose root is a row of the panel, holding one cheat.
template <class Cheat>
Template CheatRow(float height, std::function<void(Node row, Cheat& cheat)> build) {
    const std::string name = ShortName(typeid(Cheat));
    return {name, [height, build](Object& root) {
                const Node row = Node(root).Size(kRowWidth, height);
                build(row, row.Add<Cheat>());
            }};
}

/// One wide button.
template <class Cheat>
Template ActionRow(std::string name, Color color, const Words& words, std::string_view icon,
                   void (Cheat::*press)()) {
    return CheatRow<Cheat>(kButtonRowHeight, [=](Node row, Cheat& cheat) {
        ColorButton(row, name, color, words, icon).Fill().OnClick({cheat, press});
    });
}

/// A sheet with an icon and a label, which the row's buttons go to the right of. Returns the label.
Node Sheet(Node row, std::string_view icon, Color tint) {
    const Node sheet = Card(row).Fill();
    Icon(sheet, icon, 76).Left(34).Tint(tint);
    return Label(sheet, "", 54).Width(380).Left(132);
}

/// One of the two buttons of a stepper row: its name, its icon, and what it does.
template <class Cheat>
struct Step {
    std::string name;
    std::string_view icon;
    void (Cheat::*press)();
};

/// A figure with a button to lower it and one to raise it.
template <class Cheat>
Template StepperRow(std::string_view icon, Color tint, Ref<Text> Cheat::*figure, Step<Cheat> less,
                    Step<Cheat> more) {
    return CheatRow<Cheat>(kCardRowHeight, [=](Node row, Cheat& cheat) {
        cheat.*figure = Sheet(row, icon, tint);
        const Node sheet = row.Find("Card");
        IconButton(sheet, more.name, more.icon, kGo).Size(120).Right(24).OnClick({cheat, more.press});
        IconButton(sheet, less.name, less.icon, kDanger).Size(120).Right(164).OnClick({cheat, less.press});
    });
}

Template FpsCounterTemplate() {
    return {"FpsCounter", [](Object& root) {
                const Node canvas = CanvasLayer(root, "Canvas", kCounterOrder);
                const Node pill =
                    Pill(SafeArea(canvas), kInk.WithAlpha(0.72f)).Size(190, 64).BottomLeft(20, 250);
                auto& counter = root.Add<FpsCounter>();
                counter.label = OutlinedLabel(pill, "", 38).FillWidth(16);
            }};
}

Template FpsRow() {
    return CheatRow<FPSButton>(kCardRowHeight, [](Node row, FPSButton& fps) {
        Sheet(row, "bolt", kCoin.Darker(0.1f)).Get<Text>().text = "Frame rate";
        const Node button = SwitchButton(row.Find("Card"), "CheatFps", false)
                                .Right(24)
                                .OnClick({fps, &FPSButton::ToggleValueChanged});
        fps.OnIcon = button.Find("On");
        fps.OffIcon = button.Find("Off");
        fps.FPSTemplate = FpsCounterTemplate();
    });
}

} // namespace

void AddCheats(Node scene) {
    auto& cheats = scene.Child("CheatsManager").Add<CheatsManager>();
    cheats.CheatsTemplates = {
        ActionRow("CheatWin", kGo, "Win the level", "trophy", &EndLevelCheat::EndLevel),
        ActionRow("CheatAutoPlay", kVideo, "Auto-play", "rocket", &AutoPlayCheat::AutoPlay),
        ActionRow("CheatReload", kSky, "Reload", "restart", &ReloadCheat::Reload),
        StepperRow<CoinsCheatHandler>("coin", kWhite, &CoinsCheatHandler::CoinText,
                                      {"CheatCoinsMinus", "minus", &CoinsCheatHandler::OnLessClicked},
                                      {"CheatCoinsPlus", "plus", &CoinsCheatHandler::OnPlusClicked}),
        StepperRow<LevelCheatHandler>(
            "flag", kVideo, &LevelCheatHandler::LevelText,
            {"CheatLevelPrevious", "chevron_left", &LevelCheatHandler::OnPreviousClicked},
            {"CheatLevelNext", "chevron_right", &LevelCheatHandler::OnNextClicked}),
        FpsRow(),
        ActionRow("CheatCohort", kOrange, "Cohort menu", "person", &CohortDebugLaunch::LaunchDebugMenu),
        ActionRow("CheatRelaunch", kDanger, "Relaunch the game", "home", &RelaunchSceneButton::RelaunchScene),
    };
}

void AddAutoPlayer(const Stage& stage) {
    auto& bot = stage.scene.Child("AutoPlayer").Add<AutoPlayer>();
    bot.levelBase = stage.tower;
    bot.character = stage.ball;
    // Wider than the ball, so that it never stops over a gap too narrow to fall through.
    bot.xSize = 1.5f;
}

} // namespace quarn
