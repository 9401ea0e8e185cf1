#pragma once

#include <ostream>
#include <string>

#include "core/result.hpp"

namespace vortan {

// The folder the launcher's program works in: VORTAN in the documents folder,
// which is xdg-user-dir's answer unless that is the home folder itself (its
// answer where no documents folder is set up), else ~/Documents. "" without
// a home folder.
std::string DesktopFolder(const std::string& xdgDocuments, const std::string& home);

// xdg-user-dir's answer for DOCUMENTS; "" when it cannot be asked.
std::string AskXdgDocuments();

// The folder a program started from the desktop or the Start menu works in:
// DesktopFolder's on Linux, Documents\VORTAN on Windows; "" when there is none.
std::string LauncherFolder();

// Makes the folder with its parents where missing and makes it the current
// folder, or the reason it cannot.
Outcome EnterFolder(const std::string& folder);

// Makes an existing folder the current one, or says why it cannot.
Outcome SetCurrentFolder(const std::string& folder);

// A file to open at start, split into its folder and its name there.
struct FileInFolder {
  std::string folder;  // "." for a bare name
  std::string name;
};
FileInFolder SplitFolder(const std::string& path);

// Makes the folder the program works in the current one: the folder of the
// file to open, if any, else the launcher's folder with desktop. Returns
// the name of the file to open in its folder ("" for none); what fails is told on
// messages, and the program goes on in the folder it has.
std::string EnterStartFolder(bool desktop, const std::string& openFile, std::ostream& messages);

}  // namespace vortan
