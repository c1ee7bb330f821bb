#include "platform/os/Interrupts.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

namespace vorta {

namespace {

volatile std::sig_atomic_t interrupts = 0;
volatile std::sig_atomic_t endAtOnce = 0;

// What an interrupt that ends the process removes, kept as C strings: the
// handler may call nothing but unlink, rmdir and _exit.
struct Removal {
  std::vector<std::string> Files, Folders;
  std::vector<const char*> FilePaths, FolderPaths;
};
std::atomic<Removal*> removal{nullptr};

void OnInterrupt(int) {
  interrupts = interrupts + 1;
  if (interrupts < 2 && !endAtOnce) return;
  if (Removal* r = removal.load()) {
    for (const char* f : r->FilePaths) unlink(f);
    for (const char* d : r->FolderPaths) rmdir(d);
  }
  _exit(kInterruptedStatus);
}

}  // namespace

void CatchInterrupts(bool atOnce) {
  endAtOnce = atOnce ? 1 : 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read the interrupt breaks ends, so the program sees it.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A program started with them blocked (as some runners start theirs)
  // would otherwise never see them.
  sigset_t taken;
  sigemptyset(&taken);
  sigaddset(&taken, SIGINT);
  sigaddset(&taken, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &taken, nullptr);
}

bool InterruptRequested() { return interrupts > 0; }

InterruptibleInput::int_type InterruptibleInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  sigset_t taken, before;
  sigemptyset(&taken);
  sigaddset(&taken, SIGINT);
  sigaddset(&taken, SIGTERM);
  // Held back until ppoll waits with the mask the program had.
  sigprocmask(SIG_BLOCK, &taken, &before);
  ssize_t n = -1;
  while (interrupts == 0) {
    pollfd wanted{fd_, POLLIN, 0};
    if (ppoll(&wanted, 1, nullptr, &before) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    n = read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (n <= 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + n);
  return traits_type::to_int_type(*gptr());
}

void RemoveOnInterrupt(const std::vector<std::string>& files,
                       const std::vector<std::string>& folders) {
  auto next = std::make_unique<Removal>();
  next->Files = files;
  next->Folders = folders;
  for (const std::string& f : next->Files) next->FilePaths.push_back(f.c_str());
  for (const std::string& d : next->Folders) next->FolderPaths.push_back(d.c_str());
  // A list a handler may be reading is never freed while the process lives:
  // a run sets it once or twice.
  static std::vector<std::unique_ptr<Removal>> lists;
  removal.store(next.get());
  lists.push_back(std::move(next));
}

}  // namespace vorta
