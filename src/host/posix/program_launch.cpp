#include "host/program_launch.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "core/machine.hpp"
#include "host/errno_map.hpp"

namespace vortan {

namespace {

std::vector<char*> ArgvOf(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

void ExecProgram(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv = ArgvOf(program, args);
  execvp(program.c_str(), argv.data());
  throw MachineError{ErrnoToError(errno)};
}

void OpenInViewer(const std::string& path) {
  // xdg-open may stay as long as the viewer does: a child that starts it and
  // ends at once leaves no process of ours to wait for.
  const pid_t child = fork();
  if (child < 0) throw MachineError{ErrnoToError(errno)};
  if (child == 0) {
    if (fork() == 0) {
      const int quiet = open("/dev/null", O_RDWR);
      if (quiet >= 0) {
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
      }
      const std::string program = "xdg-open";
      const std::vector<std::string> args{path};
      std::vector<char*> argv = ArgvOf(program, args);
      execvp(program.c_str(), argv.data());
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

void RunAndWait(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv = ArgvOf(program, args);
  // The child reports a failed exec through this pipe; a successful exec
  // closes it empty.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw MachineError{ErrnoToError(errno)};
  pid_t child = fork();
  if (child < 0) {
    int err = errno;
    close(report[0]);
    close(report[1]);
    throw MachineError{ErrnoToError(err)};
  }
  if (child == 0) {
    close(report[0]);
    // A program named by its path is run as it is: execvp would hand a file
    // the kernel cannot run to the shell as a script.
    if (program.find('/') != std::string::npos) {
      execv(program.c_str(), argv.data());
    } else {
      execvp(program.c_str(), argv.data());
    }
    int err = errno;
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int execError = 0;
  ssize_t got;
  do {
    got = read(report[0], &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof execError)) throw MachineError{ErrnoToError(execError)};
}

}  // namespace vortan
