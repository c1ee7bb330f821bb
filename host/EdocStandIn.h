#pragma once
// The document-manager stand-in a demo database works with. The demo's
// companies reach their manager on this machine; for a run on a demo (a
// database with its files folder beside it) the host starts the stand-in
// program on a free port, with the accounts those companies log in with and
// the suppliers' documents the demo keeps for them, points the companies'
// parameters at that port, and stops it when the run ends. The stand-in also
// ends by itself once the host is gone.
#include <memory>
#include <string>

#include "host/StandInProcess.h"

namespace vorta {

class Connection;

class EdocStandIn {
 public:
  // Starts the stand-in when `databasePath` is a demo database; nullptr
  // when it is not, or when the stand-in program is not beside the host
  // (then a line on the error output says the e-Doc screens cannot reach
  // their manager).
  static std::unique_ptr<EdocStandIn> StartFor(Connection& connection,
                                               const std::string& databasePath);
  ~EdocStandIn();
  EdocStandIn(const EdocStandIn&) = delete;
  EdocStandIn& operator=(const EdocStandIn&) = delete;

  int Port() const { return process_->Port(); }

 private:
  explicit EdocStandIn(std::unique_ptr<StandInProcess> process) : process_(std::move(process)) {}
  std::unique_ptr<StandInProcess> process_;
};

}  // namespace vorta
