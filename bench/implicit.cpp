// Implicit-surface meshing speed: a unit sphere, a torus and a smooth union of two spheres, each
// at the finest lattice whose mesh stays under the 65,536 vertices that 16-bit indices address.
// Besides ms per mesh and ns per triangle it prints the share of the time spent evaluating the
// function: the same evaluations, recorded from one meshing, replayed on their own. Each surface
// passes close to the origin, where the search for it starts: on fine lattices the search reaches
// only some 70 cubes out. The blobs example's own field is measured too.
#include "bench/timed_reporter.h"
#include "core/component_manager.h"
#include "geometry/implicit_combine.h"
#include "geometry/implicit_primitive.h"
#include "geometry/mesh_implicit.h"
#include "tools/format/xml_project_reader.h"

#include <cstdio>
#include <string>
#include <vector>

namespace quor {
namespace {

// Passes every evaluation on to Inner and keeps the point it was asked for.
class TRecordingFunction : public TImplicitFunction {
public:
  float FunctionValue(float X, float Y, float Z) override {
    Points.push_back(TVector3{X, Y, Z});
    return Evaluate(*Inner, X, Y, Z);
  }
  TImplicitFunction* Inner = nullptr;
  std::vector<TVector3> Points;
};
QUOR_REGISTER_TEST_CLASS(TRecordingFunction, 240);

enum TSurface { Sphere, Torus, Blobs };
const char* const SurfaceNames[] = {"sphere", "torus", "blobs"};

struct TSurfaceMesh {
  TMesh Mesh;
  TMeshImplicit* Producer = CreateComponent<TMeshImplicit>(&Mesh.Producers);

  explicit TSurfaceMesh(TSurface Surface) {
    Producer->Function = MakeFunction(Surface);
    FindFinestLattice();
  }

  const TMesh& Produce() {
    Mesh.Producers.Changed = true;
    Mesh.MakeCurrent();
    return Mesh;
  }

private:
  TImplicitFunction* MakeFunction(TSurface Surface) {
    if (Surface == Blobs) {
      auto* Union = CreateComponent<TImplicitCombine>(&Producer->Functions);
      Union->Blending = 0.5f;
      Union->Offset = {1.5f, 0, 0};
      for (const float X : {-0.6f, 0.6f}) AddPrimitive(Union->Children, PrimitiveSphere)->Offset = {X, 0, 0};
      return Union;
    }
    TImplicitPrimitive* Primitive = AddPrimitive(Producer->Functions, Surface == Sphere ? PrimitiveSphere : PrimitiveTorus);
    Primitive->MajorRadius = 0.6f;
    Primitive->MinorRadius = 0.25f;
    Primitive->Offset = Surface == Sphere ? TVector3{0.9f, 0, 0} : TVector3{0, 0.8f, 0};
    return Primitive;
  }
  static TImplicitPrimitive* AddPrimitive(TQuorComponentList& List, std::uint8_t Kind) {
    auto* Primitive = CreateComponent<TImplicitPrimitive>(&List);
    Primitive->Kind = Kind;
    return Primitive;
  }
  // The smallest CubeSize a project can store (n / 255) whose meshes stay below the limit, with
  // Bounds wide enough for the whole surface.
  void FindFinestLattice() {
    for (int Steps = 1; Steps < 255; ++Steps) {
      Producer->CubeSize = static_cast<float>(Steps) / 255;
      Producer->Bounds = static_cast<std::int32_t>(2.5f / Producer->CubeSize) + 2;
      bool Fits = true;
      for (int Run = 0; Run < 8 && Fits; ++Run) {
        const std::int32_t Vertices = Produce().VertexCount();
        Fits = Vertices > 0 && Vertices < MaxMeshVertices - 2000;
      }
      if (Fits) return;
    }
  }
};

void Polygonise(benchmark::State& State, TSurface Surface) {
  TSurfaceMesh Subject(Surface);
  std::int64_t Triangles = 0;
  for (auto _ : State) Triangles += Subject.Produce().IndexCount() / 3;
  State.SetLabel(std::string("mesh ") + SurfaceNames[Surface]);
  State.counters["vertices"] = Subject.Mesh.VertexCount();
  State.counters["cube_size_x255"] = Subject.Producer->CubeSize * 255;
  State.counters["ns_per_triangle"] =
      benchmark::Counter(double(Triangles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EvaluateOnly(benchmark::State& State, TSurface Surface) {
  TSurfaceMesh Subject(Surface);
  auto* Recorder = CreateComponent<TRecordingFunction>(&Subject.Producer->Functions);
  Recorder->Inner = Subject.Producer->Function;
  Subject.Producer->Function = Recorder;
  Subject.Produce();
  float Sum = 0;
  for (auto _ : State) {
    for (const TVector3& P : Recorder->Points) Sum += Evaluate(*Recorder->Inner, P.X, P.Y, P.Z);
    benchmark::DoNotOptimize(Sum);
  }
  State.SetLabel(std::string("evaluate ") + SurfaceNames[Surface]);
  State.counters["evaluations"] = double(Recorder->Points.size());
}

// The blobs example's field as its project stores it: a rounded cube (x^8 + y^8 + z^8) and three
// spheres in smooth unions, at the example's lattice.
void BM_BlobsExampleField(benchmark::State& State) {
  const tools::TTextProject Project =
      tools::ReadTextProject(tools::TSourceFile::Load(QUOR_SOURCE_DIR "/examples/blobs.xml"));
  auto& Mesh = dynamic_cast<TMesh&>(*Project.Names.at("BlobMesh"));
  std::int64_t Triangles = 0;
  for (auto _ : State) {
    Mesh.Producers.Changed = true;
    Mesh.MakeCurrent();
    Triangles += Mesh.IndexCount() / 3;
  }
  State.counters["vertices"] = Mesh.VertexCount();
  State.counters["ns_per_triangle"] =
      benchmark::Counter(double(Triangles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BlobsExampleField)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Polygonise, Sphere, Sphere)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateOnly, Sphere, Sphere)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polygonise, Torus, Torus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateOnly, Torus, Torus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polygonise, Blobs, Blobs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateOnly, Blobs, Blobs)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    for (const char* Surface : quor::SurfaceNames)
      Reporter.PrintRatio(std::string("share of time in function evaluation, ") + Surface,
                          std::string("evaluate ") + Surface, std::string("mesh ") + Surface);
  });
}
