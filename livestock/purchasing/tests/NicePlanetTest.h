#pragma once
// The monitoring tests' fixture: the purchase-order fixture plus the
// monitoring service on loopback, registered as the API "SMGEO" (row 7,
// named by the purchase parameters) with every resource the stand-in
// serves, its login (e-mail, password, domain) an account of the stand-in.
// Order 101 (pending) is on property 10 (CAR "MG-3170107-0001") of rancher
// 80, both known to the service ("F-10", rancher "P-80", linked); property
// 11 ("Fazenda Serra", CAR "MG-3170107-0002") of rancher 81 is the service's
// "F-11" of "P-81".
#include <string>

#include "livestock/purchasing/tests/NicePlanetStandIn.h"
#include "livestock/purchasing/tests/PurchasingTest.h"

namespace vorta {

class NicePlanetTest : public PurchasingTest {
 protected:
  NicePlanetTest();

  static constexpr const char* kCar = "MG-3170107-0001";
  static constexpr const char* kCarSerra = "MG-3170107-0002";
  static constexpr const char* kSenha = "segredo-smgeo";

  // The registry's address of the service (the stand-in's, unless changed).
  void EnderecoServico(const std::string& url);
  // The rows of the integration log, oldest first: "situacao|chave|identificador".
  std::vector<std::string> Log();

  NicePlanetStandIn servico;
};

}  // namespace vorta
