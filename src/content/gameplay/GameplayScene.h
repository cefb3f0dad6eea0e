#pragma once

#include "content/style/Node.h"

namespace quarn {

class Base;
class mc;

/// What the features of the gameplay scene are built on and wired to.
struct Stage {
    Node scene;
    Base& tower;
    mc& ball;
    Camera& camera;
    /// The safe area of the lowest canvas, under every screen. Its parent is the whole screen.
    Node hud;
    /// On the HUD: the level's progress, and the score below it.
    Node topBar, score;
};

/// One attempt: the tower, the ball, the camera and everything round them.
void BuildGameplayScene(Node scene);

} // namespace quarn
