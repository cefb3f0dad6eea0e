/*
 * Builds the two kinds of message that the services lay over the game: a dialog that waits for a
 * tap and a strip that leaves after a while. Each has an overlay of its own, which is destroyed as
 * a whole, by the button's action or by `onGone`.
 */
#include "sdk/local/Dialogs.h"

#include "engine/anim/Tween.h"
#include "engine/canvas/Notice.h"
#include "engine/scene/Scenes.h"
#include "sdk/Services.h"
#include "sdk/local/Widgets.h"

namespace sdk {
namespace {

using namespace widgets;

constexpr float kSlideSeconds = 0.35f, kNoticeSeconds = 5;
constexpr float kNoticeHiddenY = 160, kNoticeShownY = -150;

} // namespace

void ShowDialog(const std::string& name, const std::string& title, const std::string& message) {
    // The overlay's name is the only record of an open dialog, so this search is what prevents a
    // second one.
    if (scenes::FindByName(name + "Dialog")) return;
    Overlay(name + "Dialog", Layer::Dialog, [=](Object& root) {
        Backdrop(root, kInk.WithAlpha(0.75f));
        Object& panel = Plate(root, {{}, {900, 860}}, kPaper, 60).object;
        Label(panel, title, {{0, -120}, {780, 110}, kTop}, 76, kViolet);
        Label(panel, message, {{0, 20}, {760, 420}}, 46, kInk);
        TextButton(panel, "Close" + name, Worded("DIALOG_OK"), {{0, 130}, {440, 140}, kBottom}, kGreen,
                   {root, [&root] { root.Destroy(); }});
        // Grows from 0.85 to full size, on unscaled time so that a stopped game clock does not
        // hold it up.
        tween::Scale(panel, 0.85f, 0.2f).From().Eased(Ease::OutBack).Unscaled();
    });
}

void ShowNotice(std::string_view icon, const std::string& title, const std::string& message) {
    Object& overlay = Overlay("Notice", Layer::Notice, [=, icon = std::string(icon)](Object& root) {
        Object& strip = Plate(root, {{0, kNoticeHiddenY}, {1000, 220}, kTop}, kPaper, 50).object;
        strip.Add<Shadow>();
        Picture(strip, icon, {{-385, 0}, Vec2{150}});
        Label(strip, title, {{90, 52}, {740, 70}}, 52, kViolet).style.align = Align::Left;
        Label(strip, message, {{90, -36}, {740, 110}}, 38, kInk).style.align = Align::Left;
        // It waits while the game's screens leave it no room, as the game's own notices do.
        auto& notice = strip.Add<Notice>();
        notice.place = Vec2{0, kNoticeShownY};
        notice.fadeSeconds = kSlideSeconds;
        notice.onGone = [&root] { root.Destroy(); };
    });
    // Comes after the builder, which sets the place, the fade and `onGone`.
    overlay.GetInChildren<Notice>()->Show(kNoticeSeconds);
}

} // namespace sdk
