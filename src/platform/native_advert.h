#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace pelmora {

// A native advert: its parts come as pictures and texts that the game lays out in a panel of its own look, and the
// advert is told which widget shows which part, so that it can count what was seen and tapped. This one is the local
// stand-in: it shows what it was made with, and nothing in the game loads one.
class NativeAdvert : public Object {
 public:
  enum class Part { Icon, AdChoices, Headline, Body, CallToAction };

  struct Content {
    // None where the advert has no such picture.
    Sprite icon;
    Sprite adChoicesLogo;
    std::string headline;
    std::string body;
    std::string callToAction;
    std::vector<Sprite> images;
  };

  explicit NativeAdvert(Content content) : content(std::move(content)) {}

  const Content& GetContent() const { return content; }

  // A widget that shows the part. A call to action may have several.
  void Register(Part part, Node& widget);
  // Those still alive.
  std::vector<Ref<Node>> Registered(Part part) const;

  // A tap on a registered widget; only a call to action opens the advertiser's page.
  void Tap(Part part);
  Signal<> opened;
  int Opens() const { return opens; }

 private:
  Content content;
  std::map<Part, std::vector<Ref<Node>>> widgets;
  int opens = 0;
};

}  // namespace pelmora
