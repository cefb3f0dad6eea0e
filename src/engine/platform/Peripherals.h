#pragma once

#include "engine/platform/Device.h"

#include <SDL.h>

namespace engine {

/// The gyroscope and whatever can rumble, where the machine has them.
class Peripherals final : Entity {
public:
    Peripherals();
    ~Peripherals() override;

    void OnEvent(const SDL_Event& event);

private:
    std::string Path() const override { return "Peripherals"; }
    void Rumble(Haptic haptic);

    SDL_Sensor* gyroscope_ = nullptr;
    SDL_Haptic* motor_ = nullptr;
    SDL_Joystick* gamepad_ = nullptr;
};

} // namespace engine
