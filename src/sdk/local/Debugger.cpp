#include "sdk/local/Debugger.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Input.h"
#include "sdk/local/Widgets.h"

namespace sdk {
namespace {

using namespace widgets;

const Vec2 kRowSize{820, 124};
constexpr float kPanelWidth = 940, kViewWidth = 880;
/// From the panel's top to its column, which holds the title and the facts, and from the column to its
/// bottom.
constexpr float kHeader = 320, kFooter = 30;
/// The least room left between the panel and the top or the bottom of the screen.
constexpr float kScreenMargin = 60;

/// Makes the panel as tall as its column needs, up to the height of the screen, beyond which the column
/// scrolls. It sits on the column's view, so that it hears of every change of the column's length.
class FitsColumn final : public LayoutGroup {
public:
    Ref<Object> panel, column;

    void Arrange() override {
        if (!panel || !column) return;
        const float room = panel->Parent()->Size().y - 2 * kScreenMargin;
        const float wanted = kHeader + column->Size().y + kFooter;
        panel->SetSizeDelta({kPanelWidth, std::max(std::min(wanted, room), kHeader + kFooter + kRowSize.y)});
    }
};

} // namespace

Ref<Debugger> Debugger::Create() {
    return Overlay("Debugger", Layer::Debugger, [](Object& root) { root.Add<Debugger>().Build(); })
        .Get<Debugger>();
}

void Debugger::Build() {
    Backdrop(object, kInk.WithAlpha(0.75f));
    Object& panel = Plate(object, {{}, {kPanelWidth, 1680}}, kPaper, 60).object;
    Label(panel, "DEBUGGER", {{0, -100}, {600, 100}, kTop}, 72, kViolet);
    CloseButton(panel, "CloseDebugger", {{-100, -100}, Vec2{124}, kTopRight}, {this, &Debugger::Close});
    facts_ = Label(panel, "", {{0, -240}, {kRowSize.x, 130}, kTop}, 38, kInk);

    Image& view = Plate(panel, {}, kViolet.WithAlpha(0.1f), 40);
    view.object.SetAnchors({0.5f, 0}, {0.5f, 1});
    view.object.SetSizeDelta({kViewWidth, -kHeader - kFooter});
    view.object.SetAnchoredPosition({0, (kFooter - kHeader) / 2});
    view.raycastTarget = true;
    view.object.Add<Mask>();
    rows = Box(view.object, "Rows", {{}, {kViewWidth, 0}, kTop});
    rows->SetPivot(kTop);
    auto& column = rows->Add<StackLayout>();
    column.axis = StackLayout::Axis::Vertical;
    column.padding = {(kViewWidth - kRowSize.x) / 2, 24, (kViewWidth - kRowSize.x) / 2, 24};
    column.spacing = 16;
    column.fitsContent = true;
    view.object.Add<ScrollView>().content = rows;
    auto& fits = view.object.Add<FitsColumn>();
    fits.panel = panel;
    fits.column = rows;
    fits_ = fits;
    object.SetActive(false);
}

void Debugger::Open(std::function<std::string()> facts) {
    if (object.IsActiveSelf()) return;
    SweepButtons();
    readFacts_ = std::move(facts);
    facts_->text = readFacts_();
    object.SetActive(true);
    hiddenChanged.Raise(false);
    // The screen may have changed its size while the panel was closed.
    fits_->MarkDirty();
    KeepButtonsLast();
}

void Debugger::Close() {
    if (!object.IsActiveSelf()) return;
    object.SetActive(false);
    hiddenChanged.Raise(true);
}

void Debugger::AddButton(std::string label, Action action) {
    SweepButtons();
    const Owner owner = action.GetOwner();
    buttons_.emplace_back(TextButton(*rows, label, label, {{}, kRowSize}, kViolet, std::move(action)), owner);
    KeepButtonsLast();
}

void Debugger::KeepButtonsLast() {
    // Each button that is not where it belongs goes to the end, which leaves them all there in their order.
    int place = rows->ChildCount() - int(buttons_.size());
    for (const auto& [button, owner] : buttons_) {
        if (button && (place < 0 || &rows->Child(place) != button.Get())) button->SetAsLastSibling();
        ++place;
    }
}

void Debugger::SweepButtons() {
    std::erase_if(buttons_, [](const auto& entry) {
        const auto& [button, owner] = entry;
        if (button && !owner) button->Destroy();
        return !owner;
    });
}

void Debugger::OnUpdate() {
    SweepButtons();
    KeepButtonsLast();
    if (readFacts_) facts_->text = readFacts_();
    if (input::KeyPressed(Key::Escape)) Close();
}

} // namespace sdk
