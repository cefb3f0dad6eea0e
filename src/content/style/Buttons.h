#pragma once

#include "content/style/Labels.h"
#include "ui/kit/pieces/LayoutPieces.h"

namespace quarn {

/// Catches the taps for a button that has no picture of its own.
using TouchArea = NonDrawingGraphic;

/// Gives any object of a canvas a `Button` with the game's press and click. Every button goes through here.
Node MakeButton(Node node);

/// A raised button of any colour, which `Tint` changes. Its "Face" is a row with the "Icon" and the "Label"
/// that were asked for. A button's name is how tests and the driver find it.
Node ColorButton(Node parent, std::string name, Color color, const Words& words, std::string_view icon = {});
/// The one main action of a screen. It pulses.
Node PrimaryButton(Node parent, std::string name, const Words& words);
Node SecondaryButton(Node parent, std::string name, const Words& words);
/// Offers something for watching a video, or for coins.
Node VideoButton(Node parent, std::string name, const Words& words);
Node CoinButton(Node parent, std::string name, const Words& price);

/// Round, with an "Icon".
Node IconButton(Node parent, std::string name, std::string_view icon, Color color = palette::kVideo);
/// It starts on the top right corner of its parent, as suits a panel.
Node CloseButton(Node parent, std::string name = "Close");
/// Bare words, for the way out that is not the main action: outlined, or soft ink when on a panel.
Node TextButton(Node parent, std::string name, const Words& words);

/// A button with two looks, the children "On" and "Off". What a tap does, and which shows, is up to its
/// owner.
Node SwitchButton(Node parent, std::string name, bool on = true);
/// The same switch with a `Toggle` that flips it.
Node Switch(Node parent, std::string name, bool on = true);

} // namespace quarn
