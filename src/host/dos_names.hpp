#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/host_settings.hpp"

namespace vortan {

std::string UpperAscii(std::string_view text);

// An 8.3 name of DOS-legal ASCII characters (case is ignored).
bool IsDosName(std::string_view name);

// Matches an 8.3 name against a pattern with * and ?, name and extension
// apart, as DOS does; case is ignored.
bool DosWildcardMatch(std::string_view pattern, std::string_view name);

bool IsHostFolder(const std::string& path);
bool IsHostFile(const std::string& path);
// Anything at all under that name, a dangling link included.
bool HostEntryExists(const std::string& path);

// The name of an existing entry as the folder spells it: on a system that
// ignores case, the entry found under name may be spelt otherwise.
std::string StoredName(const std::string& folder, const std::string& name);

// The entry names of a host folder, "." and ".." left out.
std::vector<std::string> ListFolder(const std::string& folder);

// A file named on the command line as Load would find it: the path itself
// when it names something, else the file of its folder whose name differs
// only in case (the first in listing order); else the path unchanged.
std::string HostFileInAnyCase(const std::string& path);

// A DOS name placed on the host: the folder it lies in and its last part.
struct HostName {
  std::string folder;
  std::string name;
  std::string Path() const { return folder + "/" + name; }
};

// Maps DOS names ("A:\DESIGNS\ROSE.KD") to host paths. Drive letters are
// folders from the settings, C: the start folder unless set; a name
// without a drive lies in the start folder. Every part matches an existing
// entry ignoring case; a last part that matches none is kept as named.
class DosNames {
 public:
  // kWrite: a file to be made, changed, renamed or deleted; 70 on a read-only drive.
  enum class Use { kFile, kPattern, kWrite };

  explicit DosNames(HostSettings settings) : settings_(std::move(settings)) {}

  // Throws MachineError: 64 for a name DOS would refuse, 68 for a drive
  // with no folder, 76 for a folder that is not there.
  HostName Resolve(const std::string& dosName, Use use = Use::kFile) const;

  const HostSettings& settings() const { return settings_; }

 private:
  std::string DriveFolder(char letter) const;

  HostSettings settings_;
};

}  // namespace vortan
