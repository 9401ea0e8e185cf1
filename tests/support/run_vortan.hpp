#pragma once

#ifdef _WIN32
#include <windows.h>
// The machine's operations, not the Windows calls of these names.
#undef DeleteFile
#undef ReplaceFile
#else
#include <sys/wait.h>
#endif

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace vortan::testing {

struct RunResult {
  int status;
  std::string output;
};

#ifdef _WIN32
// Windows has no POSIX shell to run a line: its words (quotes grouping them as
// a shell's do, NAME=VALUE words first setting the environment) are started
// by CreateProcessW in the folder, with both outputs captured.
inline std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (const char c : line) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

inline std::wstring WideOf(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                    static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(n));
  return wide;
}

inline RunResult RunIn(const std::string& folder, const std::string& line) {
  std::vector<std::string> words = ShellWords(line);
  std::vector<std::pair<std::wstring, std::wstring>> saved;
  while (!words.empty() && words.front().find('=') != std::string::npos && words.front()[0] != '-') {
    const std::size_t eq = words.front().find('=');
    const std::wstring name = WideOf(words.front().substr(0, eq));
    wchar_t old[4096];
    const DWORD had = GetEnvironmentVariableW(name.c_str(), old, 4096);
    saved.emplace_back(name, had > 0 && had < 4096 ? std::wstring(old) : std::wstring());
    SetEnvironmentVariableW(name.c_str(), WideOf(words.front().substr(eq + 1)).c_str());
    words.erase(words.begin());
  }
  // "timeout SECONDS PROGRAM ..." as coreutils' timeout has it.
  DWORD limit = INFINITE;
  if (words.size() > 2 && words[0] == "timeout") {
    limit = static_cast<DWORD>(std::stoul(words[1]) * 1000);
    words.erase(words.begin(), words.begin() + 2);
  }
  std::wstring command;
  for (const std::string& w : words) {
    command += (command.empty() ? L"\"" : L" \"") + WideOf(w) + L"\"";
  }
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  CreatePipe(&readEnd, &writeEnd, &inherit, 0);
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION child{};
  const std::wstring cwd = WideOf(folder);
  RunResult r{-1, ""};
  // Under Wine a start can fail now and then while its server is busy; that
  // is no answer of the program's, so the start is tried again.
  BOOL started = FALSE;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, cwd.c_str(),
                             &startup, &child);
  }
  CloseHandle(writeEnd);
  for (const auto& [name, value] : saved) {
    SetEnvironmentVariableW(name.c_str(), value.empty() ? nullptr : value.c_str());
  }
  if (started) {
    std::array<char, 512> buf{};
    DWORD got = 0;
    while (ReadFile(readEnd, buf.data(), static_cast<DWORD>(buf.size()), &got, nullptr) && got > 0) {
      r.output.append(buf.data(), got);
    }
    DWORD code = 0;
    if (WaitForSingleObject(child.hProcess, limit) == WAIT_TIMEOUT) TerminateProcess(child.hProcess, 124);
    WaitForSingleObject(child.hProcess, INFINITE);
    GetExitCodeProcess(child.hProcess, &code);
    r.status = static_cast<int>(code);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
  }
  CloseHandle(readEnd);
  // Read as text: Windows programs end their lines in CR LF.
  for (std::size_t at = r.output.find("\r\n"); at != std::string::npos; at = r.output.find("\r\n", at)) {
    r.output.erase(at, 1);
  }
  return r;
}
#else

// Runs a command line of the test's own fixed words in a folder, capturing
// what it prints.
inline RunResult RunIn(const std::string& folder, const std::string& line) {
  const std::string command = "cd '" + folder + "' && " + line + " 2>&1";
  RunResult r{0, ""};
  FILE* p = popen(command.c_str(), "r");
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), p) != nullptr) r.output += buf.data();
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}
#endif

// Runs the program binary with the given environment and arguments.
inline RunResult RunVortan(const std::string& folder, const std::string& env, const std::string& args) {
  return RunIn(folder, env + " '" VORTAN_BINARY "' " + args);
}

}  // namespace vortan::testing
