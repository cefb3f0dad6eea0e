/*
 * Links SDL's gyroscope, rumble motor and gamepad to the engine. Sensor events go through OnEvent
 * into the input feed, and haptics raised by the game come back through Rumble. The sensor and
 * motor are opened at construction, a gamepad when its event arrives.
 */
#include "engine/platform/Peripherals.h"

#include "engine/platform/Input.h"

namespace engine {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse PulseOf(Haptic haptic) {
    switch (haptic) {
    case Haptic::Selection: return {0.2f, 10};
    case Haptic::Light: return {0.3f, 20};
    case Haptic::Medium: return {0.55f, 30};
    case Haptic::Heavy: return {0.9f, 50};
    case Haptic::Success: return {0.5f, 120};
    case Haptic::Failure: return {1, 200};
    }
    // A value outside the enum gives a pulse of no strength and no length.
    return {};
}

} // namespace

Peripherals::Peripherals() {
    // Each may fail by itself, and then simply counts no devices.
    for (const Uint32 subsystem : {SDL_INIT_SENSOR, SDL_INIT_JOYSTICK, SDL_INIT_HAPTIC})
        SDL_InitSubSystem(subsystem);

    for (int i = 0; i < SDL_NumSensors() && !gyroscope_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) gyroscope_ = SDL_SensorOpen(i);
    if (SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
    if (motor_) SDL_HapticRumbleInit(motor_);
    haptics::played.Add(Owner(static_cast<Entity*>(this)), [this](Haptic haptic) { Rumble(haptic); });
}

Peripherals::~Peripherals() {
    if (gyroscope_) SDL_SensorClose(gyroscope_);
    if (motor_) SDL_HapticClose(motor_);
    if (gamepad_) SDL_JoystickClose(gamepad_);
}

void Peripherals::OnEvent(const SDL_Event& event) {
    if (event.type == SDL_SENSORUPDATE) {
        input::feed::Gyroscope({event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]});
    } else if (event.type == SDL_JOYDEVICEADDED) {
        // The latest gamepad replaces the one before, whose handle must be closed first.
        if (gamepad_) SDL_JoystickClose(gamepad_);
        gamepad_ = SDL_JoystickOpen(event.jdevice.which);
    }
}

void Peripherals::Rumble(Haptic haptic) {
    const Pulse pulse = PulseOf(haptic);
    // Strength runs from 0 to 1, so 0.5 becomes 32767 of 65535.
    const auto level = Uint16(pulse.strength * SDL_MAX_UINT16);
    // Zero means success. A gamepad that cannot rumble leaves the pulse to the motor.
    if (gamepad_ && SDL_JoystickRumble(gamepad_, level, level, pulse.milliseconds) == 0) return;
    if (motor_) SDL_HapticRumblePlay(motor_, pulse.strength, pulse.milliseconds);
}

} // namespace engine
