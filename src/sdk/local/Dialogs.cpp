#include "sdk/local/Dialogs.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Scenes.h"
#include "sdk/local/Widgets.h"

namespace sdk {
namespace {

using namespace widgets;

constexpr float kSlideSeconds = 0.35f, kNoticeSeconds = 5;
constexpr float kNoticeHiddenY = 160, kNoticeShownY = -150;

} // namespace

void ShowDialog(const std::string& name, const std::string& title, const std::string& message) {
    if (scenes::FindByName(name + "Dialog")) return;
    Overlay(name + "Dialog", Layer::Dialog, [=](Object& root) {
        Backdrop(root, kInk.WithAlpha(0.75f));
        Object& panel = Plate(root, {{}, {900, 860}}, kPaper, 60).object;
        Label(panel, title, {{0, -120}, {780, 110}, kTop}, 76, kViolet);
        Label(panel, message, {{0, 20}, {760, 420}}, 46, kInk);
        TextButton(panel, "Close" + name, "OK", {{0, 130}, {440, 140}, kBottom}, kGreen,
                   {root, [&root] { root.Destroy(); }});
        tween::Scale(panel, 0.85f, 0.2f).From().Eased(Ease::OutBack).Unscaled();
    });
}

Object& ShowNotice(std::string_view icon, const std::string& title, const std::string& message) {
    return Overlay("Notice", Layer::Notice, [=, icon = std::string(icon)](Object& root) {
        Object& strip = Plate(root, {{0, kNoticeHiddenY}, {1000, 220}, kTop}, kPaper, 50).object;
        strip.name = "Strip";
        strip.Add<Shadow>();
        Picture(strip, icon, {{-385, 0}, Vec2{150}});
        Label(strip, title, {{90, 52}, {740, 70}}, 52, kViolet).style.align = Align::Left;
        Label(strip, message, {{90, -36}, {740, 110}}, 38, kInk).style.align = Align::Left;
        tween::Sequence(root)
            .Append(tween::AnchorMoveY(strip, kNoticeShownY, kSlideSeconds).Eased(Ease::OutBack))
            .AppendInterval(kNoticeSeconds)
            .Append(tween::AnchorMoveY(strip, kNoticeHiddenY, kSlideSeconds))
            .AppendCallback([&root] { root.Destroy(); })
            .Unscaled();
    });
}

void HideNotice(Object& notice) {
    tween::Kill(notice);
    const Ref<Object> strip = notice.Find("Strip");
    if (!strip) return notice.Destroy();
    tween::Sequence(notice)
        .Append(tween::AnchorMoveY(*strip, kNoticeHiddenY, kSlideSeconds))
        .AppendCallback([&notice] { notice.Destroy(); })
        .Unscaled();
}

} // namespace sdk
