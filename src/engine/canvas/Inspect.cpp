/*
 * Works out which objects a tap would reach and which texts show on the canvas at this moment.
 * Both public functions refresh the canvas before they collect anything. For taps, a search takes
 * its lists once, when it is built, and then sends colliders and after them graphics through the
 * same probing step. A candidate is kept when a hit test at one of its pixels leads back to it.
 */
#include "engine/canvas/Inspect.h"

#include "engine/canvas/Controls.h"
#include "engine/canvas/Showing.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace engine::canvas {
namespace {

constexpr float kFaintestAlpha = 0.01f;
/// Where across a rectangle a tap is tried: the middle first, then outwards, for one that is partly covered.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};

std::vector<const Text*> ShowingTexts() {
    std::vector<const Text*> texts;
    for (const Showing& each : Collect(Purpose::Painting)) {
        const auto* text = dynamic_cast<const Text*>(each.graphic);
        if (!text || text->text.empty() || each.alpha * text->color.a < kFaintestAlpha) continue;
        const Vec3 scale = text->object.WorldScale();
        // A text whose visible rectangle is empty, such as one with a box of no size, still counts
        // while its object's position lies inside the clip.
        const bool inSight =
            !each.VisibleRect().IsEmpty() || each.clip.Contains(Vec2(text->object.Position()));
        if (inSight && scale.x * scale.y != 0) texts.push_back(text);
    }
    return texts;
}

bool IsInteractable(const Object& target) {
    const auto* control = target.TryGet<Selectable>();
    return !control || (control->IsEnabled() && control->IsInteractable());
}

/// Gathers the tappable things, each once.
struct Search {
    std::vector<Showing> catchers = Collect(Purpose::HitTesting);
    std::vector<const Text*> texts = ShowingTexts();
    std::vector<Tappable> found;

    void Try(Ref<Object> target, Rect pixels, const std::function<Ref<Object>(Vec2)>& hitAt) {
        if (!target || pixels.IsEmpty() || !IsInteractable(*target) ||
            std::ranges::count(found, target, &Tappable::object))
            return;
        // The rows are the outer loop. For a rectangle from (100, 200) with size (200, 50), the
        // first probes are (200, 225), (160, 225) and (240, 225). If all 25 miss, nothing is
        // recorded, and another rectangle of the same target may still succeed.
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                const Vec2 pixel = glm::round(pixels.min + pixels.Size() * Vec2{x, y});
                if (pointer::PressTarget(hitAt(pixel)) == target)
                    return found.push_back({target, target->name, WordsOn(*target), pixel});
            }
        }
    }

    std::string WordsOn(const Object& target) const {
        const auto first =
            std::ranges::find_if(texts, [&](const Text* text) { return text->object.IsUnder(target); });
        return first == texts.end() ? "" : PlainText((*first)->text);
    }

    void TryGraphics() {
        for (const Showing& each : catchers) {
            if (each.alpha < kFaintestAlpha) continue;
            const Rect rect = each.VisibleRect();
            // Corners go from canvas units to pixels, since the probes are pixels. Catchers too
            // faint to be candidates stay in the list that is handed to the hit test.
            Try(pointer::PressTarget(each.component->object), {ToScreen(rect.min), ToScreen(rect.max)},
                [&](Vec2 pixel) { return Topmost(catchers, pixel); });
        }
    }

    void TryColliders(const Camera& camera) {
        const auto handlesPresses = [](Component* each) {
            return dynamic_cast<PressHandler*>(each) != nullptr;
        };
        for (Component* handler : scenes::detail::FindComponents(handlesPresses)) {
            if (!handler->IsActiveAndEnabled() || !handler->object.MayContain(Contents::Colliders)) continue;
            // Colliders are tried one by one. The first that can be reached records the handler,
            // and Try then turns the others away as duplicates.
            for (const Ref<Collider> collider : handler->object.GetAllInChildren<Collider>(false))
                Try(handler->object, OnScreen(camera, collider->WorldBounds()), pointer::ObjectAt);
        }
    }

    static Rect OnScreen(const Camera& camera, const Bounds& bounds) {
        const Vec3 center = camera.WorldToScreen(bounds.Center());
        if (bounds.IsEmpty() || center.z <= 0) return {};
        // The rim lies half the diagonal of the bounds to the camera's right, so its distance on
        // the screen gives the size whichever way the camera faces. Bounds of 3 by 4 by 0 put it
        // 2.5 units from the center.
        const Vec3 rim =
            camera.WorldToScreen(bounds.Center() + camera.object.Right() * glm::length(bounds.Size()) / 2.f);
        return Rect::Around(Vec2(center), Vec2{glm::distance(Vec2(center), Vec2(rim))})
            .Intersection({Vec2{0}, ToScreen(Size())});
    }
};

} // namespace

std::vector<Tappable> Tappables() {
    Refresh();
    Search search;
    if (const Ref<Camera> camera = Camera::Main()) search.TryColliders(*camera);
    search.TryGraphics();
    // A member of a local is not moved by a plain return, so without the move the list would be
    // copied.
    return std::move(search.found);
}

std::vector<std::string> VisibleTexts() {
    Refresh();
    std::vector<std::string> plain;
    for (const Text* text : ShowingTexts()) plain.push_back(PlainText(text->text));
    return plain;
}

} // namespace engine::canvas
