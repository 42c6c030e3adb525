#pragma once

#include "platform/content/library.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fg {

class Clip;

// The code bound to one content class: built when a clip of the class is created,
// it registers the clip's frame scripts and keeps the clip's state.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(Clip&)>;

// Class name -> behaviour, with what each behaviour needs of its clip's content.
class Registry {
public:
    // A class bound twice is a programming error: std::logic_error naming it.
    void add(std::string className, BehaviourFactory factory, ClassNeeds needs = {});
    template <typename T> void add(std::string className, ClassNeeds needs = {})
    {
        add(
            std::move(className), [](Clip& c) { return std::make_unique<T>(c); }, std::move(needs));
    }
    [[nodiscard]] const BehaviourFactory* factory(std::string_view className) const;
    [[nodiscard]] const NeedsTable& needs() const { return needs_; }

private:
    std::map<std::string, BehaviourFactory, std::less<>> factories_;
    NeedsTable needs_;
};

} // namespace fg
