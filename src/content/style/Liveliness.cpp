#include "content/style/Liveliness.h"

#include "ui/kit/effects/QibPulse.h"
#include "ui/kit/panels/QibPanel.h"
#include "ui/kit/press/Pressables.h"

namespace quarn {
namespace {

/// Presses from whatever scale its screen has left it at, and not while the screen is animating it.
class YieldingButton final : public QibButton {
    void Init() override {
        overridePixelPerfect = !CanSnap();
        QibButton::Init();
    }

    /// Snapping would fight a layout group, and blow up a picture that is meant to show small.
    bool CanSnap() const {
        const Image* image = object.TryGet<Image>();
        if (!image || !image->sprite || (object.Parent() && object.Parent()->Get<LayoutGroup>()))
            return false;
        return glm::all(glm::greaterThanEqual(object.Size(), image->sprite.Size()));
    }

    void OnPointerDown(const PointerEvent& event) override {
        if (!IsDisplaced()) {
            if (tween::IsTweening(object)) return;
            startScale = object.LocalScale();
        }
        QibButton::OnPointerDown(event);
    }

    void OnDisable() override {
        if (IsDisplaced()) QibButton::OnDisable();
    }
};

/// Most screens stay active and only fade, so this watches the groups above it.
class SightedPanel final : public QibPanel {
    void OnEnable() override {
        groups_.clear();
        for (Ref<Object> above = object; above; above = above->Parent())
            if (const Ref<CanvasGroup> group = above->Get<CanvasGroup>()) groups_.push_back(group);
        inSight_ = false;
    }

    void OnDisable() override { sizeTweenChain.Complete(); }

    void OnLateUpdate() override {
        const bool wasInSight = std::exchange(inSight_, IsInSight());
        if (sizeTweenChain.IsActive()) {
            if (tween::IsTweening(object)) sizeTweenChain.Complete();
        } else if (inSight_ && !wasInSight && object.LocalScale() == Vec3{1} && !tween::IsTweening(object)) {
            TweenToScale();
        }
    }

    bool IsInSight() const {
        return std::ranges::all_of(groups_,
                                   [](Ref<CanvasGroup> group) { return !group || group->alpha > 0; });
    }

    std::vector<Ref<CanvasGroup>> groups_;
    bool inSight_ = false;
};

/// Paints its graphic as stretched as `leader` is, and leaves the rectangle where it is.
class StretchesWith final : public GraphicEffect {
public:
    explicit StretchesWith(Ref<Object> leader) : leader_(leader) {}

private:
    void Apply(DrawList& list, const std::function<void()>& paint) const override {
        const std::size_t first = list.vertices.size();
        paint();
        const Vec3 center = leader_->Position(), scale = leader_->LocalScale();
        for (FlatVertex& vertex : std::span(list.vertices).subspan(first))
            vertex.position = center + (vertex.position - center) * scale;
    }

    Ref<Object> leader_;
};

/// A button that is switched off holds still.
class PulseSwitch final : public Component {
public:
    PulseSwitch(Ref<Selectable> control, Ref<QibPulse> pulse) : control_(control), pulse_(pulse) {}

private:
    void OnUpdate() override { pulse_->SetEnabled(control_->interactable); }

    Ref<Selectable> control_;
    Ref<QibPulse> pulse_;
};

} // namespace

Node Pressing(Node control) {
    auto& press = control.Add<YieldingButton>();
    press.shrinkAnimScale = 0.93f;
    press.returnAnimDuration = 0.22f;
    press.ignoresTimeScale = true;
    return control;
}

Node BouncingOpen(Node panel) {
    panel.Add<SightedPanel>().ignoresTimeScale = true;
    return panel;
}

Node Pulsing(Node button) {
    const Node face = button.Find("Face");
    auto& pulse = face.Add<QibPulse>();
    pulse.SetEnabled(false);
    pulse.targetScaleX = 1.04f;
    pulse.targetScaleY = 1.07f;
    pulse.interscaleDelay = 1.4f;
    pulse.moveEnabled = false;
    button.Add<PulseSwitch>(button.Get<Selectable>(), pulse);
    for (const Node& body : {button, button.Find("Gloss")}) body.Add<StretchesWith>(*face);
    return button;
}

} // namespace quarn
