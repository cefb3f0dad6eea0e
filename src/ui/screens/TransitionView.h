#pragma once

#include "framework/Prelude.h"

namespace quarn {

enum class GamePhase;

enum class ETransitionType { HORIZONTAL, VERTICAL };

struct TransitionData {
    float m_Delay = 0, m_Duration = 0;
    Ease m_Ease = Ease::OutQuad;
};

/// Slides its object along one axis, from its anchor to where it was authored.
class TransitionView : public Component {
public:
    ETransitionType m_TransitionType = ETransitionType::HORIZONTAL;
    TransitionData m_TransitionData;

protected:
    void OnCreate() override { m_EndPos = object.AnchoredPosition(); }
    void OnFirstFrame() override { TransitionShow(); }
    void TransitionShow();
    void TransitionHide();

    Vec2 m_EndPos{0};

private:
    Tween SlideTo(float place);
};

/// Slides in when the game enters one of its phases, and out when it enters any other.
class GamePhaseTransitionView final : public TransitionView {
public:
    std::vector<GamePhase> m_TargetGamePhases;

private:
    void OnFirstFrame() override;
};

} // namespace quarn
