#pragma once

#include "platform/display/registry.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace fg {

// Binds each row's content class to the behaviour B, built on a clip of that class with its row, and records
// what B needs of the class's content. The rows are the app's constant tables: they outlive every clip.
template <typename B, typename Row>
void registerRows(Registry& registry, std::type_identity_t<std::span<const Row>> rows, std::string_view Row::*className,
    ClassNeeds (*needsOf)(const Row&))
{
    for (const Row& row : rows) {
        registry.add(
            std::string(row.*className), [&row](Clip& c) { return std::make_unique<B>(c, row); }, needsOf(row));
    }
}

} // namespace fg
