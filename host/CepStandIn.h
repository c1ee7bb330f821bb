#pragma once
// The postcode service a demo run works with. The maker's service is not
// reached from a demo: for a run on a demo database (one with its files
// folder beside it) the host starts the stand-in (vorta-edoc-manager
// --servico cep) on a free port, knowing the postcodes of the demo's towns,
// names it to the run's postcode lookups (VORTA_CEP_URL), and stops it when
// the run ends. The stand-in also ends by itself once the host is gone.
#include <memory>
#include <string>

#include "host/StandInProcess.h"

namespace vorta {

class CepStandIn {
 public:
  // Starts the stand-in when `databasePath` is a demo database; nullptr
  // when it is not, or when the program is not beside the host (then a line
  // on the error output says the postcode lookups cannot reach a service).
  static std::unique_ptr<CepStandIn> StartFor(const std::string& databasePath);
  ~CepStandIn();
  CepStandIn(const CepStandIn&) = delete;
  CepStandIn& operator=(const CepStandIn&) = delete;

  int Port() const { return process_->Port(); }

 private:
  explicit CepStandIn(std::unique_ptr<StandInProcess> process) : process_(std::move(process)) {}
  std::unique_ptr<StandInProcess> process_;
};

}  // namespace vorta
