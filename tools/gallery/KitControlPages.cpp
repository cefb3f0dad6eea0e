/*
 * Lays out four pages on which the controls of the kit can be tried by hand: buttons and flashes,
 * bars and timers, paged lists, and a grid. Each page builds its controls, sets their public
 * fields and hangs actions on levers or on the controls themselves. The actions run long after the
 * page function has returned, so they hold references to components that live in the scene, or
 * copies, and not its local values. Nodes are made from back to front, which is why backdrops,
 * tracks and underlays come first.
 */
#include "gallery/Bench.h"

#include "ui/kit/Kit.h"

namespace quarn::gallery {
namespace {

using namespace palette;
namespace older = Assets::Scripts::Runtime::Zorvik::UI;

template <class Press>
Press& Pressable(Node parent, const std::string& name, Color color) {
    // The `Button` goes on before the control under test, and the control is returned so that the
    // caller can set its fields.
    const Node blank = Blank(parent, name, color);
    blank.Add<Button>();
    return blank.Add<Press>();
}

void Presses(Sheet sheet) {
    const Node bench = Bench(sheet);
    const Node first = Row(Exhibit(bench, "QibPressable, QibButton, QibSelectable"));
    Pressable<QibPressable>(first, "Press", kSky).shrinkAnimScale = 0.85f;
    Pressable<QibButton>(first, "Button", kGo);
    Pressable<QibSelectable>(first, "Select", kRose).AlphaTarget = 0.6f;

    const Node second = Row(Exhibit(bench, "The older two, and QibbyButtonV2"));
    Pressable<older::QibPressable>(second, "Old press", kOrange);
    Pressable<older::QibButton>(second, "Old button", kVideo);
    Pressable<QibbyButtonV2>(second, "Squash", kCoin);

    const Node pulses = Exhibit(bench, "QibPulse: tap to stop and start", 240);
    const auto pulsing = [&](const std::string& icon, float x) -> QibPulse& {
        // The pulse sits on the icon, but the tap belongs to the holder round it, which keeps its
        // place and size while the icon moves.
        const Node holder = pulses.Child(icon).Size(220).At(x, 0);
        auto& pulse = Icon(holder, icon, 170).Add<QibPulse>();
        // Switches the component and not the node, so the icon stays visible while its pulse is
        // stopped.
        holder.OnClick({pulse, [&pulse] { pulse.SetEnabled(!pulse.IsEnabled()); }});
        return pulse;
    };
    pulsing("heart", -300).moveEnabled = false;
    pulsing("coin", 0).yOffset = 24;
    QibPulse& wobble = pulsing("gift", 300);
    // Both are turned off so that the turning is seen alone.
    wobble.scaleEnabled = wobble.moveEnabled = false;
    wobble.rotateEnabled = true;
    wobble.zRot = 14;

    const Node flashes = Row(Exhibit(bench, "QibFlash and QibTextFlash"), 70);
    const Node star = Icon(flashes, "star", 170).Named("Flash");
    auto& flash = star.Add<QibFlash>();
    flash.maxAlpha = 0.9f;
    star.OnClick({flash, [&flash] { flash.Highlight({flash, [] { audio::Play("chime"); }}); }});
    OutlinedLabel(flashes, "Tap the star").Add<QibTextFlash>().startAlpha = 0.5f;

    const Node hidden = Exhibit(bench, "NonDrawingGraphic").Named("Unseen");
    // Gives the empty room a graphic that can be hit, without which there would be nothing here to
    // catch the tap.
    hidden.Add<NonDrawingGraphic>();
    const Ref<Text> note = OutlinedLabel(hidden, "Nothing is drawn, yet it takes taps", 44);
    hidden.OnClick({note, [note] { note->text = "Caught"; }});
}

QibSlider& Layer(Node track, Color color) {
    // 12 less than the 760 by 68 track each way, so a centred layer leaves a dark rim of 6 all
    // round.
    auto& slider = Pill(track, color).Size(748, 56).Add<QibSlider>();
    slider.initOnAwake = true;
    return slider;
}

void HealthBar(Node room) {
    const Node track = Pill(room.Child("Health").Top(50), kInk).Size(760, 68);
    auto& bar = room.Add<QibHealthBar>();
    bar.inner = track;
    // The order is that of the layers: damage lies at the back, so it shows only where the layers
    // over it have drawn back, and the white highlight lies on top.
    bar.damage = Layer(track, kDanger);
    bar.highlightYellow = Layer(track, kGold);
    bar.health = Layer(track, kGo);
    bar.highlightWhite = Layer(track, kWhite);
    bar.label = OutlinedLabel(track, "Full", 44);
    bar.labelFormat = "{0} / {1}";
    bar.maxScale = 1.15f;
    bar.healthSettings.Duration = bar.whiteHighlightSettings.Duration = bar.scaleSettings.Duration = 0.2f;
    // Only the damage layer waits, so it trails behind the health after a hit.
    bar.damageSettings.Delay = 0.5f;

    const Node levers = Row(room).Height(130).Bottom(0);
    // Both levers need the same number after this function has ended, hence the shared pointer.
    // From 100, hits give 70, 40, 10 and then 0, where `std::max` stops it.
    const auto health = std::make_shared<int>(100);
    Lever(
        levers, "Hit", [&bar, health] { bar.Animate(100, *health = std::max(*health - 30, 0)); }, kDanger);
    // Goes through `Set` where a hit goes through `Animate`, so both ways of changing the bar can
    // be seen.
    Lever(
        levers, "Heal", [&bar, health] { bar.Set(100, *health = 100); }, kGo);
}

void Values(Sheet sheet) {
    const Node bench = Bench(sheet);
    const Node sliders = Exhibit(bench, "QibSlider, from either end", 300);
    QibSlider& left = Layer(Pill(sliders, kInk).Size(760, 68).Top(0), kCoin);
    QibSlider& right = Layer(Pill(sliders, kInk).Size(760, 68).Top(84), kMint);
    // The same fraction goes to both sliders, so at 20 % one is filled at its left end and the
    // other at its right.
    right.leftToRight = false;
    const Node fills = Row(sliders).Height(130).Bottom(0);
    for (const int percent : {20, 60, 100})
        Lever(fills, fmt::format("{} %", percent), [&left, &right, percent] {
            // The cast comes before the division, as 20 / 100 in whole numbers would be 0.
            for (QibSlider* slider : {&left, &right}) slider->SetAnimatedFill(float(percent) / 100);
        });

    HealthBar(Exhibit(bench, "QibHealthBar", 250));

    const Node timing = Row(Exhibit(bench, "QibTimer", 150), 50);
    auto& timer = timing.Add<QibTimer>();
    const Ref<Text> ticks = OutlinedLabel(timing, "Ticks: ");
    Lever(timing, "Three", [&timer, ticks] {
        // Ends a count that is still running. Otherwise a second tap would mix the ticks of two
        // runs in one label.
        timer.ClearTimerTweens();
        ticks->text = "Ticks: ";
        timer.StartTimerTween(0.4f, 3, {ticks, [ticks] { ticks->text += "I"; }}, false);
    });

    const Node bars = Column(Exhibit(bench, "ProgressBar", 340), 20);
    const auto bar = [&](Color from, Color to) -> ProgressBar& {
        auto& progress = Picture(bars).Size(760, 80).Tint(kPaper).Add<ProgressBar>();
        progress.startColor = from;
        progress.endColor = to;
        progress.backColor = kInk;
        // The same 0.7 that the slider below is made with, so the bars agree with it before it is
        // first moved.
        progress.FillAmount = 0.7f;
        return progress;
    };
    ProgressBar &round = bar(kRose, kCoin), &square = bar(kDanger, kGo);
    round.Gradient = 1;
    square.Roundness = 0.2f;
    square.BorderSize = 0.08f;
    // One slider drives both bars, so their shapes can be compared at the same amount.
    SliderBar(bars, "Amount", 0.7f).Get<Slider>().onValueChanged.Add(round, [&round, &square](float value) {
        round.FillAmount = square.FillAmount = value;
    });
}

struct Tab {
    const char *name, *icon;
    Color color;
};
// The order here is the order of the pages and of the buttons, and the index passed to
// `ButtonClick` follows it. The width of the row of pages is worked out from the length of this
// list.
constexpr Tab kTabs[] = {{"Gems", "gem", kSky}, {"Keys", "key", kOrange}, {"Stars", "star", kRose}};

void NestedList(Node page, const Tab& tab) {
    const auto [view, content] = ScrollList(page);
    // The list comes with a plain `ScrollView`. It is turned off so that it does not answer the
    // same drags as the nested one that takes its place.
    view.Fill(40).Get<ScrollView>().SetEnabled(false);
    view.Add<QibNestedScrollRect>().content = content;
    for (int i = 1; i <= 14; ++i) {
        const Node card = Card(content);
        Icon(card, tab.icon).Left(36, 4);
        Label(card, fmt::format("{} {}", tab.name, i)).Width(600).Left(170, 4);
    }
}

void TabButton(Node bar, const Tab& tab, int index) {
    const Node button = Plate(bar, kInk).Named(tab.name).Height(190).Flexible();
    auto& view = button.Add<QibNavigationButton>();
    view.activeState = Plate(button, tab.color).Fill();
    view.icon = Icon(button, tab.icon, 110).Top(8);
    OutlinedLabel(button, tab.name, 44).Bottom(8);
    // The bar must already carry its `QibNavigationButtonBar`, which `Paging` adds before it makes
    // the first button.
    auto& tabs = bar.Get<QibNavigationButtonBar>();
    button.OnClick({tabs, [&tabs, index] { tabs.ButtonClick(index); }});
}

void Paging(Sheet sheet) {
    Backdrop(sheet.canvas);
    const float width = canvas::Size().x;
    const Node view = Blocker(sheet.canvas).Named("Pages").Fill(0, 220, 0, 0);
    // No gap between pages, and each is as wide as the canvas: at a width of 1000 the three take
    // 3000 and start at 0, 1000 and 2000.
    const Node pages = Row(view, 0).Width(width * float(std::size(kTabs)));
    pages.Get<StackLayout>().stretchesChildren = true;
    auto& snap = view.Add<QibSnapScrollRect>();
    snap.content = pages;
    snap.horizontal = true;
    snap.vertical = false;
    snap.snapThreshold = 0.15f;

    const Node bar = Row(sheet.canvas, 16).Height(190).FillWidth(24).Bottom(20);
    // Ties the buttons to the pages, so that a tap on the bar can move the scroll view.
    bar.Add<QibNavigationButtonBar>().targetScrollRect = snap;
    for (int index = 0; const Tab& tab : kTabs) {
        NestedList(Picture(pages).Width(width).Tint(tab.color.WithAlpha(0.35f)), tab);
        // The index is raised only here, at its last use in the round.
        TabButton(bar, tab, index++);
    }
}

void Grids(Sheet sheet) {
    using enum FlexibleGridLayout::FitType;
    const Node bench = Bench(sheet);
    const Node room = Exhibit(bench, "FlexibleGridLayout: tap a tile to remove it", 1000);
    const Node underlay = Plate(room, kWhite.WithAlpha(0.12f)).Fill(), cells = room.Child("Cells").Fill();
    // Sits on the cells but is given the plate behind them, which is their sibling and not their
    // child.
    cells.Add<DemoUnderlayEnable>().underlayObject = underlay;
    auto& grid = cells.Add<FlexibleGridLayout>();
    grid.spacing = Vec2{20};
    grid.padding = Vec4{20};

    auto& spawner = room.Add<DemoSpawnTemplate>();
    spawner.spawnParent = cells;
    // A name and a function that fills the tile. The function looks nothing up outside the tile it
    // is given, so it serves the first five and those added later alike.
    spawner.templateToSpawn = {
        "Tile", [](Node tile) {
            Icon(Plate(tile, kTile).Fill(), "ball").Fill(30);
            // The component that removes the tile is put on the tile itself, so a tap takes away
            // just that one.
            tile.OnClick({tile.Add<DemoDestroyOnClick>(), &DemoDestroyOnClick::DestroyOnClick});
        }};
    // Has to come after the parent and the template are set, as the spawner works from both.
    for (int i = 0; i < 5; ++i) spawner.SpawnTargetTemplate();
    Lever(
        bench, "Add", [&spawner] { spawner.SpawnTargetTemplate(); }, kGo);

    const Node fits = Row(bench);
    for (const auto& [name, fit] :
         {std::pair{"Uniform", Uniform}, {"Height", Height}, {"4 columns", FixedColumns}})
        Lever(fits, name, [&grid, fit = fit] {
            grid.fitType = fit;
            grid.columns = 4;
            // Comes after both fields are written, so the new layout sees the fit and the columns
            // together.
            grid.MarkDirty();
        });
}

} // namespace

std::vector<Page> KitControlPages() {
    return {{"Presses", Presses}, {"Values", Values}, {"Paging", Paging}, {"Grids", Grids}};
}

} // namespace quarn::gallery
