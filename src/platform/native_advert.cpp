/*
 * Keeps the widgets that show each part of an advert, and counts the taps that open it.
 */
#include "platform/native_advert.h"

#include <algorithm>

namespace pelmora {

void NativeAdvert::Register(Part part, Node& widget) {
  std::vector<Ref<Node>>& list = widgets[part];
  if (std::ranges::find(list, Ref(widget)) == list.end()) list.emplace_back(widget);
}

std::vector<Ref<Node>> NativeAdvert::Registered(Part part) const {
  std::vector<Ref<Node>> alive;
  if (const auto found = widgets.find(part); found != widgets.end()) {
    // Dead references stay in the stored list and are only left out of the copy.
    std::ranges::copy_if(found->second, std::back_inserter(alive), [](const Ref<Node>& node) { return bool(node); });
  }
  return alive;
}

void NativeAdvert::Tap(Part part) {
  if (part != Part::CallToAction) return;
  ++opens;
  opened.Post();
}

}  // namespace pelmora
