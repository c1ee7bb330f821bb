// The cattle purchase orders and the fuel supply orders a note covers,
// each in its group of the header. Both links are written at once, outside
// the note's own save, after the note is stored.
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlOrdensGado = R"sql(
SELECT /*PRG #1754*/ L.ID_NOTA_ENTRADA_ORD_COMP_GADO, L.SEQUENCIAL_NOTA_ENTRADA,
       L.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA, P.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL
  FROM VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L, VORTA_PEC.ORDEM_COMPRA_GADO O,
       VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_VEN.ENTIDADE E
 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
   AND P.ID_PROPRIEDADE_RURAL (+) = O.ID_PROPRIEDADE_RURAL
   AND E.ID_ENTIDADE (+) = P.ID_ENTIDADE
 ORDER BY L.ID_NOTA_ENTRADA_ORD_COMP_GADO
)sql";

constexpr const char* kSqlInsereOrdemGado = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO)
)sql";

constexpr const char* kSqlAlteraOrdemGado = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO
)sql";

constexpr const char* kSqlExcluiOrdemGado = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO
)sql";

// Cattle orders worth something and not yet on this note (another note's
// order is still offered).
constexpr const char* kSqlPesquisaOrdensGado = R"sql(
SELECT O.ID_ORDEM_COMPRA_GADO "Número", O.VALOR_TOTAL "Valor", PC.ID_PECUARISTA "Código",
       E.NOME "Pecuarista", P.DESCRICAO "Propriedade"
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O, VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_PEC.PECUARISTA PC,
       VORTA_VEN.ENTIDADE E
 WHERE P.ID_PROPRIEDADE_RURAL (+) = O.ID_PROPRIEDADE_RURAL
   AND PC.ID_ENTIDADE (+) = P.ID_ENTIDADE
   AND E.ID_ENTIDADE (+) = P.ID_ENTIDADE
   AND O.VALOR_TOTAL > 0
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L
                    WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                      AND L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY O.DATA_EMISSAO DESC
)sql";

constexpr const char* kSqlOrdensAbastecimento = R"sql(
SELECT A.*, V.DATA_EMISSAO
  FROM VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO A, VORTA_FIS.CTE_VIAGEM V
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND V.ID_CTE_VIAGEM (+) = A.ID_CTE_VIAGEM
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO
)sql";

// The supplier's fuel orders neither cancelled nor covered by a note.
constexpr const char* kSqlPesquisaAbastecimentos = R"sql(
SELECT A.CODIGO_ORDEM_ABASTECIMENTO "Abastecimento", A.ID_CTE_VIAGEM "Viagem", V.DATA_EMISSAO "Data Emissão"
  FROM VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO A, VORTA_FIS.CTE_VIAGEM V
 WHERE V.ID_CTE_VIAGEM (+) = A.ID_CTE_VIAGEM
   AND A.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND A.DATA_CANCELAMENTO IS NULL
   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO
)sql";

constexpr const char* kSqlVinculaAbastecimento = R"sql(
UPDATE VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO SET
   SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE CODIGO_ORDEM_ABASTECIMENTO = :CODIGO_ORDEM_ABASTECIMENTO
)sql";

constexpr const char* kSqlDesvinculaAbastecimento = R"sql(
UPDATE VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO SET
   SEQUENCIAL_NOTA_ENTRADA = NULL
 WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :ID_CTE_VIAGEM_ABASTECIMENTO
)sql";

// The search dialog takes a statement: the note and its supplier, numbers
// read from the note, are written in where the statement names them.
std::string ComNumero(std::string sql, const std::string& marca, const Variant& valor) {
  return SubstituiTexto(sql, marca, NumeroSQL(ValorOuZero(valor)));
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaOrdensGadoAbastecimento() {
  qryOrdCompAnimais->SQL.SetText(kSqlOrdensGado);
  qryOrdCompAnimais->CachedUpdates = false;
  Upd_OrdCompAnimais->InsertSQL.SetText(kSqlInsereOrdemGado);
  Upd_OrdCompAnimais->ModifySQL.SetText(kSqlAlteraOrdemGado);
  Upd_OrdCompAnimais->DeleteSQL.SetText(kSqlExcluiOrdemGado);
  qryOrdCompAnimais->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
  };
  view_OrdCompAnimais->DataController.SetDataSource(DS_OrdCompAnimais);
  Coluna(view_OrdCompAnimais, "ID_ORDEM_COMPRA_GADO", "Núumero");
  Coluna(view_OrdCompAnimais, "PECUARISTA", "Pecuarista");
  Coluna(view_OrdCompAnimais, "PROPRIEDADE", "Propriedade");
  Coluna(view_OrdCompAnimais, "VALOR_TOTAL", "Valor Total");

  Q_OrdemAbastecimento->SQL.SetText(kSqlOrdensAbastecimento);
  Q_OrdemAbastecimento->AfterOpen = [](TDataSet& d) {
    d.FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->DisplayFormat = "#00000";
  };
  view_OrdemAbastecimento->DataController.SetDataSource(DS_OrdemAbastecimento);
  Coluna(view_OrdemAbastecimento, "CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento");
  Coluna(view_OrdemAbastecimento, "ID_CTE_VIAGEM", "Viagem");
  Coluna(view_OrdemAbastecimento, "DATA_EMISSAO", "Data Emissão");
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(TObject*) {
  if (!btnAdicionaOc->Enabled()) return;
  TQuery* n = Nota();
  // The first order can only be added to a stored note, which the header
  // rules would refuse for lacking one.
  EditaNota(n);
  valida_ordem_compra_animais = false;
  try {
    Grava();
  } catch (...) {
    valida_ordem_compra_animais = true;
    throw;
  }
  valida_ordem_compra_animais = true;
  EditaNota(n);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant ordem =
      F_PesquisaGlobal5->Open(ComNumero(kSqlPesquisaOrdensGado, ":SEQUENCIAL_NOTA_ENTRADA", nota),
                              1, "", pgWordSearch, 4, 4);
  if (!ordem.IsNull()) {
    if (!qryOrdCompAnimais->Active())
      Reabre(qryOrdCompAnimais, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    qryOrdCompAnimais->Append();
    qryOrdCompAnimais->FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO")));
    qryOrdCompAnimais->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
    qryOrdCompAnimais->FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(ordem);
    qryOrdCompAnimais->Post();
  }
  Reabre(qryOrdCompAnimais, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(TObject*) {
  if (!btnExcluiOc->Enabled() || Vazio(qryOrdCompAnimais)) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  qryOrdCompAnimais->Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(TObject*) {
  if (!btnAdicionaOrdemAbastecimento->Enabled()) return;
  TQuery* n = Nota();
  EditaNota(n);
  Grava();
  EditaNota(n);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant ordem =
      F_PesquisaGlobal5->Open(ComNumero(kSqlPesquisaAbastecimentos, ":CODIGO_FORNECEDOR",
                                        n->FieldByName("CODIGO_FORNECEDOR")->Value()),
                              1, "", pgWordSearch, 1, 1);
  // The list is read again however the statement ends.
  ScopeExit reabre([&] { Reabre(Q_OrdemAbastecimento, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}); });
  if (!ordem.IsNull())
    ExecutaSQL(kSqlVinculaAbastecimento,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_ORDEM_ABASTECIMENTO", ordem}});
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(TObject*) {
  if (!btnExcluiOrdemAbastecimento->Enabled() || Vazio(Q_OrdemAbastecimento)) return;
  if (MessageDlg("Deseja remover a Ordem de Abastecimento selecionada?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  ScopeExit reabre([&] { Reabre(Q_OrdemAbastecimento, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}); });
  ExecutaSQL(kSqlDesvinculaAbastecimento,
             {{"ID_CTE_VIAGEM_ABASTECIMENTO",
               Q_OrdemAbastecimento->FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO")->Value()}});
}

}  // namespace vorta
