#pragma once
// A stand-in program the host starts for a demo run: found beside the host
// (or where the build tree keeps it), started with its arguments and with
// its secrets in its environment only, and asked for the port it listens
// on (its first line, "porta=N"). Freeing it stops the program.
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace vorta {

class StandInProcess {
 public:
  // The program `name` beside the host or in the build tree's `area`
  // folder; empty when there is neither.
  static std::string Find(const std::string& name, const std::string& area);
  // Starts `program` with `args`; each of `secrets` ("NAME=value") reaches
  // it only in its environment, in place of the host's variable of that
  // name. Raises Exception when it cannot start or tells no port.
  static std::unique_ptr<StandInProcess> Start(const std::string& program,
                                               std::vector<std::string> args,
                                               std::vector<std::string> secrets);
  ~StandInProcess();
  StandInProcess(const StandInProcess&) = delete;
  StandInProcess& operator=(const StandInProcess&) = delete;

  int Port() const { return port_; }

 private:
  StandInProcess(pid_t pid, int port) : pid_(pid), port_(port) {}
  pid_t pid_;
  int port_;
};

}  // namespace vorta
