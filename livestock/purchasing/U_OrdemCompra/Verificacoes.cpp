// What the current order's batches already went through: slaughter released
// for entry, the slaughter schedule closed.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

namespace {

const char* const kSqlExisteAbate = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.CARCACA_PESAGEM C
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND C.LIBERADO_ENTRADA = 1
)sql";

// The order as stored, not as the screen holds it.
const char* const kSqlSituacaoGravada = R"sql(
SELECT /*PRG# 3356*/ SITUACAO, NVL(ID_MODIFICA_OC, 0) ID_MODIFICA_OC
  FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlExisteEscalaAbate = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.DATA_FECHAMENTO IS NOT NULL
)sql";

bool Existe(TQuery* MainTable, const char* Sql) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return false;
  auto q = AbreQuery(
      Sql, {{"ID_ORDEM_COMPRA_GADO", MainTable->FieldByName("Número Ordem Compra")->AsVariant()}});
  return ValorOuZero(q->FieldByName("QUANTIDADE")->Value()) > 0;
}

}  // namespace

bool TF_OrdemCompra::VerificaExisteAbate() { return Existe(MainTable, kSqlExisteAbate); }

bool TF_OrdemCompra::VerificaExisteEscalaAbate() {
  return Existe(MainTable, kSqlExisteEscalaAbate);
}

bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento) {
  auto ordem = AbreQuery(
      kSqlSituacaoGravada,
      {{"ID_ORDEM_COMPRA_GADO", MainTable->FieldByName("Número Ordem Compra")->AsVariant()}});
  if (ordem->IsEmpty()) return true;
  if (ValorOuZero(ordem->FieldByName("ID_MODIFICA_OC")->Value()) > 0) return true;
  const std::string situacao = ordem->FieldByName("SITUACAO")->AsString();
  auto incluiItens = [] {
    return F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->habilitaBotaoInclui();
  };
  const char* motivo = nullptr;
  if (situacao == "AP" && !incluiItens())
    motivo = "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!";
  else if (situacao == "CA")
    motivo = "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!";
  else if (situacao == "AC")
    motivo = "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!";
  else if (situacao == "RE" && validar_recebimento && !incluiItens())
    motivo =
        "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi "
        "recebida!";
  if (!motivo) return true;
  Application().MessageBox(motivo, "Atenção", MB_ICONWARNING);
  return false;
}

}  // namespace vorta
