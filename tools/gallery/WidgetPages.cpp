/*
 * Lays out the canvas widgets on sample pages: buttons, form controls, a prize screen, a ranking,
 * swiped pages, tabs, the icon set and image effects. Each page function fills the sheet it is
 * given and returns, leaving widgets and their listeners to run on. The content is made up, and
 * little of it reacts beyond what a widget does itself; the exceptions are the slider that drives
 * two gauges and the button that replays the confetti.
 */
#include "content/navbar/TabStrip.h"
#include "gallery/Pages.h"

namespace quarn::gallery {
namespace {

using namespace palette;

void Buttons(Sheet sheet) {
    Backdrop(sheet.canvas);
    CloseButton(sheet.canvas).TopLeft(40, 40);
    CoinCounter(sheet.canvas, "1250");

    const Node column = Column(sheet.canvas, 34).Top(170);
    PrimaryButton(column, "Primary", "PLAY");
    VideoButton(column, "Video", "SCORE x2");
    // The same button as above with a much longer text, to show how it copes.
    VideoButton(column, "Wordy", "PUNKTE VERDOPPELN");
    const Node pair = Row(column).Height(150);
    CoinButton(pair, "Coins", "300");
    SecondaryButton(pair, "Secondary", "RETRY").Size(440, 150);
    const Node others = Row(column).Height(150);
    ColorButton(others, "Gold", kCoin, "OPEN", "gift").Size(440, 150);
    CoinButton(others, "Disabled", "9000").Get<Button>().interactable = false;
    const Node round = Row(column).Height(140);
    Badge(IconButton(round, "Settings", "gear"));
    IconButton(round, "Sound", "sound_on", kSky);
    IconButton(round, "Restart", "restart", kOrange);
    Badge(IconButton(round, "Gift", "gift", kGo), "3");
    IconButton(round, "Home", "home", kRose);
    TextButton(column, "Text", "Continue");
}

// Returns the row so that the caller can append the control. The label is flexible and takes the
// spare width, which pushes that control to the far end.
Node Setting(Node parent, std::string_view icon, const Words& words) {
    const Node row = Row(parent).Size(760, 120);
    Icon(row, icon, 80).Tint(kSoftInk);
    Label(row, words).Aligned(Align::Left).Flexible();
    return row;
}

void Controls(Sheet sheet) {
    Dimmer(sheet.canvas);
    const Node panel = Panel(sheet.canvas, 900, 1460, "SETTINGS").At(0, -30);
    CloseButton(panel);

    const Node column = Column(panel, 26).Fill(0, 30, 0, 90);
    Switch(Setting(column, "sound_on", "Sound"), "Sound");
    Switch(Setting(column, "vibration", "Vibration"), "Vibration", false);
    TextField(column, "Name", "Your name").Width(760);
    // Slider, ring and bar start at the same 0.65, so they agree before the first drag.
    const Node slider = SliderBar(column, "Amount", 0.65f).Width(800);
    const Node gauges = Row(column, 40).Size(760, 150);
    const Ref<Image> dial = Dial(gauges, 140, 0.65f).Find("Fill"),
                     bar = Bar(gauges, 0.65f).Flexible().Find("Fill");
    // The references are captured by value because this function has returned by the time the knob
    // moves. One assignment sets both gauges to the slider's value, which suits a fill amount as
    // it stands.
    slider.Get<Slider>().onValueChanged.Add(bar,
                                            [=](float value) { dial->fillAmount = bar->fillAmount = value; });
    Paragraph(column, "Drag the knob: the ring and the bar follow it, and this sentence wraps.");
    PrimaryButton(column, "Done", "DONE");
    TextButton(column, "Later", "Not now");
}

void Prize(Sheet sheet) {
    Backdrop(sheet.canvas);
    const Node prize = sheet.canvas.Child("Prize").At(0, 90);
    Sunburst(prize, 1300);
    Glow(prize, 800, kGold.WithAlpha(0.7f));
    Icon(prize, "chest_open", 420).Add<Shine>().loops = true;
    Sparkles(prize, 300);
    Confetti(sheet.canvas);
    Ribbon(sheet.canvas, "LEVEL 12", kRose).Top(130);
    Title(sheet.canvas, "COMPLETE!", 120).Tint(kGold).Top(290);
    CoinLabel(sheet.canvas, "+250", 100).At(0, -270);
    VideoButton(sheet.canvas, "Double", "CLAIM x2").Bottom(220);
    // Kept as a reference so that the button below can play the same burst again instead of making
    // a new one.
    const Ref<ParticleSystem> burst = ConfettiBurst(prize);
    TextButton(sheet.canvas, "Again", "Once more").Bottom(70).OnClick({burst, &ParticleSystem::Play});
}

void List(Sheet sheet) {
    static const char* const kNames[] = {"Mirabel", "Tonio",  "Kaede", "Svenja",
                                         "You",     "Odalys", "Bram",  "Ilse"};
    Backdrop(sheet.canvas);
    Title(sheet.canvas, "WORLD RANKING").Top(80);
    Title(sheet.canvas, "18420", 150).Tint(kGold).Top(190);

    const auto [view, rows] = ScrollList(sheet.canvas, 16);
    view.Fill(50, 0, 50, 430);
    for (int i = 0; i < 24; ++i) {
        // Row 4 is the player's: kNames[4] is "You". The names repeat after eight, so rows 12 and
        // 20 say "You" too but keep the plain colour.
        const Node card = Card(rows, i == 4 ? kCoin.Lighter(0.2f) : kPaper);
        const Node row = Row(card).Fill(36, 12, 36, 0);
        Caption(row, fmt::format("#{}", i + 1), 44).Width(110);
        // The first row gets the crown, the next two get medals, and the others a ball.
        Icon(row, i == 0 ? "crown" : i < 3 ? "medal" : "ball", 84);
        Label(row, kNames[i % std::size(kNames)]).Aligned(Align::Left).Flexible();
        // Falls by 4 a row from 18436, so row 4 shows 18436 - 16 = 18420, the same number as the
        // headline. Change the two together.
        Label(row, std::to_string(18436 - 4 * i));
    }
}

// The index counts on across the pages. Cells 0 to 4 show an owned item, and from 5 on they show a
// lock, so the second and third pages are locked throughout.
void Cell(Node grid, int index) {
    static const char* const kOwned[] = {"ball", "gem", "star", "flame", "heart"};
    const bool owned = index < int(std::size(kOwned));
    const Node cell = MakeButton(Plate(grid, owned ? kTile : kHollow).Named(fmt::format("Cell{}", index)));
    // The test for owned also guards the array, which has no entry from index 5 on.
    Icon(cell, owned ? kOwned[index] : "lock", owned ? 170 : 120).Tint(owned ? kWhite : kMuted);
    if (index == 0) Highlight(cell);
    if (index == 4) Badge(cell);
}

void Swiping(Sheet sheet) {
    Backdrop(sheet.canvas);
    const Node mission = Card(sheet.canvas).Size(420, 230).TopLeft(50, 50);
    Label(mission, "Mission 3", 46).Top(16);
    Caption(mission, "BOUNCE 50 TIMES", 34).Top(80);
    Meter(mission).Height(44).FillWidth(30).Bottom(40).Get<Slider>().SetValue(0.6f);
    Bar(sheet.canvas, 0.55f, kCoin, kInk).Size(500, 60).TopRight(50, 130);

    const Node panel = Panel(sheet.canvas, 1000, 1200).At(0, -130);
    const auto [view, pages] = Pager(panel);
    // The 230 keeps the grid clear of the buttons below, which start 60 from the panel's edge; one
    // that is 150 high ends at 210.
    view.Fill(10, 230, 10, 20);
    for (int page = 0; page < 3; ++page) {
        const Node grid = Grid(pages, 3, Vec2{284}, 30);
        // Nine cells a page: the last cell of page 2 is 2 * 9 + 8 = 26. This keeps the cell names
        // distinct.
        for (int i = 0; i < 9; ++i) Cell(grid, page * 9 + i);
    }
    CoinButton(panel, "Buy", "300").BottomLeft(44, 60);
    VideoButton(panel, "Earn", "+100").Size(440, 150).BottomRight(44, 60);
}

void Tabs(Sheet sheet) {
    Backdrop(sheet.canvas);
    const auto [view, pages] = Pager(sheet.canvas);
    const std::vector<StripTab> tabs{
        {"Gifts", "gift", "Gifts"}, {"Goals", "flag", "Goals"}, {"Cups", "trophy", "Cups"}};
    // One page for each tab, in the order of the tabs, so that the strip and the pager match by
    // position.
    for (const StripTab& tab : tabs) Icon(pages.Child(tab.name + "Page"), tab.icon, 480);
    TabStrip(sheet.canvas, view, tabs);
}

void Icons(Sheet sheet) {
    const Node grid = ScrollGrid(sheet.canvas, 7, {140, 156}, 8).content;
    // Reads the folder rather than a list, so a new icon file turns up here by itself. The stem
    // drops folder and extension, as in "gem" from "sprites/icons/gem.png", and that is the name
    // Icon takes.
    for (const std::string& file : assets::List("sprites/icons")) {
        const std::string name = std::filesystem::path(file).stem();
        const Node cell = grid.Child(name);
        Icon(cell, name, 112).Top(4);
        Label(cell, name, 24).Tint(kHollow).FillWidth().Bottom(0);
    }
}

void Effects(Sheet sheet) {
    const Node grid = Grid(sheet.canvas, 3, {300, 380}, 30);
    // Makes a captioned card and returns a holder of 210 by 210, moved up by 36 to leave room for
    // the caption.
    const auto sample = [&](const char* name) {
        const Node cell = Card(grid);
        Caption(cell, name).Bottom(26);
        return cell.Child("Sample").At(0, 36).Size(210);
    };
    const std::pair<const char*, Image::Fill> fills[] = {
        {"From left", Image::Fill::FromLeft},     {"From right", Image::Fill::FromRight},
        {"From bottom", Image::Fill::FromBottom}, {"From top", Image::Fill::FromTop},
        {"Clockwise", Image::Fill::Clockwise},    {"Counter", Image::Fill::CounterClockwise}};
    for (const auto& [name, fill] : fills) {
        const Node holder = sample(name);
        // A faint whole coin lies beneath the filled one, so the 35 percent left out can still be
        // made out and the fill's direction is plain.
        Icon(holder, "coin", 210).Tint(kInk.WithAlpha(0.15f));
        Image& image = Icon(holder, "coin", 210).Get<Image>();
        image.type = Image::Type::Filled;
        image.fill = fill;
        image.fillAmount = 0.65f;
    }
    auto& gradient = Plate(sample("Gradient"), kWhite).Fill().Add<Gradient>();
    gradient.from = kRose;
    gradient.to = kVideo;
    Icon(sample("Shadow"), "star", 210).Add<Shadow>().offset = {10, -16};
    auto& shine = Icon(sample("Shine"), "trophy", 210).Add<Shine>();
    shine.loops = true;
    // No rest between two sweeps, so the shine can be seen at whatever moment one looks.
    shine.pause = 0;
    const Node masked = sample("Mask");
    masked.Add<Mask>();
    // At 330 the wheel sticks out of the 210 holder by 60 on each side, which gives the mask
    // something to cut.
    Icon(masked, "wheel", 330);
    const Node faded = sample("Group");
    // Set on the holder, so one value fades the heart and the number on it as a group.
    faded.Add<CanvasGroup>().alpha = 0.4f;
    OutlinedLabel(Icon(faded, "heart", 210), "3", 90);
    Icon(sample("Turned"), "rocket", 210).Turned({0, 0, 45});
}

} // namespace

std::vector<Page> WidgetPages() {
    return {{"Buttons", Buttons}, {"Controls", Controls}, {"Prize", Prize}, {"List", List},
            {"Swiping", Swiping}, {"Tabs", Tabs},         {"Icons", Icons}, {"Effects", Effects}};
}

} // namespace quarn::gallery
