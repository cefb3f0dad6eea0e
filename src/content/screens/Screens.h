#pragma once

#include "content/style/Node.h"

namespace quarn {

class mc;
class UI;
struct Stage;

/// Everything that surrounds an attempt, on the canvas "Screens", over the HUD.
void AddScreens(const Stage& stage);

// Its pieces, from the bottom up.
void MainMenuScreen(Node canvas, UI& ui);
void ReviveScreen(Node canvas, Node topBar, mc& ball);
void SuccessScreen(Node canvas);
void WinPanelScreen(Node canvas, mc& ball);
/// With the coin counter, which it flies its coins to.
void WinCoinScreen(Node canvas, UI& ui);
void SettingsScreen(Node canvas, UI& ui);

} // namespace quarn
