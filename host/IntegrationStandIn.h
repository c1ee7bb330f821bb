#pragma once
// The outside services' stand-ins a demo database works with: the
// trip-monitoring platforms, the route and delivery service, the
// traceability service and the others of vorta-integration-peers. For a run
// on a demo whose integration register (or company parameters) names a
// service on this machine, the host starts the program on a free port, with
// the accounts those rows log in with, points the rows at that port, and
// stops it when the run ends (it also ends by itself once the host is gone).
#include <memory>
#include <string>

#include "host/StandInProcess.h"

namespace vorta {

class Connection;

class IntegrationStandIn {
 public:
  // Starts the stand-ins when `databasePath` is a demo database with rows
  // that name them; nullptr when it is not, or when the program is not
  // beside the host (then a line on the error output says so).
  static std::unique_ptr<IntegrationStandIn> StartFor(Connection& connection,
                                                      const std::string& databasePath);
  ~IntegrationStandIn();
  IntegrationStandIn(const IntegrationStandIn&) = delete;
  IntegrationStandIn& operator=(const IntegrationStandIn&) = delete;

  int Port() const { return process_->Port(); }

 private:
  explicit IntegrationStandIn(std::unique_ptr<StandInProcess> process)
      : process_(std::move(process)) {}
  std::unique_ptr<StandInProcess> process_;
};

}  // namespace vorta
