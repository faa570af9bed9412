// TRenderBeams: a fan of rotating triangular beams around the model's origin.
#pragma once

#include "core/command.h"

#include <vector>

namespace quor {

// One beam; angles in radians from +x towards +y.
struct TBeam {
  float Width = 0;  // angular width
  float Angle = 0;  // the centre direction
  float Speed = 0;  // radians per second, either sign
};

class TRenderBeams : public TCommand {
public:
  // However many beams BeamCount asks for, a fan has no more than this (about 1 MB of them).
  static constexpr std::int32_t MaxBeams = 100000;

  // Gives the beams back to the shared budget.
  ~TRenderBeams() override;

  void DeclareProperties(TQuorPropertyList& List) override;
  // Tops the beams up to BeamCount (never removes any; while the budget of all fans together is
  // spent, makes none) and turns each by its speed.
  void Update() override;
  // One triangle per beam from the origin to its outer edge, with texture coordinates on the
  // circle of radius 0.5 around the texture's centre.
  void Execute() override;

  const std::vector<TBeam>& GetBeams() const { return Beams; }

  std::int32_t BeamCount = 0;
  float Length = 0;     // of each beam's outer edge from the origin, read at every draw
  float BeamWidth = 0;  // nominal angular width in radians, read when a beam is made
  float Speed = 0;      // nominal angular speed in radians per second, read when a beam is made

private:
  // Width within 10 % of BeamWidth, any angle, speed within 50 % of Speed, either way round.
  void AddBeam();

  std::vector<TBeam> Beams;
};

} // namespace quor
