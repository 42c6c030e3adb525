#include "platform/display/registry.hpp"

#include <stdexcept>

namespace fg {

void Registry::add(std::string className, BehaviourFactory factory, ClassNeeds needs)
{
    // Two bindings of one class are a fault of the app's own tables: it stops at start-up, naming the class.
    if (factories_.contains(className)) {
        throw std::logic_error("registry: class '" + className + "' is registered twice");
    }
    needs_[className] = std::move(needs);
    factories_.emplace(std::move(className), std::move(factory));
}

const BehaviourFactory* Registry::factory(std::string_view className) const
{
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

} // namespace fg
