#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/type_name.h"

namespace pelmora::sdk {

// Raised when a settings object that the SDK needs is missing.
class NotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The base of each of the SDK's settings objects; `T` is the settings type itself. `InitializeImpl` makes the object
// the live instance of its type.
template <class T>
class BaseConfig {
 public:
  virtual ~BaseConfig() = default;

  virtual std::string ConfigName() const = 0;
  virtual T* InitializeImpl() = 0;

  // Where the object is kept among the project's settings; nothing at run time reads it.
  // NOLINTNEXTLINE(readability-identifier-naming): the SDK's own name.
  std::string configPath() const { return "Assets/VexloSDK/Core/Resources/_C_" + ConfigName() + ".asset"; }

  static T* Initialize(T* config) {
    if (!config) throw NotFoundError("Config is null| " + TypeName(typeid(T)));
    return config->InitializeImpl();
  }
};

}  // namespace pelmora::sdk
