// Authoring speed: reading a text project (parsing, names, compiling its code) against reading the
// same project as data, and writing it back as text with its code decompiled.
#include "bench/timed_reporter.h"
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "platform/fatal_error.h"
#include "tools/format/xml_project_reader.h"
#include "tools/format/xml_project_writer.h"
#include "tools/script/name_suggestions.h"

#include <string>

namespace quor {
namespace {

// Sixty models, each with a few lines of code that reads and writes properties and branches.
std::string MakeProjectText() {
  std::string Text = "<Project>\n  <DefineVariable Name=\"Score\"/>\n  <Application Name=\"App\"/>\n";
  for (int I = 0; I < 60; ++I) {
    const std::string Name = "Ship" + std::to_string(I);
    Text += "  <Model Name=\"" + Name + "\" Position=\"" + std::to_string(I) + " 0 0\"><OnUpdate><Expression><![CDATA[\n"
            "    " + Name + ".Velocity.X += sin(App.Time * 3) * App.DeltaTime;\n"
            "    if (" + Name + ".Position.X > 4 || " + Name + ".Position.X < -4) " + Name + ".Velocity.X *= -1;\n"
            "    else Score += clamp(" + Name + ".Velocity.Y, 0, 1) > 0.5 ? 1 : 0;\n"
            "  ]]></Expression></OnUpdate></Model>\n";
  }
  return Text + "</Project>\n";
}

const tools::TSourceFile& ProjectText() {
  static const tools::TSourceFile Source("bench.xml", MakeProjectText());
  return Source;
}

void BM_ReadTextProject(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(tools::ReadTextProject(ProjectText()).Root.get());
}
BENCHMARK(BM_ReadTextProject);

void BM_ReadProjectData(benchmark::State& State) {
  const std::vector<std::uint8_t> Data = WriteProjectData(*tools::ReadTextProject(ProjectText()).Root);
  for (auto _ : State) benchmark::DoNotOptimize(ReadProjectData(Data.data(), Data.size()).get());
}
BENCHMARK(BM_ReadProjectData);

void BM_WriteTextProject(benchmark::State& State) {
  const auto Project = tools::ReadTextProject(ProjectText());
  for (auto _ : State) benchmark::DoNotOptimize(tools::WriteTextProject(*Project.Root).size());
}
BENCHMARK(BM_WriteTextProject);

// A misspelt name among long ones (generated names, a hostile file): the suggestion's search.
void BM_NearestNameAmongLongNames(benchmark::State& State) {
  std::vector<std::string> Names;
  for (int I = 0; I < 200; ++I) Names.push_back(std::string(4000, static_cast<char>('a' + I % 26)) + std::to_string(I));
  Names.push_back("PlayerShipExhaustParticles");
  for (auto _ : State) benchmark::DoNotOptimize(tools::NearestName("PlayerShipExhaustParticels", Names));
}
BENCHMARK(BM_NearestNameAmongLongNames);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  quor::ThrowOnFatalError(true);
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    Reporter.PrintRatio("text project / project data read time", "BM_ReadTextProject", "BM_ReadProjectData");
    Reporter.PrintRatio("dump (write as text) / text read time", "BM_WriteTextProject", "BM_ReadTextProject");
  });
}
