#pragma once

// What every file of the game starts from: the engine, and the publisher's services.

#include "engine/Engine.h"
#include "sdk/Services.h"

namespace quarn {

using namespace engine;
using sdk::Tarnmoss;

} // namespace quarn
