#pragma once

#include "support/EngineTest.h"

/// An empty canvas on a screen of the reference size, so that a pixel is a unit, and a finger to work it.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        device->screenSize = canvas::kReferenceSize;
        root = CreateObject("Canvas").Add<Canvas>().object;
    }

    /// A plain rectangle that catches the pointer, centred on a point of the screen.
    static Object& Box(Ref<Object> parent, std::string name, Vec2 center = kMiddle, Vec2 size = Vec2{200}) {
        Object& box = parent->AddChild(std::move(name));
        box.SetSize(size);
        box.SetPosition({center, 0});
        box.Add<Image>().raycastTarget = true;
        return box;
    }

    /// A box whose taps are noted in `clicks`.
    Button& NotedButton(Ref<Object> parent, const std::string& name, Vec2 center = kMiddle) {
        Button& button = Box(parent, name, center).Add<Button>();
        button.onClick.Add(PersistentOwner(), [this, name] { clicks.push_back(name); });
        return button;
    }

    void Press(Vec2 pixel) {
        input::feed::Press(pixel);
        Step();
    }

    void MoveTo(Vec2 pixel, int frames = 1) {
        const Vec2 from = input::PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            input::feed::Move(Lerp(from, pixel, float(i) / float(frames)));
            Step();
        }
    }

    void Release() {
        input::feed::Release(input::PointerPosition());
        Step();
    }

    void Tap(Vec2 pixel = kMiddle) {
        Press(pixel);
        Release();
    }

    void Swipe(Vec2 by, int frames) {
        Press(kMiddle);
        MoveTo(kMiddle + by, frames);
        Release();
    }

    static inline const Vec2 kMiddle{540, 960};
    Ref<Object> root;
    std::vector<std::string> clicks;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - float(x)) < 0.1f && std::abs(arg.y - float(y)) < 0.1f;
}
