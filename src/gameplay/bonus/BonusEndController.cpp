/*
 * Lays out the bonus column and opens it when the ball arrives. Create comes first: it places the
 * platforms and hides those below the top. StartSequence then dissolves the top while
 * PlayStartAnimation brings in the rest.
 */
#include "gameplay/bonus/BonusEndController.h"

namespace quarn {

std::vector<Ref<BonusEndPlatformView>> BonusEndController::Create(Vec3 position) {
    object.SetPosition(position);
    for (int i = 0; i < std::ssize(Platforms); ++i) {
        BonusEndPlatformView& platform = *Platforms[i];
        if (i >= 1) {
            // Index 1 becomes 2x with the first colour, index 2 becomes 3x with the second. Too
            // few colours make at() throw.
            platform.Setup(i + 1, Colors.at(i - 1));
            platform.object.SetActive(false);
        }
        platform.object.SetPosition(position - kUp * (GapDistance * float(i)));
        // After the move and before the random turn, so that the label is pinned at its final
        // place but unturned.
        platform.Initialize();
        platform.object.SetEulerAngles({0, random::Range(0.f, 360.f), 0});
    }
    return Platforms;
}

void BonusEndController::StartSequence() {
    const Ref<Object> top = Platforms.front()->object;
    // Switched off at once, so that the ball is not held by a top that is still fading.
    top->GetInChildren<Collider>()->SetEnabled(false);
    top->Child(0).Child(0).SetActive(false);

    const Ref<MeshRenderer> disc = top->GetInChildren<MeshRenderer>();
    disc->material = FinishMaterial;
    const auto dissolve = [disc](float opacity) { disc->OwnMaterial().SetFloat("_Transparency", opacity); };
    tween::Sequence(this)
        .Append(tween::Scale(top, top->LocalScale() * 3.f, 1))
        .Join(tween::Value(disc, FinishMaterial->GetFloat("_Transparency"), 0, 0.5f, dissolve))
        .OnComplete(this, [top] { top->SetActive(false); });
    StartRoutine(PlayStartAnimation());
}

Routine BonusEndController::PlayStartAnimation() {
    for (std::size_t i = 1; i < Platforms.size(); ++i) {
        // Each platform starts before the last has finished growing: they appear at 0.25 s, 0.5 s
        // and so on, and take half a second each.
        co_await wait::Seconds(0.25f);
        Platforms[i]->object.SetActive(true);
        tween::Scale(Platforms[i], 0, 0.5f).From().Eased(Ease::OutBack);
    }
}

} // namespace quarn
