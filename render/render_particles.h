// TRenderParticles: emits, moves, fades and draws textured square particles.
#pragma once

#include "core/command.h"

#include <cstddef>
#include <vector>

namespace quor {

struct TParticle {
  float Life = 0;  // seconds left
  float X = 0, Y = 0;
  float VelocityX = 0, VelocityY = 0;  // units per frame
  float Width = 0, Height = 0;
  TColor4 Color;
};

class TRenderParticles : public TCommand {
public:
  // However fast a system emits, no more particles than this live at once (about 4 MB of them).
  static constexpr std::size_t MaxParticles = 100000;

  // Gives the live particles back to the shared budget.
  ~TRenderParticles() override;

  void DeclareProperties(TQuorPropertyList& List) override;
  // Ages, moves and fades the particles, removes those whose life ran out, then emits what the
  // rate asks for while emission runs.
  void Update() override;
  // One quad per particle in its own colour, in the current material; the colour is white after.
  void Execute() override;

  const std::vector<TParticle>& GetParticles() const { return Particles; }

  float ParticlesPerSecond = 0;
  float Direction = 0;  // radians from +y towards +x
  float Spread = 0;     // the direction varies by up to this either way
  float ParticleWidth = 0;
  float ParticleHeight = 0;
  float Speed = 0;   // distance per frame, not per second
  float Radius = 0;  // particles start closer than this to the origin
  float ParticleLifetime = 0;
  float AnimateAlpha = 0;  // change of alpha per second
  float Duration = 0;      // seconds of emission after BeginTime; 0 for ever
  float BeginTime = 0;     // seconds from the command's first update to the start of emission
  TQuorComponentList OnEmitExpression;
  // Runtime-only: the colour of the particle being emitted, white before OnEmitExpression runs.
  TColor4 Color;

private:
  void AgeAndMove(float DeltaTime);
  void Emit(float DeltaTime);
  void EmitOne();

  std::vector<TParticle> Particles;
  float Accumulator = 0;  // seconds of emission not yet spent on particles
  // Seconds since the command's first update, in float: the frames in which emission starts and
  // ends, and so the random draws after them, follow from its roundings. Once it is so large that a
  // frame no longer moves it, BeginTime and Duration (floats themselves) have long passed.
  float Elapsed = 0;
};

} // namespace quor
