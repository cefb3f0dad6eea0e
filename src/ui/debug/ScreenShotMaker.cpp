#include "ui/debug/ScreenShotMaker.h"

#include "engine/render/Captures.h"
#include "framework/prefs/PreferencesKeys.h"

namespace quarn {

void ScreenShotMaker::OnUpdate() {
    // A second press waits for the set under way, which would otherwise be drawn with its own number.
    if (input::KeyPressed(Key{'C'}) && !isCapturing_) StartRoutine(Capture());
}

Routine ScreenShotMaker::Capture() {
    isCapturing_ = true;
    const PrefKey number = Keys::QUARN_SCREENSHOT_NUMBER;
    if (number.Exists()) n = number.Get();
    // Taken at once, so that a set cut short is never written over.
    number.Set(++n);
    canvas->SetActive(false);
    // Also when the scene goes during the set.
    const Guarantee finish([self = Ref<ScreenShotMaker>(this), canvas = canvas] {
        if (canvas) canvas->SetActive(true);
        if (self) self->isCapturing_ = false;
    });

    std::filesystem::path file;
    bool allWritten = true;
    for (const Shot& shot : shots) {
        const auto picture = std::make_shared<std::optional<Bitmap>>();
        captures::Request(shot.size, {this, [picture](const Bitmap& drawn) { *picture = drawn; }});
        while (!*picture) co_await wait::EndOfFrame();

        file = device->dataFolder / fmt::format("{}_{}.png", shot.name, n);
        if (!(*picture)->SavePng(file, false)) {
            log::Error("The screenshot {} could not be written", file.string());
            allWritten = false;
        }
    }
    finish.Fulfil();
    if (allWritten) log::Info("Screenshots saved to: {}", file.string());
}

} // namespace quarn
