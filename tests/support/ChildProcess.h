#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A program run from an argument list (no shell) for a test: its stdin and stdout can be pipes to
// us, its stderr goes to a file. Our ends of the pipes are not inherited by later children, so a
// child reading stdin sees its end when we close it or die. Stopped and reaped when destroyed.
class ChildProcess {
 public:
  struct Launch {
    std::vector<std::string> argv;  // argv[0] is looked up on PATH
    std::string stderrFile;         // empty: inherit ours
    bool pipeStdin = false;
    bool pipeStdout = false;
  };

  // Throws std::runtime_error when the program cannot be started.
  explicit ChildProcess(const Launch& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Our read end of the child's stdout, or -1.
  int stdoutFd() const { return stdout_; }

  // Writes all of `text` to the child's stdin; false when it is closed or the child is gone.
  bool Write(std::string_view text);
  void CloseStdin();

  // The exit status (a signal number is reported as 128 + signal) once it has ended.
  std::optional<int> Poll();
  // Waits up to `limit` for it to end and stops it when it has not; returns the exit status.
  int Wait(std::chrono::milliseconds limit);
  // SIGTERM, then SIGKILL if it is still there after `grace`; returns the exit status.
  int Stop(std::chrono::milliseconds grace = std::chrono::seconds(3));

 private:
  std::optional<int> reap(bool block);
  std::optional<int> reapBy(std::chrono::steady_clock::time_point deadline);

  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  std::optional<int> status_;
};
