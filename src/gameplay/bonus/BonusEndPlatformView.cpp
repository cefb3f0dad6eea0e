/*
 * Gives a bonus platform its value, colour and label, and reacts to the ball. Initialize records
 * where the label stands in the world, and OnLateUpdate puts it back there each frame for as long
 * as it belongs to the platform.
 */
#include "gameplay/bonus/BonusEndPlatformView.h"

#include "framework/services/HapticController.h"
#include "gameplay/theme/colorSchemen.h"

namespace quarn {
namespace {

constexpr float kPulseSeconds = 0.2f;

} // namespace

void BonusEndPlatformView::Setup(int value, const MaterialPtr& material) {
    Value = value;
    for (const Ref<MeshRenderer> renderer : object.GetAllInChildren<MeshRenderer>())
        renderer->material = material;
    // The platform takes its colour even when it has no label.
    if (!ValueText) return;
    ValueText->text = fmt::format("{}x", value);
    ValueText->color = colorSchemen::Instance()->GetBaseColor();
}

void BonusEndPlatformView::Initialize() {
    if (!ValueText) return;
    // Call this once the platform is in place; if it is moved later, the label stays behind.
    labelPosition_ = ValueText->object.Position();
    labelRotation_ = ValueText->object.Rotation();
}

void BonusEndPlatformView::OnLateUpdate() {
    // Once the platform has shattered, the label flies off like any other piece.
    if (!ValueText || !ValueText->object.IsUnder(object)) return;
    ValueText->object.SetPosition(labelPosition_);
    ValueText->object.SetRotation(labelRotation_);
}

void BonusEndPlatformView::OnTriggerEnter(Collider&) {
    // The flag is never cleared, so only the first contact is felt.
    if (!std::exchange(hit, true)) HapticController::Instance()->DoHapticLight();
}

void BonusEndPlatformView::Highlight() {
    const auto renderers = object.GetAllInChildren<MeshRenderer>();
    // The pulse starts from the first renderer's colour, so there has to be one.
    if (renderers.empty()) return;
    const Color color = renderers.front()->material->GetColor("_ColorMain");
    const Color labelColor = ValueText ? ValueText->color : kWhite;

    // The starting colours and renderers are captured by value, because the tween runs on after
    // Highlight returns. Each way takes 0.2 s, so a full pulse takes 0.4 s.
    const auto whiten = [=, this](float t) {
        for (const Ref<MeshRenderer> renderer : renderers)
            renderer->OwnMaterial().SetColor("_Color", Lerp(color, kWhite, t));
        if (ValueText) ValueText->color = Lerp(labelColor, kWhite, t);
    };
    tween::Value(this, 0.f, 1, kPulseSeconds, whiten).Eased(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

} // namespace quarn
