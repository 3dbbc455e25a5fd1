#pragma once

namespace pelmora {

// A shared library opened when it is first needed, not at launch, which it and the libraries that it needs in turn
// would slow down. It stays open as long as the process. Where it cannot be opened, it finds nothing.
class LateLibrary {
 public:
  explicit LateLibrary(const char* file);

  // The function of that name, or none; either way `HasAll` keeps count.
  template <class Function>
  Function Find(const char* name) {
    void* const found = Symbol(name);
    hasAll &= found != nullptr;
    return reinterpret_cast<Function>(found);
  }

  // Whether the library opened and had every function asked for.
  bool HasAll() const { return hasAll; }

  // A process's one table of a library's functions, made at the first call: a struct with a `LateLibrary library` and
  // its functions after it. None where the library or one of the functions is missing.
  template <class Functions>
  static const Functions* OpenOnce() {
    static const Functions functions;
    static const bool isReady = functions.library.HasAll();
    return isReady ? &functions : nullptr;
  }

 private:
  void* Symbol(const char* name) const;

  void* handle;
  bool hasAll;
};

}  // namespace pelmora

#define PELMORA_LATE_STRING(name) #name
// After any renaming by the library's header, as the library names it.
#define PELMORA_LATE_NAME(function) PELMORA_LATE_STRING(function)
// A member that holds the library's function of the same name, with the type that the library's header declares.
#define PELMORA_LATE_FUNCTION(library, function) \
  decltype(&::function) function = (library).Find<decltype(&::function)>(PELMORA_LATE_NAME(function))
