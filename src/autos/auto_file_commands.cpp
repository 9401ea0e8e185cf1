#include <string>

#include "autos/auto_file.hpp"
#include "autos/auto_loader.hpp"
#include "core/error_numbers.hpp"
#include "core/keys.hpp"

namespace vortan {

namespace {

constexpr std::size_t kKeywordEnd = 9;  // "!" and the eight keyword characters

std::size_t Slot(int n) {
  return static_cast<std::size_t>(n);
}

// "!BUFSIZE=": digits, or 1 to 10 and "K"; other characters are skipped.
void SetBufferSize(App& app, const std::string& line) {
  int n = 0;
  bool bad = false;
  for (std::size_t i = kKeywordEnd; i < line.size() && !bad; ++i) {
    const char c = line[i];
    if (IsDigit(c)) {
      n = n * 10 + (c - '0');
      bad = n > kLargestAutoBuffer;
    } else if (c == 'K' || c == 'k') {
      bad = n < 1 || n > 10;
      if (!bad) n *= 1024;
      break;
    }
  }
  if (bad) {
    ReportAutoFileError(app, kBadAutoLine);
    n = 0;
  }
  if (n > 0) app.state.autos.autoBufferSize = n;
}

// A folder up to the first blank, ending in ":" or "\".
std::string FolderValue(const std::string& line) {
  std::string value = line.substr(kKeywordEnd);
  value = value.substr(0, value.find(' '));
  if (value.empty() || (value.back() != ':' && value.back() != '\\')) value += '\\';
  return value;
}

// "AUTO-F01" to "AUTO-F10": the number, else 0.
int AutoNumber(const std::string& keyword) {
  if (keyword.compare(0, 6, "AUTO-F") != 0) return 0;
  const char tens = keyword[6];
  const char ones = keyword[7];
  if (tens == '0' && ones >= '1' && ones <= '9') return ones - '0';
  if (tens == '1' && ones == '0') return 10;
  return 0;
}

void StartFileAuto(AutoFileReader& reader, int n, const std::string& line) {
  ProgramState& s = reader.app.state;
  reader.currentAuto = n;
  if (!s.autos.autoDefined[Slot(n)]) {
    s.autos.autoDefined[Slot(n)] = true;
  } else {
    s.autos.autoBufferUsed -= static_cast<int>(s.autos.autoTexts[Slot(n)].size());
  }
  std::string comment = line.size() > kKeywordEnd ? StripBlanks(line.substr(kKeywordEnd)) : "";
  if (comment.size() >= 6 && UpperKey(comment.substr(0, 6)) == "!LOCK!") comment = "!LOCK!";
  s.autos.autoComments[Slot(n)] = comment;
  s.autos.autoTexts[Slot(n)] = "";
}

}  // namespace

void AutoFileCommand(AutoFileReader& reader, const std::string& line) {
  App& app = reader.app;
  ProgramState& s = app.state;
  if (line.size() <= 8) {
    ReportAutoFileError(app, kUnknownAutoCommand);
    return;
  }
  const std::string keyword = UpperKey(line.substr(1, 8));
  const bool more = line.size() > kKeywordEnd;
  if (keyword == "USA-DATE") {
    if (more && line[kKeywordEnd] != ' ') {
      ReportAutoFileError(app, kBadAutoLine);
    } else {
      s.autos.usaDate = true;
    }
  } else if (keyword == "CLEARALL") {
    ClearAllAutos(s.autos);
  } else if (keyword == "BUFSIZE=") {
    SetBufferSize(app, line);
  } else if (keyword == "AUTO-END") {
    reader.currentAuto = 0;
    if (more) ReportAutoFileError(app, kBadAutoLine);
  } else if (keyword == "DESPATH=") {
    s.files.designPath = FolderValue(line);
  } else if (keyword == "AUTPATH=") {
    s.files.autoPath = FolderValue(line);
  } else if (keyword == "PCXPATH=") {
    s.files.pcxPath = FolderValue(line);
  } else if (const int n = AutoNumber(keyword); n != 0) {
    StartFileAuto(reader, n, line);
  } else {
    ReportAutoFileError(app, kUnknownAutoCommand);
  }
}

}  // namespace vortan
