#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vortan {

// The bell: a short square tone queued on the sound device, which is opened
// at the first beep. Silent when there is no sound device; never waits.
class SdlBeeper {
 public:
  SdlBeeper() = default;
  ~SdlBeeper() { Close(); }
  SdlBeeper(const SdlBeeper&) = delete;
  SdlBeeper& operator=(const SdlBeeper&) = delete;

  void Beep();
  void Close();

 private:
  bool Open();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  std::vector<std::int16_t> tone_;
};

}  // namespace vortan
