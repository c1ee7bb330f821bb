#pragma once
// The MDF-e side of the console's fixture: closed manifests of the company
// for romaneio 7 (Uberaba to São Paulo), in entry unless a test says
// otherwise, and the console opened on them as the invoicing screen hands
// them over (key 16).
#include <string>
#include <vector>

#include "edocs/tests/CTeTest.h"

namespace vorta {

class MDFeTest : public CTeTest {
 protected:
  // MDF-e `id` (number = id) in situation `situacao`; its key is returned.
  std::string NovoMDFe(int id, const std::string& situacao = "D");
  // Sets a column of MDF-e `id` (the value as SQL).
  void ColunaMDFe(int id, const std::string& coluna, const std::string& valor);
  Variant ValorMDFe(int id, const std::string& coluna);
  std::string ChaveMDFe(int id) { return ValorMDFe(id, "CHAVE_ACESSO").AsString(); }
  // Creates the console into F_eDoc and opens its MDF-e page on the MDF-e;
  // `pessoa` works it while it is shown.
  TF_eDoc& MDFes(const std::vector<int>& ids, const std::function<void(TF_eDoc&)>& pessoa);
  // An MDF-e the manager authorised earlier, as the row and the manager
  // both hold it.
  void MDFeAutorizado(int id);
};

}  // namespace vorta
