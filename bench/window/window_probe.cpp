// Measures the real window from outside, as a user meets it: starts the
// program, watches the X server for its first frame, presses keys through
// XTest and times until the window's pixels change, and reads the process's
// processor time, wake-ups and peak memory from /proc.
// Usage: window_probe PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double Monotonic() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Nap(double seconds) {
  timespec t{static_cast<time_t>(seconds),
             static_cast<long>((seconds - static_cast<double>(static_cast<time_t>(seconds))) * 1e9)};
  nanosleep(&t, nullptr);
}

pid_t gChild = 0;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "window_probe: %s\n", why.c_str());
  if (gChild > 0) {
    kill(gChild, SIGTERM);
    waitpid(gChild, nullptr, 0);
  }
  std::exit(1);
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

long WindowPid(Display* dpy, Window w) {
  const Atom atom = XInternAtom(dpy, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(dpy, w, atom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
          Success &&
      data != nullptr) {
    if (items == 1 && format == 32) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

// The window of the given name that the given process opened.
Window FindNamed(Display* dpy, Window w, const char* name, pid_t pid) {
  char* got = nullptr;
  if (XFetchName(dpy, w, &got) != 0 && got != nullptr) {
    const bool same = std::strcmp(got, name) == 0;
    XFree(got);
    if (same && WindowPid(dpy, w) == pid) return w;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int n = 0;
  if (XQueryTree(dpy, w, &root, &parent, &children, &n) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && found == 0; ++i) found = FindNamed(dpy, children[i], name, pid);
  if (children != nullptr) XFree(children);
  return found;
}

// The pixels of a rectangle of the window, "" while it cannot be read.
std::string Grab(Display* dpy, Window w, int x, int y, int width, int height) {
  XImage* image = XGetImage(dpy, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return "";
  std::string bytes(image->data,
                    static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height));
  XDestroyImage(image);
  return bytes;
}

bool AnyLit(const std::string& bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != 0; });
}

struct Usage {
  double cpu = 0;
  long switches = 0;
};

Usage Read(pid_t pid) {
  Usage u;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
    std::ifstream sched(task.path() / "schedstat");
    double ns = 0;
    if (sched >> ns) u.cpu += ns * 1e-9;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        u.switches += std::atol(line.substr(line.find(':') + 1).c_str());
    }
  }
  return u;
}

std::string StatusField(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name + ":", 0) == 0) {
      std::string v = line.substr(name.size() + 1);
      v.erase(0, v.find_first_not_of(" \t"));
      return v;
    }
  return "?";
}

void Press(Display* dpy, KeySym sym) {
  const KeyCode code = XKeysymToKeycode(dpy, sym);
  XTestFakeKeyEvent(dpy, code, True, 0);
  XTestFakeKeyEvent(dpy, code, False, 0);
  XFlush(dpy);
}

// Presses the keys in turn and returns each key's time until the watched
// rectangle changed; quiet waits between keys, else the next key follows the
// last frame at once.
std::vector<double> Latencies(Display* dpy, Window w, int count, double quiet) {
  // The needle's cell and the next one to the right (frame column 16 and 17, row 16).
  constexpr int kX = 552, kY = 461, kW = 72, kH = 28;
  std::vector<double> times;
  std::string before = Grab(dpy, w, kX, kY, kW, kH);
  for (int i = 0; i < count; ++i) {
    const double start = Monotonic();
    Press(dpy, i % 2 == 0 ? XK_6 : XK_4);
    std::string now;
    for (;;) {
      now = Grab(dpy, w, kX, kY, kW, kH);
      if (now != before || Monotonic() - start > 1.0) break;
      Nap(0.0002);
    }
    if (now == before) Fail("a key changed nothing within 1 s");
    times.push_back(Monotonic() - start);
    // The frame after the change may still be drawing: let it settle briefly.
    Nap(0.002);
    before = Grab(dpy, w, kX, kY, kW, kH);
    if (quiet > 0) Nap(quiet);
  }
  return times;
}

void Report(const char* name, std::vector<double> t) {
  std::sort(t.begin(), t.end());
  std::printf("key to frame, %s: median %.1f ms, worst %.1f ms over %zu keys\n", name, t[t.size() / 2] * 1e3,
              t.back() * 1e3, t.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Fail("usage: window_probe PROGRAM [ARGS...]");
  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) Fail("no X display");
  XSetErrorHandler(IgnoreErrors);
  const double start = Monotonic();
  const pid_t pid = fork();
  gChild = pid;
  if (pid == 0) {
    // What the program prints would only fill a pipe nobody reads.
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  // The first frame: the window exists and shows something other than black.
  Window w = 0;
  double firstFrame = -1;
  while (Monotonic() - start < 10) {
    if (w == 0) w = FindNamed(dpy, DefaultRootWindow(dpy), "VORTAN", pid);
    if (w != 0 && AnyLit(Grab(dpy, w, 640, 0, 640, 460))) {
      firstFrame = Monotonic() - start;
      break;
    }
    Nap(0.0002);
  }
  if (firstFrame < 0) Fail("no first frame within 10 s");
  std::printf("first frame: %.1f ms after exec\n", firstFrame * 1e3);
  // A blank past the title, then the editing screen's blue frame.
  XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
  Press(dpy, XK_space);
  bool editing = false;
  for (double t0 = Monotonic(); Monotonic() - t0 < 10 && !editing; Nap(0.01)) {
    const std::string p = Grab(dpy, w, 101, 242, 1, 1);
    editing = p.size() >= 3 && p[0] == '\xAA' && p[1] == 0 && p[2] == 0;
  }
  if (!editing) Fail("the editing screen did not appear");
  Nap(1.0);
  const Usage a = Read(pid);
  Nap(3.0);
  const Usage b = Read(pid);
  std::printf("idle at the editing screen: %.3f %% of a core, %.1f wake-ups a second\n",
              (b.cpu - a.cpu) / 3 * 100, static_cast<double>(b.switches - a.switches) / 3);
  Report("quiet (200 ms apart)", Latencies(dpy, w, 30, 0.2));
  Report("quick succession", Latencies(dpy, w, 30, 0));
  // A button held still over the frame: the loop must not spin.
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 700, 500, &rootX, &rootY, &child);
  XTestFakeMotionEvent(dpy, -1, rootX, rootY, 0);
  XFlush(dpy);
  Nap(0.3);
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XFlush(dpy);
  Nap(0.3);
  const Usage c = Read(pid);
  Nap(2.0);
  const Usage d = Read(pid);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XFlush(dpy);
  std::printf("left button held still: %.3f %% of a core, %.1f wake-ups a second\n",
              (d.cpu - c.cpu) / 2 * 100, static_cast<double>(d.switches - c.switches) / 2);
  std::printf("peak memory: %s, threads: %s\n", StatusField(pid, "VmHWM").c_str(),
              StatusField(pid, "Threads").c_str());
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(dpy);
  return 0;
}
