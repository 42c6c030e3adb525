#include "platform/display/registry.hpp"

namespace fg {

void Registry::add(std::string className, BehaviourFactory factory, ClassNeeds needs)
{
    needs_[className] = std::move(needs);
    factories_[std::move(className)] = std::move(factory);
}

const BehaviourFactory* Registry::factory(std::string_view className) const
{
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

} // namespace fg
