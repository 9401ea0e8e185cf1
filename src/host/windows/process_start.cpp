// How a Windows program starts: from a console (its folder is the working
// folder, and what the batch commands print shows there) or from Explorer
// and the Start menu (Documents\VORTAN is, and messages come in a box).
// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on
// The machine's operations below, not the Windows calls of these names.
#undef DeleteFile
#undef ReplaceFile

#include "host/process_start.hpp"

#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <ext/stdio_sync_filebuf.h>
#include <iostream>

#include "host/install_layout.hpp"
#include "host/start_folder.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

namespace {

constexpr wchar_t kTitle[] = L"VORTAN";
// The name packaging/windows/vortan.nsi looks for.
constexpr wchar_t kRunningMutex[] = L"Local\\VORTAN.running";
constexpr const char* kFontFiles[] = {"cp865-8x8.psf.gz", "cp850-8x8.psf.gz"};

std::vector<std::string> Arguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8(words[i]));
  LocalFree(words);
  return args;
}

bool HasOutput(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Started from a console: the program writes there. Started by a program
// that handed it files or pipes: it writes to those. Else nobody reads it.
bool ConnectOutput() {
  // Asked before attaching, which may hand out the console's own handles.
  const bool outHanded = HasOutput(STD_OUTPUT_HANDLE);
  const bool errHanded = HasOutput(STD_ERROR_HANDLE);
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return outHanded || errHanded;
  SetConsoleOutputCP(CP_UTF8);
  if (!errHanded) std::freopen("CONOUT$", "w", stderr);
  if (!outHanded) {
    std::freopen("CONOUT$", "w", stdout);
    // The prompt came back when the program started; its output starts on a line of its own.
    std::fputs("\n", stdout);
    std::fflush(stdout);
  }
  return true;
}

// One file in the temporary folder keeps what the last run without a console
// said (a bad setting, a failed start), so that it can be read afterwards.
std::string MessagesFile() {
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return "";
  return ProgramPath(std::wstring_view(folder, length)) + "vortan-messages.txt";
}

std::string gMessages;
std::FILE* gMessagesStream = nullptr;

// What the program wrote to its standard error, shown in a box at its end:
// a program started from Explorer has nowhere else to say why it stopped.
// The file stays when it holds something, and goes when it is empty.
void ShowMessages() {
  std::cerr.flush();
  std::fflush(stderr);
  std::FILE* in = _wfopen(WidePath(gMessages).c_str(), L"rb");
  std::string text;
  if (in != nullptr) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
    std::fclose(in);
  }
  if (text.empty()) {
    std::cerr.rdbuf(nullptr);
    _close(2);
    std::fclose(gMessagesStream);
    DeleteFileW(WidePath(gMessages).c_str());
    return;
  }
  MessageBoxW(nullptr, Wide(text).c_str(), kTitle, MB_OK | MB_ICONWARNING);
}

// A stream without a descriptor (no console) cannot be reopened, so the file
// takes the place of both: descriptor 2 for what writes there, and the
// buffer of std::cerr, which every message of the program goes through.
void CollectMessages() {
  gMessages = MessagesFile();
  if (gMessages.empty()) return;
  gMessagesStream = _wfopen(WidePath(gMessages).c_str(), L"wb");
  if (gMessagesStream == nullptr) return;
  std::setvbuf(gMessagesStream, nullptr, _IONBF, 0);
  _dup2(_fileno(gMessagesStream), 2);
  // Never freed: std::cerr may be written until the very end.
  std::cerr.rdbuf(new __gnu_cxx::stdio_sync_filebuf<char>(gMessagesStream));
  std::atexit(ShowMessages);
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// Explorer runs a program inside a zip from a temporary copy of that one
// file, with nothing beside it.
bool RunFromInsideZip(const std::string& programFolder) {
  const std::wstring folder = Lower(Wide(programFolder));
  if (folder.find(L".zip/") != std::wstring::npos ||
      (folder.size() > 4 && folder.compare(folder.size() - 4, 4, L".zip") == 0)) {
    return true;
  }
  for (const char* font : kFontFiles) {
    if (GetFileAttributesW(WidePath(programFolder + "/" + font).c_str()) == INVALID_FILE_ATTRIBUTES)
      return true;
  }
  return false;
}

}  // namespace

namespace {
bool startedWithoutConsole = false;
}  // namespace

bool StartedWithoutConsole() {
  return startedWithoutConsole;
}

std::optional<std::vector<std::string>> StartProcess(int /*argc*/, char** /*argv*/) {
  // Held until the program ends: the uninstaller asks for it, and refuses
  // while a VORTAN runs.
  CreateMutexW(nullptr, FALSE, kRunningMutex);
  const bool console = ConnectOutput();
  startedWithoutConsole = !console;
  if (!console) CollectMessages();
  const std::string programFolder = ProgramFolder();
  if (RunFromInsideZip(programFolder)) {
    MessageBoxW(nullptr,
                L"VORTAN cannot run from inside the zip file.\n\n"
                L"Unpack it first: right-click the zip file, choose \"Extract All...\", "
                L"then start vortan.exe in the unpacked folder.",
                kTitle, MB_OK | MB_ICONINFORMATION);
    return std::nullopt;
  }
  // Documents\VORTAN; where it cannot be had, the folder Windows started it in.
  if (!console) [[maybe_unused]]
    const Outcome entered = EnterFolder(LauncherFolder());
  return Arguments();
}

}  // namespace vortan
