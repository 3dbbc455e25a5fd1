#pragma once

namespace pelmora {

// A plain class whose one instance is made on first use and lives as long as the process.
template <class T>
class SingletonClass {
 public:
  static T& Instance() {
    // Never destroyed: it may own things whose registries are gone by the time statics are.
    static T* const instance = new T();
    return *instance;
  }
};

}  // namespace pelmora
