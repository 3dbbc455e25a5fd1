#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace pelmora {

class Label;

// One line of text, edited at its end. A tap gives it the keyboard; return, the back key or a tap elsewhere ends that.
class TextInput : public Component, public PointerHandler, public KeyHandler {
 public:
  // `placeholder` is shown while the text is empty and nobody is typing.
  explicit TextInput(Label& label, Node* placeholder = nullptr);

  // Also after `SetText`.
  Signal<const std::string&> changed;
  // By the return key.
  Signal<const std::string&> submitted;
  // However the keyboard was lost.
  Signal<const std::string&> editEnded;

  const std::string& Text() const { return text; }
  // Control characters, and whatever passes the limit, are dropped.
  void SetText(std::string_view value);
  // In characters; 0 for none.
  void SetCharacterLimit(size_t value) { characterLimit = value; }

  bool Shows(const Label& other) const { return label.Get() == &other; }
  bool IsFocused() const;
  void Focus();

  void OnClick(const Pointer&) override { Focus(); }
  void OnText(std::string_view typed) override { SetText(text + std::string(typed)); }
  void OnKey(std::string_view name) override;
  void OnFocusLost() override;

 protected:
  void OnCreate() override;
  void OnDisable() override { DropFocus(); }

 private:
  void OnLateFrame() override;

  void DropFocus() const;
  void Refresh();

  Ref<Label> label;
  Ref<Node> placeholder;
  Ref<Node> caret;
  std::string text;
  size_t characterLimit = 0;
  double lastEditTime = 0;
};

}  // namespace pelmora
