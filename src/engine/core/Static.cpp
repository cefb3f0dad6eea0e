/*
 * Links the Static globals into one list, newest first, which constructors join, destructors leave
 * and ResetAll walks to restore them.
 */
#include "engine/core/Static.h"

namespace engine {
namespace {

constinit StaticSlot* newest = nullptr;

} // namespace

StaticSlot::StaticSlot() : next_(std::exchange(newest, this)) {}

StaticSlot::~StaticSlot() {
    StaticSlot** link = &newest;
    while (*link != this) link = &(*link)->next_;
    *link = next_;
}

void StaticSlot::ResetAll() {
    for (StaticSlot* slot = newest; slot; slot = slot->next_) slot->Reset();
}

} // namespace engine
