// Effects speed: one headless frame (update plus draw) with a net of 64 x 64 cells displaced by a
// three-line vertex expression, and with 5,000 live particles that run an emission expression,
// each against the same effect without its expression and against the expression alone; the
// ratios say what part of a frame the expression machine takes. And frames with 100,000 live
// particles and with 100,000 beams, where drawing is most of the frame. And a frame of 300
// characters of text, one line of them moved by per-character code.
#include "app/program_entry.h"
#include "bench/timed_reporter.h"
#include "expr/expression_machine.h"
#include "platform/headless/headless_platform.h"
#include "render/render_beams.h"
#include "render/render_net.h"
#include "render/render_particles.h"
#include "tools/format/xml_project_reader.h"

#include <memory>
#include <string>

namespace quor {
namespace {

constexpr float FrameStep = 1.0f / 60;

const char* const NetCode = R"(
  this.Vertex.Z = sin(this.Vertex.X * 12 + App.Time * 2) * 0.1;
  this.Vertex.Z += cos(this.Vertex.Y * 9 + App.Time) * 0.1;
  this.TexCoord.X += this.Vertex.Z * 0.5;)";

// 5,000 a second that live a second: 5,000 live once the first second has run.
const char* const EmitCode = "this.Color.R = random(0.8, 0.2); this.Color.G = random(0.5, 0.3); this.Color.B = 0.2;";

std::string NetModel(bool WithCode) {
  return std::string(R"(<RenderNet Name="Effect" XCount="63" YCount="63">)") +
         (WithCode ? std::string("<VertexExpression>") + NetCode + "</VertexExpression>" : "") + "</RenderNet>";
}

std::string ParticlesModel(bool WithCode) {
  return std::string(R"(<RenderParticles Name="Effect" ParticlesPerSecond="5000" ParticleLifetime="1" Speed="0.01"
                        Spread="3.1416" ParticleWidth="0.1" ParticleHeight="0.1" AnimateAlpha="-1">)") +
         (WithCode ? std::string("<OnEmitExpression>") + EmitCode + "</OnEmitExpression>" : "") + "</RenderParticles>";
}

// A project whose one live model renders Effect (the command named "Effect", or nothing), started on the offscreen display with a fixed
// frame step; the window closes with the scene.
class THeadlessScene {
public:
  explicit THeadlessScene(const std::string& Effect) {
    const std::string Text = R"(<Project><Model Name="Holder"><OnRender><UseMaterial Material="Glow"/>)" + Effect +
                             R"(</OnRender></Model><Material Name="Glow" Blend="2" Lighting="false"/>
      <Application Name="App"><OnLoaded><SpawnModel Model="Holder" SpawnStyle="1"/></OnLoaded></Application>
      </Project>)";
    tools::TTextProject Project = tools::ReadTextProject(tools::TSourceFile("bench.xml", Text));
    const auto Named = Project.Names.find("Effect");
    EffectCommand = Named == Project.Names.end() ? nullptr : Named->second;
    Application = AdoptProject(std::move(Project.Root));
    Application->Clock->UseFixedStep(FrameStep);
    Application->StartUp(false);
  }
  ~THeadlessScene() { Application->Terminate(); }
  THeadlessScene(const THeadlessScene&) = delete;
  THeadlessScene& operator=(const THeadlessScene&) = delete;

  void Frame() { Application->Frame(); }
  template <class T>
  T& Effect() const {
    return static_cast<T&>(*EffectCommand);
  }

private:
  std::unique_ptr<TQuorApplication> Application;
  TQuorComponent* EffectCommand = nullptr;
};

void NetFrame(benchmark::State& State) {
  THeadlessScene Scene(NetModel(State.range(0) != 0));
  for (auto _ : State) Scene.Frame();
  State.SetLabel(State.range(0) ? "net with code" : "net without code");
}
BENCHMARK(NetFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void NetCodeAlone(benchmark::State& State) {
  THeadlessScene Scene(NetModel(true));
  Scene.Frame();
  TRenderNet& Net = Scene.Effect<TRenderNet>();
  const std::int32_t Vertices = Net.GetMesh()->VertexCount();
  for (auto _ : State)
    for (std::int32_t V = 0; V < Vertices; ++V) RunCode(Net.VertexExpression);
  State.SetLabel("net code alone");
}
BENCHMARK(NetCodeAlone)->Unit(benchmark::kMillisecond);

void ParticlesFrame(benchmark::State& State) {
  THeadlessScene Scene(ParticlesModel(State.range(0) != 0));
  for (int Frame = 0; Frame < 70; ++Frame) Scene.Frame();
  for (auto _ : State) Scene.Frame();
  State.counters["live"] = static_cast<double>(Scene.Effect<TRenderParticles>().GetParticles().size());
  State.SetLabel(State.range(0) ? "particles with code" : "particles without code");
}
BENCHMARK(ParticlesFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void EmitCodeAlone(benchmark::State& State) {
  THeadlessScene Scene(ParticlesModel(true));
  TRenderParticles& Particles = Scene.Effect<TRenderParticles>();
  // As many runs as one frame emits.
  const int PerFrame = static_cast<int>(Particles.ParticlesPerSecond * FrameStep);
  for (auto _ : State)
    for (int I = 0; I < PerFrame; ++I) RunCode(Particles.OnEmitExpression);
  State.SetLabel("emit code alone");
}
BENCHMARK(EmitCodeAlone)->Unit(benchmark::kMillisecond);

// 100,000 a second that live a second, small and faint, added up: the frame draws 100,000.
void ManyParticlesFrame(benchmark::State& State) {
  THeadlessScene Scene(R"(<RenderParticles Name="Effect" ParticlesPerSecond="100000" ParticleLifetime="1" Speed="0.01"
                          Spread="3.1416" Radius="2" ParticleWidth="0.05" ParticleHeight="0.05" AnimateAlpha="-0.5"/>)");
  for (int Frame = 0; Frame < 70; ++Frame) Scene.Frame();
  for (auto _ : State) Scene.Frame();
  State.counters["live"] = static_cast<double>(Scene.Effect<TRenderParticles>().GetParticles().size());
  State.SetLabel("100000 particles");
}
BENCHMARK(ManyParticlesFrame)->Unit(benchmark::kMillisecond);

void ManyBeamsFrame(benchmark::State& State) {
  THeadlessScene Scene(R"(<RenderBeams Name="Effect" BeamCount="100000" Length="0.5" BeamWidth="0.001"/>)");
  for (auto _ : State) Scene.Frame();
  State.counters["beams"] = static_cast<double>(Scene.Effect<TRenderBeams>().GetBeams().size());
  State.SetLabel("100000 beams");
}
BENCHMARK(ManyBeamsFrame)->Unit(benchmark::kMillisecond);

// Twelve lines of 25 characters over the window, as a busy heads-up display has them.
std::string TextLines() {
  std::string Lines;
  for (int Line = 0; Line < 12; ++Line) {
    Lines += R"(<RenderText Text="SCORE 0123456789 LIVES ABC" Y=")" + std::to_string(0.9 - Line * 0.15) + R"(">)";
    if (Line == 0) Lines += "<RenderCharExpression>this.CharY = sin(App.Time * 2.5 - this.CharI * 0.6) * 0.3;</RenderCharExpression>";
    Lines += "</RenderText>";
  }
  return Lines;
}

void TextFrame(benchmark::State& State) {
  THeadlessScene Scene(TextLines());
  for (auto _ : State) Scene.Frame();
  State.SetLabel("300 characters");
}
BENCHMARK(TextFrame)->Unit(benchmark::kMillisecond);

void EmptyFrame(benchmark::State& State) {
  THeadlessScene Scene("");
  for (auto _ : State) Scene.Frame();
  State.SetLabel("empty frame");
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  quor::SetPlatform(&quor::HeadlessPlatform());
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    for (const char* Effect : {"net", "particles"}) {
      const std::string With = std::string(Effect) + " with code", Without = std::string(Effect) + " without code";
      Reporter.PrintRatio(With + " / " + Without, With, Without);
      Reporter.PrintRatio(With + " / empty frame", With, "empty frame");
    }
    Reporter.PrintRatio("net code alone / net with code", "net code alone", "net with code");
    Reporter.PrintRatio("emit code alone / particles with code", "emit code alone", "particles with code", "%.4f");
    Reporter.PrintRatio("300 characters / empty frame", "300 characters", "empty frame");
  });
}
