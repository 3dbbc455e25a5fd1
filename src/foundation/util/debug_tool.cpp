/*
 * Builds the text for the log helpers: a colour-tagged message, or a line for each field.
 */
#include "foundation/util/debug_tool.h"

namespace pelmora {

std::string DebugTool::Color(std::string_view message, const pelmora::Color& color) {
  // Fractions are cut, so 0.5 gives 127, or `7F`.
  const auto byte = [](float channel) { return static_cast<int>(channel * 255) & 0xFF; };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), message);
}

std::string DebugTool::ListFields(std::string_view access, const Json& fields) {
  std::string lines;
  for (const auto& [name, value] : fields.Members()) {
    // `Dump` would put quotes around a string.
    lines +=
        fmt::format("{} {}: {}\n", access, name, value.IsNull() || value.IsString() ? value.AsString() : value.Dump());
  }
  return lines;
}

}  // namespace pelmora
