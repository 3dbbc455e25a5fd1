#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/data/record.h"

// Beside a `PELMORA_RECORD`, names the private fields that `DebugTool` is to print too.
#define PELMORA_PRIVATE_FIELDS(...)                         \
  template <class FieldVisitor>                             \
  void VisitPrivateFields(FieldVisitor visitFields) const { \
    visitFields(#__VA_ARGS__, __VA_ARGS__);                 \
  }

namespace pelmora {

// Conveniences for the log: colours, and records as text.
class DebugTool {
 public:
  static std::string Color(std::string_view message, const pelmora::Color& color);

  // One line for each field of a record.
  template <class T>
  static std::string GetInnerData(const T& data) {
    std::string lines = ListFields("Public", pelmora::ToJson(data));
    Json hidden = Json::Object();
    if constexpr (requires { data.VisitPrivateFields(record_detail::FieldWriter{hidden}); }) {
      data.VisitPrivateFields(record_detail::FieldWriter{hidden});
    }
    constexpr bool kIsInScene = requires { data.GetNode(); };
    return (kIsInScene ? "\n" : "") + lines + ListFields("Private", hidden);
  }
  template <class T>
  static void DebugPrint(const T& data) {
    Log::Debug("{}\n{}", TypeName(typeid(T)), GetInnerData(data));
  }
  template <class T>
  static void DebugPrint(const T& data, const pelmora::Color& color) {
    Log::Debug("{}\n{}", TypeName(typeid(T)), Color(GetInnerData(data), color));
  }

  template <class T>
  static std::string ToJson(const T& data, bool isPretty = false) {
    return ToJsonText(data, isPretty);
  }
  // None when the text is not JSON of that type.
  template <class T>
  static std::optional<T> FromJson(std::string_view jsonData) {
    return FromJsonText<T>(jsonData);
  }

 private:
  static std::string ListFields(std::string_view access, const Json& fields);
};

}  // namespace pelmora
