#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Pictures for the stores: the key C writes what the cameras see, without the interface, at the screen sizes
/// of three devices, into the data folder. Each set is numbered on from the last.
class ScreenShotMaker final : public Component {
public:
    /// A picture of a set, named after the device whose screen it fills.
    struct Shot {
        std::string name;
        Int2 size;
    };

    /// Hidden while a set is made.
    Ref<Object> canvas;
    /// In the order in which they are made.
    std::vector<Shot> shots{
        {"iPhonePlus", {1242, 2208}}, {"iPadPro", {2048, 2732}}, {"iPhoneX", {1125, 2436}}};
    /// The number of the last set made.
    int n = 0;

    /// Does nothing: only the key makes pictures.
    void MakeScreenshot() {}
    bool IsCapturing() const { return isCapturing_; }

private:
    void OnUpdate() override;
    Routine Capture();

    bool isCapturing_ = false;
};

} // namespace quarn
