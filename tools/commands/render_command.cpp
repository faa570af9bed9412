// quor render: runs a project headless, deterministically, and writes its frames as PNG pictures.
#include "tools/commands/render_command.h"

#include "app/headless_run.h"
#include "app/program_entry.h"
#include "audio/sound_capture.h"
#include "audio/wav_file.h"
#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "tools/commands/command_arguments.h"
#include "tools/commands/project_building.h"
#include "tools/commands/property_watch.h"
#include "tools/commands/tool_command.h"
#include "tools/pictures/png_file.h"
#include "tools/script/scripted_run_options.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quor::tools {
namespace {

// Turns a command line into a headless run whose pictures, sound and watched values are produced
// by callbacks. RunRender parses and checks everything it can before the first frame, then loads
// the project, resolves the watches and hands the script to RunHeadless. OnPicture writes PNG
// files and OnFrame advances the sound and prints the CSV rows, while the WAV file is written once
// the run is over. The callbacks refer to RunRender's local variables, so these must live until
// RunHeadless returns.
constexpr const char* Usage =
    "usage: quor render INPUT [--frames N] [--dt SECONDS] [--out FILE.png] [--every K] [--watch REF]...\n"
    "                         [--key FROM[-TO]:KEY]... [--mouse FRAME:X,Y]... [--audio FILE.wav | --no-sound]\n"
    "\n"
    "Runs the project in INPUT (a text project, a packed game or a raw project data block) without a\n"
    "display, frame i (counted from 1) at time i x SECONDS, and writes the last frame's 800 x 600\n"
    "picture to FILE.png.\n"
    "\n"
    "  --frames N         frames to run (default 1)\n"
    "  --dt SECONDS       time step of one frame (default 1/60); DeltaTime is the step, at most 0.1\n"
    "                     as in the player\n"
    "  --out FILE.png     where the picture goes; with --every a pattern holding one %d (shot-%04d.png)\n"
    "  --every K          write every K-th frame instead of the last one only\n"
    "  --watch REF        print a property after every frame as CSV: Name.Property or\n"
    "                     Name.Property.Element (Ship.Position.X); a game's components go by the\n"
    "                     names quor dump gives them (Model1)\n"
    "  --key FROM-TO:KEY  hold KEY from the start of frame FROM to just before frame TO (no TO: to the\n"
    "                     end). KEY: one character as project data names keys (a, 7, {), or space,\n"
    "                     enter, escape, tab, backspace, shift, ctrl, left, right, up, down, insert,\n"
    "                     delete, f1-f12, mouse (the left button). Releasing escape ends the run.\n"
    "  --mouse FRAME:X,Y  move the mouse to X, Y (window pixels) at the start of FRAME\n"
    "  --audio FILE.wav   also write the run's sound: 22,050 Hz, 16-bit stereo PCM; after frame i,\n"
    "                     floor(i x 22050 x SECONDS) sound frames exist\n"
    "  --no-sound         no sound (the default; a headless run never opens a sound device)\n";

// Where --out's pictures go: a plain file name, or with --every a pattern with the frame number.
struct TPictureNames {
  // For shot-%04d.png these are "shot-" and ".png", with Width 4 and ZeroPadded set, so frame 12
  // goes to shot-0012.png.
  std::string Before, After;  // around the frame number, "%%" already made "%"
  int Width = 0;
  bool ZeroPadded = false;
  bool Numbered = false;

  // Width is a minimum: with a width of 2, frame 123 keeps all three digits. An unnumbered name is
  // the same for every frame.
  std::string For(std::int32_t Frame) const {
    if (!Numbered) return Before;
    std::string Number = std::to_string(Frame);
    if (static_cast<int>(Number.size()) < Width) Number.insert(0, static_cast<std::size_t>(Width) - Number.size(), ZeroPadded ? '0' : ' ');
    return Before + Number + After;
  }
};

// Every stays 0 when only the last picture is wanted. NoSound serves only to refuse a
// contradiction with --audio, as silence is the default.
struct TRenderRequest {
  std::string Input;
  TScriptedRunOptions Run;
  std::int32_t Every = 0;
  std::vector<std::string> Watches;
  bool NoSound = false;
};

[[noreturn]] void Refuse(const std::string& Text) { ShowFatalError(Text); }

// A pattern holds exactly one %d (with an optional zero flag and width) and no other
// conversion; "%%" is a percent sign. Nothing of it reaches a printf.
TPictureNames ParsePictureNames(const std::string& Out, bool Numbered) {
  TPictureNames Names;
  // Without --every the name is taken literally, so a percent sign in it needs no doubling.
  if (!Numbered) {
    Names.Before = Out;
    return Names;
  }
  const auto Wrong = [&] { Refuse("with --every, --out must hold one %d for the frame number (shot-%04d.png), not '" + Out + "'"); };
  // Text is collected in Before until the %d has been read, and in After from then on.
  std::string* Part = &Names.Before;
  for (std::size_t I = 0; I < Out.size(); ++I) {
    if (Out[I] != '%') {
      *Part += Out[I];
      continue;
    }
    if (++I < Out.size() && Out[I] == '%') {
      *Part += '%';
      continue;
    }
    if (Names.Numbered) Wrong();
    // Only the first zero is the flag; digits after it are the width, so %04d pads with zeros to 4
    // and %4d with spaces.
    if (I < Out.size() && Out[I] == '0') Names.ZeroPadded = true, ++I;
    const std::size_t WidthStart = I;
    while (I < Out.size() && Out[I] >= '0' && Out[I] <= '9') ++I;
    // At most two width digits are accepted, which keeps std::stoi in range and the padding below
    // 100 characters.
    if (I - WidthStart > 2 || I >= Out.size() || Out[I] != 'd') Wrong();
    if (I > WidthStart) Names.Width = std::stoi(Out.substr(WidthStart, I - WidthStart));
    Names.Numbered = true;
    Part = &Names.After;
  }
  // Without a %d every picture would get the same name and replace the one before.
  if (!Names.Numbered) Wrong();
  return Names;
}

TRenderRequest ParseRequest(const std::vector<std::string>& Arguments) {
  TRenderRequest Request;
  TScriptedRunReader Options(TOptionSource::CommandLine);
  for (std::size_t I = 0; I < Arguments.size(); ++I) {
    const std::string& Argument = Arguments[I];
    // The scripted-run reader is tried first, and only what it does not take is compared with this
    // command's own options. A lone "-" counts as INPUT.
    if (Options.Read(Arguments, I)) continue;
    if (Argument == "--every") Request.Every = ParseCount(OptionValue(Arguments, I), "--every", 1);
    else if (Argument == "--no-sound") Request.NoSound = true;
    else if (Argument == "--watch") Request.Watches.push_back(OptionValue(Arguments, I));
    else if (Argument.starts_with("-") && Argument.size() > 1) Options.RefuseUnknown(Argument, {"--every", "--no-sound", "--watch"});
    else if (!Request.Input.empty()) Refuse("one INPUT only, but '" + Request.Input + "' and '" + Argument + "' were given");
    else Request.Input = Argument;
  }
  Request.Run = Options.Options();
  // Checks that involve several options wait until all arguments are read, so their order on the
  // command line does not matter.
  if (Request.Input.empty()) Refuse("no INPUT given\n" + std::string(Usage));
  if (Request.Every > 0 && Request.Run.Out.empty()) Refuse("--every needs --out");
  if (Request.NoSound && !Request.Run.Audio.empty()) Refuse("--audio and --no-sound contradict each other");
  return Request;
}

// Whether two paths name one file, however spelt (relative, through links); it need not exist yet.
bool NameOneFile(const std::string& A, const std::string& B) {
  std::error_code Error;
  // This compares the files themselves and so sees through hard links too, but it needs them to
  // exist; otherwise the resolved paths are compared below.
  if (std::filesystem::equivalent(A, B, Error)) return true;
  // Absolute first: a relative path whose first part does not exist would be left as it is.
  const std::filesystem::path First = std::filesystem::weakly_canonical(std::filesystem::absolute(A), Error);
  // A path that cannot be resolved counts as a different file, so the caller does not refuse it
  // here.
  if (Error) return false;
  const std::filesystem::path Second = std::filesystem::weakly_canonical(std::filesystem::absolute(B), Error);
  return !Error && First == Second;
}

// The picture and the sound would overwrite each other, and only the last written would be left.
void RefuseOnePathForTwoOutputs(const std::string& Picture, const std::string& Sound) {
  if (NameOneFile(Picture, Sound))
    Refuse("--out and --audio both name " + Sound + ": give each its own file");
}

// What would fail only after the run fails before its first frame: an output that cannot be
// written, two outputs that are one file, a sound too long for a WAV file.
void RefuseUnwritableOutputs(const TRenderRequest& Request, const TPictureNames& Names) {
  // With --every 10 the first picture is frame 10's, so that name is tested. Without --every the
  // number is ignored and 1 is just a filler. Later names are compared with the sound file as each
  // picture comes.
  if (!Request.Run.Out.empty() && !Request.Run.Audio.empty())
    RefuseOnePathForTwoOutputs(Names.For(Request.Every > 0 ? Request.Every : 1), Request.Run.Audio);
  if (!Request.Run.Out.empty()) RefuseUnwritableOutput(Names.For(Request.Every > 0 ? Request.Every : 1));
  if (Request.Run.Audio.empty()) return;
  RefuseUnwritableOutput(Request.Run.Audio);
  const std::int32_t LastFrame = LastScriptedFrame(Request.Run.Script);
  // The length follows from the last scripted frame and the step: 60 frames of 1/60 second make
  // one second of sound.
  if (TSoundCapture::FramesDueAfter(LastFrame, Request.Run.Step) <= MostWavSoundFrames) return;
  char Run[64];
  std::snprintf(Run, sizeof Run, "%d frames of %g seconds", LastFrame, Request.Run.Step);
  Refuse("cannot write " + Request.Run.Audio + ": " + Run + " make more sound than a WAV file holds (" +
         std::to_string(MostWavSoundFrames) + " sound frames, about 13.5 hours)");
}

} // namespace

int RunRender(const std::vector<std::string>& Arguments) {
  // Help is looked for before parsing, so it is shown even when the other arguments are wrong.
  for (const std::string& Argument : Arguments)
    if (Argument == "--help" || Argument == "-h") return PrintCommandHelp(Usage);
  TRenderRequest Request = ParseRequest(Arguments);
  const TPictureNames Names = ParsePictureNames(Request.Run.Out, Request.Every > 0);
  if (!Request.Run.Audio.empty()) RefuseOutputOverInput(Request.Run.Audio, Request.Input);
  RefuseUnwritableOutputs(Request, Names);
  // Frames count from 1, so 0 means that no picture has been written yet.
  std::int32_t LastPicture = 0;
  if (!Request.Run.Out.empty()) {
    Request.Run.Script.PictureEvery = Request.Every;
    Request.Run.Script.OnPicture = [&](std::int32_t Frame, const TRgbImage& Picture) {
      const std::string Name = Names.For(Frame);
      // Each number gives a new name, which may be that of the input or the sound file, so both
      // are checked before every write.
      RefuseOutputOverInput(Name, Request.Input);
      if (!Request.Run.Audio.empty()) RefuseOnePathForTwoOutputs(Name, Request.Run.Audio);
      WritePngFile(Name, Picture);
      LastPicture = Frame;
    };
  }
  TTextProject Project = ReadAnyProject(Request.Input);
  TPropertyWatch Watch;
  // Watches are resolved before the run, so a mistyped reference fails before any frame or CSV
  // header.
  for (const std::string& Reference : Request.Watches) Watch.Add(Reference, Project.Names);
  // Ownership of the component tree moves to Application. The watch still refers to those
  // components, so Application has to stay alive through the run.
  const std::unique_ptr<TQuorApplication> Application = AdoptProject(std::move(Project.Root));
  if (!Watch.IsEmpty()) Watch.PrintHeader(stdout);
  TSoundCapture Capture(Synthesizer(), Request.Run.Step);
  Request.Run.Script.OnFrame = [&](std::int32_t Frame) {
    // The sound is brought up to this frame before its row is printed; without --watch no row is
    // printed at all.
    if (Request.Run.Script.CaptureSound) Capture.CatchUp(Frame);
    if (!Watch.IsEmpty()) Watch.PrintRow(stdout, Frame, Application->Time);
  };
  const std::int32_t FramesRun = RunHeadless(*Application, Request.Run.Script);
  if (Request.Run.Script.CaptureSound) WriteWavFile(Request.Run.Audio, Capture.Samples(), SampleRate);
  // A run can end early, for instance when escape is released. If it stops after frame 40 of 100
  // with no picture taken, 0 differs from 40 and the command fails instead of leaving no picture
  // unnoticed. With --every an early end is accepted.
  if (!Request.Run.Out.empty() && Request.Every == 0 && LastPicture != FramesRun)
    Refuse("the run ended after frame " + std::to_string(FramesRun) + ", before its last frame's picture");
  return 0;
}

// The bare word render gives both the command's name as text and the name of the static object
// that registers it at program start.
QUOR_TOOL_COMMAND(render, "runs a project headless and writes its frames as PNG pictures", RunRender);

} // namespace quor::tools
