#pragma once
// "Detalhes Ocorrências": one occurrence of a payable title, over the
// detail's Q_HistoricoOcorrencia - its type from the catalogue the user may
// use, the complement the type asks for (a date, a text, the title's number
// or none) and a remark. The detail creates it once and opens it with the
// base's NovoRegistro; its save is the base's, after which the database
// applies what an updating type does to the title.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar_Detalhe;

inline constexpr TClassInfo kTF_Titulo_Pagar_Detalhe_Ocorrencia{
    "TF_Titulo_Pagar_Detalhe_Ocorrencia", &kTF_DetailGrid2};

// The message of a type the user may not use.
std::string MensagemPermissaoOcorrencia(const std::string& Descricao);

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Titulo_Pagar_Detalhe_Ocorrencia)
 public:
  explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

  TDBEdit* DBEdit_Data{};
  TDBEdit* DBEdit_Ocorrencia{};
  TSpeedButton* b_Ocorrencia{};
  TDBEdit* DBText_Ocorrencia{};
  TMaskEdit* Edit_Complemento{};
  TDBMemo* DBMemo_Observacao{};

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void b_OcorrenciaClick(TObject* Sender);
  void DBEdit_OcorrenciaExit(TObject* Sender);
  void Edit_ComplementoChange(TObject* Sender);

 private:
  // Writes the complement into the row as the person sees it.
  void DefineComplemento(const std::string& Texto);
  TF_Titulo_Pagar_Detalhe* detalhe_ = nullptr;
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

}  // namespace vorta
