#pragma once
// The CT-e side of the console's fixture: a road CT-e of the company (road
// modal, layout 3.00 unless a test changes it) carrying the client's goods
// from the plant to the client, the client taking the service, closed and
// in entry, with one NF-e, one freight component, one cargo line, a truck
// and its driver.
#include <string>

#include "edocs/tests/EdocsTest.h"

namespace vorta {

class CTeTest : public EdocsTest {
 protected:
  CTeTest();

  // Adds CT-e `id` (number = id) as described above; its access key is
  // returned.
  std::string NovoCTe(int id, const std::string& versaoModal = "3.00");
  // Sets a column of CT-e `id` (the value as SQL).
  void ColunaCTe(int id, const std::string& coluna, const std::string& valor);
  std::string ChaveCTe(int id) const;
  // Creates the console into F_eDoc and opens its CT-e page on the CT-e;
  // `pessoa` works it while it is shown.
  TF_eDoc& CTes(const std::vector<int>& ids, const std::function<void(TF_eDoc&)>& pessoa);
  Variant ValorCTe(int id, const std::string& coluna);
};

}  // namespace vorta
