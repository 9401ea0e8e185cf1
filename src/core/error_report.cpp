#include <string>

#include "core/error_numbers.hpp"
#include "core/error_trap.hpp"
#include "core/say.hpp"

namespace vortan {

ErrorMessage MessageFor(const ProgramState& state, Operation operation) {
  const int code = state.errorCode;
  const bool start = operation == Operation::kStartUp;
  const bool print = operation == Operation::kPrinting;
  const std::string line = std::to_string(state.autos.autoFileLine);
  const std::string number = std::to_string(code);
  switch (code) {
    case kOutOfMemory:
    case kOutOfStringSpace:
      if (start) return {0, "Not enough memory to run program"};
      return {12, "Not enough memory for operation"};
    case kPaperOut:
      return {18, "Printer out of paper"};
    case kFileNotFound:
      return {21, "File not found"};
    case kDiscFull:
      return {22, "Disc is full"};
    case kInputPastEnd:
      return {12, "Corrupted file - size too small"};
    case kBadFileName:
      return {22, "Bad file name"};
    case kDeviceUnavailable:
      return {16, "Device/drive unavailable"};
    case kPermissionDenied:
      return {5, "Disc or file with same name is write protected"};
    case kDriveNotReady:
      if (print) return {17, "Printer is not ready"};
      return {17, "Disc drive not ready"};
    case kWrongMedia:
      return {14, "Wrong disc media for drive"};
    case kNotVortanFormat:
      return {14, "File is not in VORTAN format"};
    case kNotUncompressed:
      return {7, "File is not in uncompressed VORTAN format"};
    case kBadDesignData:
      return {2, "Invalid x, y, width, length, or colour data in file"};
    case kBadPcxFormat:
      return {5, "Invalid PCX MCGA 320 x 200, 256 colour format"};
    case kPrinterNotReady:
      return {12, "Printer is not ready"};
    case kBadAutoLine:
      return {12, "Error in auto file on line " + line};
    case kAutoBufferFull:
      return {15, "Auto buffer limit reached"};
    case kUnknownAutoCommand:
      return {8, "Unknown auto file command on line " + line};
    case kAutoLineLimit:
      return {14, "Auto file line limit reached"};
    default:
      if (print) return {16, "Unable to access printer"};
      return {19, "Internal error #" + number};
  }
}

void ReportError(App& app, Operation operation) {
  Console& con = app.console;
  ProgramState& s = app.state;
  while (!con.ReadKey().empty()) {
  }
  ClearPromptRow(con);
  con.SetTextColour(12);
  const ErrorMessage message = MessageFor(s, operation);
  if (message.column == 0) {
    con.PrintLine("");
  } else {
    con.MoveTextCursor(25, message.column);
  }
  con.PrintText(message.text);
  con.PrintText(" - press any key");
  con.SetTextColour(15);
  const bool listed = message.text.rfind("Internal error #", 0) != 0;
  if (s.errorCode == kBadFileName || (operation == Operation::kDisc && !listed))
    s.design.designName = "UNTITLED  ";
  while (con.ReadKey().empty()) con.IdleUntilInput();
}

}  // namespace vortan
