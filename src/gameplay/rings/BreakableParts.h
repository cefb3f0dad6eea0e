#pragma once

#include "framework/Prelude.h"

// Parts of a ring that give way under the ball.
namespace quarn {

/// A pane that takes one bounce and falls apart into its children.
class PlatformGlassReaction final : public Component {
public:
    bool used = false;

    void Break(bool sound);

private:
    void OnContactEnter(const Contact& contact) override;
    Routine destroyLayerRoutine();
};

/// The button of a stack of rings, which breaks them all, one after the other. Its first child is what is
/// seen of it.
class GroupBreakTrigger final : public Component {
public:
    /// Top first. The top one is the ring that the builder placed; the rest join the tower behind it.
    std::vector<Ref<Object>> platforms;
    float delay = 0.15f;

    Routine Reaction();
    /// Starts the break, the first time only: the button, a power trigger and a cracked ring may all ask.
    void DoReaction();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool spent_ = false;
};

/// A part of a ring that shakes at the first hit and breaks, with the whole ring, at the next.
class PlatformCracked final : public Component {
public:
    /// The one that counts the hits of this part; it may be this one.
    Ref<PlatformCracked> platformCrackGroupManager;
    /// What breaks along with the ring; the group is optional.
    std::vector<Ref<PlatformGlassReaction>> platformGlassReaction;
    Ref<GroupBreakTrigger> groupBreakTrigger;
    std::vector<Ref<Object>> movingCells;
    Ref<Object> fallingParts_FX;
    /// By `hitCount`.
    std::vector<std::string> audioClips;
    /// Hits that the ring still absorbs.
    int hitCount = 1;

    void BreakCrackedPart(bool force);
    void Reaction();

private:
    void OnContactEnter(const Contact& contact) override;
};

/// A trigger that only a ball in combo fever or a boost sets off, so that it goes through without a bounce.
class PowerTrigger : public Component {
    void OnTriggerEnter(Collider& other) final;
    virtual void OnPoweredBall() = 0;
};

class PlatformCrackedReactionTrigger final : public PowerTrigger {
public:
    Ref<PlatformCracked> platformCrackedGroupManager;

private:
    void OnPoweredBall() override { platformCrackedGroupManager->BreakCrackedPart(true); }
};

/// A child of its pane.
class PlatformGlassReactionTrigger final : public PowerTrigger {
    void OnFirstFrame() override { platformGlassReaction = object.GetInParent<PlatformGlassReaction>(); }
    void OnPoweredBall() override { platformGlassReaction->Break(true); }

    Ref<PlatformGlassReaction> platformGlassReaction;
};

/// Over the pieces of a group's top ring.
class GroupBreakButtonBoostTrigger final : public PowerTrigger {
public:
    Ref<GroupBreakTrigger> groupBreakTrigger;

private:
    void OnPoweredBall() override { groupBreakTrigger->DoReaction(); }
};

} // namespace quarn
