#pragma once

#include "engine/scene/node.h"
#include "platform/native_advert.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

// A panel that shows a native advert in the front end's own look. As written nothing fills it, so it stays hidden.
class NativeAdPanel : public Component {
 public:
  struct Links {
    Link<Image> adIcon;
    Link<Image> adChoices;
    Link<Label> adHeadline;
    Link<Label> adCallToAction;
    Link<Label> adAdvertiser;
    Link<Node> btnAdCallToAction;
    Link<Image> adImage;
  };

  explicit NativeAdPanel(const Links& ui) : ui(ui) {}

  // Shows the advert's parts, makes each shown widget take taps over its whole rectangle and tells the advert which
  // widget shows what.
  void SetInitNativeAd(NativeAdvert& advert);
  // A tap on one of the shown widgets.
  void Tap(NativeAdvert::Part part) const;

 private:
  // Once: the widget takes taps over its whole rectangle. A button keeps its own tap.
  void Wire(Node& widget, NativeAdvert::Part part);

  Links ui;
  Ref<NativeAdvert> advert;
  bool isWired = false;
};

}  // namespace pelmora::classic
