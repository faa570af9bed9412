// The noise producer. The noise is sampled at absolute coordinates, so the displacement is
// mirror-symmetric about the three coordinate planes.
#include "geometry/mesh_noise.h"

#include "core/component_manager.h"
#include "math/noise.h"
#include "math/quor_math.h"

#include <cmath>

namespace quor {

void TMeshNoise::DeclareProperties(TQuorPropertyList& List) {
  TMeshProducer::DeclareProperties(List);
  List.AddProperty<&TMeshNoise::Frequency>("Frequency", PropVector3);
  List.AddProperty<&TMeshNoise::Amplitude>("Amplitude", PropVector3);
}

void TMeshNoise::Produce(TContent&, TContentStack& Stack) {
  TMesh& Mesh = MeshOnTop(Stack);
  const bool HasNormals = !Mesh.Normals.empty();
  for (std::size_t I = 0; I < Mesh.Vertices.size(); ++I) {
    TVector3& Position = Mesh.Vertices[I];
    const float Noise = Noise3(std::fabs(Position.X) * Frequency.X, std::fabs(Position.Y) * Frequency.Y,
                               std::fabs(Position.Z) * Frequency.Z);
    TVector3 Displacement;
    VecScale(Amplitude, Displacement, Noise);
    VecAdd(Position, Displacement, Position);
    // The normals lean with the displacement; they are not recomputed from the triangles.
    if (HasNormals) {
      VecAdd(Mesh.Normals[I], Displacement, Mesh.Normals[I]);
      VecNormalize(Mesh.Normals[I]);
    }
  }
  Mesh.ApplyScale(Scale);
}

QUOR_REGISTER_CLASS(TMeshNoise);

} // namespace quor
