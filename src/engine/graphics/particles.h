#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/particle_style.h"

namespace pelmora {

// An emitter of short-lived pictures. It has a random stream of its own, so effects never change how a game goes.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle style = {});

  const ParticleStyle& Style() const { return style; }
  // Removes the living particles.
  void SetStyle(ParticleStyle value);

  // Starts over; particles that are still alive fly on.
  void Play();
  // Stops emitting and lets the living particles die.
  void Stop() { isEmitting = false; }
  // Ends at once and without notice, as disabling does.
  void Clear();
  // Until the last particle has died.
  bool IsPlaying() const { return isPlaying; }
  int Count() const { return static_cast<int>(particles.size()); }

  Signal<> finished;

  void Draw(Painter& painter, const Rect& rect) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { Clear(); }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float age;
    float lifetime;
    Sprite sprite;
    Color color;
  };

  void OnFrame() override;
  void Move(float seconds);
  void EmitFor(float seconds);
  void Emit(int count);
  float Pick(Spread spread);
  template <class T>
  T Pick(const std::vector<T>& choices);

  ParticleStyle style;
  std::vector<Particle> particles;
  uint32_t randomState;
  Vec2 lastWorldPosition;
  float elapsed = 0;
  float owed = 0;
  bool isEmitting = false;
  bool isPlaying = false;
};

}  // namespace pelmora
