#pragma once

#include "engine/scene/Object.h"

/// The interface as a player meets it, for tools and tests.
namespace engine::canvas {

/// Something that reacts to a tap: a control on a canvas, or a collider with a press handler.
struct Tappable {
    Ref<Object> object;
    std::string name;
    /// The first words that show on it, without tags.
    std::string text;
    /// A whole screen pixel at which a tap reaches it.
    Vec2 pixel;
};

/// Those that show, are interactable and are not covered, from the back to the front.
std::vector<Tappable> Tappables();
/// The texts that are painted on the screen, without tags, from the back to the front.
std::vector<std::string> VisibleTexts();

} // namespace engine::canvas
