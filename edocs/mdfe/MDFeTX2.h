#pragma once
// An MDF-e written as the document manager's TX2 text: the batch header and
// main group between "incluirenviMDFe" and "salvarenviMDFe", then the
// loading places, the route, the unloading places with the documents they
// receive, the seals, the road modal (vehicles, CIOT, drivers, trailers,
// toll vouchers, contracting party), the insurance and the freight
// payment with its components and instalments with its endorsements,
// each row between its own include/save markers. The column aliases are
// the tag names; the manager reads them without regard to case.
#include <string>
#include <vector>

namespace vorta {

class TF_eDoc;

// One MDF-e in work: in, its id; out, its text and key; on the console
// also the emission mode it is sent in and its situation.
struct TMDFe {
  double id_mdfe = 0;
  std::vector<std::string> MDFe;
  std::string chave_acesso;
  std::string descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
};

class TMDFeTX2 {
 public:
  explicit TMDFeTX2(TF_eDoc& console) : c_(console) {}

  // Builds the text of mdfe.id_mdfe for batch `lote` into mdfe.MDFe, sets
  // mdfe.chave_acesso and keeps the text on the row; raises when the key
  // is empty.
  void montarTX2MDFe(TMDFe& mdfe, double lote);
  // Keeps the text on the MDF-e row; a failure there is not the send's.
  void gravarTX2MDFe(const TMDFe& mdfe);

 private:
  void montarDescarregamentos(std::vector<std::string>& lista, double id);
  void montarRodoviario(std::vector<std::string>& lista, double id);
  void montarSeguros(std::vector<std::string>& lista, double id);
  void montarPagamentos(std::vector<std::string>& lista, double id);

  TF_eDoc& c_;
};

}  // namespace vorta
