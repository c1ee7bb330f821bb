#pragma once
// "Observações": the free observation text of the documents selected on the
// e-Doc console, written to every selected document of the kind the
// console's observation dataset names ('ns' outgoing notes, 'ne' incoming
// notes, 'ct' CT-e). The memo edits that dataset's row in its cache only;
// "&Grava" writes the text with the dialog's own statements, all documents
// in one transaction, and closes. Leaving writes nothing.
//
// The console creates the dialog with itself as owner after opening
// Q_Observacoes for one document, shows it modally and frees it.
#include "frame/C_DetailGrid5.h"

namespace vorta {

class TF_eDoc;
class TDBMemo;
class TQuery;

class TF_eDocObservacao : public TF_DetailGrid5 {
 public:
  explicit TF_eDocObservacao(TComponent* owner);

  TLabel* Label1{};
  TDBMemo* DBMemo1{};

  // The CT-e selected on the console's CT-e page; that page sets it before
  // showing the dialog for a CT-e.
  TQuery* SelecaoCTe = nullptr;
  // The MDF-e selected on the console's MDF-e page, set the same way.
  TQuery* SelecaoMDFe = nullptr;

  void gravaObservacoes();
  void gravarObservacaoSaida(TQuery& Q_Notas);
  void gravarObservacaoEntrada(TQuery& Q_Notas);
  void gravarObservacaoCTe(TQuery& Q_Notas);
  void gravarObservacaoMDFe(TQuery& Q_Notas);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;

 private:
  // One statement per selected document of the selection, after the
  // question when there are several; all or none.
  void gravar(TQuery& Q_Notas, const char* sql, const char* chave, const std::string& pergunta);
  TF_eDoc* console_;
};

}  // namespace vorta
