/*
 * Lays out the main menu: a swaying logo, a plate with the level and the best score, a drag hint
 * and a slot for a native ad. The labels start empty and go to the view and to the UI, which hold
 * them from then on.
 */
#include "content/screens/Motion.h"
#include "content/screens/Screens.h"
#include "content/style/Style.h"
#include "framework/services/AdPlacements.h"
#include "gameplay/tower/TowerLock.h"
#include "ui/screens/MainMenuView.h"
#include "ui/screens/UI.h"

namespace quarn {
namespace {

// A full wave while t runs from 0 to 1. It is 0 at both ends, so a loop restarts without a jump.
float Swing(float t) {
    return std::sin(2 * kPi * t);
}

Node Logo(Node menu) {
    const Node logo = Picture(SafeArea(menu).Child("Title").Top(265), "title/logo")
                          .Named("Logo")
                          .Size(640, 202)
                          .Marked(canvas::Role::Heading);
    return Looping(logo, 3.2f, [](Object& self, float t) {
        // Doubling t gives two bobs of 6 units for one sway of 1.5 degrees. A whole multiple is
        // needed, or the logo would jump at the end of the loop.
        self.SetAnchoredPosition({0, 6 * Swing(2 * t)});
        self.SetLocalEuler({0, 0, 1.5f * Swing(t)});
    });
}

void DragHint(Node menu) {
    const Node hint = menu.Child("DragHint").Size(900, 240).Bottom(290).Marked(canvas::Role::Heading);
    const Node track = Pill(hint, palette::kInk.WithAlpha(0.55f)).Size(520, 64).Top(0);
    Pill(track, kWhite.WithAlpha(0.9f)).Size(400, 12);
    Icon(track, "chevron_left", 48).Left(14);
    Icon(track, "chevron_right", 48).Right(14);

    const Node finger = track.Child("Finger");
    Circle(finger, 52, palette::kCoin);
    Icon(finger, "hand", 140).At(14, -62);
    Looping(finger, 2.2f, [](Object& self, float t) {
        self.SetAnchoredPosition({170 * Swing(t), 0});
        self.SetLocalEuler({0, 0, -9 * Swing(t)});
    });
    OutlinedLabel(hint, Tr("MENU_DRAG_HINT"), 50).Bottom(0);
    // The right side of an assignment is evaluated first, so the group is on the hint before the
    // component that uses it.
    hint.Add<HiddenWhileTowerLocked>().group = hint.Add<CanvasGroup>();
}

} // namespace

// Nothing here catches the pointer: the whole screen is for dragging.
void MainMenuScreen(Node canvas, UI& ui) {
    const Node menu = FullScreen(canvas, "MainMenu");
    auto& view = AddFader<MainMenuView>(menu);
    // The shop and the ball's bestUI find this node by the path "MainMenu/Heading", so its name
    // must not change alone. The drag hint and the ad stay outside it.
    const Node heading = menu.Child("Heading").Fill();
    view.m_Title = Logo(heading);
    view.m_NotificationImage = Badge(view.m_Title->object).Inactive();

    const Node plate = Plate(heading, palette::kInk.WithAlpha(0.55f), 56)
                           .Size(460, 184)
                           .Bottom(580)
                           .Marked(canvas::Role::Heading);
    view.m_LevelText = OutlinedLabel(plate, "", 76).Top(4);
    view.m_BestScoreTxt = ui.m_BestText = OutlinedLabel(plate, "", 42).Tint(palette::kGold).Bottom(14);
    DragHint(menu);

    const Node nativeAd = menu.Child("NativeAd").Size(940, 240).Bottom(260).Inactive();
    menu.Add<NativeAdController>()._mainMenuNativeAd = nativeAd;
}

} // namespace quarn
