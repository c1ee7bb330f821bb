// The status buttons follow the current order's situation, and the history
// of approvals.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "livestock/purchasing/U_OrdemCompra.h"

namespace vorta {

namespace {

const char* const kSqlInsereLog = R"sql(
INSERT /*PRG# 3356*/ INTO VORTA_PEC.HISTORICO_APROVACAO_COMPRA
  (ID_HISTORICO_APROVACAO_COMPRA, ID_ORDEM_COMPRA_GADO, TIPO)
VALUES
  (VORTA_PEC.SQ_HISTORICO_APROVACAO_COMPRA.NEXTVAL, :ID_ORDEM_COMPRA_GADO, :TIPO)
)sql";

// What each status button does for a situation: enabled or not (approve:
// only with the right) and the hint that tells closing from its undo.
struct EstadoBotoes {
  const char* Situacao;
  bool Fechar, Cancelar;
  bool Aprovar;  // with the approval right
  const char *DicaFechar, *DicaCancelar, *DicaAprovar;
};

constexpr EstadoBotoes kEstados[] = {
    {"PE", true, true, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
    {"FE", true, false, true, "Desfazer fechamento", "Cancela Aprovação", "Aprova Ordem Compra"},
    {"CA", false, true, false, "Fecha Ordem Compra", "Desfazer cancelamento",
     "Aprova Ordem Compra"},
    {"AC", false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
    {"AP", false, false, true, "Fecha Ordem Compra", "Cancela Aprovação", "Desfazer aprovação"},
    {"RE", false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
};

}  // namespace

bool TF_OrdemCompra::DireitoAprovacao() {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return false;
  if (ValorOuZero(Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA")->Value()) != 1) return false;
  if (!Q_Permissao->Active() || Q_Permissao->IsEmpty()) return false;
  Q_Permissao->First();
  return Q_Permissao->FieldByName("USUARIO")->AsString() == UsuarioAtual();
}

void TF_OrdemCompra::AtivaBotoes(TQuery* Query) {
  if (!Query || !Query->Active() || Query->IsEmpty()) return;
  const std::string situacao = Query->FieldByName("Situação")->AsString();
  for (const EstadoBotoes& e : kEstados) {
    if (situacao != e.Situacao) continue;
    SpeedButton1->SetEnabled(e.Fechar);
    SpeedButton2->SetEnabled(e.Cancelar);
    SpeedButton4->SetEnabled(e.Aprovar && DireitoAprovacao());
    SpeedButton1->Hint = e.DicaFechar;
    SpeedButton2->Hint = e.DicaCancelar;
    SpeedButton4->Hint = e.DicaAprovar;
    // Calculating belongs to the settlement: the button only tells which
    // way it would go.
    SpeedButton3->SetEnabled(false);
    SpeedButton3->Hint = situacao == "AC" ? "Desfazer calculo de acerto" : "Calcula Ordem Compra";
    return;
  }
}

void TF_OrdemCompra::InsereLog(const std::string& tipo, double ordem_compra) {
  ExecutaSQL(kSqlInsereLog,
             {{"ID_ORDEM_COMPRA_GADO", Variant(ordem_compra)}, {"TIPO", Variant(tipo)}});
}

}  // namespace vorta
