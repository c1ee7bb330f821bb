#pragma once
// "Título Pagar Detalhe Anexos": one attachment of a payable title, over
// the detail's Q_TituloPagarAnexos - the file chosen and its description.
// The detail creates it once and reuses it for every add and change; the
// chosen file's bytes are stored when the row is posted.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
 public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe_Anexos() override;

  TDBEdit* edtArquivo{};  // "Arquivo": NOME_ARQUIVO, never typed
  TSpeedButton* B_Arquivo{};
  TDBMemo* edtDescricao{};  // "Descrição"
  TOpenDialog* OpenDialog1{};

  // The full path of the file chosen since the form was last shown; empty
  // when none.
  std::string arquivoAnexado;

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_ArquivoClick(TObject* Sender);
};

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;

}  // namespace vorta
