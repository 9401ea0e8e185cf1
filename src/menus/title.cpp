#include "menus/title.hpp"

#include <string>

#include "core/error_trap.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"

namespace vortan {

namespace {

constexpr int kPictureWidth = 456;  // (92, 22) to (547, 170)
constexpr int kPictureHeight = 149;

int Word(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void ReadPicture(App& app, const std::string& name) {
  Machine& m = app.machine;
  m.OpenBinary(name, 1);
  try {
    const std::string head = m.ReadBytes(1, 4);
    const int w = Word(head, 0);
    const int h = Word(head, 2);
    if (w < 1 || h < 1 || w > kPictureWidth || h > kPictureHeight) throw MachineError{kInputPastEnd};
    const std::string pixels = m.ReadBytes(1, w * h);
    ImageBuffer& buf = app.state.frame.frameBuffer;
    buf.width = w;
    buf.height = h;
    buf.pixels.assign(pixels.begin(), pixels.end());
    for (auto& p : buf.pixels) p &= 0x0F;
  } catch (...) {
    m.CloseFile(1);
    throw;
  }
  m.CloseFile(1);
}

void PictureTitle(App& app) {
  Console& con = app.console;
  con.FillBox(0, 0, 639, 199, 5);
  con.DrawBox(0, 0, 639, 199, 15);
  con.DrawBox(1, 1, 638, 198, 15);
  con.FillBox(2, 1, 3, 198, 15);
  con.FillBox(636, 1, 637, 197, 15);
  con.FillBox(92, 22, 547, 170, 0);
  RestoreScreenRect(app, 92, 22, 0);
  Say(con, 2, 27, {{15, " (REVISED)"}, {15, " "}, {15, "Version " VORTAN_VERSION}});
}

void TextTitle(App& app) {
  Console& con = app.console;
  con.SetTextColour(15);
  const std::string light(40, '\xb0');
  const std::string dark4(4, '\xb2');
  for (int row = 1; row <= 12; ++row) Say(con, row, 41, {{15, light}});
  for (int row = 13; row <= 25; ++row) Say(con, row, 1, {{15, light}});
  for (int row = 1; row <= 11; ++row) Say(con, row, 78, {{15, std::string(3, '\xb2')}});
  Say(con, 12, 41, {{15, std::string(40, '\xb2')}});
  for (int row = 13; row <= 25; ++row) Say(con, row, 37 - 3 * (row - 13), {{15, dark4}});
  Say(con, 4, 3,
      {{15, "V"},
       {14, "ortan "},
       {15, "K"},
       {14, "nit "},
       {15, "C"},
       {14, "olour "},
       {15, "P"},
       {14, "attern "},
       {15, "D"},
       {14, "esign "},
       {15, "T"},
       {14, "ool"}});
  Say(con, 6, 5, {{12, "(REVISED) "}, {7, "Version " VORTAN_VERSION}});
  Say(con, 8, 5, {{7, "Stitch patterns in 16 colours"}});
  Say(con, 9, 5, {{7, "for punch cards and mylar sheets"}});
  Say(con, 18, 51, {{13, "Initialising program"}});
  Say(con, 20, 54, {{13, "Please wait..."}});
}

}  // namespace

int LoadPicture(App& app, const std::string& name) {
  ErrorTrap trap(app.state);
  trap.step([&] { ReadPicture(app, name); });
  return app.state.errorCode;
}

void ShowTitleScreen(App& app) {
  Console& con = app.console;
  con.SetTextColour(15, 0);
  con.ClearScreen();
  if (LoadPicture(app, "VORTAN20.CS") == 0) {
    PictureTitle(app);
  } else {
    TextTitle(app);
  }
  con.Sleep(5);
}

void PassTitleScreen(App& app) {
  Console& con = app.console;
  con.SetTextColour(15, 0);
  con.ClearScreen();
  LoadPicture(app, "VORTAN20.CS");
  con.Sleep(5);
}

}  // namespace vortan
