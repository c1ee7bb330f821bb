// The order's copy of the company's carcass discount table, on the
// "&Tabela de Descontos" page: it follows the species of the order's items
// (copied in with the first item of a species, taken out with the last),
// entries are added by filter in their own dialog and a copied entry's
// percentage is changed for this order alone.
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "livestock/purchasing/U_TabelaDescontoDetalhe.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The order's entries with what they discount: company, weight class of a
// species, typing and quality.
const char* const kSqlTabelaDesconto = R"sql(
SELECT /*PRG# 3362*/ OT.ID_OC_TABELA_DESCONTO, OT.ID_ORDEM_COMPRA_GADO, OT.ID_TABELA_DESCONTO,
       T.CODIGO_EMPRESA, TO_CHAR(E.CODIGO_EMPRESA,'09')||' - '||E.RAZAO_SOCIAL DESC_EMPRESA,
       T.ID_CLASSIFICACAO_PESAGEM, C.DESCRICAO DESC_CLASSIFICACAO_PESAGEM, C.PESO_INICIAL,
       C.PESO_FINAL, C.ID_ESPECIE_GADO, EG.DESCRICAO DESC_ESPECIE_GADO, T.ID_TIPIFICACAO_GADO,
       TG.DESCRICAO DESC_TIPIFICACAO_GADO, T.ID_QUALIDADE_CARCACA,
       Q.DESCRICAO DESC_QUALIDADE_CARCACA, OT.PERCENTUAL_DESCONTO, OT.DATA_ALTERACAO,
       OT.USUARIO_ALTERACAO, OT.DATA_CRIACAO, OT.USUARIO_CRIACAO
  FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO OT
  JOIN VORTA_PEC.TABELA_DESCONTO T ON T.ID_TABELA_DESCONTO = OT.ID_TABELA_DESCONTO
  JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM
  JOIN VORTA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = T.ID_QUALIDADE_CARCACA
 WHERE OT.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY EG.DESCRICAO, C.PESO_INICIAL, T.ID_TIPIFICACAO_GADO, T.ID_QUALIDADE_CARCACA
)sql";

// Only the order's percentage of an entry changes here.
const char* const kSqlAlteraTabelaDesconto = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO
   SET PERCENTUAL_DESCONTO = :PERCENTUAL_DESCONTO,
       DATA_ALTERACAO = SYSDATE,
       USUARIO_ALTERACAO = USER
 WHERE ID_OC_TABELA_DESCONTO = :OLD_ID_OC_TABELA_DESCONTO
)sql";

// The company's entries of a species: with TIPO 'I' those the order does
// not hold yet; with 'D' those it holds while another item keeps the
// species.
const char* const kSqlConsultaTabelaDesconto = R"sql(
SELECT /*PRG# 3362*/ T.*
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM C, VORTA_PEC.TABELA_DESCONTO T
 WHERE :TIPO = 'I'
   AND C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND T.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO O
                    WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                      AND O.ID_TABELA_DESCONTO = T.ID_TABELA_DESCONTO)
UNION ALL
SELECT T.*
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM C, VORTA_PEC.TABELA_DESCONTO T
 WHERE :TIPO = 'D'
   AND C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND T.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1 FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO O
                WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                  AND O.ID_TABELA_DESCONTO = T.ID_TABELA_DESCONTO)
   AND EXISTS (SELECT 1 FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
                WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                  AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
                  AND I.ID_ITEM_ORDEM_COMPRA_GADO <> :ID_ITEM_ORDEM_COMPRA_GADO)
 ORDER BY 1
)sql";

// The priced combinations of the order's batches that the order holds no
// discount entry for.
const char* const kSqlVerificaTabelaDescontoDesconto = R"sql(
SELECT /*PRG# 3362*/ EG.DESCRICAO ESPECIE, C.DESCRICAO CLASSIFICACAO, TG.DESCRICAO TIPIFICACAO,
       Q.DESCRICAO QUALIDADE
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
         ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN VORTA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO OT, VORTA_PEC.TABELA_DESCONTO T
                    WHERE OT.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                      AND T.ID_TABELA_DESCONTO = OT.ID_TABELA_DESCONTO
                      AND T.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
                      AND T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
                      AND T.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA)
 ORDER BY EG.DESCRICAO, C.DESCRICAO, TG.DESCRICAO, Q.DESCRICAO
)sql";

// One company entry copied into the order, committed at once.
const char* const kSqlInsereTabelaDescontoEspecie = R"sql(
BEGIN
  INSERT /*PRG# 3362*/ INTO VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO
    (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO,
     DATA_CRIACAO, USUARIO_CRIACAO)
  VALUES
    (VORTA_PEC.SQ_ORDEM_COMPRA_TABELA_DESCONT.NEXTVAL, :ID_TABELA_DESCONTO,
     :ID_ORDEM_COMPRA_GADO, :PERCENTUAL_DESCONTO, SYSDATE, USER);
  COMMIT;
END;
)sql";

// The order's entries of a species taken out, committed at once.
const char* const kSqlRemoveTabelaDescontoEspecie = R"sql(
BEGIN
  DELETE /*PRG# 3362*/ FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO
   WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
     AND ID_TABELA_DESCONTO IN (SELECT T.ID_TABELA_DESCONTO
                                  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM C,
                                       VORTA_PEC.TABELA_DESCONTO T
                                 WHERE C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
                                   AND T.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
                                   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA);
  COMMIT;
END;
)sql";

}  // namespace

// Builds the page's queries, grid and handlers. It must run before the other methods of this page,
// which use these queries unchecked, and after the tab and its two buttons exist.
void TF_OrdemCompraDetalhe::MontaTabelaDesconto() {
  Q_TabelaDesconto = QueryDaTela(this, "Q_TabelaDesconto", kSqlTabelaDesconto);
  // The company's description is computed in the select, so its type and width are declared here.
  Q_TabelaDesconto->SetFieldType("DESC_EMPRESA", ftString, 120);
  // With a modify statement alone, an edited row can be stored but the query has no way to insert
  // or delete. The statement finds the row by the OLD_ value of the key, that is, the key as it
  // was read.
  UDT_TabelaDesconto = AtualizacaoDaQuery(this, "UDT_TabelaDesconto", Q_TabelaDesconto,
                                          {.ModifySQL = kSqlAlteraTabelaDesconto});
  // Hung on the opening because the formats belong to the fields, and the query is closed and
  // reopened after each change.
  Q_TabelaDesconto->AfterOpen = [this](TDataSet& ds) { Q_TabelaDescontoAfterOpen(ds); };
  DS_TabelaDesconto = make<TDataSource>(this, "DS_TabelaDesconto");
  DS_TabelaDesconto->SetDataSet(Q_TabelaDesconto);
  // Serves both the copying and the removal of a species; its TIPO parameter chooses the branch.
  Q_ConsultaTabelaDesconto =
      QueryDaTela(this, "Q_ConsultaTabelaDesconto", kSqlConsultaTabelaDesconto);
  Q_VerificaTabelaDesconto =
      QueryDaTela(this, "Q_VerificaTabelaDesconto", kSqlVerificaTabelaDescontoDesconto);

  // The data source must already exist, as the grid is bound to it on creation.
  tbvTabelaDesconto = Grade(this, "cxGridTabelaDesconto", tabTabelaDesconto, DS_TabelaDesconto,
                            &cxGridTabelaDesconto, "tbvTabelaDesconto");
  const std::pair<const char*, const char*> colunas[] = {
      {"DESC_ESPECIE_GADO", "Espécie"},        {"DESC_CLASSIFICACAO_PESAGEM", "Classificação"},
      {"PESO_INICIAL", "Peso Inicial"},        {"PESO_FINAL", "Peso Final"},
      {"ID_TIPIFICACAO_GADO", "Tipificação"},  {"DESC_TIPIFICACAO_GADO", "Descrição Tipificação"},
      {"DESC_QUALIDADE_CARCACA", "Qualidade"}, {"PERCENTUAL_DESCONTO", "% Desconto"},
      {"DATA_ALTERACAO", "Data Alteração"},    {"USUARIO_ALTERACAO", "Usuário Alteração"},
      {"DATA_CRIACAO", "Data Criação"},        {"USUARIO_CRIACAO", "Usuário Criação"}};
  // Columns appear in the order of the table above, under the title paired with each field.
  for (const auto& [campo, titulo] : colunas) Coluna(tbvTabelaDesconto, campo, titulo);
  // The grid itself is read-only: a percentage is changed through the dialog, which a double click
  // opens by way of the button, so both routes pass the same checks.
  tbvTabelaDesconto->OptionsData.Editing = false;
  tbvTabelaDesconto->OnDblClick = [this](TObject*) { btnAlterarTabelaDesconto->Click(); };
  btnIncluirTabelaDesconto->OnClick = [this](TObject* s) { btnIncluirTabelaDescontoClick(s); };
  btnAlterarTabelaDesconto->OnClick = [this](TObject* s) { btnAlterarTabelaDescontoClick(s); };
}

// Shows the page and loads it only with the discount control at 1. Otherwise the query is not
// opened here, which is why the change button asks whether it is active.
void TF_OrdemCompraDetalhe::AtivaTabelaDesconto() {
  const bool controle = NumeroCampo(Lista()->Q_Parametro_Compra, "CONTROLE_DESCONTO") == 1;
  tabTabelaDesconto->TabVisible = controle;
  if (controle) ReabreTabelaDesconto();
}

// Reads the order's entries anew. The inserts and deletes of this page go straight to the
// database, past this query, so each of them has to end with a call here for the grid to show the
// result.
void TF_OrdemCompraDetalhe::ReabreTabelaDesconto() {
  Q_TabelaDesconto->Close();
  Q_TabelaDesconto->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_TabelaDesconto->Open();
}

// Two decimals for the percentage and three for the weights: 2.5 is shown as 2.50 and 180 as
// 180.000, in the separators of the locale.
void TF_OrdemCompraDetalhe::Q_TabelaDescontoAfterOpen(TDataSet& ds) {
  ds.FieldByName("PERCENTUAL_DESCONTO")->DisplayFormat = "##,###,##0.00";
  ds.FieldByName("PESO_INICIAL")->DisplayFormat = "##,###,##0.000";
  ds.FieldByName("PESO_FINAL")->DisplayFormat = "##,###,##0.000";
}

// Copies the company's entries of a species that the order lacks. Entries already held are left
// out by the query, so calling it for a second item of the same species adds nothing and keeps
// percentages changed for this order. Each insert commits, which ends the transaction it runs in,
// so it should not be called within a wider one that may have to be rolled back.
void TF_OrdemCompraDetalhe::InsereTabelaDescontoEspecie(const Variant& Empresa,
                                                        const Variant& Especie,
                                                        const Variant& Ordem) {
  TQuery* q = Q_ConsultaTabelaDesconto;
  // The query is shared with RemoveTabelaDescontoEspecie, so it is closed and each of its
  // parameters is set again; a value left from the other use would give wrong rows.
  q->Close();
  q->ParamByName("ID_ESPECIE_GADO").SetValue(Especie);
  q->ParamByName("CODIGO_EMPRESA").SetValue(Empresa);
  q->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem);
  // Only the 'D' branch reads the item, so it is emptied here.
  q->ParamByName("ID_ITEM_ORDEM_COMPRA_GADO").Clear();
  // 'I' makes the first half of the union answer and the second half return nothing.
  q->ParamByName("TIPO").SetAsString("I");
  q->Open();
  // The rows inserted in the loop do not disturb it: Oracle answers a query as of the moment it
  // was opened. If an insert fails, the earlier ones are already committed; a new call then copies
  // just those still missing.
  for (q->First(); !q->Eof(); q->Next())
    ExecutaSQL(kSqlInsereTabelaDescontoEspecie,
               {{"ID_TABELA_DESCONTO", q->FieldByName("ID_TABELA_DESCONTO")->AsVariant()},
                {"ID_ORDEM_COMPRA_GADO", Ordem},
                {"PERCENTUAL_DESCONTO", q->FieldByName("PERCENTUAL_DESCONTO")->AsVariant()}});
  // Closed before the page is refreshed, leaving the shared query free for its next use.
  q->Close();
  ReabreTabelaDesconto();
}

// Takes the entries of a species out of the order unless another item still needs them. Item is
// the item being removed or changed: the query leaves it out of the search, so it makes no
// difference whether its row is still in the table. It must hold a key, since a comparison with
// null is not true for any row and the species would look unused.
void TF_OrdemCompraDetalhe::RemoveTabelaDescontoEspecie(const Variant& Empresa,
                                                        const Variant& Especie,
                                                        const Variant& Ordem, const Variant& Item) {
  TQuery* q = Q_ConsultaTabelaDesconto;
  q->Close();
  q->ParamByName("ID_ESPECIE_GADO").SetValue(Especie);
  q->ParamByName("CODIGO_EMPRESA").SetValue(Empresa);
  q->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem);
  q->ParamByName("ID_ITEM_ORDEM_COMPRA_GADO").SetValue(Item);
  // 'D' returns rows only when the order holds entries of the species and a different item has it
  // too. With items 10 and 11 of one species, removing 10 finds 11 and the entries stay; removing
  // 11 afterwards finds no other item and they go.
  q->ParamByName("TIPO").SetAsString("D");
  q->Open();
  // One row is proof enough; the rows themselves are not used. An empty result may also mean that
  // the order holds no entries of the species, and the delete then removes nothing.
  const bool outroItemMantem = !q->IsEmpty();
  q->Close();
  // The delete is limited to entries of the given company and species, and takes percentages
  // changed for this order along with the rest.
  if (!outroItemMantem)
    ExecutaSQL(kSqlRemoveTabelaDescontoEspecie, {{"ID_ORDEM_COMPRA_GADO", Ordem},
                                                 {"ID_ESPECIE_GADO", Especie},
                                                 {"CODIGO_EMPRESA", Empresa}});
  // Runs in both cases, so the page is current even if nothing was removed.
  ReabreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::btnIncluirTabelaDescontoClick(TObject*) {
  // The state is checked in the handler as well, for calls that do not come from a mouse click on
  // the button.
  if (!btnIncluirTabelaDesconto->Enabled()) return;
  F_OrdemCompraDetalheInsereTabelaDesconto = make<TF_OrdemCompraDetalheInsereTabelaDesconto>(
      this, "F_OrdemCompraDetalheInsereTabelaDesconto");
  {
    // Frees the dialog when the block ends, also by exception, and empties the global so that no
    // later use meets a destroyed form.
    ScopeExit libera([] {
      if (F_OrdemCompraDetalheInsereTabelaDesconto)
        F_OrdemCompraDetalheInsereTabelaDesconto->Free();
      F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;
    });
    F_OrdemCompraDetalheInsereTabelaDesconto->ShowModal();
  }
  // After the dialog is gone, whether it was confirmed or not: entries it copied are in the
  // database but not yet in this query.
  ReabreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::btnAlterarTabelaDescontoClick(TObject*) {
  if (!btnAlterarTabelaDesconto->Enabled()) return;
  // The order's copy takes no new entry here (they come from the company's
  // table), so a change needs a row to change.
  if (!Q_TabelaDesconto->Active() || Q_TabelaDesconto->IsEmpty()) return;
  F_TabelaDescontoDetalhe = make<TF_TabelaDescontoDetalhe>(this, "F_TabelaDescontoDetalhe");
  {
    // The same handling as for the insert dialog: freed and emptied however the block is left.
    ScopeExit libera([] {
      if (F_TabelaDescontoDetalhe) F_TabelaDescontoDetalhe->Free();
      F_TabelaDescontoDetalhe = nullptr;
    });
    // Hides what would start a new row in this borrowed dialog, which here may only change an
    // existing one.
    F_TabelaDescontoDetalhe->Grava1->Visible = false;
    F_TabelaDescontoDetalhe->B_Novo->SetVisible(false);
    // Nor by its key: a new row could never be stored.
    F_TabelaDescontoDetalhe->Novo1->Enabled = false;
    // The dialog edits the order's query, so its change is stored by the update statement set in
    // MontaTabelaDesconto, on the order's copy and not on the company's table.
    F_TabelaDescontoDetalhe->AlteraRegistro(Q_TabelaDesconto);
  }
  // Brings in the change date and user, which the update takes from the database and the edited
  // row does not have.
  ReabreTabelaDesconto();
}

}  // namespace vorta
