// pelmora-rows SRC ROW...
//
// Reads every file of the layers below src/ and fails, naming the file and line, where one reaches a layer that it
// must not see: an include of a layer above it, or a header that names a class, struct or enum that only the headers
// of a layer above it define (a forward declaration counts, as does any other use); or a definition of a function or
// member that only layers below it declare, through which they would reach it. The engine is the lowest; the
// platform and the skin see only the engine; the game's rows, given lowest first, see those three and the rows before
// them; the app sees all. Comments and string literals are left out.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string name;
  // Those its headers and sources see, itself among them.
  std::set<std::string> sees;
};

struct Line {
  int number;
  // Code only: comments and the contents of literals are blanked.
  std::string code;
  // The path of a quoted include, if the line is one.
  std::string included;
};

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Splits a file into lines of code, keeping each line's number. Raw string literals are not used in the game.
std::vector<Line> ReadLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<Line> lines;
  bool inBlockComment = false;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    Line line{number, std::string(text.size(), ' '), {}};
    const std::string_view trimmed = Trimmed(text);
    if (!inBlockComment && trimmed.starts_with("#include \"")) {
      const std::size_t end = trimmed.find('"', 10);
      if (end != std::string_view::npos) line.included = std::string(trimmed.substr(10, end - 10));
      lines.push_back(std::move(line));
      continue;
    }
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (inBlockComment) {
        if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
          inBlockComment = false;
          ++i;
        }
      } else if (quote) {
        if (c == '\\') {
          ++i;
        } else if (c == quote) {
          quote = 0;
          line.code[i] = c;
        }
      } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
        break;
      } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
        inBlockComment = true;
        ++i;
      } else if ((c == '"' || c == '\'') &&
                 !(c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
        quote = c;
        line.code[i] = c;
      } else {
        line.code[i] = c;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The name that a line defines at namespace level: `class X {`, `struct X final : Y`, `enum class X : int {`. Nested
// types are indented, and a forward declaration ends at its name.
std::string DefinedName(std::string_view code) {
  for (const std::string_view keyword : {"class ", "struct ", "union ", "enum class ", "enum struct ", "enum "}) {
    if (!code.starts_with(keyword)) continue;
    std::string_view rest = code.substr(keyword.size());
    std::size_t length = 0;
    while (length < rest.size() && IsWord(rest[length])) ++length;
    if (length == 0) return {};
    const std::string_view after = Trimmed(rest.substr(length));
    if (after.starts_with(';') || after.starts_with('(')) return {};
    return std::string(rest.substr(0, length));
  }
  return {};
}

std::vector<std::string> Words(std::string_view code) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < code.size();) {
    if (!IsWord(code[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < code.size() && IsWord(code[end])) ++end;
    words.emplace_back(code.substr(i, end - i));
    i = end;
  }
  return words;
}

// Every name that a line gives a meaning to, at any depth: types, enumerators, concepts, aliases, template parameters
// and namespaces. A word that a layer gives a meaning to may mean that, so it is never taken for a higher layer's
// class. `closer` is the bracket that ends an enumeration that goes on to the next line.
void AddKnownNames(std::string_view code, char& closer, std::set<std::string>& known) {
  const std::vector<std::string> words = Words(code);
  if (closer) {
    known.insert(words.begin(), words.end());
    if (code.find(closer) != std::string_view::npos) closer = 0;
    return;
  }
  // A declaration, `class X;` or `friend class X;`, names a class and gives it no meaning here.
  const std::string_view trimmed = Trimmed(code);
  if (trimmed.ends_with(';') && trimmed.find_first_of("{=<(") == std::string_view::npos) return;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "class" || word == "struct" || word == "union" || word == "enum" || word == "typename" ||
        word == "concept" || word == "namespace" || word == "using") {
      const std::string& next =
          words[i + 1] == "class" || words[i + 1] == "struct" ? words[std::min(i + 2, words.size() - 1)] : words[i + 1];
      known.insert(next);
    }
    if (word == "PELMORA_ENUM") {
      known.insert(words.begin() + static_cast<long>(i) + 1, words.end());
      if (code.find(')') == std::string_view::npos) closer = ')';
    }
  }
  if (!words.empty() && (words[0] == "enum" || (words.size() > 1 && words[1] == "enum")) &&
      code.find('{') != std::string_view::npos) {
    const std::string_view body = code.substr(code.find('{'));
    const std::vector<std::string> listed = Words(body);
    known.insert(listed.begin(), listed.end());
    if (body.find('}') == std::string_view::npos) closer = '}';
  }
}

// The first folder of a path below src/, which names its layer.
std::string LayerOf(std::string_view path) { return std::string(path.substr(0, path.find('/'))); }

// Whether each line begins where every scope around it is a named namespace, so that what it declares or defines
// there may be shared with another file. A line that opens a namespace holds nothing but its brace.
std::vector<bool> AtNamespaceLevel(const std::vector<Line>& lines) {
  std::vector<bool> named;
  std::vector<bool> level;
  for (const Line& line : lines) {
    level.push_back(std::all_of(named.begin(), named.end(), [](bool isNamed) { return isNamed; }));
    const std::string_view trimmed = Trimmed(line.code);
    if (trimmed.starts_with("namespace") && trimmed.ends_with('{')) {
      named.push_back(trimmed != "namespace {");
      continue;
    }
    for (const char c : line.code) {
      if (c == '{') named.push_back(false);
      if (c == '}' && !named.empty()) named.pop_back();
    }
  }
  return level;
}

// A function that a statement at namespace level declares or defines: `int Low::Count() const {` is Count of Low,
// `void Show(const Gadget& gadget);` is Show of nothing. Variables, types, templates, operators and what has internal
// linkage are none.
struct Function {
  std::string name;
  // The outermost class of its qualifier, if any; namespaces are left out.
  std::string owner;
  bool isDefinition = false;
};

std::optional<Function> FunctionAt(const std::vector<Line>& lines, std::size_t at,
                                   const std::set<std::string>& namespaces) {
  const std::string& first = lines[at].code;
  if (first.empty() || std::isspace(static_cast<unsigned char>(first.front()))) return std::nullopt;
  std::string statement;
  for (std::size_t n = at; n < lines.size() && n < at + 12; ++n) {
    statement += lines[n].code + ' ';
    if (statement.find_first_of(";{") != std::string::npos) break;
  }
  const std::size_t end = statement.find_first_of(";{");
  const std::size_t open = statement.find('(');
  if (end == std::string::npos || open == std::string::npos || open > end) return std::nullopt;
  const std::string_view head = Trimmed(std::string_view(statement).substr(0, open));
  if (head.find_first_of("=#<>") != std::string_view::npos || head.find("operator") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::vector<std::string> words = Words(head);
  if (words.size() < 2) return std::nullopt;
  for (const std::string_view keyword : {"namespace", "using", "template", "static", "class", "struct", "union", "enum",
                                         "typedef", "friend", "return", "static_assert", "extern"}) {
    if (words.front() == keyword) return std::nullopt;
  }
  Function function{words.back(), {}, statement[end] == '{'};
  // The qualifier, read back from the name: `a::B::C::name`.
  std::string_view before = head.substr(0, head.size() - function.name.size());
  if (before.ends_with('~')) before.remove_suffix(1);
  std::vector<std::string> chain;
  while (before.ends_with("::")) {
    before.remove_suffix(2);
    std::size_t start = before.size();
    while (start > 0 && IsWord(before[start - 1])) --start;
    if (start == before.size()) break;
    chain.emplace_back(before.substr(start));
    before = before.substr(0, start);
  }
  for (auto word = chain.rbegin(); word != chain.rend(); ++word) {
    if (!namespaces.contains(*word)) {
      function.owner = *word;
      break;
    }
  }
  if (!chain.empty() && function.owner.empty()) return std::nullopt;
  return function;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pelmora-rows SRC ROW...\n");
    return 2;
  }
  const fs::path src = argv[1];

  std::map<std::string, Layer> layers;
  layers["engine"] = {"engine", {"engine"}};
  layers["platform"] = {"platform", {"engine", "platform"}};
  layers["skin"] = {"skin", {"engine", "skin"}};
  std::set<std::string> beneath = {"engine", "platform", "skin"};
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    beneath.insert(name);
    layers[name] = {name, beneath};
  }
  layers["app"] = {"app", beneath};
  layers["app"].sees.insert("app");

  struct File {
    std::string path;
    std::string layer;
    bool isHeader;
    std::vector<Line> lines;
  };
  std::vector<File> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const std::string relative = fs::relative(path, src).generic_string();
    const std::string layer = LayerOf(relative);
    if (!layers.contains(layer)) continue;
    files.push_back({relative, layer, path.extension() == ".h", ReadLines(path)});
  }
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });

  // Each name that a header defines at namespace level, and the layers whose headers do; and every name that each
  // layer's headers give any meaning to.
  std::map<std::string, std::set<std::string>> definedIn;
  std::map<std::string, std::set<std::string>> knownIn;
  for (const File& file : files) {
    if (!file.isHeader) continue;
    char closer = 0;
    for (const Line& line : file.lines) {
      const std::string name = DefinedName(line.code);
      if (!name.empty()) definedIn[name].insert(file.layer);
      AddKnownNames(line.code, closer, knownIn[file.layer]);
    }
  }
  std::set<std::string> namespaces;
  for (const File& file : files) {
    for (const Line& line : file.lines) {
      const std::vector<std::string> words = Words(line.code);
      for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == "namespace") namespaces.insert(words[i + 1]);
      }
    }
  }

  // The functions that each layer's headers declare at namespace level, by name.
  std::map<std::string, std::set<std::string>> declaredIn;
  for (const File& file : files) {
    if (!file.isHeader) continue;
    const std::vector<bool> level = AtNamespaceLevel(file.lines);
    for (std::size_t n = 0; n < file.lines.size(); ++n) {
      if (!level[n]) continue;
      if (const std::optional<Function> function = FunctionAt(file.lines, n, namespaces);
          function && function->owner.empty()) {
        declaredIn[function->name].insert(file.layer);
      }
    }
  }

  int faults = 0;
  for (const File& file : files) {
    const Layer& layer = layers[file.layer];
    // A function or member that a layer below declares and this one defines: the lower layer would reach up through it.
    const std::vector<bool> level = AtNamespaceLevel(file.lines);
    for (std::size_t n = 0; n < file.lines.size(); ++n) {
      if (!level[n]) continue;
      const std::optional<Function> function = FunctionAt(file.lines, n, namespaces);
      if (!function || !function->isDefinition) continue;
      const std::map<std::string, std::set<std::string>>& owning = function->owner.empty() ? declaredIn : definedIn;
      const auto owners = owning.find(function->owner.empty() ? function->name : function->owner);
      if (owners == owning.end()) continue;
      const std::set<std::string>& below = owners->second;
      if (below.contains(file.layer) || !std::all_of(below.begin(), below.end(), [&](const std::string& owner) {
            return layer.sees.contains(owner);
          })) {
        continue;
      }
      const std::string named = function->owner.empty() ? function->name : function->owner + "::" + function->name;
      std::printf("src/%s:%d: %s defines %s, which %s declares below it\n", file.path.c_str(), file.lines[n].number,
                  file.layer.c_str(), named.c_str(), below.begin()->c_str());
      ++faults;
    }
    for (const Line& line : file.lines) {
      if (!line.included.empty()) {
        const std::string target = LayerOf(line.included);
        if (layers.contains(target) && !layer.sees.contains(target)) {
          std::printf("src/%s:%d: %s includes %s, above it\n", file.path.c_str(), line.number, file.layer.c_str(),
                      line.included.c_str());
          ++faults;
        }
        continue;
      }
      if (!file.isHeader) continue;
      std::set<std::string> named;
      const std::string& code = line.code;
      for (std::size_t i = 0; i < code.size();) {
        if (!IsWord(code[i]) || (i > 0 && IsWord(code[i - 1]))) {
          ++i;
          continue;
        }
        const std::size_t start = i;
        while (i < code.size() && IsWord(code[i])) ++i;
        const std::string word = code.substr(start, i - start);
        const auto defined = definedIn.find(word);
        if (defined == definedIn.end() || named.contains(word)) continue;
        if (std::any_of(defined->second.begin(), defined->second.end(),
                        [&](const std::string& owner) { return layer.sees.contains(owner); })) {
          continue;
        }
        // A word that a layer it sees gives a meaning to may mean that, but a declaration at namespace level, as
        // `class Level;`, names just the class.
        const bool declared = code.starts_with("class ") || code.starts_with("struct ");
        if (!declared && std::any_of(layer.sees.begin(), layer.sees.end(),
                                     [&](const std::string& seen) { return knownIn[seen].contains(word); })) {
          continue;
        }
        // A member, `x.Tile`, `Kind::Tile`, or a function, `Tile()`, is not the class.
        std::string_view before = Trimmed(std::string_view(code).substr(0, start));
        const std::string_view after = Trimmed(std::string_view(code).substr(i));
        if (before.ends_with('.') || before.ends_with("->") || after.starts_with('(')) continue;
        if (before.ends_with("::")) {
          before.remove_suffix(2);
          std::size_t qualifier = before.size();
          while (qualifier > 0 && IsWord(before[qualifier - 1])) --qualifier;
          if (!namespaces.contains(std::string(before.substr(qualifier)))) continue;
        }
        named.insert(word);
        std::printf("src/%s:%d: %s names %s, a class of %s\n", file.path.c_str(), line.number, file.layer.c_str(),
                    word.c_str(), defined->second.begin()->c_str());
        ++faults;
      }
    }
  }
  if (faults > 0) {
    std::printf("%d reaches up a row\n", faults);
    return 1;
  }
  std::printf("every include and name runs downwards, across %zu files\n", files.size());
  return 0;
}
