#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

namespace {

constexpr const char* kSqlInconsistencias = R"sql(
SELECT /*PRG #4049*/ ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM
  FROM VORTA_FIN.TITULO_RECEB_INCONSISTENCIA
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY ID_TITULO_RECEB_INCONSISTENCIA
)sql";

}  // namespace

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(TComponent* owner)
    : TCF_DetailGrid7(owner) {
  Caption = "Detalhes Inconsistência";
  Q_Inconsistencia = QueryDaTela(this, "Q_Inconsistencia", kSqlInconsistencias);
  DS_Inconsistencia = FonteDe(this, "DS_Inconsistencia", Q_Inconsistencia);
  cxGrid1DBTableView1 = Grade(this, "cxGrid1", this, DS_Inconsistencia, &cxGrid1);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1->OptionsData.Editing = false;
  Coluna(cxGrid1DBTableView1, "MENSAGEM", "Inconsistência");
  B_Novo->SetVisible(false);
  B_Grava->SetVisible(false);
}

void TF_Titulo_Receber_Inconsistencias::Abre(const Variant& Titulo) {
  Q_Inconsistencia->Close();
  Q_Inconsistencia->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(Titulo);
  Q_Inconsistencia->Open();
}

}  // namespace vorta
