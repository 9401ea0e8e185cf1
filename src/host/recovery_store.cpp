#include "host/recovery_store.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>

#include "host/dos_names.hpp"
#include "host/local_time.hpp"
#include "host/whole_files.hpp"

namespace vortan {

namespace {

constexpr const char* kMagic = "VORTAN recovery copy";
// File names stay well inside the 255 bytes a name may have.
constexpr std::size_t kLongestStem = 160;
// A whole design file: its header and 180 x 180 cells.
constexpr std::size_t kLongestDesign = 32 + 180 * 180;
// The text: a few lines and the folder's path.
constexpr std::size_t kLongestText = 64 * 1024;

std::string Hash(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ULL;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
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

// This process's part of its copy's name: its number, its start and a count
// of the stores it made.
std::string OwnPart() {
  static std::atomic<int> made{0};
  return std::to_string(ThisProcessNumber()) + "-" + std::to_string(std::time(nullptr)) + "-" +
         std::to_string(++made);
}

}  // namespace

FileRecoveryStore::FileRecoveryStore(std::string folder, std::string startFolder, bool writes)
    : folder_(std::move(folder)), start_(std::move(startFolder)), writes_(writes) {
  own_ = Stem() + "~" + OwnPart();
}

FileRecoveryStore::~FileRecoveryStore() {
  writer_.Drain();
  LetHeldGo();
  if (ownLock_ && !Exists(Path(own_ + ".txt"))) ownLock_->RemoveAndRelease();
}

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

std::vector<std::string> FileRecoveryStore::CopiesOfThisFolder() const {
  // "~" is never part of a stem: what follows it is a program's own part.
  // A copy named by the stem alone was kept by an earlier version.
  const std::string stem = Stem();
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
  std::error_code ec;
  // Nothing in the folder may end the start: a failing step ends the listing.
  const std::filesystem::path folder(std::u8string(folder_.begin(), folder_.end()));
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    const std::u8string utf8 = entry.path().filename().u8string();
    const std::string file(utf8.begin(), utf8.end());
    const bool text = file.ends_with(".txt"), lock = file.ends_with(".lock");
    if (!text && !lock) continue;
    const std::string name = file.substr(0, file.size() - (text ? 4 : 5));
    bool ours = name == stem;
    if (name.size() > stem.size() + 1 && name.rfind(stem + "~", 0) == 0) {
      const std::string part = name.substr(stem.size() + 1);
      ours = part.find_first_not_of("0123456789-") == std::string::npos;
    }
    if (!ours) continue;
    std::error_code timeError;
    if (text) found.emplace_back(std::filesystem::last_write_time(entry.path(), timeError), name);
    // The lock of a program that ended with no copy guards nothing.
    if (lock && !Exists(Path(name + ".txt"))) {
      if (const std::unique_ptr<FileLock> ended = FileLock::Take(Path(file))) ended->RemoveAndRelease();
    }
  }
  std::sort(found.begin(), found.end(), std::greater<>());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(std::move(f.second));
  return names;
}

FileRecoveryStore::Found FileRecoveryStore::ReadHeld(RecoveryCopy& copy) {
  std::string text;
  const OwnFileRead read = ReadOwnFile(Path(held_ + ".txt"), kLongestText, text);
  // Its program removed it as it ended.
  if (read == OwnFileRead::kMissing) return Found::kNone;
  Envelope e;
  const bool envelope = read == OwnFileRead::kRead && ReadEnvelope(text, e);
  // A copy of another folder whose name came out the same is not this one's.
  if (envelope && e.folder != start_) return Found::kNone;
  const bool named =
      envelope && (e.design == held_ + "-1.KD" || e.design == held_ + "-2.KD") && e.size <= kLongestDesign;
  if (!named || ReadOwnFile(Path(e.design), e.size, copy.design) != OwnFileRead::kRead ||
      copy.design.size() != e.size || Hash(copy.design) != e.hash) {
    return Found::kDamaged;
  }
  copy.details = e.details;
  copy.time = e.time;
  return Found::kCopy;
}

void FileRecoveryStore::LetHeldGo() {
  // A lock file whose copy is gone guards nothing.
  if (heldLock_ && !Exists(Path(held_ + ".txt"))) heldLock_->RemoveAndRelease();
  heldLock_.reset();
  held_.clear();
}

std::optional<RecoveryCopy> FileRecoveryStore::Kept() {
  if (folder_.empty()) return std::nullopt;
  if (!listed_) waiting_ = CopiesOfThisFolder();
  listed_ = true;
  LetHeldGo();
  while (!waiting_.empty()) {
    held_ = waiting_.front();
    waiting_.erase(waiting_.begin());
    // Held by its program, which still runs: never touched.
    heldLock_ = held_ == own_ ? nullptr : FileLock::Take(Path(held_ + ".lock"));
    if (!heldLock_) {
      held_.clear();
      continue;
    }
    RecoveryCopy copy;
    switch (ReadHeld(copy)) {
      case Found::kCopy:
        return copy;
      case Found::kNone:
        LetHeldGo();
        break;
      case Found::kDamaged:
        SetAside(true);
        break;
    }
  }
  return std::nullopt;
}

std::string FileRecoveryStore::SetAside(bool damaged) {
  if (folder_.empty() || !heldLock_) return "";
  writer_.Drain();
  const std::string text = Path(held_ + ".txt");
  const std::string aside = folder_ + "/set-aside";
  if (!MakePrivateFolders(aside)) {
    std::cerr << "vortan: cannot set the recovery copy " + text + " aside in " + aside + "\n";
    LetHeldGo();
    return "";
  }
  const std::time_t when = ModifiedAt(text);
  const std::tm local = LocalTime(when);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d-%H%M", &local);
  std::string base;
  for (int n = 1;; ++n) {
    base = aside + "/" + Stem() + "-" + date + "-" + std::to_string(n);
    if (!Exists(base + ".txt") && !Exists(base + ".KD") && !Exists(base + "-2.KD")) break;
  }
  for (const char* slot : {"-1", "-2"}) {
    const std::string design = Path(held_ + slot + ".KD");
    if (Exists(design)) std::rename(design.c_str(), (base + (slot[1] == '1' ? "" : "-2") + ".KD").c_str());
  }
  if (Exists(text)) std::rename(text.c_str(), (base + ".txt").c_str());
  if (damaged)
    std::cerr << "vortan: the recovery copy " + text + " is damaged; it is set aside as " + base + ".txt\n";
  LetHeldGo();
  return base + ".txt";
}

void FileRecoveryStore::Take() {
  if (!heldLock_) return;
  writer_.Drain();
  if (ownLock_) ownLock_->RemoveAndRelease();
  own_ = held_;
  ownLock_ = std::move(heldLock_);
  held_.clear();
}

bool FileRecoveryStore::Write(const RecoveryCopy& copy) {
  if (!MakePrivateFolders(folder_)) return false;
  if (!ownLock_) ownLock_ = FileLock::Take(Path(own_ + ".lock"));
  if (!ownLock_) return false;
  const std::string text = Path(own_ + ".txt");
  // The design goes where the kept copy's text does not point, so that the
  // kept copy stays whole until the new text replaces it.
  std::string old;
  Envelope e;
  const bool firstInUse = ReadOwnFile(text, kLongestText, old) == OwnFileRead::kRead &&
                          ReadEnvelope(old, e) && e.design == own_ + "-1.KD";
  const std::string design = own_ + (firstInUse ? "-2.KD" : "-1.KD");
  const std::string other = own_ + (firstInUse ? "-1.KD" : "-2.KD");
  const std::string envelope = std::string(kMagic) + "\nfolder=" + start_ + "\ndesign=" + design + " " +
                               std::to_string(copy.design.size()) + " " + Hash(copy.design) +
                               "\ntime=" + copy.time + "\n" + copy.details;
  // A link planted at a copy's name is replaced, never written through.
  if (!WriteFilesWhole({OutputOf(Path(design), copy.design)}, LinkAtName::kReplace)) return false;
  if (!WriteFilesWhole({OutputOf(text, envelope)}, LinkAtName::kReplace)) return false;
  std::remove(Path(other).c_str());
  return true;
}

void FileRecoveryStore::Report(bool failed) {
  std::lock_guard lock(reportMutex_);
  if (failed && !failing_) {
    std::cerr << "vortan: cannot keep a recovery copy in " + folder_ + "; editing goes on\n";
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

void FileRecoveryStore::RemoveFiles(const std::string& name) {
  // The text first: without it what is left is no copy.
  std::remove(Path(name + ".txt").c_str());
  std::remove(Path(name + "-1.KD").c_str());
  std::remove(Path(name + "-2.KD").c_str());
}

void FileRecoveryStore::Remove() {
  if (folder_.empty()) return;
  writer_.Post([this, name = own_] { RemoveFiles(name); });
}

}  // namespace vortan
