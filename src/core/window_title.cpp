#include "core/window_title.hpp"

#include <algorithm>

#include "display/cp437.hpp"

namespace vortan {

namespace {

constexpr std::string_view kProgramPart = " - VORTAN";

}  // namespace

std::string WindowTitle(const ProgramState& s) {
  std::string title = s.design.designSaved ? "" : "*";
  // The name is blank-padded code page 437, the title bar's text UTF-8.
  const std::size_t end = s.design.designName.find_last_not_of(' ');
  const std::size_t start = s.design.designName.find_first_not_of(' ');
  if (end != std::string::npos) {
    for (std::size_t i = start; i <= end; ++i)
      title += Cp437ToUtf8(static_cast<unsigned char>(s.design.designName[i]));
  }
  for (const auto& part : s.title.titleParts) title += part.second;
  title += kProgramPart;
  return title;
}

void SetTitlePart(ProgramState& s, std::string_view key, std::string text) {
  auto& parts = s.title.titleParts;
  const auto at = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.first == key; });
  if (text.empty()) {
    if (at != parts.end()) parts.erase(at);
  } else if (at != parts.end()) {
    at->second = std::move(text);
  } else {
    parts.emplace_back(std::string(key), std::move(text));
  }
}

void SetTitlePart(App& app, std::string_view key, std::string text) {
  SetTitlePart(app.state, key, std::move(text));
  ShowWindowTitle(app);
}

void ShowWindowTitle(App& app) {
  app.console.Host().SetWindowTitle(WindowTitle(app.state));
}

void ShowTitleNotice(App& app, const std::string& text) {
  app.console.Host().ShowTitleNotice(text + std::string(kProgramPart), kTitleNoticeSeconds);
}

std::string PrintedToNotice(const std::vector<std::string>& places) {
  std::string notice = "Printed to ";
  for (std::size_t i = 0; i < places.size(); ++i) notice += (i == 0 ? "" : ", ") + places[i];
  return notice;
}

}  // namespace vortan
