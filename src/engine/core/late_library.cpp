/*
 * Wraps dlopen and dlsym; a failed open leaves a null handle, and lookups then give null.
 */
#include "engine/core/late_library.h"

#include <dlfcn.h>

namespace pelmora {

LateLibrary::LateLibrary(const char* file) : handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)), hasAll(handle != nullptr) {}

void* LateLibrary::Symbol(const char* name) const { return handle ? dlsym(handle, name) : nullptr; }

}  // namespace pelmora
