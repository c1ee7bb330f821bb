#pragma once
// A stand-in program the host starts for a demo run: found beside the host
// (or where the build tree keeps it), started with its arguments and with
// its secrets in its environment only, and asked for the port it listens
// on (its first line, "porta=N"). Freeing it stops the program.
//
// Most runs never talk to most of their stand-ins (a sweep's job works one
// screen), so a stand-in may also be listened for: its port is open at
// once, and the program starts only when the first connection comes,
// taking over the listening socket (option --escuta) with that connection
// waiting in it.
#include <sys/types.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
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
  // Listens on a free port of 127.0.0.1 and starts `program` as Start does,
  // with `--escuta 3` added (the socket is its descriptor 3), when the
  // first connection comes. The secrets stay in this process until then.
  // Raises Exception when it cannot listen; a program that then fails to
  // start is said on the error output, and its port closes.
  static std::unique_ptr<StandInProcess> Listen(const std::string& program,
                                                std::vector<std::string> args,
                                                std::vector<std::string> secrets);
  ~StandInProcess();
  StandInProcess(const StandInProcess&) = delete;
  StandInProcess& operator=(const StandInProcess&) = delete;

  int Port() const { return port_; }

 private:
  StandInProcess(pid_t pid, int port) : pid_(pid), port_(port) {}
  void watch();
  void stop();

  std::atomic<pid_t> pid_;
  int port_;
  // Listened for: the socket, the pipe that ends the watch, the watch, and
  // what the program is started with.
  int listening_ = -1;
  int wake_[2] = {-1, -1};
  std::thread watcher_;
  std::string program_;
  std::vector<std::string> args_, secrets_;
};

}  // namespace vorta
