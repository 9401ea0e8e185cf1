#pragma once

#include <array>
#include <string>

namespace vortan {

constexpr int kAutoCount = 10;

// The autos of F1..F10 sit at 1..10 (slot 0 unused); auto values and loop
// registers sit at their digit 0..9.
struct AutoState {
  std::array<std::string, kAutoCount + 1> autoTexts{}, autoComments{};
  std::array<bool, kAutoCount + 1> autoDefined{};
  std::array<std::string, kAutoCount + 1> autoValues{};
  std::array<int, kAutoCount + 1> loopStart{}, loopCount{};
  bool autoPlaying = false, autoWaiting = false;
  std::string playText = std::string(255, ' ');
  int playPos = 1, playLen = 0;
  int keyRegister = 0, tabStep = 0;
  int autoError = 0;
  int autoBufferSize = 4096;
  int autoBufferUsed = 0;
  int autoFileLine = 0;
  bool usaDate = false;
};

}  // namespace vortan
