#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Shows and hides by fading one canvas group, and takes no taps while it fades. Everything on one `Base`
/// shares the three events.
template <class Base>
class Fading : public Base {
public:
    static inline Event<> OnShow, OnHide, OnTransitionFinished;

    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;
    Ref<CanvasGroup> m_Group;

    /// Fades in from transparent, also when already shown.
    virtual void Show() {
        BeginFade(true);
        OnShow.Raise();
    }

    virtual void Hide() {
        if (m_Visible) BeginFade(false);
        OnHide.Raise();
    }

    /// Shown, or fading in.
    bool IsVisible() const { return m_Visible; }

    /// Hides at once.
    virtual void Init() {
        m_Visible = false;
        Settle();
    }

protected:
    void OnCreate() override { Init(); }

    void OnUpdate() override {
        if (!m_InTransition) return;
        const float t = m_Duration > 0 ? float(time::Now() - m_StartTime) / m_Duration : 1;
        m_Group->alpha = m_Visible ? t : 1 - t;
        if (t < 1) return;
        Settle();
        OnTransitionFinished.Raise();
    }

    bool m_Visible = false;

private:
    void BeginFade(bool visible) {
        m_Visible = visible;
        m_StartTime = time::Now();
        m_Duration = visible ? m_FadeInDuration : m_FadeOutDuration;
        m_InTransition = true;
        m_Group->interactable = m_Group->blocksRaycasts = false;
    }

    void Settle() {
        m_InTransition = false;
        m_Group->alpha = m_Visible ? 1 : 0;
        m_Group->interactable = m_Group->blocksRaycasts = m_Visible;
    }

    double m_StartTime = 0;
    float m_Duration = 0;
    bool m_InTransition = false;
};

/// A full screen, of which the scene holds one.
template <class T>
class View : public Fading<SingletonMB<T>> {};

} // namespace quarn
