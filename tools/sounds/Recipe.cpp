/*
 * Reads a sound recipe from parsed data into a Recipe, refusing whatever it doesn't know. Numeric
 * fields go through tables that pair a field's name with a member pointer and a range, and one
 * template serves both layers and the recipe itself. Fields left out keep the defaults of their
 * struct.
 */
#include "sounds/Recipe.h"

#include <fmt/core.h>

namespace sounds {
namespace {

using engine::Data;

constexpr int kLowestNote = -15, kHighestNote = 25;

/// A number in a recipe, and the range that makes sense for it.
template <class Holder>
struct Knob {
    std::string_view name;
    float Holder::*member;
    float min, max;
};

// A float added to Layer can be set from a recipe only once it has a row here; without one its
// name is refused as unknown.
constexpr Knob<Layer> kLayerKnobs[] = {
    {"at", &Layer::at, 0, 10},
    {"every", &Layer::every, 0, 2},
    {"attack", &Layer::attack, 0.001f, 5},
    {"hold", &Layer::hold, 0, 10},
    {"decay", &Layer::decay, 0.005f, 10},
    {"gain", &Layer::gain, 0, 10},
    {"slide", &Layer::slide, -48, 48},
    {"slideTime", &Layer::slideTime, 0, 10},
    {"fmRatio", &Layer::fmRatio, 0.1f, 16},
    {"fmDepth", &Layer::fmDepth, 0, 10},
    {"lowpass", &Layer::lowpass, 0, 20000},
};

constexpr Knob<Recipe> kRecipeKnobs[] = {
    {"peak", &Recipe::peak, 0.01f, 0.9f},
    {"echoDelay", &Recipe::echoDelay, 0.01f, 1},
    {"echoFeedback", &Recipe::echoFeedback, 0, 0.8f},
};

template <class Holder, std::size_t count>
void Turn(const Knob<Holder> (&knobs)[count], Holder& holder, std::string_view name, const Data& value) {
    const auto knob = std::ranges::find(knobs, name, &Knob<Holder>::name);
    if (knob == std::end(knobs)) value.Fail("unknown field");
    const float number = value.As<float>();
    // Both ends are allowed: a slide of -48 passes and 49 fails.
    if (number < knob->min || number > knob->max)
        value.Fail(fmt::format("must be from {} to {}", knob->min, knob->max));
    holder.*knob->member = number;
}

std::vector<int> NotesFrom(const Data& list) {
    const std::vector<int> notes = list.AsList<int>();
    // Emptiness is tested first, since the minimum of an empty range is undefined.
    if (notes.empty() || std::ranges::min(notes) < kLowestNote || std::ranges::max(notes) > kHighestNote)
        list.Fail(fmt::format("needs notes from {} to {}", kLowestNote, kHighestNote));
    return notes;
}

Layer LayerFrom(const Data& data) {
    Layer layer;
    // The names in the "wave" list must stand in the order of the Wave enumerators, because the
    // result is cast straight to one.
    for (const auto& [name, value] : data.Members()) {
        if (name == "wave")
            layer.wave = Wave(value.OneOf({"sine", "triangle", "square", "saw", "bell", "noise"}));
        else if (name == "notes")
            layer.notes = NotesFrom(value);
        else
            Turn(kLayerKnobs, layer, name, value);
    }
    return layer;
}

} // namespace

Recipe Recipe::From(const Data& data) {
    Recipe recipe;
    for (const Data& layer : data["layers"].Items()) recipe.layers.push_back(LayerFrom(layer));
    if (recipe.layers.empty()) data["layers"].Fail("needs a layer");
    // "layers" has no knob, so without this test Turn would reject it.
    for (const auto& [name, value] : data.Members())
        if (name != "layers") Turn(kRecipeKnobs, recipe, name, value);
    return recipe;
}

} // namespace sounds
