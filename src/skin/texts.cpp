/*
 * Turns text options into styled labels. Each public maker picks a preset, from which one shared
 * function works out the style and box, adds the node and its label, and attaches a component that
 * follows the text table if a key is given. Outlines and shadows are derived from the font size,
 * so they keep their proportions at any size.
 */
#include "skin/texts.h"

#include "engine/text/text_table.h"

namespace pelmora::skin {
namespace {

struct Type {
  float fontSize;
  Vec2 box;
  FontWeight weight = FontWeight::ExtraBold;
  Color onCream = kBrown;
  bool wraps = false;
  bool isAlwaysOutlined = false;
};

constexpr Type kTitle{.fontSize = 88, .box = {800, 130}, .isAlwaysOutlined = true};
constexpr Type kHeading{.fontSize = 60, .box = {720, 90}};
constexpr Type kBody{.fontSize = 46, .box = {720, 200}, .weight = FontWeight::Bold, .wraps = true};
constexpr Type kCaption{
    .fontSize = 34, .box = {720, 56}, .weight = FontWeight::Bold, .onCream = kSoftBrown, .wraps = true};
constexpr Type kNumber{.fontSize = 56, .box = {220, 80}, .isAlwaysOutlined = true};

// In font sizes.
constexpr float kOutlineWidth = 0.095f;
constexpr float kShadowDrop = 0.06f;

// Keeps a label in the current language, until someone else gives it a text.
class KeyedText : public Component {
 public:
  // `shown` starts as the label's present text, so the first refresh finds a match and writes the
  // looked-up text over it.
  KeyedText(Label& target, std::string textKey) : label(target), key(std::move(textKey)), shown(target.Text()) {
    Refresh();
    TextTable::Changed().Listen({this, &KeyedText::Refresh});
  }

 private:
  void Refresh() {
    // A label whose text differs from the last one written here has been taken over, and a
    // language change leaves it alone. `shown` is updated in the same step so that the next change
    // still matches.
    if (label->Text() == shown) label->SetText(shown = TextTable::Get(key));
  }

  Ref<Label> label;
  std::string key;
  std::string shown;
};

// At size 88 the outline is 8.36 wide and the shadow falls 5.28. The outline's colour serves for
// the shadow too.
TextStyle Outlined(TextStyle style, Color outline) {
  style.color = kWhite;
  style.outlineWidth = style.size * kOutlineWidth;
  style.outlineColor = style.shadowColor = outline;
  style.shadowOffset = {0, -style.size * kShadowDrop};
  return style;
}

TextStyle StyleOf(const Type& type, const TextOptions& options) {
  TextStyle style{.size = options.fontSize > 0 ? options.fontSize : type.fontSize,
                  .weight = type.weight,
                  .color = type.onCream,
                  .align = options.align,
                  .wrap = type.wraps};
  // The first match wins: an explicit tone, then a dark ground, then the preset's own brown
  // outline.
  if (options.tone) {
    style = Outlined(style, ShadesOf(*options.tone).dark);
  } else if (options.on == On::Dark) {
    style = Outlined(style, kNavy);
  } else if (type.isAlwaysOutlined) {
    style = Outlined(style, kBrown);
  }
  // Comes last because `Outlined` turns the face white; a given colour replaces the face and keeps
  // the outline.
  style.color = options.color.value_or(style.color);
  return style;
}

Label& Write(Node& parent, std::string name, const Type& type, const TextOptions& options) {
  const TextStyle style = StyleOf(type, options);
  // The default box keeps its width and scales its height with the font: a title at 44 gets 800 x
  // 65.
  const Vec2 ownBox{type.box.x, type.box.y * style.size / type.fontSize};
  Node& node =
      parent.AddChild(std::move(name), {options.at, options.size == Vec2() ? ownBox : options.size, options.anchor});
  Label& label = node.Add<Label>(options.text, style);
  // With both a text and a key, the key's entry replaces the text at once.
  if (!options.key.empty()) node.Add<KeyedText>(label, options.key);
  return label;
}

}  // namespace

Label& Title(Node& parent, std::string name, const TextOptions& options) {
  return Write(parent, std::move(name), kTitle, options);
}

Label& Heading(Node& parent, std::string name, const TextOptions& options) {
  return Write(parent, std::move(name), kHeading, options);
}

Label& Body(Node& parent, std::string name, const TextOptions& options) {
  return Write(parent, std::move(name), kBody, options);
}

Label& Caption(Node& parent, std::string name, const TextOptions& options) {
  return Write(parent, std::move(name), kCaption, options);
}

Label& Number(Node& parent, std::string name, const TextOptions& options) {
  return Write(parent, std::move(name), kNumber, options);
}

// Starts from the label's present style, so size, weight and alignment survive, but a custom face
// colour becomes white.
void SetTone(Label& label, Tone tone) { label.SetStyle(Outlined(label.Style(), ShadesOf(tone).dark)); }

}  // namespace pelmora::skin
