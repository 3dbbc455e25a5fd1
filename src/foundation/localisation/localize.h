#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/text/text_table.h"

namespace pelmora {

// The text of a key in the player's language, with "{0}", "{1}" and so on filled in.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return Format(TextTable::Get(key), args...);
}

// A count with its thousands grouped as the player's language writes them: "123,456", "123.456", "123 456".
inline std::string LocalizedNumber(int64_t number) {
  constexpr std::string_view kSeparator = "s_thousands_separator";
  return WithThousands(number, TextTable::Has(kSeparator) ? TextTable::Get(kSeparator) : ",");
}

// Takes the text of the first label in or below the node as a key, and from now on shows that key's text there.
void LocalizeFirstLabel(Node& node);

// The same for a widget as it is made: `Localized(skin::Button(panel, "nextBtn", {.text = "s_next"}))`.
template <class Widget>
Widget Localized(Widget&& widget) {
  using Plain = std::remove_cvref_t<Widget>;
  if constexpr (std::same_as<Plain, Node>) {
    LocalizeFirstLabel(widget);
  } else if constexpr (std::derived_from<Plain, Component>) {
    LocalizeFirstLabel(widget.GetNode());
  } else if constexpr (requires { widget.label; }) {
    LocalizeFirstLabel(widget.label.GetNode());
  } else {
    LocalizeFirstLabel(widget.node);
  }
  return std::forward<Widget>(widget);
}

}  // namespace pelmora
