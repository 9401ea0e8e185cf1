#include "host/dos_names.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/machine.hpp"
#include "host/errno_map.hpp"

namespace vortan {

namespace {

char UpperChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// Characters DOS refuses in a name it is asked to open.
bool IsForbidden(char c) {
  return static_cast<unsigned char>(c) < 0x20 || std::strchr("\"<>|+,;=[]:", c) != nullptr;
}

bool IsDosNameChar(char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// DOS keeps names blank-padded, so blanks before the dot and at the end do
// not count: "ROSE    .KD" is ROSE.KD.
std::string TrimPadding(const std::string& part) {
  if (part == "." || part == "..") return part;
  auto trimRight = [](std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  };
  std::size_t dot = part.find('.');
  if (dot == std::string::npos) return trimRight(part);
  std::string ext = trimRight(part.substr(dot + 1));
  std::string base = trimRight(part.substr(0, dot));
  return ext.empty() ? base : base + "." + ext;
}

void CheckPart(const std::string& part, bool wildcards) {
  bool dotsOnly = part == "." || part == "..";
  if (part.empty() || (part[0] == '.' && !dotsOnly)) throw MachineError{kBadFileName};
  for (char c : part) {
    if (IsForbidden(c) || (!wildcards && (c == '*' || c == '?'))) throw MachineError{kBadFileName};
  }
}

// The entry of folder that part names: itself when it exists as written,
// else the first that matches ignoring case.
std::string MatchEntry(const std::string& folder, const std::string& part) {
  if (part == "." || part == "..") return part;
  if (HostEntryExists(folder + "/" + part)) return StoredName(folder, part);
  std::string wanted = UpperAscii(part);
  for (const std::string& entry : ListFolder(folder)) {
    if (UpperAscii(entry) == wanted) return entry;
  }
  return part;
}

// The 8 + 3 characters a DOS directory search compares: blank padded, and
// a '*' in a pattern stands for '?' up to the end of its field.
std::string Field(std::string_view part, std::size_t width, bool pattern) {
  std::string field;
  for (char c : part) {
    if (field.size() == width) break;
    if (pattern && c == '*') {
      field.append(width - field.size(), '?');
      break;
    }
    field += UpperChar(c);
  }
  field.resize(width, ' ');
  return field;
}

std::string FieldsOf(std::string_view text, bool pattern) {
  std::size_t dot = text.find('.');
  std::string_view base = text.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  return Field(base, 8, pattern) + Field(ext, 3, pattern);
}

}  // namespace

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperChar);
  return upper;
}

bool IsDosName(std::string_view name) {
  std::size_t dot = name.find('.');
  std::size_t baseLength = std::min(dot, name.size());
  if (baseLength < 1 || baseLength > 8) return false;
  if (dot != std::string_view::npos) {
    std::size_t extLength = name.size() - dot - 1;
    if (extLength < 1 || extLength > 3) return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i != dot && !IsDosNameChar(name[i])) return false;
  }
  return true;
}

bool DosWildcardMatch(std::string_view pattern, std::string_view name) {
  if (!IsDosName(name)) return false;
  std::size_t dot = pattern.find('.');
  if (dot != std::string_view::npos && pattern.find('.', dot + 1) != std::string_view::npos) return false;
  std::string want = FieldsOf(pattern, true);
  std::string have = FieldsOf(name, false);
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

std::string HostFileInAnyCase(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // On a system that ignores case the name finds the file: as it is stored.
  if (HostEntryExists(path))
    return slash == std::string::npos ? StoredName(folder, name)
                                      : path.substr(0, slash + 1) + StoredName(folder, name);
  const std::string wanted = UpperAscii(name);
  try {
    for (const std::string& entry : ListFolder(folder)) {
      const std::string found = (folder == "/" ? "" : folder) + "/" + entry;
      if (UpperAscii(entry) == wanted && IsHostFile(found)) return slash == std::string::npos ? entry : found;
    }
  } catch (const MachineError&) {
    // A folder that cannot be listed has no other name to offer.
  }
  return path;
}

std::string DosNames::DriveFolder(char letter) const {
  auto found = settings_.drives.find(letter);
  if (found != settings_.drives.end()) return found->second;
  if (letter == 'C') return settings_.startFolder;
  throw MachineError{kDeviceUnavailable};
}

HostName DosNames::Resolve(const std::string& dosName, Use use) const {
  if (dosName.find('\0') != std::string::npos) throw MachineError{kBadFileName};
  std::string rest = dosName;
  std::string folder = settings_.startFolder;
  if (rest.size() >= 2 && rest[1] == ':') {
    char letter = UpperChar(rest[0]);
    if (letter < 'A' || letter > 'Z') throw MachineError{kBadFileName};
    folder = DriveFolder(letter);
    if (use == Use::kWrite && settings_.readOnlyDrives.contains(letter))
      throw MachineError{kPermissionDenied};
    rest.erase(0, 2);
  } else if (!rest.empty() && IsSeparator(rest[0])) {
    folder = DriveFolder('C');
  }
  if (rest.empty() || IsSeparator(rest.back())) throw MachineError{kBadFileName};
  // A drive whose folder is missing is a drive with no disc in it.
  if (!IsHostFolder(folder)) throw MachineError{kDriveNotReady};
  std::vector<std::string> parts;
  for (std::size_t start = 0; start < rest.size();) {
    std::size_t end = std::min(rest.find_first_of("\\/", start), rest.size());
    if (end > start) parts.push_back(TrimPadding(rest.substr(start, end - start)));
    start = end + 1;
  }

  int depth = 0;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    CheckPart(parts[i], false);
    if (parts[i] == ".") continue;
    depth += parts[i] == ".." ? -1 : 1;
    if (depth < 0) throw MachineError{kPathNotFound};
    folder += "/" + MatchEntry(folder, parts[i]);
    if (!IsHostFolder(folder)) throw MachineError{kPathNotFound};
  }
  std::string last = parts.back();
  CheckPart(last, use == Use::kPattern);
  return {folder, use == Use::kPattern ? last : MatchEntry(folder, last)};
}

}  // namespace vortan
