/*
 * Fits canvases to the screen and paints what they show into a draw list. Refresh refits the
 * canvases in `all` when the screen's size in canvas units changes, then has the layout groups
 * arranged. Paint takes the showings from Collect in painting order and gives each to PaintOne,
 * which notes what a graphic hides before running it through its object's effects. IsOutOfView
 * judges the same showings by the same screen-filling test.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/Showing.h"
#include "engine/platform/Device.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

Canvas::Canvas(int sortOrder) : sortOrder(sortOrder) {
    FitToScreen();
}

void Canvas::OnCreate() {
    // Destroyed canvases stay in the list as null until the next one is created, so whoever walks
    // it must check.
    std::erase(*canvas::all, nullptr);
    canvas::all->push_back(this);
    FitToScreen();
}

bool Canvas::IsOutermost() const {
    // The search starts at the parent, so that a canvas does not find itself.
    const Ref<Object> parent = object.Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

void Canvas::FitToScreen() {
    // The old state matters: a nested canvas that was never fitted keeps its own rectangle.
    const bool wasFitted = std::exchange(fitted_, IsOutermost());
    if (fitted_) {
        object.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
        object.SetSizeDelta(canvas::Size());
        // With a centred pivot and a size of 1080 by 1920 this is (540, 960), which puts the
        // bottom left corner at the origin, where the covering tests below expect it.
        object.SetPosition({canvas::Size() * object.Pivot(), 0});
    } else if (wasFitted) { // built on its own, then put under another
        object.SetAnchors(Vec2{0}, Vec2{1});
        object.SetSizeDelta(Vec2{0});
        object.SetAnchoredPosition(Vec2{0});
    }
}

namespace canvas {
namespace {

/// How far outside its rectangle a graphic may paint and still be seen at the edge of a mask.
constexpr float kOverhang = 200;

Static<Vec2> fittedSize;

// The smaller ratio wins, so the whole reference size fits. A screen of 1080 by 2400 has ratios 1
// and 1.25, giving 1 pixel per unit and a canvas of 1080 by 2400. The floor of one pixel avoids
// dividing by zero.
float PixelsPerUnit() {
    const Vec2 ratio = glm::max(screen::Size(), Vec2{1}) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

// The last enabled effect is outermost, and its callback paints with the components before it. The
// count is passed by value, so an effect may call back twice and get the same painting.
void PaintWithEffects(DrawList& list, const Graphic& graphic, Color tint, std::size_t componentsLeft) {
    const auto components = graphic.object.Components();
    while (componentsLeft-- > 0) {
        const auto* effect = dynamic_cast<const GraphicEffect*>(components[componentsLeft].get());
        if (effect && effect->IsEnabled())
            return effect->Apply(list, [&] { PaintWithEffects(list, graphic, tint, componentsLeft); });
    }
    // Set at the innermost step, because an effect may have left its own material in the list.
    list.material = graphic.material;
    graphic.Paint(list, tint);
}

bool IsOutOfSight(const Showing& showing) {
    const Rect rect = showing.component->object.WorldRect();
    // An empty rectangle does not tell where its graphic paints, so it counts as in sight.
    return !rect.IsEmpty() &&
           Rect{rect.min - kOverhang, rect.max + kOverhang}.Intersection(showing.clip).IsEmpty();
}

constexpr float kSlack = 0.5f;

/// What an opaque graphic hides, or nothing.
std::optional<Rect> Hidden(const Graphic& graphic, Color tint, const Rect& clip) {
    if (!graphic.opaque || tint.a < 1) return std::nullopt;
    const Mat4& matrix = graphic.object.WorldMatrix();
    if (matrix[0].y != 0 || matrix[1].x != 0) return std::nullopt; // turned
    const Rect solid = graphic.SolidRect();
    const Vec2 min = matrix * Vec4(solid.min, 0, 1), max = matrix * Vec4(solid.max, 0, 1);
    // A negative scale swaps the corners, so they are sorted again.
    return clip.Intersection({glm::min(min, max), glm::max(min, max)});
}

bool FillsTheScreen(const Graphic& graphic, Color tint, const Rect& clip) {
    const auto hidden = Hidden(graphic, tint, clip);
    return hidden && glm::all(glm::lessThanEqual(hidden->min, Vec2{kSlack})) &&
           glm::all(glm::greaterThanEqual(hidden->max, Size() - kSlack));
}

/// How high from the bottom a graphic hides the whole width.
float BottomHidden(const Graphic& graphic, Color tint, const Rect& clip) {
    const auto hidden = Hidden(graphic, tint, clip);
    const bool spans =
        hidden && hidden->min.x <= kSlack && hidden->max.x >= Size().x - kSlack && hidden->min.y <= kSlack;
    // A bar from (0, 0) to (1080, 300) on a canvas 1080 wide gives 300; one that starts at height
    // 10 gives 0.
    return spans ? hidden->max.y : 0;
}

void PaintOne(DrawList& list, const Showing& showing) {
    list.clip = showing.clip;
    list.material = nullptr;
    if (const Graphic* graphic = showing.graphic) {
        const Color tint = graphic->color.WithAlpha(graphic->color.a * showing.alpha);
        if (FillsTheScreen(*graphic, tint, showing.clip)) list.CoverAll();
        list.coveredBottom = std::max(list.coveredBottom, BottomHidden(*graphic, tint, showing.clip));
        if (tint.a > 0 && !IsOutOfSight(showing))
            PaintWithEffects(list, *graphic, tint, graphic->object.Components().size());
    } else {
        // The cast is unchecked: a showing without a graphic has to be a particle system.
        static_cast<const ParticleSystem*>(showing.component)->Paint(list, kRight, kUp, showing.alpha);
    }
}

} // namespace

Vec2 Size() {
    return glm::max(screen::Size(), Vec2{1}) / PixelsPerUnit();
}

Vec2 FromScreen(Vec2 pixel) {
    return pixel / PixelsPerUnit();
}

Vec2 ToScreen(Vec2 point) {
    return point * PixelsPerUnit();
}

void UpdateLayout() {
    LayoutGroup::ArrangeAll(false);
}

void Refresh() {
    if (std::exchange(*fittedSize, Size()) != Size()) {
        for (const Ref<Canvas> each : *all)
            if (each) each->FitToScreen();
    }
    // Comes after the fitting, so that groups are arranged within the new size.
    LayoutGroup::ArrangeAll(true);
}

bool IsOutOfView(const Object& object) {
    if (!object.IsActive()) return true;
    const std::vector<Showing> painted = Collect(Purpose::Painting);
    const bool onCanvas = bool(object.GetInParent<Canvas>());
    const auto isUnder = [&](const Showing& each) { return each.component->object.IsUnder(object); };
    // Painted over an object on a canvas is what comes after its first graphic, bar its own.
    auto from = painted.begin();
    // An object that paints nothing has no place in the order and counts as in view. For one off
    // the canvases the search starts at the first showing.
    if (onCanvas && (from = std::ranges::find_if(painted, isUnder)) == painted.end()) return false;
    return std::any_of(from, painted.end(), [&](const Showing& each) {
        return each.graphic && !isUnder(each) &&
               FillsTheScreen(*each.graphic,
                              each.graphic->color.WithAlpha(each.graphic->color.a * each.alpha), each.clip);
    });
}

void Paint(DrawList& list) {
    for (const Showing& showing : Collect(Purpose::Painting))
        Guarded(showing.component->object, [&] { PaintOne(list, showing); });
}

} // namespace canvas
} // namespace engine
