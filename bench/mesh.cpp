// Mesh production speed: a sphere alone, displaced by noise, and moved by per-vertex code.
#include "core/component_manager.h"
#include "expr/code_builder.h"
#include "geometry/mesh_expression.h"
#include "geometry/mesh_noise.h"
#include "geometry/mesh_sphere.h"

#include <benchmark/benchmark.h>

namespace quor {
namespace {

// Each benchmark builds a producer chain once, outside the timed loop, with the sphere first and
// at most one modifier after it. The loop then times either the whole chain or the normals alone,
// and reports throughput per vertex or per triangle.
enum TChain { SphereOnly, WithNoise, WithExpression };

void ProduceSphere(benchmark::State& State, TChain Chain) {
  TMesh Mesh;
  auto* Sphere = CreateComponent<TMeshSphere>(&Mesh.Producers);
  Sphere->Rings = Sphere->Segments = static_cast<std::int32_t>(State.range(0));
  if (Chain == WithNoise) {
    auto* Noise = CreateComponent<TMeshNoise>(&Mesh.Producers);
    Noise->Frequency = {2, 2, 2};
    Noise->Amplitude = {0.2f, 0.2f, 0.2f};
  } else if (Chain == WithExpression) {
    auto* Stretch = CreateComponent<TMeshExpression>(&Mesh.Producers);
    const TPropertyRef Z = PropertyRefByName(*Stretch, "Vertex", 2);
    // Postfix code for Z = Z * 1.5: the destination pointer goes first and waits beneath the
    // product for the assignment, so a Z of 2 becomes 3.
    TCodeBuilder(Stretch->Expression).Ptr(Z).Value(Z).Constant(1.5f).Op(OpMultiply).Op(OpAssign);
  }
  for (auto _ : State) {
    // Set on every pass so that MakeCurrent produces the mesh again instead of keeping the
    // previous result.
    Mesh.Producers.Changed = true;
    Mesh.MakeCurrent();
    benchmark::DoNotOptimize(Mesh.Vertices.data());
  }
  State.SetItemsProcessed(State.iterations() * Mesh.VertexCount());
}

BENCHMARK_CAPTURE(ProduceSphere, Alone, SphereOnly)->Arg(10)->Arg(64)->Arg(180);
BENCHMARK_CAPTURE(ProduceSphere, Noise, WithNoise)->Arg(10)->Arg(64)->Arg(180);
BENCHMARK_CAPTURE(ProduceSphere, Expression, WithExpression)->Arg(10)->Arg(64)->Arg(180);

void ComputeSphereNormals(benchmark::State& State) {
  TMesh Mesh;
  auto* Sphere = CreateComponent<TMeshSphere>(&Mesh.Producers);
  Sphere->Rings = Sphere->Segments = static_cast<std::int32_t>(State.range(0));
  Mesh.MakeCurrent();
  for (auto _ : State) {
    Mesh.ComputeNormals();
    benchmark::DoNotOptimize(Mesh.Normals.data());
  }
  // Three indices make one triangle, so 300 indices count as 100 items.
  State.SetItemsProcessed(State.iterations() * Mesh.IndexCount() / 3);
}
BENCHMARK(ComputeSphereNormals)->Arg(64)->Arg(180);

} // namespace
} // namespace quor

BENCHMARK_MAIN();
