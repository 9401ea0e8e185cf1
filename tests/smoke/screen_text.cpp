// Prints the text a 640 x 200 picture of the screen shows, read through the
// font as the session tests read it: the window tests' eyes.
// Usage: screen_text PICTURE.ppm [--colours]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "display/console.hpp"
#include "display/palette.hpp"
#include "display/screen_reader.hpp"
#include "host/console_font.hpp"
#include "host/headless_host.hpp"

int main(int argc, char** argv) {
  using namespace vortan;
  if (argc < 2) {
    std::cerr << "usage: screen_text PICTURE.ppm [--colours]\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  in >> magic >> width >> height >> depth;
  in.get();
  if (magic != "P6" || width != kScreenWidth || height != kScreenHeight || depth != 255) {
    std::cerr << "screen_text: not a 640 x 200 binary PPM picture\n";
    return 1;
  }
  HeadlessHost host;
  Console console(host, ProcessGlyphs());
  console.SetGraphicsMode(0, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char rgb[3] = {};
      in.read(reinterpret_cast<char*>(rgb), 3);
      const std::uint32_t colour = (rgb[0] << 16U) | (rgb[1] << 8U) | rgb[2];
      int attribute = 0;
      while (attribute < 16 && StandardRgb(attribute) != colour) ++attribute;
      // A colour of no attribute reads as black.
      console.PlotPixel(0, x, y, attribute < 16 ? attribute : 0);
    }
  }
  const ScreenReader reader(console, 0);
  const bool colours = argc > 2 && std::string(argv[2]) == "--colours";
  for (const std::string& line : colours ? reader.ColourDump() : reader.TextDump()) std::cout << line << '\n';
  return in ? 0 : 1;
}
