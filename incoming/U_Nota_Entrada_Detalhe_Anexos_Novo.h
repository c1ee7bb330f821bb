#pragma once
// "Detalhes Anexos": one attachment of an incoming note, edited on the
// detail screen's Q_NotaEntradaAnexos: the file chosen and its description.
// The detail screen creates it with itself and reuses it for every add and
// change; the chosen file's bytes are stored when the row is saved. The
// earlier detail screen's dialog is this one on its own list.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
 public:
  // `Lista`: the attachment list it edits; without one, the current detail
  // screen's.
  explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner, TDataSource* Lista = nullptr);
  ~TF_Nota_Entrada_Detalhe_Anexos_Novo() override;

  TDBEdit* edtArquivo{};  // "Arquivo": NOME_ARQUIVO, never typed
  TSpeedButton* B_Anexo{};
  TDBMemo* edtDescricao{};  // "Descrição", at most 250 characters
  TOpenDialog* OpenDialogAnexo{};

  // The full path of the file chosen in this showing; empty when none.
  std::string arquivoAnexado;

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void B_AnexoClick(TObject* Sender);
  virtual void edtArquivoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
};

extern TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo;

}  // namespace vorta
