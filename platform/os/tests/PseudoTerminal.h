#pragma once
// A pseudo-terminal standing in for a device on a serial port: the code
// under test opens Path() as its port, the test writes what the device
// sends on the master side and reads what was sent to it.
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace vorta {

class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
      throw std::runtime_error("no pseudo-terminal");
    path_ = ::ptsname(master_);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~PseudoTerminal() { ::close(master_); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& Path() const { return path_; }
  // What the device sends.
  void Send(const std::string& bytes) {
    if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("pseudo-terminal write failed");
    // The slave side sees the bytes once the line discipline moved them.
    ::tcdrain(master_);
    ::usleep(2000);
  }
  // What was sent to the device so far.
  std::string Received() {
    std::string lido;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(master_, buffer, sizeof buffer)) > 0) lido.append(buffer, n);
    return lido;
  }

 private:
  int master_ = -1;
  std::string path_;
};

}  // namespace vorta
