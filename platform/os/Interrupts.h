#pragma once
// Ctrl-C (SIGINT) and SIGTERM for the programs a person runs at a terminal:
// the person leaves at once and nothing asks why. A program either takes
// the interrupt at its next read (InterruptRequested), closing what it has
// open, or ends where it stands; either way the files named with
// RemoveOnInterrupt (what the run created and would remove itself) go.
#include <streambuf>
#include <string>
#include <vector>

namespace vorta {

// The exit status of a run the person interrupted.
inline constexpr int kInterruptedStatus = 130;

// From now on an interrupt is taken. With `atOnce` it ends the process at
// once, after removing the files named; otherwise only a second one does,
// and the first is left to the program (a read it breaks ends there).
void CatchInterrupts(bool atOnce = false);
// Whether an interrupt came.
bool InterruptRequested();
// The files and then the folders (emptied of those files) that an interrupt
// ending the process removes; replaces the earlier list.
void RemoveOnInterrupt(const std::vector<std::string>& files,
                       const std::vector<std::string>& folders = {});

// The input of a descriptor that ends, as at the end of input, once an
// interrupt came, also while a read waits for the person: looking for the
// interrupt and starting to wait are one step, so one that lands just
// before the wait is not lost.
class InterruptibleInput : public std::streambuf {
 public:
  explicit InterruptibleInput(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  char buffer_[4096];
};

}  // namespace vorta
