#include "content/screens/Screens.h"

#include "content/style/Style.h"
#include "ui/screens/UI.h"

namespace quarn {

void Screens(Node canvas, Node topBar, mc& ball) {
    const Node manager = canvas.Child("UI");
    UI& ui = manager.Add<UI>();
    ui.topBar = topBar;
    ui.click = Sound(manager, "click");

    MainMenuScreen(canvas, ui);
    ReviveScreen(canvas, topBar, ball);
    SuccessScreen(canvas);
    WinPanelScreen(canvas, ball);
    WinCoinScreen(canvas, ui);
    SettingsScreen(canvas, ui);
    ui.blockingOverlay = Blocker(canvas);
}

} // namespace quarn
