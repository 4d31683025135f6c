/*
 * Reaches a material's colours and numbers by name: colours lead to real fields, numbers to
 * entries in a map.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

// Gives a pointer to member, so reading and writing share one table of names and refuse the same
// ones.
Color Material::*ColorField(std::string_view name) {
    if (name == "_Color" || name == "_OutlineColor") return &Material::color;
    if (name == "_EmissionColor") return &Material::emission;
    throw std::invalid_argument(fmt::format("a material has no colour \"{}\"", name));
}

}  // namespace

Color Material::GetColor(std::string_view name) const {
    return this->*ColorField(name);
}

void Material::SetColor(std::string_view name, Color value) {
    this->*ColorField(name) = value;
}

float Material::GetFloat(std::string_view name) const {
    // `floats` compares with `std::less<>`, so the look-up needs no `std::string`, and asking adds
    // no entry.
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats.insert_or_assign(std::string(name), value);
}

}  // namespace engine
