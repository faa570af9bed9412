// Headless runs: the application's own frames on the offscreen display, a virtual clock and scripted input.
#pragma once

#include "app/quor_application.h"
#include "render/rgb_image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quor {

// A key held from the start of frame From to just before frame To (none: to the end of the run).
struct TKeyHold {
  std::int32_t From = 1;
  std::optional<std::int32_t> To;
  std::uint8_t Code = 0;  // the key-table slot
};

// The mouse moved to X, Y at the start of Frame.
struct TMouseMove {
  std::int32_t Frame = 1;
  std::int32_t X = 0, Y = 0;
};

struct THeadlessScript {
  std::int32_t Frames = 1;
  // Frame i, counted from 1, has Time i x Step and DeltaTime Step.
  float Step = 1.0f / 60;
  std::vector<TKeyHold> Keys;
  std::vector<TMouseMove> MouseMoves;
  // OnPicture gets the finished picture of every PictureEvery-th frame, or with 0 of the last one.
  std::int32_t PictureEvery = 0;
  std::function<void(std::int32_t Frame, const TRgbImage& Picture)> OnPicture;
  // Notes reach the synthesizer for an offline capture (OnFrame renders them); otherwise sound is
  // off and the note queue is emptied every frame. No run opens a sound device.
  bool CaptureSound = false;
  // Called after every frame that ran, with its number.
  std::function<void(std::int32_t Frame)> OnFrame;
};

// The last frame the script lets run: releasing Escape ends a run as it ends the player.
std::int32_t LastScriptedFrame(const THeadlessScript& Script);

// A scripted run driven one frame at a time by its caller (the browser runs frames in tasks of
// its own) on whatever backend is installed.
class TScriptedRun {
public:
  // Releases every key, puts the application's clock on the script's step and starts it up as
  // the player does, without a sound device.
  TScriptedRun(TQuorApplication& Application, const THeadlessScript& Script);
  // Runs the next frame with its scripted input; false once the run is over (every frame run,
  // Escape released, or the application ended), when the application has been terminated.
  bool RunFrame();
  // The frame running (during RunFrame) or last run.
  std::int32_t CurrentFrame() const { return Frame; }
  std::int32_t FramesRun() const { return Ran; }
  // Whether the picture of the frame running is one the script asks for.
  bool WantsPicture() const;

private:
  TQuorApplication& Application;
  const THeadlessScript& Script;
  const std::int32_t LastFrame;
  std::int32_t Frame = 0;
  std::int32_t Ran = 0;
  bool Over = false;
};

// Starts Application up as the player does (without a sound device) on the offscreen display, runs the
// script's frames, then terminates it. Returns the number of frames run.
std::int32_t RunHeadless(TQuorApplication& Application, const THeadlessScript& Script);

} // namespace quor
