/*
 * Slides an object along one axis between offset 0 and the place that OnCreate stored in m_EndPos.
 * The base class slides in on its first frame; the game-phase variant replaces that with a
 * subscription to phase changes.
 */
#include "ui/screens/TransitionView.h"

#include "framework/flow/FSMManager.h"

namespace quarn {

void TransitionView::TransitionShow() {
    // The enum's value is the index into Vec2, HORIZONTAL 0 for x and VERTICAL 1 for y, so the
    // order of its members matters.
    const int axis = int(m_TransitionType);
    Vec2 hidden = object.AnchoredPosition();
    hidden[axis] = 0;
    object.SetAnchoredPosition(hidden);
    SlideTo(m_EndPos[axis]).Delay(m_TransitionData.m_Delay);
}

void TransitionView::TransitionHide() {
    SlideTo(0);
}

Tween TransitionView::SlideTo(float place) {
    const auto move =
        m_TransitionType == ETransitionType::HORIZONTAL ? tween::AnchorMoveX : tween::AnchorMoveY;
    return move(object, place, m_TransitionData.m_Duration).Eased(m_TransitionData.m_Ease);
}

void GamePhaseTransitionView::OnFirstFrame() {
    FSMManager::onGamePhaseChanged.Add(this, [this](GamePhase, GamePhase entered) {
        std::ranges::count(m_TargetGamePhases, entered) > 0 ? TransitionShow() : TransitionHide();
    });
}

} // namespace quarn
