#pragma once
// The NFS-e side of the console's fixture: service note 900 (RPS 55,
// series A1) of the company to the client, in entry, with two service
// items and one receivable title; the company's NFS-e parameters name its
// city "UberabaMG" to the manager ("Uberaba" when discarding).
#include "edocs/tests/EdocsTest.h"

namespace vorta {

class NFSeTest : public EdocsTest {
 protected:
  NFSeTest();
};

}  // namespace vorta
