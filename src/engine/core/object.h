#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace pelmora {

// Names one object for good: serial numbers are never reused.
struct ObjectId {
  uint32_t slot = 0;
  uint64_t serial = 0;

  bool IsAlive() const;
  bool operator==(const ObjectId&) const = default;
};

// Anything that a `Ref` can point to or that can own a callback. Made and destroyed on the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id; }

 private:
  ObjectId id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// The only way to hold another object: it reads as none once the object is destroyed, and using none throws.
// `T` may be only forward-declared where a `Ref<T>` is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object), id(object ? static_cast<const Object*>(object)->Id() : ObjectId()) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return id.IsAlive() ? object : nullptr; }
  ObjectId Id() const { return id; }
  explicit operator bool() const { return id.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id.IsAlive()) ThrowEmptyRef(typeid(T*));
    return object;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* object = nullptr;
  ObjectId id;
};

// A reference that a view must fill: leaving one out of a `Links` record does not compile.
template <class T>
class Link : public Ref<T> {
 public:
  Link(T& object) : Ref<T>(object) {}
  Link(const Ref<T>& object) : Ref<T>(object) {}
};

// Whom a callback, timer or tween belongs to, and dies with.
class Owner {
 public:
  // An owner of nothing is refused: written out, it does not compile, and a pointer that holds none throws.
  Owner(const Object* object) : id(IdOf(object)) {}
  Owner(std::nullptr_t) = delete;
  Owner(const Object& object) : id(object.Id()) {}
  template <class T>
  Owner(const Ref<T>& object) : id(object.Id()) {}

  // For callbacks that touch only what lives as long as the process.
  static Owner Forever();

  bool IsAlive() const { return id.IsAlive(); }
  bool operator==(const Owner&) const = default;

 private:
  static ObjectId IdOf(const Object* object);

  ObjectId id;
};

}  // namespace pelmora
