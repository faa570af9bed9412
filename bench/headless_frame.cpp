// Cost of one headless frame of an empty project, of reading its picture back, and of writing it as PNG.
#include "app/program_entry.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "core/screen_size.h"
#include "platform/headless/headless_platform.h"
#include "platform/unattended_platform.h"
#include "render/back_buffer.h"
#include "tools/pictures/png_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace quor {
namespace {

// One application on the offscreen display, started once for every benchmark here.
TQuorApplication& RunningApplication() {
  static const std::unique_ptr<TQuorApplication> Application = [] {
    auto* Root = CreateComponent<TQuorParentComponent>();
    CreateComponent<TQuorApplication>(&Root->Children);
    std::unique_ptr<TQuorApplication> Adopted = AdoptProject(std::unique_ptr<TQuorComponent>(Root));
    Adopted->Clock->UseFixedStep(1.0f / 60);
    SetPlatform(&HeadlessPlatform());
    Adopted->StartUp(false);
    return Adopted;
  }();
  return *Application;
}

void EmptyFrame(benchmark::State& State) {
  TQuorApplication& Application = RunningApplication();
  for (auto _ : State) Application.Frame();
}
BENCHMARK(EmptyFrame);

void EmptyFrameWithPicture(benchmark::State& State) {
  TQuorApplication& Application = RunningApplication();
  const TBeforeUnattendedPresentScope ReadPicture([] { benchmark::DoNotOptimize(ReadBackBuffer(ScreenWidth, ScreenHeight)); });
  for (auto _ : State) Application.Frame();
}
BENCHMARK(EmptyFrameWithPicture);

// A picture with detail everywhere, as a rendered scene has, rather than one flat colour.
TRgbImage DetailedPicture() {
  TRgbImage Picture{ScreenWidth, ScreenHeight, std::vector<std::uint8_t>(ScreenWidth * ScreenHeight * 3)};
  for (std::size_t I = 0; I < Picture.Pixels.size(); ++I) {
    const std::size_t Pixel = I / 3, X = Pixel % ScreenWidth, Y = Pixel / ScreenWidth;
    Picture.Pixels[I] = static_cast<std::uint8_t>((X * (I % 3 + 1)) ^ (Y * 3) ^ ((X * Y) >> 7));
  }
  return Picture;
}

void WritePicture(benchmark::State& State) {
  const TRgbImage Picture = DetailedPicture();
  const std::string Path = (std::filesystem::temp_directory_path() / "quor-bench-picture.png").string();
  for (auto _ : State) WritePngFile(Path, Picture);
  std::filesystem::remove(Path);
}
BENCHMARK(WritePicture);

} // namespace
} // namespace quor

BENCHMARK_MAIN();
