#include <string>

#include "autos/auto_values.hpp"
#include "autos/play_text.hpp"
#include "autos/playback.hpp"
#include "core/keys.hpp"

namespace vortan {

namespace {

// Playback errors of the brace commands.
constexpr int kKeyMissing = 4;
constexpr int kNotADigit = 5;
constexpr int kUnknownCommand = 9;

// The digit d at playPos, used up; -1 (and nothing used up) when the next
// character is no digit or there is none.
int TakeDigit(ProgramState& s) {
  if (s.autos.playPos > PlayEnd(s) || !IsDigit(PlayChar(s, s.autos.playPos))) return -1;
  const int d = PlayChar(s, s.autos.playPos) - '0';
  s.autos.playPos += 1;
  return d;
}

std::size_t Slot(int d) {
  return static_cast<std::size_t>(d);
}

// "{>", "{<", "{V", "{^" and up to three digits: the count goes to tabStep
// and the command loop moves the needle by it for the code returned.
std::string NeedleMove(ProgramState& s, char code) {
  if (s.autos.playPos > PlayEnd(s)) return " ";
  s.autos.tabStep = 0;
  for (int digits = 0; digits < 3 && s.autos.playPos <= PlayEnd(s) && IsDigit(PlayChar(s, s.autos.playPos));
       ++digits) {
    s.autos.tabStep = s.autos.tabStep * 10 + (PlayChar(s, s.autos.playPos) - '0');
    s.autos.playPos += 1;
  }
  if (s.autos.tabStep == 0) return "";
  return std::string(1, code);
}

// The key symbol at playPos, used up whole; -1 when the text has ended.
int TakeKeySymbol(ProgramState& s) {
  const int length = KeySymbolLength(s, s.autos.playPos);
  if (length == 0) return -1;
  const int value =
      DecodeKeySymbol(std::string_view(s.autos.playText).substr(Slot(s.autos.playPos - 1), Slot(length)));
  s.autos.playPos += length;
  return value;
}

// "{I" and "{O": a digit must follow; nothing at all is allowed.
bool ValueDigit(App& app, int& d) {
  ProgramState& s = app.state;
  if (s.autos.playPos > PlayEnd(s)) return false;
  d = TakeDigit(s);
  if (d >= 0) return true;
  AutoError(app, kNotADigit);
  return false;
}

void StoreNeedle(ProgramState& s) {
  s.autos.autoValues[4] = FormatAutoNumber(s.frame.needleRow);
  s.autos.autoValues[5] = FormatAutoNumber(s.frame.needleStitch);
}

// "{*d": the loop register d counts the passes still to run from after d.
void LoopStart(ProgramState& s) {
  const int d = TakeDigit(s);
  if (d < 0) {
    if (s.autos.playPos <= PlayEnd(s)) s.autos.playPos += 1;
    return;
  }
  s.autos.loopCount[Slot(d)] = AutoValueNumber(s.autos.autoValues[Slot(d)]);
  s.autos.loopStart[Slot(d)] = s.autos.playPos - 1;
}

void LoopEnd(ProgramState& s) {
  const int d = TakeDigit(s);
  if (d < 0) {
    if (s.autos.playPos <= PlayEnd(s)) s.autos.playPos += 1;
    return;
  }
  int& count = s.autos.loopCount[Slot(d)];
  if (count > -32768) count -= 1;
  if (count > 0 && s.autos.loopStart[Slot(d)] > 0) s.autos.playPos = s.autos.loopStart[Slot(d)] + 1;
}

}  // namespace

std::string BraceCommand(App& app, char command) {
  ProgramState& s = app.state;
  int d = 0;
  switch (command) {
    case '>':
      return NeedleMove(s, '\x09');
    case '<':
      return NeedleMove(s, '\x08');
    case 'V':
      return NeedleMove(s, '\x19');
    case '^':
      return NeedleMove(s, '\x18');
    case 'P':
      PauseForKey(app);
      break;
    case '"':
      PlayMessage(app);
      break;
    case '$': {
      const int value = TakeKeySymbol(s);
      if (value < 0) {
        AutoError(app, kKeyMissing);
      } else {
        s.autos.keyRegister = value;
      }
      break;
    }
    case '&':
      if (s.autos.keyRegister >= 'a' && s.autos.keyRegister <= 'z') s.autos.keyRegister -= 32;
      break;
    case '|':
    case ':':
      TakeKeySymbol(s);
      break;
    case 'X':
      break;
    case 'G':
      GoToLabel(app);
      break;
    case 'L':
      LookUpLabel(app);
      break;
    case 'I':
      if (ValueDigit(app, d)) s.autos.keyRegister = AutoValueNumber(s.autos.autoValues[Slot(d)]);
      break;
    case 'O':
      if (ValueDigit(app, d)) s.autos.autoValues[Slot(d)] = FormatAutoNumber(s.autos.keyRegister);
      break;
    case 'S':
      StoreNeedle(s);
      break;
    case 'M':
      StoreMarkers(app);
      break;
    case 'W':
      s.autos.autoWaiting = true;
      break;
    case '*':
      LoopStart(s);
      break;
    case '@':
      LoopEnd(s);
      break;
    case '!':
      StopAuto(app, 1);
      break;
    case '#':
      TypeAutoValue(app);
      break;
    default:
      AutoError(app, kUnknownCommand);
      break;
  }
  return "";
}

}  // namespace vortan
