/*
 * Gives each entity a numbered slot and a generation, by which a Ref can tell whether its target
 * still exists. The constructor takes a vacant slot or grows the table; Retire empties the slot,
 * raises its generation and offers it for reuse. Resolve reads through detail::slots, so that
 * pointer must be set again whenever the table grows.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

#include <cxxabi.h>
#include <memory>

namespace engine {
namespace {

constinit detail::Slot nullSlot;

/// Generations are never reset, so a reference from an earlier launch stays absent.
struct EntityTable {
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> vacant;
};

EntityTable& Table() {
    static auto* table = new EntityTable; // never freed: references are tested during static destruction
    return *table;
}

} // namespace

constinit detail::Slot* detail::slots = &nullSlot;

void detail::ThrowAbsent(const std::type_info& type) {
    throw std::runtime_error("used an absent " + ShortName(type));
}

std::string ShortName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first angle bracket leaves template arguments out of it, so a scope
    // inside them is never taken for the type's own.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Entity::Entity() {
    EntityTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(std::uint32_t(table.slots.size()));
        table.slots.emplace_back();
        detail::slots = table.slots.data();
    }
    detail::Slot& slot = table.slots[table.vacant.back()];
    slot.entity = this;
    handle_ = {table.vacant.back(), slot.generation};
    table.vacant.pop_back();
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // Retire may run early and again from the destructor; by then the slot can have a new tenant,
    // which must stay.
    if (detail::Resolve(handle_) != this) return;
    Table().slots[handle_.slot] = {nullptr, handle_.generation + 1};
    Table().vacant.push_back(handle_.slot);
}

void ReportException(Owner culprit) {
    const std::string where = culprit ? culprit->Path() : "(no object)";
    try {
        // Rethrows the exception in flight to learn its type, so this must be called inside a
        // catch block.
        throw;
    } catch (const std::exception& error) {
        log::Error("Caught in {}: {}", where, error.what());
    } catch (...) {
        log::Error("Caught in {}: an unknown error", where);
    }
}

} // namespace engine
