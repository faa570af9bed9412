// The sound device and the mixing thread that streams the synthesizer's output to it.
#pragma once

namespace quor {

// Opens the default audio device at 22,050 Hz, signed 16-bit, stereo, playing a looping
// 4,408-byte ring, and starts the mixing thread: every 6 ms it renders what the device has played
// since its last write and writes it back behind the play cursor. Every failure is fatal.
void StartSoundOutput();
// Stops the thread (within one pass) and closes the device. Does nothing when not started.
void StopSoundOutput();
bool SoundOutputRunning();

} // namespace quor
