#pragma once

#include <cstddef>
#include <string>

namespace vortan {

// The few file system calls that differ between systems, on host paths.
// Each throws MachineError with the standard number of its failure.

void RemoveHostFile(const std::string& path);
// Gives the file the new name; with replace, over a file of that name, so
// that the name is always either the old file or the new one, whole.
void MoveHostFile(const std::string& from, const std::string& to, bool replace);
// A second name for the file; false when the disc has no such thing (FAT,
// some network shares), so that the caller copies instead.
bool LinkHostFile(const std::string& from, const std::string& to);
// Puts the folder's entries (a rename into it) on the disc.
void SyncHostFolder(const std::string& folder);

// Whether the path names its place without a folder to start from: /HOME on
// Linux; also C:\DESIGNS, C:/DESIGNS and \\SERVER\SHARE on Windows.
bool IsAbsoluteHostPath(const std::string& path);
// Where the last folder separator of the path is ('/', and '\' on Windows,
// where Explorer hands over C:\Users\ann\ROSE.KD); npos without one.
std::size_t LastFolderSeparator(const std::string& path);

}  // namespace vortan
