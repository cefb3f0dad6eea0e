#pragma once

#include "content/style/Labels.h"

namespace quarn {

/// A track with a "Fill" in it, whose image has the `fillAmount`: `view.progress = Bar(card).Find("Fill")`.
/// Over the world, give it a track of ink.
Node Bar(Node parent, float amount = 0, Color color = palette::kGo, Color track = palette::kHollow);
/// A ring that fills clockwise, with a "Fill" as a bar has.
Node Dial(Node parent, float diameter, float amount = 1, Color color = palette::kCoin,
          Color track = palette::kHollow);
/// A bar with a `Slider` that only the game moves.
Node Meter(Node parent, Color color = palette::kGo, Color track = palette::kHollow);
/// A `Slider` with a knob, for the player.
Node SliderBar(Node parent, std::string name, float value = 0);
/// An `InputField`, with words that show while it is empty.
Node TextField(Node parent, std::string name, const Words& placeholder = {});

} // namespace quarn
