#pragma once

#include "framework/Prelude.h"

/// The models that stand in the map's sea. Each is about half a unit in radius, with the waterline at y = 0.
namespace quarn::islets {

Mesh Sandbank();
Mesh Palms();
Mesh Pines();
Mesh Toadstools();
Mesh Iceberg();
Mesh Volcano();
Mesh Crystals();
Mesh Lighthouse();
Mesh Sailboat();
Mesh Rocks();
Mesh Buoy();
Mesh LilyPads();

} // namespace quarn::islets
