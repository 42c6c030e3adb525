/*
 * Opens a shared library with dlopen and looks up functions in it, keeping the first failure's
 * text for error().
 */
#include "platform/sdl/runtime_library.hpp"

#include <dlfcn.h>

namespace fg {

RuntimeLibrary::RuntimeLibrary(const char* soname)
    : soname_(soname)
    , handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error_ = why != nullptr ? why : "cannot load " + soname_;
    }
}

void* RuntimeLibrary::symbol(const char* name)
{
    if (handle_ == nullptr) {
        return nullptr;
    }
    void* found = dlsym(handle_, name);
    // Later missing names do not replace the first one reported.
    if (found == nullptr && error_.empty()) {
        error_ = soname_ + " has no " + name;
    }
    return found;
}

} // namespace fg
