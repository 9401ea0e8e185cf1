// Writes the motif library: one design file a motif, its motif in rows 1 up
// from stitch 1, and the list the manual gives. Run once when a motif is
// added or changed; the files it writes are the library/ folder's.
//   vortan_make_library FOLDER
#include <fstream>
#include <iostream>

#include "frame/floats.hpp"
#include "motifs.hpp"

namespace {

bool IsDesignName(const std::string& name) {
  if (name.empty() || name.size() > 8) return false;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// The rows the float rule refuses, as "row R"; empty when it passes.
std::string FloatFaults(const vortan::library::MotifDrawing& m) {
  std::string faults;
  for (std::size_t r = 0; r < m.rows.size(); ++r) {
    std::vector<int> colours;
    for (char c : m.rows[r])
      colours.push_back(c == '#' ? vortan::library::kContrast : vortan::library::kGround);
    if (!vortan::LongRowFloats(colours, true, vortan::kDefaultMaxFloat).empty())
      faults += " row " + std::to_string(m.rows.size() - r) + " " + m.rows[r];
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vortan_make_library FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  for (const vortan::library::MotifDrawing& m : vortan::library::Motifs()) {
    const std::size_t width = m.rows.front().size();
    bool even = true;
    for (const std::string& row : m.rows) even = even && row.size() == width;
    const std::string faults = FloatFaults(m);
    if (!IsDesignName(m.name) || !even || m.rows.size() < 36 || m.rows.size() > 180 || !faults.empty()) {
      std::cerr << m.name << ": refused" << (even ? "" : " (rows of unequal width)") << faults << '\n';
      ok = false;
      continue;
    }
    std::ofstream out(folder + "/" + m.name + ".KD", std::ios::binary);
    out << vortan::library::MotifFile(m);
    if (!out) {
      std::cerr << folder << "/" << m.name << ".KD: cannot be written\n";
      return 1;
    }
    std::cout << m.name << std::string(10 - m.name.size(), ' ') << width << " stitches, " << m.rows.size()
              << " rows  " << m.form << '\n';
  }
  return ok ? 0 : 1;
}
