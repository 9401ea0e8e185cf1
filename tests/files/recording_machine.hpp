#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/machine.hpp"

namespace vortan::testing {

// Passes every file operation on to a real machine, notes it in a log, and
// fails an operation with a given error number when told to.
class RecordingMachine : public Machine {
  void Fail(const std::string& word) {
    auto it = failures.find(word);
    if (it != failures.end()) throw MachineError{it->second};
  }
  template <class F>
  void Do(const std::string& entry, const std::string& word, F&& f) {
    log.push_back(entry);
    Fail(word);
    f();
  }
  template <class F>
  std::string Get(const std::string& word, F&& f) {
    Fail(word);
    return f();
  }

  Machine& real_;

 public:
  explicit RecordingMachine(Machine& real) : real_(real) {}

  std::vector<std::string> log;
  // Operation word ("write", "open-out", "rename" ...) to the error it raises.
  std::map<std::string, int> failures;

  void OpenInput(const std::string& name, int c) override {
    Do("open-in " + name, "open-in", [&] { real_.OpenInput(name, c); });
  }
  void OpenOutput(const std::string& name, int c) override {
    Do("open-out " + name, "open-out", [&] { real_.OpenOutput(name, c); });
  }
  void OpenBinary(const std::string& name, int c) override {
    Do("open-bin " + name, "open-bin", [&] { real_.OpenBinary(name, c); });
  }
  void CloseFile(int c) override {
    Do("close", "close", [&] { real_.CloseFile(c); });
  }
  std::string ReadLine(int c) override {
    return Get("read", [&] { return real_.ReadLine(c); });
  }
  std::string ReadChars(int n, int c) override {
    return Get("read", [&] { return real_.ReadChars(n, c); });
  }
  std::string ReadBytes(int c, int n) override {
    return Get("read", [&] { return real_.ReadBytes(c, n); });
  }
  std::string ReadUpTo(int c, std::size_t n) override {
    return Get("read", [&] { return real_.ReadUpTo(c, n); });
  }
  bool AtEnd(int c) override { return real_.AtEnd(c); }
  void WriteText(int c, const std::string& t) override {
    Do("write " + std::to_string(t.size()), "write", [&] { real_.WriteText(c, t); });
  }
  void WriteLine(int c, const std::string& t) override {
    Do("write-line " + std::to_string(t.size()), "write", [&] { real_.WriteLine(c, t); });
  }
  void SyncFile(int c) override {
    Do("sync", "sync", [&] { real_.SyncFile(c); });
  }
  void SyncFolderOf(const std::string& name) override {
    Do("sync-folder " + name, "sync-folder", [&] { real_.SyncFolderOf(name); });
  }
  std::string FindFirst(const std::string& p) override {
    return Get("find", [&] {
      std::string found = real_.FindFirst(p);
      log.push_back("find " + p + " -> " + found);
      return found;
    });
  }
  std::string FindNext() override { return real_.FindNext(); }
  void DeleteFile(const std::string& name) override {
    Do("delete " + name, "delete", [&] { real_.DeleteFile(name); });
  }
  void RenameFile(const std::string& a, const std::string& b) override {
    Do("rename " + a + " " + b, "rename", [&] { real_.RenameFile(a, b); });
  }
  void PrinterText(const std::string& t) override { real_.PrinterText(t); }
  void PrinterLine(const std::string& t) override { real_.PrinterLine(t); }
  int PrinterPortChar(int code) override { return real_.PrinterPortChar(code); }
  void PrinterJobEnd() override { real_.PrinterJobEnd(); }
  float Clock() override { return real_.Clock(); }
  std::string TimeText() override { return real_.TimeText(); }
  std::string FormatNow(const std::string& p) override { return real_.FormatNow(p); }
  std::string CommandTail() override { return real_.CommandTail(); }
  void RunProgram(const std::string& c) override { real_.RunProgram(c); }
  void ShellCommand(const std::string& c) override { real_.ShellCommand(c); }
  std::string InstalledText(const std::string& name) override { return real_.InstalledText(name); }
};

}  // namespace vortan::testing
