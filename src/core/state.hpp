#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/auto_state.hpp"
#include "core/design_state.hpp"
#include "core/float_state.hpp"
#include "core/frame_state.hpp"

namespace vortan {

// The folders and names the file commands work with.
struct FileState {
  std::string enteredName = std::string(10, ' ');
  std::string fileBaseName = std::string(13, ' ');
  std::string loadMethod = " ";  // "D", "M" or "P": the Load method chosen last
  std::string fileSignature = "!VORTANV";
  std::string designPath, autoPath, pcxPath;
  std::string listType, listTypeName;  // the file list's type, kept for its next use
};

// The key being dispatched and the answers of the row-25 prompts.
struct PromptState {
  std::string commandKey = "  ";
  std::string answerKey = "  ";
  std::string pushedKey;
  int repeatCount = 0;
  int inputEndKey = 0;
  int inputCursor = 0;
  // The quit being asked came from closing the window; a "Yes" to saving
  // first then ends the program once the Save has saved the whole design.
  bool closeAsked = false;
  bool quitAfterSave = false;
};

struct MouseState {
  bool mousePainted = false;
  bool mousePresent = false;
  bool mouseOff = false;
  int mouseCellCol = 16, mouseCellRow = 16;
  int pointerCellCol = 16, pointerCellRow = 16;
  int mouseButtons = 0;  // as the last reading of the mouse found them
  bool leftAttached = false, rightAttached = false;
  std::string leftAttachKey, rightAttachKey;
  // The paint key a typed key or a click stood for and the attached keys
  // pushed after it since: a chain of attachments ends at a repeat.
  std::vector<std::string> attachChain;
};

// What views add to the window's title after the design's name: key and
// text, in the order first set (core/window_title.hpp).
struct TitleState {
  std::vector<std::pair<std::string, std::string>> titleParts;
};

struct PrinterState {
  int leftMargin = 0;  // blanks before every printed line, kept for the run
};

// The one record every command works on, in the parts the commands share.
struct ProgramState {
  DesignState design;
  FileState files;
  FrameState frame;
  OtherviewState otherview;
  PromptState prompt;
  MouseState mouse;
  AutoState autos;
  PrinterState printer;
  TitleState title;
  FloatState floats;
  GaugeState gauge;
  int errorCode = 0;  // the number the last error trap caught
};

}  // namespace vortan
