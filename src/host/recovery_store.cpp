#include "host/recovery_store.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "host/dos_names.hpp"
#include "host/state_folder.hpp"
#include "host/whole_files.hpp"

namespace vortan {

namespace {

constexpr const char* kMagic = "VORTAN recovery copy";
// File names stay well inside the 255 bytes a name may have.
constexpr std::size_t kLongestStem = 160;

std::string Hash(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ULL;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool Exists(const std::string& path) {
  return HostEntryExists(path);
}

std::time_t ModifiedAt(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_time_type when = std::filesystem::last_write_time(path, ec);
  if (ec) return std::time(nullptr);
  // Through the clocks' offset now: not every standard library has file_clock::to_sys.
  const auto onSystemClock = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      when - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
  return std::chrono::system_clock::to_time_t(onSystemClock);
}

// The envelope of a copy's text file.
struct Envelope {
  std::string folder, design, time, details;
  std::size_t size = 0;
  std::string hash;
};

bool ReadEnvelope(const std::string& text, Envelope& e) {
  std::istringstream in(text);
  std::string magic, folder, design, time;
  if (!std::getline(in, magic) || magic != kMagic || !std::getline(in, folder) ||
      folder.rfind("folder=", 0) != 0 || !std::getline(in, design) || design.rfind("design=", 0) != 0 ||
      !std::getline(in, time) || time.rfind("time=", 0) != 0) {
    return false;
  }
  e.folder = folder.substr(7);
  e.time = time.substr(5);
  std::istringstream d(design.substr(7));
  if (!(d >> e.design >> e.size >> e.hash)) return false;
  e.details.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

FileRecoveryStore::FileRecoveryStore(std::string folder, std::string startFolder, bool writes)
    : folder_(std::move(folder)), start_(std::move(startFolder)), writes_(writes) {}

std::string FileRecoveryStore::Stem() const {
  std::string stem;
  for (unsigned char c : start_) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (plain) {
      stem.push_back(static_cast<char>(c));
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      stem += escaped;
    }
  }
  // A long path keeps its end, where folders differ, and a hash of the whole.
  if (stem.size() > kLongestStem) stem = stem.substr(stem.size() - kLongestStem + 17) + "-" + Hash(start_);
  return stem;
}

std::optional<RecoveryCopy> FileRecoveryStore::Kept() {
  if (folder_.empty()) return std::nullopt;
  std::string text;
  if (!ReadFile(Path(Stem() + ".txt"), text)) return std::nullopt;
  Envelope e;
  const bool envelope = ReadEnvelope(text, e);
  // A copy of another folder whose name came out the same is not this one's.
  if (envelope && e.folder != start_) return std::nullopt;
  RecoveryCopy copy;
  const bool named = envelope && (e.design == Stem() + "-1.KD" || e.design == Stem() + "-2.KD");
  if (!named || !ReadFile(Path(e.design), copy.design) || copy.design.size() != e.size ||
      Hash(copy.design) != e.hash) {
    SetAside(true);
    return std::nullopt;
  }
  copy.details = e.details;
  copy.time = e.time;
  return copy;
}

void FileRecoveryStore::SetAside(bool damaged) {
  if (folder_.empty()) return;
  writer_.Drain();
  const std::string text = Path(Stem() + ".txt");
  const std::string aside = folder_ + "/set-aside";
  if (!MakeStateFolders(aside)) {
    std::fprintf(stderr, "vortan: cannot set the recovery copy %s aside in %s\n", text.c_str(),
                 aside.c_str());
    return;
  }
  const std::time_t when = ModifiedAt(text);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &when);
#else
  localtime_r(&when, &local);
#endif
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d-%H%M", &local);
  std::string base;
  for (int n = 1;; ++n) {
    base = aside + "/" + Stem() + "-" + date + "-" + std::to_string(n);
    if (!Exists(base + ".txt") && !Exists(base + ".KD") && !Exists(base + "-2.KD")) break;
  }
  for (const char* slot : {"-1", "-2"}) {
    const std::string design = Path(Stem() + slot + ".KD");
    if (Exists(design)) std::rename(design.c_str(), (base + (slot[1] == '1' ? "" : "-2") + ".KD").c_str());
  }
  if (Exists(text)) std::rename(text.c_str(), (base + ".txt").c_str());
  if (damaged)
    std::fprintf(stderr, "vortan: the recovery copy %s is damaged; it is set aside as %s.txt\n", text.c_str(),
                 base.c_str());
}

bool FileRecoveryStore::Write(const RecoveryCopy& copy) {
  if (!MakeStateFolders(folder_)) return false;
  const std::string text = Path(Stem() + ".txt");
  // The design goes where the kept copy's text does not point, so that the
  // kept copy stays whole until the new text replaces it.
  std::string old;
  Envelope e;
  const bool firstInUse = ReadFile(text, old) && ReadEnvelope(old, e) && e.design == Stem() + "-1.KD";
  const std::string design = Stem() + (firstInUse ? "-2.KD" : "-1.KD");
  const std::string other = Stem() + (firstInUse ? "-1.KD" : "-2.KD");
  const std::string envelope = std::string(kMagic) + "\nfolder=" + start_ + "\ndesign=" + design + " " +
                               std::to_string(copy.design.size()) + " " + Hash(copy.design) +
                               "\ntime=" + copy.time + "\n" + copy.details;
  if (!WriteFilesWhole({OutputOf(Path(design), copy.design)})) return false;
  if (!WriteFilesWhole({OutputOf(text, envelope)})) return false;
  std::remove(Path(other).c_str());
  return true;
}

void FileRecoveryStore::Report(bool failed) {
  std::lock_guard lock(reportMutex_);
  if (failed && !failing_) {
    std::fprintf(stderr, "vortan: cannot keep a recovery copy in %s; editing goes on\n", folder_.c_str());
  }
  failing_ = failed;
}

void FileRecoveryStore::Keep(const RecoveryCopy& copy) {
  if (!writes_ || folder_.empty()) return;
  writer_.Post([this, copy] { Report(!Write(copy)); });
}

void FileRecoveryStore::KeepNow(const RecoveryCopy& copy) {
  if (!writes_ || folder_.empty()) return;
  writer_.Drain();
  Report(!Write(copy));
}

void FileRecoveryStore::RemoveFiles() {
  // The text first: without it what is left is no copy.
  std::remove(Path(Stem() + ".txt").c_str());
  std::remove(Path(Stem() + "-1.KD").c_str());
  std::remove(Path(Stem() + "-2.KD").c_str());
}

void FileRecoveryStore::Remove() {
  if (folder_.empty()) return;
  writer_.Post([this] { RemoveFiles(); });
}

}  // namespace vortan
