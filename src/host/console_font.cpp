#include "host/console_font.hpp"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "host/font_files.hpp"
#include "host/host_settings.hpp"
#include "host/install_layout.hpp"

namespace vortan {
namespace {

constexpr int kGlyphCount = 256;
constexpr int kGlyphHeight = 8;
constexpr int kHeaderSize = 4;
constexpr unsigned char kPsf1Magic0 = 0x36;
constexpr unsigned char kPsf1Magic1 = 0x04;

Failure FontFailure(const std::string& path, const std::string& why) {
  return {0, "Font file " + path + " is " + why + "; install it with \"apt-get install console-data\""};
}

// The first 256 glyphs of an 8 x 8 PSF1 font.
Result<Glyphs> ReadPsf1(const std::string& path) {
  gzFile file = OpenGzipFile(path);
  if (file == nullptr) return FontFailure(path, "missing");
  constexpr int kWanted = kHeaderSize + kGlyphCount * kGlyphHeight;
  std::vector<unsigned char> data(kWanted);
  const int got = gzread(file, data.data(), kWanted);
  gzclose(file);
  if (got != kWanted || data[0] != kPsf1Magic0 || data[1] != kPsf1Magic1 || data[3] != kGlyphHeight) {
    return FontFailure(path, "not an 8x8 PSF1 font");
  }
  Glyphs glyphs;
  for (std::size_t c = 0; c < kGlyphCount; ++c) {
    for (std::size_t r = 0; r < kGlyphHeight; ++r) {
      glyphs.rows[c][r] = data[kHeaderSize + c * kGlyphHeight + r];
    }
  }
  return glyphs;
}

}  // namespace

const Glyphs& ProcessGlyphs() {
  static const Glyphs glyphs = [] {
    Result<Glyphs> font = LoadFont(HostSettingsFromProcess().fontFolder);
    return font ? *font : Glyphs{};
  }();
  return glyphs;
}

Result<Glyphs> LoadFont(const std::string& folder) {
  // Code page 865 differs from 437 only in three places; code page 850
  // holds those three glyphs (cent, yen, right guillemet) elsewhere.
  Result<Glyphs> glyphs = ReadPsf1(folder + "/cp865-8x8.psf.gz");
  if (!glyphs) return glyphs;
  const Result<Glyphs> western = ReadPsf1(folder + "/cp850-8x8.psf.gz");
  if (!western) return western;
  glyphs->rows[155] = western->rows[189];
  glyphs->rows[157] = western->rows[190];
  glyphs->rows[175] = western->rows[175];
  return glyphs;
}

}  // namespace vortan
