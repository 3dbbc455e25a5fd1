#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/notices/message_router.h"

namespace pelmora {

// The game's way to the message router. Every handler is removed when a scene is unloaded.
class GameUtils {
 public:
  static constexpr Vec2 VIEW_PORT_LEFT_BOTTOM{0.01f, 0.02f};
  static constexpr Vec2 VIEW_PORT_RIGHT_TOP{0.99f, 1.0f};
  static constexpr Vec2 VIEW_PORT_LEFT_BOTTOM_SHIP_AREA{0.01f, 0.12f};
  static constexpr Vec2 VIEW_PORT_RIGHT_TOP_SHIP_AREA{0.89f, 1.0f};

  // Messages arrive for as long as this is held.
  using Subscription = std::unique_ptr<Object>;

  // The messages of one type.
  template <class Message>
  struct Stream {
    [[nodiscard]] Subscription Subscribe(Callback<const Message&> handler) const {
      Subscription subscription = std::make_unique<Object>();
      AddHandler<Message>({*subscription, std::move(handler)});
      return subscription;
    }
  };

  static MessageRouter& Router();

  template <class Message>
  static void RaiseMessage(const Message& message) {
    Router().Raise(message);
  }
  template <class Message>
  static void AddHandler(const Callback<const Message&>& handler) {
    Router().AddHandler<Message>(handler);
  }
  template <class Message>
  static void RemoveHandler(Owner owner) {
    Router().RemoveHandler<Message>(owner);
  }
  template <class Message>
  static Stream<Message> AsObservable() {
    return {};
  }
};

}  // namespace pelmora
