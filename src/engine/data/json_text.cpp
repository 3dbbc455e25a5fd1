// Reading and writing JSON text.
#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/data/json.h"

namespace pelmora {
namespace {

// Copying and writing a value recurse, so outside text must not nest without end.
constexpr size_t kDeepest = 128;

// Turns the parser's events into a `Json`. Unfinished containers form a stack: `Begin` pushes one,
// `End` pops it and hands it to `Put`, which stores each finished value in the container now on
// top, or as the result when none is open. Returning false from an event stops the parse.
class Builder final : public nlohmann::json::json_sax_t {
 public:
  Json TakeResult() { return std::move(result); }

  // Closes what is open where the text broke off, keeping the outermost value and the arrays.
  Json TakeWholePart(bool isCutAtEnd) {
    // A text cut inside a number still yields one: "[1,234]" broken off as "[1,23" would read as 1
    // and 23. The last item is therefore dropped, by copying all the others.
    if (isCutAtEnd && isLastNumber && !open.empty() && open.back().value.IsArray() && open.back().value.Size() > 0) {
      Json shorter = Json::Array();
      const std::vector<Json>& items = open.back().value.Items();
      for (size_t i = 0; i + 1 < items.size(); ++i) shorter.Add(items[i]);
      open.back().value = std::move(shorter);
    } else if (isCutAtEnd && isLastNumber && !open.empty() && open.back().value.IsObject()) {
      open.back().value.Remove(lastName);
    }
    while (!open.empty()) {
      // An object inside something else is dropped unput, while an array is closed into its
      // parent. {"list":[1,2,{"x": gives {"list":[1,2]}: the inner object goes, then the array and
      // the outermost object close.
      if (open.size() > 1 && open.back().value.IsObject()) {
        open.pop_back();
      } else {
        End();
      }
    }
    return std::move(result);
  }

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return PutNumber(value); }
  bool number_unsigned(uint64_t value) override {
    // Beyond the int64 range a number is kept as a double, at the cost of exact digits.
    return PutNumber(std::in_range<int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string& /*text*/) override { return PutNumber(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(size_t /*size*/) override { return Begin(Json::Object()); }
  bool end_object() override { return End(); }
  bool start_array(size_t /*size*/) override { return Begin(Json::Array()); }
  bool end_array() override { return End(); }
  bool key(std::string& name) override {
    open.back().name = std::move(name);
    return true;
  }
  // Answering false makes `sax_parse` return false instead of throwing.
  bool parse_error(size_t /*at*/, const std::string& /*token*/, const nlohmann::json::exception& /*why*/) override {
    return false;
  }

 private:
  // The container that goes one past the limit is pushed, but stops the parse.
  bool Begin(Json container) {
    open.push_back({{}, std::move(container)});
    return open.size() <= kDeepest;
  }

  bool End() {
    // Moved out before the pop destroys it; after the pop, the top of the stack is the parent that
    // `Put` must fill.
    Json finished = std::move(open.back().value);
    open.pop_back();
    return Put(std::move(finished));
  }

  bool PutNumber(Json value) {
    const bool isPut = Put(std::move(value));
    // Set after `Put`, which clears the flag for every value.
    isLastNumber = true;
    return isPut;
  }

  bool Put(Json value) {
    isLastNumber = false;
    // Remembered so that `TakeWholePart` can remove a member whose number may be cut.
    if (!open.empty()) lastName = open.back().name;
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().value.IsArray()) {
      open.back().value.Add(std::move(value));
    } else {
      open.back().value.Set(open.back().name, std::move(value));
    }
    return true;
  }

  std::vector<Json::Member> open;  // Each unfinished container, with the name of the member it waits for.
  Json result;
  // What was put last, for a text that ends in the middle of a number.
  bool isLastNumber = false;
  std::string lastName;
};

// Appends a value to one growing text, calling itself for nested values. `depth` serves only the
// indentation.
class Writer {
 public:
  explicit Writer(bool indented) : indented(indented) {}

  std::string TakeText() { return std::move(text); }

  void Write(const Json& json) {
    if (json.IsArray() || json.IsObject()) {
      WriteContainer(json);
    } else if (json.IsString()) {
      WriteString(json.AsString());
    } else if (json.IsInteger()) {
      // Tested before `IsNumber`, which is true of integers too; going through a double would lose
      // digits of large ones.
      text += std::to_string(json.AsInt64());
    } else if (json.IsNumber()) {
      // The library writes the shortest digits that read back as the same double, and 2.0 as
      // "2.0", so it stays a real when read again.
      text += nlohmann::json(json.AsDouble()).dump();
    } else if (json.IsBool()) {
      text += json.AsBool() ? "true" : "false";
    } else {
      text += "null";
    }
  }

 private:
  void WriteContainer(const Json& json) {
    text += json.IsArray() ? '[' : '{';
    ++depth;
    for (size_t i = 0; i < json.Size(); ++i) {
      if (i > 0) text += ',';
      BreakLine();
      if (json.IsObject()) {
        WriteString(json.Members()[i].name);
        text += indented ? ": " : ":";
      }
      Write(json.IsObject() ? json.Members()[i].value : json[i]);
    }
    // Lowered before the line break, so that the closing bracket lines up with the line that
    // opened it. An empty container gets no break and stays "[]" or "{}".
    --depth;
    if (json.Size() > 0) BreakLine();
    text += json.IsArray() ? ']' : '}';
  }

  void WriteString(const std::string& value) {
    // Bytes that are not valid UTF-8 are written as the replacement character; by default `dump`
    // would throw. Other characters outside ASCII are written as they are, not escaped.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  void BreakLine() {
    if (indented) text.append("\n").append(2 * depth, ' ');
  }

  bool indented;
  size_t depth = 0;
  std::string text;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  // The whole text must be one value: anything but blanks after it fails the parse.
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return builder.TakeResult();
}

Json Json::ParseWholePart(std::string_view text) {
  Builder builder;
  // When junk follows a complete value, the parse fails with nothing left open, and
  // `TakeWholePart` returns that value.
  if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return builder.TakeResult();
  // A text cut in the middle of a number ends in a digit; one cut elsewhere cannot have put a number last.
  const bool isCutAtEnd = !text.empty() && std::isdigit(static_cast<unsigned char>(text.back()));
  return builder.TakeWholePart(isCutAtEnd);
}

std::string Json::Dump(bool indented) const {
  Writer writer(indented);
  writer.Write(*this);
  return writer.TakeText();
}

}  // namespace pelmora
