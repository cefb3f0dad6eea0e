#include "engine/render/Captures.h"

#include "engine/core/Static.h"

namespace engine::captures {
namespace {

struct Pending {
    Int2 size;
    Callback<const Bitmap&> done;
};

Static<std::vector<Pending>> pending;

} // namespace

void Request(Int2 size, Callback<const Bitmap&> done) {
    pending->push_back({size, std::move(done)});
}

bool ArePending() {
    std::erase_if(*pending, [](const Pending& each) { return !each.done; });
    return !pending->empty();
}

void Serve(const std::function<Bitmap(Int2 size)>& draw) {
    // A callback may ask for the next picture, which waits for the next frame.
    for (const Pending& each : std::exchange(*pending, {}))
        if (each.done) each.done(draw(each.size));
}

} // namespace engine::captures
