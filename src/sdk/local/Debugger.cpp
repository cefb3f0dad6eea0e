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

} // namespace

Ref<Debugger> Debugger::Create() {
    return Overlay("Debugger", Layer::Debugger, [](Object& root) { root.Add<Debugger>().Build(); })
        .Get<Debugger>();
}

void Debugger::Build() {
    Backdrop(object, kInk.WithAlpha(0.75f));
    Object& panel = Plate(object, {{}, {940, 1680}}, kPaper, 60).object;
    Label(panel, "DEBUGGER", {{0, -100}, {600, 100}, kTop}, 72, kViolet);
    CloseButton(panel, "CloseDebugger", {{-100, -100}, Vec2{124}, kTopRight}, {this, &Debugger::Close});
    facts_ = Label(panel, "", {{0, -240}, {kRowSize.x, 130}, kTop}, 38, kInk);

    Image& view = Plate(panel, {{0, 695}, {880, 1330}, kBottom}, kViolet.WithAlpha(0.1f), 40);
    view.raycastTarget = true;
    view.object.Add<Mask>();
    rows = Box(view.object, "Rows", {{}, {880, 0}, kTop});
    rows->SetPivot(kTop);
    auto& column = rows->Add<StackLayout>();
    column.axis = StackLayout::Axis::Vertical;
    column.padding = Vec4{30};
    column.spacing = 20;
    column.fitsContent = true;
    view.object.Add<ScrollView>().content = rows;
    object.SetActive(false);
}

void Debugger::Open(std::function<std::string()> facts) {
    if (object.IsActiveSelf()) return;
    SweepButtons();
    readFacts_ = std::move(facts);
    facts_->text = readFacts_();
    object.SetActive(true);
    hiddenChanged.Raise(false);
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
    if (readFacts_) facts_->text = readFacts_();
    if (input::KeyPressed(Key::Escape)) Close();
}

} // namespace sdk
