#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vortan {

// Starts a program without a shell: its path (or, without a '/', a name
// looked up on PATH) and its arguments after the program name.
using Launcher = std::function<void(const std::string& program, const std::vector<std::string>& args)>;

// The words of text between blanks.
std::vector<std::string> SplitOnBlanks(std::string_view text);

// Replaces this process with the program; returns only by throwing the
// error number of the failure.
void ExecProgram(const std::string& program, const std::vector<std::string>& args);

// Runs the program and waits for it to end, whatever its exit status;
// throws the error number when it cannot be started.
void RunAndWait(const std::string& program, const std::vector<std::string>& args);

// Shows a file in the system's viewer for its type (xdg-open; the shell's
// "open" on Windows) and goes on without waiting for it; throws the error
// number when the viewer cannot be started.
void OpenInViewer(const std::string& path);

}  // namespace vortan
