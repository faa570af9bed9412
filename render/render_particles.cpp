// The particles command.
#include "render/render_particles.h"

#include "core/component_manager.h"
#include "core/running_application.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"
#include "math/quor_math.h"
#include "math/random.h"
#include "render/effect_budget.h"
#include "render/effect_vertices.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace quor {
// Runs a particle system in two phases: Update changes the particles and Execute only draws them.
// Update first ages, moves and removes particles, then turns elapsed time into a whole number of
// new ones, each built by EmitOne with a colour that OnEmitExpression may change. Each particle
// held is also counted in the shared ParticleBudget, so additions and removals have to be matched
// there.
void TRenderParticles::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRenderParticles::ParticlesPerSecond>("ParticlesPerSecond", PropFloat);
  List.AddProperty<&TRenderParticles::Direction>("Direction", PropFloat);
  List.AddProperty<&TRenderParticles::Spread>("Spread", PropFloat);
  List.AddProperty<&TRenderParticles::ParticleWidth>("ParticleWidth", PropFloat);
  List.AddProperty<&TRenderParticles::ParticleHeight>("ParticleHeight", PropFloat);
  List.AddProperty<&TRenderParticles::Speed>("Speed", PropFloat);
  List.AddProperty<&TRenderParticles::Radius>("Radius", PropFloat);
  List.AddProperty<&TRenderParticles::ParticleLifetime>("ParticleLifetime", PropFloat);
  List.AddProperty<&TRenderParticles::AnimateAlpha>("AnimateAlpha", PropFloat);
  List.AddProperty<&TRenderParticles::Duration>("Duration", PropFloat);
  List.AddProperty<&TRenderParticles::BeginTime>("BeginTime", PropFloat);
  List.AddProperty<&TRenderParticles::OnEmitExpression>("OnEmitExpression", PropExpression).ElementsOf<TExpBase>();
  List.AddProperty<&TRenderParticles::Color>("Color", PropColor).Runtime();
}

TRenderParticles::~TRenderParticles() { ParticleBudget().Release(Particles.size()); }

void TRenderParticles::Update() {
  const float DeltaTime = RunningApplicationDeltaTime();
  AgeAndMove(DeltaTime);
  // Emitting last lets new particles use the budget just released, and keeps their full life and
  // starting position until the next update.
  Emit(DeltaTime);
}

// Removal fills the gap with the last particle, which costs the same at any position but changes
// the drawing order. The index advances only past survivors, so the particle moved in is not
// skipped.
void TRenderParticles::AgeAndMove(float DeltaTime) {
  const float Fade = AnimateAlpha * DeltaTime;
  const std::size_t Before = Particles.size();
  for (std::size_t I = 0; I < Particles.size();) {
    TParticle& Particle = Particles[I];
    Particle.Life -= DeltaTime;
    if (Particle.Life > 0) {
      Particle.X += Particle.VelocityX;
      Particle.Y += Particle.VelocityY;
      Particle.Color.A = Clamp(Particle.Color.A + Fade, 0, 1);
      ++I;
    } else {
      // The last particle takes the slot and is aged in this same pass.
      Particle = Particles.back();
      Particles.pop_back();
    }
  }
  ParticleBudget().Release(Before - Particles.size());
}

void TRenderParticles::Emit(float DeltaTime) {
  Elapsed += DeltaTime;
  const float SinceBegin = Elapsed - BeginTime;
  if (SinceBegin <= 0) return;
  if (Duration != 0 && SinceBegin >= Duration) return;
  // Time accumulates only inside the emission window, so waiting for BeginTime builds up no burst.
  Accumulator += DeltaTime;
  const float Wanted = std::trunc(ParticlesPerSecond * Accumulator);
  // Written as a negation so that NaN returns too. A zero or negative rate also leaves here,
  // before the division by the rate.
  if (!(Wanted >= 1)) return;
  // Only the time of whole particles is spent: at 30 per second, 0.125 s wants 3.75, makes 3,
  // spends 0.1 s and carries 0.025 s over. The full amount is deducted even when Count ends up
  // smaller, so no backlog forms.
  Accumulator -= Wanted * (1 / ParticlesPerSecond);
  // Beyond this command's limit or the budget of all commands together the rate's particles are
  // not made at all, random draws included.
  const std::size_t Room = std::min(MaxParticles - Particles.size(), ParticleBudget().Room());
  // Compared as floats before the cast, because converting a float too large for std::size_t is
  // undefined.
  const std::size_t Count = Wanted < static_cast<float>(Room) ? static_cast<std::size_t>(Wanted) : Room;
  ParticleBudget().Take(Count);
  for (std::size_t I = 0; I < Count; ++I) EmitOne();
}

void TRenderParticles::EmitOne() {
  TParticle Particle;
  Particle.Width = ParticleWidth;
  Particle.Height = ParticleHeight;
  Particle.Life = ParticleLifetime;
  // The draws come in this order from the shared generator; the distance is uniform, so
  // particles crowd towards the centre.
  const float StartAngle = Random() * FullTurn;
  const float StartDistance = Random() * Radius;
  // Sine gives x and cosine y, so angles run from +y towards +x: a heading of 0 moves a particle
  // by (0, Speed).
  Particle.X = std::sin(StartAngle) * StartDistance;
  Particle.Y = std::cos(StartAngle) * StartDistance;
  const float Heading = RandomSpread(Direction, Spread);
  Particle.VelocityX = std::sin(Heading) * Speed;
  Particle.VelocityY = std::cos(Heading) * Speed;
  // Reset for each particle, so that a colour set by the expression does not carry over to the
  // next one.
  Color = TColor4{1, 1, 1, 1};
  RunCode(OnEmitExpression);
  Particle.Color = Color;
  Particles.push_back(Particle);
}

void TRenderParticles::Execute() {
  std::vector<TColoredVertex>& Vertices = DrawnVertices<TColoredVertex>();
  Vertices.resize(4 * Particles.size());
  TColoredVertex* Corner = Vertices.data();
  for (const TParticle& Particle : Particles) {
    const float W = Particle.Width * 0.5f, H = Particle.Height * 0.5f;
    *Corner++ = {Particle.X - W, Particle.Y - H, 0, 0, Particle.Color};
    *Corner++ = {Particle.X + W, Particle.Y - H, 1, 0, Particle.Color};
    *Corner++ = {Particle.X + W, Particle.Y + H, 1, 1, Particle.Color};
    *Corner++ = {Particle.X - W, Particle.Y + H, 0, 1, Particle.Color};
  }
  // (0, 1) is the texture coordinate of the fourth corner, the last one written for a quad.
  DrawVertexArrays(GL_QUADS, Vertices, 0, 1);
}

QUOR_REGISTER_CLASS(TRenderParticles);

} // namespace quor
