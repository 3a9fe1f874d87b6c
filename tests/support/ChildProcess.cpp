/*
 * Starts a program with posix_spawnp, connects the requested pipes and collects its exit status.
 * Polling, waiting and stopping all go through reap, which stores the status the first time the
 * child is found to have ended. Stopping escalates from closing stdin to SIGTERM and then SIGKILL,
 * and the destructor does the same, so no child outlives its object.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
};

// Both ends close on exec, so other children do not inherit them. The copies that dup2 makes in
// the child lack that flag and stay open there.
Pipe makePipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  return {fds[0], fds[1]};
}

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A write to a pipe whose reader is gone must fail, not kill the test binary.
void ignoreSigpipe() {
  static std::once_flag once;
  std::call_once(once, [] { signal(SIGPIPE, SIG_IGN); });
}

}  // namespace

ChildProcess::ChildProcess(const Launch& launch) {
  if (launch.argv.empty()) throw std::invalid_argument("ChildProcess: no program");
  ignoreSigpipe();
  Pipe in;
  Pipe out;
  if (launch.pipeStdin) in = makePipe();
  if (launch.pipeStdout) out = makePipe();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (launch.pipeStdin) posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  if (launch.pipeStdout) posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  if (!launch.stderrFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, launch.stderrFile.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
  }

  std::vector<char*> argv;
  for (const auto& a : launch.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // Our copies of the child's ends must go: while we held the write end, reading its stdout would
  // never reach the end.
  closeFd(in.read);
  closeFd(out.write);
  stdin_ = in.write;
  stdout_ = out.read;
  // posix_spawnp returns the error number itself. The destructor does not run after a throwing
  // constructor, so the pipes are closed here.
  if (rc != 0) {
    pid_ = -1;
    closeFd(stdin_);
    closeFd(stdout_);
    throw std::runtime_error("cannot start " + launch.argv[0] + ": " + std::strerror(rc));
  }
}

ChildProcess::~ChildProcess() {
  Stop();
  closeFd(stdout_);
}

// A write may take only part of the text, so the loop goes on with the rest and repeats
// interrupted calls.
bool ChildProcess::Write(std::string_view text) {
  while (!text.empty() && stdin_ >= 0) {
    const ssize_t n = write(stdin_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return text.empty();
}

void ChildProcess::CloseStdin() { closeFd(stdin_); }

// A child can be collected only once, hence the stored status. Empty means still running or never
// started.
std::optional<int> ChildProcess::reap(bool block) {
  if (status_ || pid_ < 0) return status_;
  int raw = 0;
  pid_t r;
  do {
    r = waitpid(pid_, &raw, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r != pid_) return std::nullopt;
  // A child ended by SIGKILL, signal 9, gives 137.
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return status_;
}

std::optional<int> ChildProcess::reapBy(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (auto done = reap(false)) return done;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::optional<int> ChildProcess::Poll() { return reap(false); }

int ChildProcess::Wait(std::chrono::milliseconds limit) {
  if (auto done = reapBy(std::chrono::steady_clock::now() + limit)) return *done;
  return Stop();
}

int ChildProcess::Stop(std::chrono::milliseconds grace) {
  CloseStdin();
  if (pid_ < 0) return -1;
  // Once the child is reaped its pid may belong to another process, so no signal is sent after
  // that point.
  if (auto done = reap(false)) return *done;
  kill(pid_, SIGTERM);
  if (auto done = reapBy(std::chrono::steady_clock::now() + grace)) return *done;
  kill(pid_, SIGKILL);
  return *reap(true);
}
