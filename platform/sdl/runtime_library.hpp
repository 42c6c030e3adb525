#pragma once

#include <string>
#include <type_traits>

namespace fg {

// A shared library opened while the app runs rather than linked, so that loading it and all it
// brings with it costs nothing until it is first needed. It stays open to the process's end: its
// own threads may still run until then.
class RuntimeLibrary {
public:
    explicit RuntimeLibrary(const char* soname);

    // Sets fn to the library's function of that name; a missing one makes the library unusable.
    template <class Function> void find(Function*& fn, const char* name)
    {
        static_assert(std::is_function_v<Function>);
        fn = reinterpret_cast<Function*>(symbol(name));
    }

    // Empty when the library and every function asked for were found; otherwise the first thing
    // that was not.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    void* symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace fg
