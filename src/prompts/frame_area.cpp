#include "prompts/frame_area.hpp"

#include <string>

#include "frame/design_frame.hpp"
#include "frame/status_line.hpp"

namespace vortan {

void DrawTextBox(Console& con, std::string_view style, int row, int col, int height, int width, int colour) {
  const bool twin = style == "D";
  const char topLeft = static_cast<char>(twin ? 201 : 218);
  const char topRight = static_cast<char>(twin ? 187 : 191);
  const char bottomLeft = static_cast<char>(twin ? 200 : 192);
  const char bottomRight = static_cast<char>(twin ? 188 : 217);
  const char across = static_cast<char>(twin ? 205 : 196);
  const char down = static_cast<char>(twin ? 186 : 179);
  con.SetTextColour(colour);
  const std::string line(static_cast<std::size_t>(width - 2), across);
  con.MoveTextCursor(row, col);
  con.PrintText(topLeft + line + topRight);
  for (int r = row + 1; r < row + height - 1; ++r) {
    con.MoveTextCursor(r, col);
    con.PrintText(std::string(1, down));
    con.MoveTextCursor(r, col + width - 1);
    con.PrintText(std::string(1, down));
  }
  con.MoveTextCursor(row + height - 1, col);
  con.PrintText(bottomLeft + line + bottomRight);
}

void CoverFrameArea(App& app) {
  SaveFrameArea(app);
  FillFrameArea(app.console, 0);
}

void RestoreFrameArea(App& app) {
  FillFrameArea(app.console, 0);
  RestoreScreenRect(app, kFrameArea.x1, kFrameArea.y1, 0);
  app.console.SetTextColour(15);
  RestoreStatusLines(app);
}

}  // namespace vortan
