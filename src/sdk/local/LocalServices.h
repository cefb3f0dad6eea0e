#pragma once

#include "sdk/local/Config.h"

namespace sdk {

/// Services that need no publisher: records come from `config`, advertisements are cards of our own, and
/// analytics go to a journal in the data folder. Nothing is sent anywhere.
std::unique_ptr<Services> MakeLocalServices(Config config);

} // namespace sdk
