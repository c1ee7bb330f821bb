#pragma once
// A CT-e written as the document manager's TX2 text: "incluirCTe", the main
// group's fields, "salvarCTe", then the child groups (documents, components,
// cargo, insurance, previous documents, complements, toll vouchers,
// vehicles, drivers), each between its own include/save markers, and last
// the recipients line. Three layout generations share the queries: the
// CT-e's own `versao_modal` ("4.00", "3.00", anything else the 2.00 one)
// decides which fields a group fills; the company's `versao_cte_modal`
// decides whether requests go in batches with a batch header.
#include <string>
#include <vector>

namespace vorta {

class TF_eDoc;

// One CT-e in work: in, its id (and its key, for the technical
// responsible's hash); out, its text, key and situation.
struct TCTe {
  double id_cte = 0;
  std::vector<std::string> CTe;
  std::string chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

class TCTeTX2 {
 public:
  explicit TCTeTX2(TF_eDoc& console) : c_(console) {}

  // Builds the text of cte.id_cte into cte.CTe, sets cte.chave_acesso from
  // it and keeps the text on the CT-e row; raises when the key is empty.
  void montarCTe(TCTe& cte);
  // Takes the next batch number; outside the one-per-request layout "4.00"
  // also starts the request with the batch header.
  double montarLoteCTe(std::vector<std::string>& lista);
  // Keeps the CT-e's own lines (no batch header) on its row.
  void gravarArquivoTX2CTe(const TCTe& cte);
  // The checks before sending: each failing vehicle or ICMS field is logged
  // in red ("ERRO TAG CTe " + documento + ...) and the answer is false; a
  // CT-e without vehicles only gets a warning.
  bool validarTagsCTe(const std::string& documento, double idCte);
  // The company's `versao_cte_modal` from the console's parameters, trimmed.
  std::string versaoCTeModal();

 private:
  void montarDocumentos(std::vector<std::string>& lista, double id);
  void montarDocumentosAnteriores(std::vector<std::string>& lista, double id);
  void montarComplementos(std::vector<std::string>& lista, double id);
  void montarVeiculosMotoristas(std::vector<std::string>& lista, double id, int geracao);
  void incluirDestinatariosEmail(TCTe& cte);

  TF_eDoc& c_;
};

}  // namespace vorta
