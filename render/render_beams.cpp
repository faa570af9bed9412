// The beams command.
#include "render/render_beams.h"

#include "core/clock.h"
#include "core/component_manager.h"
#include "math/quor_math.h"
#include "math/random.h"
#include "render/effect_budget.h"
#include "render/effect_vertices.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor {
namespace {

// Wrapped to one turn in double precision, so that the angle keeps the precision of a small
// float over hours of turning; sine and cosine see the same direction.
float TurnedAngle(float Angle, float Speed, float DeltaTime) {
  return static_cast<float>(std::fmod(double(Angle) + double(Speed) * DeltaTime, 2 * std::numbers::pi));
}

TTexturedVertex EdgeVertex(float Angle, float Length) {
  const float Cos = std::cos(Angle), Sin = std::sin(Angle);
  return {Cos * Length, Sin * Length, 0.5f + Cos / 2, 0.5f + Sin / 2};
}

} // namespace

void TRenderBeams::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRenderBeams::BeamCount>("BeamCount", PropInteger);
  List.AddProperty<&TRenderBeams::Length>("Length", PropFloat);
  List.AddProperty<&TRenderBeams::BeamWidth>("BeamWidth", PropFloat);
  List.AddProperty<&TRenderBeams::Speed>("Speed", PropFloat).Default(2.0f);
}

TRenderBeams::~TRenderBeams() { BeamBudget().Release(Beams.size()); }

void TRenderBeams::Update() {
  const std::int32_t Wanted = std::min(BeamCount, MaxBeams);
  if (static_cast<std::int32_t>(Beams.size()) < Wanted) {
    const std::size_t Missing = static_cast<std::size_t>(Wanted) - Beams.size();
    const std::size_t Count = std::min(Missing, BeamBudget().Room());
    BeamBudget().Take(Count);
    for (std::size_t I = 0; I < Count; ++I) AddBeam();
  }
  const float DeltaTime = GetClock()->DeltaTime;
  for (TBeam& Beam : Beams) Beam.Angle = TurnedAngle(Beam.Angle, Beam.Speed, DeltaTime);
}

void TRenderBeams::AddBeam() {
  // The draws come in this order from the shared generator.
  TBeam Beam;
  // The constants at the precision of the arithmetic: only the results are rounded to float.
  Beam.Width = RandomSpread(BeamWidth, static_cast<float>(0.1 * double(BeamWidth)));
  Beam.Angle = static_cast<float>(double(Random()) * 2 * std::numbers::pi);
  Beam.Speed = RandomSpread(Speed, 0.5f * Speed);
  if (Random() < 0.5f) Beam.Speed = -Beam.Speed;
  Beams.push_back(Beam);
}

void TRenderBeams::Execute() {
  std::vector<TTexturedVertex>& Vertices = DrawnVertices<TTexturedVertex>();
  Vertices.resize(3 * Beams.size());
  TTexturedVertex* Corner = Vertices.data();
  for (const TBeam& Beam : Beams) {
    *Corner++ = {0, 0, 0.52f, 0.52f};
    *Corner++ = EdgeVertex(Beam.Angle - Beam.Width / 2, Length);
    *Corner++ = EdgeVertex(Beam.Angle + Beam.Width / 2, Length);
  }
  const TTexturedVertex Last = Vertices.empty() ? TTexturedVertex{} : Vertices.back();
  DrawVertexArrays(GL_TRIANGLES, Vertices, Last.S, Last.T);
}

QUOR_REGISTER_CLASS(TRenderBeams);

} // namespace quor
