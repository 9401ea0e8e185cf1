/*
 * Builds one square-wave tone in memory when the sound device is first opened, then queues that
 * same buffer for later beeps. Beep opens the device itself, and a failed try is remembered, so a
 * machine without sound is not asked again until Close resets the state.
 */
#include "host/sdl/beep.hpp"

#include "host/quiet_stderr.hpp"

namespace vortan {
namespace {

constexpr int kRate = 22050;
constexpr int kToneHz = 800;
constexpr double kToneSeconds = 0.1;
constexpr std::int16_t kLoudness = 6000;

}  // namespace

bool SdlBeeper::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Integer division gives 22050 / 800 = 27, then 27 / 2 = 13 samples a half wave.
  const int halfWave = kRate / kToneHz / 2;
  tone_.resize(static_cast<std::size_t>(kRate * kToneSeconds));
  for (std::size_t i = 0; i < tone_.size(); ++i) {
    tone_[i] = (static_cast<int>(i) / halfWave) % 2 == 0 ? kLoudness : static_cast<std::int16_t>(-kLoudness);
  }
  // SDL opens a device paused; without this the queue would never play.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBeeper::Beep() {
  if (!Open()) return;
  const auto bytes = static_cast<Uint32>(tone_.size() * sizeof(std::int16_t));
  // A beep already sounding is not lengthened by the next ones.
  if (SDL_GetQueuedAudioSize(device_) > bytes / 2) return;
  SDL_QueueAudio(device_, tone_.data(), bytes);
}

void SdlBeeper::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
  tried_ = false;
}

}  // namespace vortan
