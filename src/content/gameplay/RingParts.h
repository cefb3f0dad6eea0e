#pragma once

#include "content/gameplay/Rings.h"

// What the special rings are made of, and the builder of each kind. In their patterns "o" is the kind's own
// piece, "X" that piece with danger on it, and "b" safe floor with a button or a lever on it.
namespace quarn::rings {

/// On the triggers that a player should aim for.
inline constexpr const char* kSwitchTag = "Switch";
inline constexpr float kTop = kThickness / 2;

/// Plays a sound whenever the ball touches the collider on its object.
class TouchSound final : public Component {
public:
    explicit TouchSound(std::string clip, float pitch = 1) : clip_(std::move(clip)), pitch_(pitch) {}

private:
    void OnContactEnter(const Contact&) override { audio::Play(object, clip_, 1, pitch_); }
    void OnTriggerEnter(Collider&) override { audio::Play(object, clip_, 1, pitch_); }

    std::string clip_;
    float pitch_;
};

/// A material that no scheme recolours, so that a kind of ring always looks the same.
MaterialPtr Tones(std::uint32_t shade, std::uint32_t light, std::uint32_t shine);
/// An outline laid on the floor in the ball's lane, of a piece that faces +z. Its y points outwards.
Mesh Inlay(const std::vector<Vec2>& outline, Color color);
/// The runs of a pattern that are made of any of these characters.
std::vector<Run> RunsOf(std::string_view pattern, std::string_view kinds, int widest = kWidestPiece);
/// All these runs as one solid, which the ball can only touch once at a time.
Shape JoinedShape(const std::vector<Run>& runs);
/// Hangs such a solid where the ball's rules look for a part, and returns its object.
Node JoinedFloor(Node ring, Shape shape, std::string tag);
/// A thin layer on top of a piece, for a trigger.
Shape CoverShape(int cells, float height);
/// Lays the "b" cells, and returns an object that stands on their middle, facing outwards.
Node Mount(Node ring, std::string_view pattern, std::string name);
/// The cap of a button, under its mount.
Node ButtonCap(Node mount, MaterialPtr material);

void Cracked(Node root, std::string_view pattern);
void Glass(Node root, std::string_view pattern);
void Group(Node root, std::string_view pattern);
void Springboard(Node root, std::string_view pattern);
void Magnetic(Node root, std::string_view pattern);
/// A digit is a step of that height.
void Screw(Node root, std::string_view pattern);

/// "<" and ">" are the pads that turn it.
void Moving(Node root, std::string_view pattern);
/// A gate "o" draws into the pole, and a gate "s" slides aside.
void Lever(Node root, std::string_view pattern);
void ToggleButton(Node root, std::string_view pattern);
/// Pieces "r" and "R" are out while the others are in.
void InOut(Node root, std::string_view pattern);
/// With danger it swings to and fro; without, it goes round.
void Turning(Node root, std::string_view pattern);
void Flipping(Node root, std::string_view pattern);

/// From each ring of a group to the next.
inline constexpr float kGroupSpacing = 4.5f;
inline constexpr int kGroupRings = 4;

} // namespace quarn::rings
