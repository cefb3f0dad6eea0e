/*
 * Builds the buttons and switches out of sprites, labels and components. MakeControl is the path
 * they all take: it makes a node touchable, then adds the click sound and the control itself, in
 * that order. RaisedButton adds the greying, and the coloured and round buttons are built on it.
 * The variants for single purposes only change the colour, icon, size or liveliness of those.
 * Sizes may be set again afterwards, because the inner parts are anchored to the body.
 */
#include "content/style/Buttons.h"

#include "content/style/Arrangement.h"
#include "content/style/Liveliness.h"
#include "content/style/Surfaces.h"

namespace quarn {
namespace {

/// The least that a finger needs.
constexpr float kTouchSize = 120;
/// How much of the bottom of a raised button is its lip.
constexpr float kLip = 14;

// The object needs a Selectable. ClickSound is added before it, but asks only at a press, when the
// control is there.
bool TakesPresses(const Object& object) {
    return object.Get<Selectable>()->IsInteractable();
}

/// Sounds a tap. It must come before the control, whose listeners may switch the object off.
class ClickSound final : public Component, public PressHandler {
    void OnPointerClick(const PointerEvent&) override {
        if (TakesPresses(object)) audio::Play("click");
    }
};

/// Drains the colour from a button that is switched off.
class GreyWhenOff final : public GraphicEffect {
    // Lets the graphic paint as usual and then recolours just the vertices that this added, from
    // first on. What was in the list before belongs to others and stays as it is.
    void Apply(DrawList& list, const std::function<void()>& paint) const override {
        const std::size_t first = list.vertices.size();
        paint();
        if (object.Get<Selectable>()->interactable) return;
        // Each vertex keeps its own alpha, so faded parts stay faded.
        for (FlatVertex& vertex : std::span(list.vertices).subspan(first))
            vertex.color = palette::kMuted.WithAlpha(vertex.color.a);
    }
};

template <class Control>
Node MakeControl(Node node) {
    // A node that draws nothing has nothing to be hit, so it gets a touch area. One with a graphic
    // is pressed through that.
    if (!node->TryGet<Graphic>()) node.Add<TouchArea>();
    node.Get<Graphic>().raycastTarget = true;
    node.Add<ClickSound>();
    node.Add<Control>();
    return Pressing(node.Marked(canvas::Role::Button));
}

Node RaisedButton(Node body, std::string name) {
    // The greying reads the Selectable that MakeButton has just added to the same node.
    MakeButton(body.Named(std::move(name))).Add<GreyWhenOff>();
    return body;
}

Node SwitchLook(Node control, bool on) {
    const Node look =
        Pill(control, on ? palette::kGo : palette::kMuted).Named(on ? "On" : "Off").Size(190, 100);
    const Node knob = Circle(look, 80).Named("Knob").At(on ? 45 : -45, 0);
    Icon(knob, on ? "check" : "close", 44).Tint(on ? palette::kGo : palette::kMuted);
    return look;
}

// Makes both looks, one upon the other and both switched on. "On" comes second and has the same
// size, so it covers "Off" until a caller hides one of them.
Node SwitchBody(Node parent, std::string name) {
    const Node body = parent.Child(std::move(name)).Size(200, kTouchSize);
    SwitchLook(body, false);
    SwitchLook(body, true);
    return body;
}

// Climbs from the object itself to the root and looks for an image of exactly the paper colour. It
// does not stop at a nearer surface of another colour: a dark plate on a paper panel still counts
// as paper.
bool IsOnPaper(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        const Image* image = object->TryGet<Image>();
        if (image && image->color == palette::kPaper) return true;
    }
    return false;
}

} // namespace

Node MakeButton(Node node) {
    return MakeControl<Button>(node);
}

Node ColorButton(Node parent, std::string name, Color color, const Words& words, std::string_view icon) {
    const Node button = RaisedButton(Sliced(parent, "shapes/button", color), std::move(name)).Size(560, 164);
    const Node gloss = Sliced(button, "shapes/gloss").Named("Gloss").Fill(18, 0, 18, 13);
    // Keeps the gloss to the upper 44% of the button, about 72 of its 164 units, less the margins.
    gloss->SetAnchors({0, 0.56f}, {1, 1});

    // The margin of one lip at the bottom centres the icon and words on the raised face, not on
    // the whole sprite.
    const Node face = Row(button, 18).Named("Face").Fill(34, kLip, 34, 0);
    if (!icon.empty()) Icon(face, icon, 84);
    OutlinedLabel(face, words, 64);
    return button;
}

Node PrimaryButton(Node parent, std::string name, const Words& words) {
    const Node button = ColorButton(parent, std::move(name), palette::kGo, words);
    auto& shine = button.Add<Shine>();
    shine.loops = true;
    shine.pause = 2.6f;
    shine.brightness = 0.4f;
    return Pulsing(button);
}

Node SecondaryButton(Node parent, std::string name, const Words& words) {
    return ColorButton(parent, std::move(name), palette::kSky, words).Size(480, 144);
}

Node VideoButton(Node parent, std::string name, const Words& words) {
    return ColorButton(parent, std::move(name), palette::kVideo.Lighter(0.06f), words, "video").Width(620);
}

Node CoinButton(Node parent, std::string name, const Words& price) {
    return ColorButton(parent, std::move(name), palette::kGo, price, "coin").Size(440, 150);
}

Node IconButton(Node parent, std::string name, std::string_view icon, Color color) {
    const Node button =
        RaisedButton(Picture(parent, "shapes/button_round").Tint(color), std::move(name)).Size(132);
    Picture(button, "shapes/gloss_round").Named("Gloss").Fill();
    const Node sign = Icon(button, icon).Fill();
    // The icon takes 58% of the button each way, centred at 54% of its height to clear the lip. On
    // a button of 132 that is about 77 units.
    sign->SetAnchors({0.21f, 0.25f}, {0.79f, 0.83f});
    return button;
}

Node CloseButton(Node parent, std::string name) {
    // Smaller than other round buttons, and kept out of any layout of its parent so that it stays
    // in the corner.
    return IconButton(parent, std::move(name), "close", palette::kDanger)
        .Size(kTouchSize)
        .TopRight(-30, -34)
        .Unarranged();
}

Node TextButton(Node parent, std::string name, const Words& words) {
    const Node button = MakeButton(parent.Child(std::move(name))).Size(520, kTouchSize);
    (IsOnPaper(parent) ? Caption(button, words, 50) : OutlinedLabel(button, words, 54)).Named("Label");
    return button;
}

Node SwitchButton(Node parent, std::string name, bool on) {
    const Node button = MakeButton(SwitchBody(parent, std::move(name)));
    // Only hides the other look. This is a plain button that keeps no state, so whoever handles
    // the press must swap "On" and "Off".
    button.Find(on ? "Off" : "On").Inactive();
    return button;
}

Node Switch(Node parent, std::string name, bool on) {
    const Node control = MakeControl<Toggle>(SwitchBody(parent, std::move(name)));
    Toggle& toggle = control.Get<Toggle>();
    // The toggle is given the "On" look alone, and "Off" stays beneath to show when that is
    // hidden. The mark is set before the first state, which needs it.
    toggle.onMark = control.Find("On");
    toggle.SetOn(on, false);
    return control;
}

} // namespace quarn
