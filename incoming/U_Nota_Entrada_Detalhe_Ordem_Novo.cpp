/*
 * Links purchase orders to an incoming note and brings their items and amounts into it. The clerk
 * types or searches a document number; the exit check of that field finds the open order and
 * writes its year and number, the real key, into the row. Saving or starting a new row then has a
 * database procedure generate the note's items, after which the item list is reopened and the
 * header totals are rebuilt from all linked orders. The window works directly on the queries and
 * exit handlers of the detail screen that owns it. The link has to be stored before the totals are
 * read, because they are summed from the stored links.
 */
#include "incoming/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;
using namespace listas_nota_entrada;

// The constructor does not set this pointer; the destructor clears it when it refers to the window
// being destroyed.
TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;

namespace {

// The open order of the supplier family with this document number (both
// sides trimmed), in any company.
constexpr const char* kSqlOrdemAberta = R"sql(
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.DATA_EMISSAO, O.ANO_PROCESSO,
       O.NUMERO_PROCESSO, O.VALOR_TOTAL
  FROM VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND TRIM(O.NUMERO_ORDEM) = TRIM(:NUMERO_ORDEM)
   AND (F.CGC = :CNPJ
        OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CNPJ)
        OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CNPJ)
        OR F.CGC_MATRIZ = :CNPJ)
   AND O.ENVIADA = 1
   AND O.APROVADO = 'S'
   AND O.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_COMPRA I
                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                  AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                  AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE
                  AND I.APROVADO = 1)
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
)sql";

// The open orders of the family and company that no note still open (this
// one included) has taken, one row per order. Values in reais are the
// order's value in its index times the index on the note's issue date (1
// without one).
constexpr const char* kSqlPesquisaOrdens = R"sql(
SELECT SUBSTR(X.ANO_ORDEM_COMPRA || '/' || X.NUMERO_ORDEM_COMPRA, 1, 12) "Ordem Compra",
       X.NUMERO_ORDEM "Documento", X.DATA_EMISSAO "Data", X.ID_INTEGRACAO "Cód. NIMBI",
       X.ANO_PROCESSO || '/' || X.NUMERO_PROCESSO "Processo Compra",
       X.DATA_PREVISAO_ENTREGA "Previsão Entrega",
       TRUNC(SYSDATE) - TRUNC(X.DATA_PREVISAO_ENTREGA) "Atraso",
       TO_CHAR(NVL(X.VALOR_TOTAL, 0) * X.FATOR, '999G999G999G999D99') "Valor",
       TO_CHAR(NVL(X.PENDENTE, 0) * X.FATOR, '999G999G999G999D99') "Vr.Pendente",
       X.INDICE "Índice",
       TO_CHAR(NVL(X.VALOR_TOTAL, 0), '999G999G999G999D99') "Valor Índice",
       X.PRAZO_PAGAMENTO "Prazo Pagamento"
  FROM (SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_EMISSAO,
               O.ID_INTEGRACAO, O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.DATA_PREVISAO_ENTREGA,
               O.VALOR_TOTAL, IX.DESCRICAO INDICE,
               CASE WHEN NVL(VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_EMISSAO), 0) = 0 THEN 1
                    ELSE VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_EMISSAO) END FATOR,
               (SELECT SUM((I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0)) * NVL(I.VALOR_UNITARIO, 0))
                  FROM VORTA_MAT.ITEM_COMPRA I
                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) PENDENTE,
               SUBSTR(NVL((SELECT MAX(CP.DESCRICAO)
                             FROM VORTA_MAT.COTACAO_COMPRA CC, VORTA_MAT.COTACAO_COMPRA_FORNECEDOR CF,
                                  VORTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                            WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO
                              AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                              AND CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
                              AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
                              AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA),
                          VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA,
                                                                              O.ANO_ORDEM_COMPRA)),
                      1, 40) PRAZO_PAGAMENTO
          FROM VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.FORNECEDOR F, VORTA_FIN.INDICE IX
         WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
           AND IX.CODIGO_INDICE (+) = O.CODIGO_INDICE
           AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (F.CGC = :CNPJ
                OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CNPJ)
                OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CNPJ)
                OR F.CGC_MATRIZ = :CNPJ)
           AND O.ENVIADA = 1
           AND O.APROVADO = 'S'
           AND O.DATA_BAIXA IS NULL
           AND EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_COMPRA I
                        WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                          AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                          AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE
                          AND I.APROVADO = 1)
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.NOTA_ENTRADA N
                            WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                              AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                              AND N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
                              AND NVL(N.SITUACAO, ' ') <> 'F')) X
 ORDER BY X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA
)sql";

// Creates the items of the note for one order. It is run from saving and from starting a new row,
// both times inside NaTransacao and followed by reopening the item list, which would otherwise
// still show the old rows.
constexpr const char* kSqlGeraItens = R"sql(
BEGIN vorta_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota, :ano, :ordem); END;
)sql";

// The note's orders summed: discount (when the company counts it), IPI,
// additions, and the goods and services of their items.
constexpr const char* kSqlTotaisOrdens = R"sql(
SELECT NVL(SUM(CASE WHEN NVL(P.CONSIDERA_DESC_OC_NE, 0) = 1 THEN NVL(O.VALOR_DESCONTOS, 0) ELSE 0 END), 0) DESCONTO,
       NVL(SUM(NVL(O.IPI, 0)), 0) IPI,
       NVL(SUM(NVL(O.VALOR_ACRESCIMOS, 0)), 0) ACRESCIMOS,
       NVL(SUM((SELECT SUM(NVL(I.VALOR_TOTAL, 0)) FROM VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M
                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND NVL(M.TIPO_MATERIAL, ' ') <> 'S')), 0) PRODUTOS,
       NVL(SUM((SELECT SUM(NVL(I.VALOR_TOTAL, 0)) FROM VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M
                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND M.TIPO_MATERIAL = 'S')), 0) SERVICOS
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.PARAMETRO_MATERIAIS P
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
   AND P.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA
)sql";

}  // namespace

// The owner must be the detail screen itself. The cast to a reference throws std::bad_cast for any
// other kind of owner, so detalhe_ is usable from the constructor body onwards.
TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner)
    : TF_DetailGrid2(owner), detalhe_(&dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(*owner)) {
  TF_Nota_Entrada_Detalhe_Novo* detalhe = detalhe_;
  Caption = "Detalhes Ordem Compra";
  // The row being edited belongs to the detail screen's query of linked orders; this window holds
  // no copy of it.
  DS_Ordem = FonteDe(this, "DS_Ordem", detalhe->Q_Ordem_Compra_Entregue);
  lbOrdem = Rotulo(this, "lbOrdem", this, "Ordem Compra");
  DBEdit1 = CampoDB(this, "DBEdit1", this, DS_Ordem, "NUMERO_ORDEM");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_pesquisa = Botao(this, "b_pesquisa", this, "", "Pesquisa");
  b_pesquisa->OnClick = [this](TObject* s) { b_pesquisaClick(s); };
  LigaF3(DBEdit1, b_pesquisa);
  // Each value the exit check fills sits under the caption that names it.
  Rotulo(this, "lbData", this, "Data");
  // Only the labels that receive values are kept in members; the fixed captions beside them are
  // never changed.
  lblData = Rotulo(this, "lblData", this, "");
  Rotulo(this, "lbProcesso", this, "Processo Compra");
  lblProcesso = Rotulo(this, "lblProcesso", this, "");
  Rotulo(this, "lbValor", this, "Valor");
  lblValor = Rotulo(this, "lblValor", this, "");
  FirstTabField = DBEdit1;
}

TF_Nota_Entrada_Detalhe_Ordem_Novo::~TF_Nota_Entrada_Detalhe_Ordem_Novo() {
  // Clears the pointer only if it refers to this window, so that another instance stays reachable.
  if (F_Nota_Entrada_Detalhe_Ordem_Novo == this) F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;
}

// These labels are not bound to a field and would go on showing the previous order, so showing the
// window, saving and starting a new row each empty them.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos() {
  for (TLabel* l : {lblData, lblProcesso, lblValor}) l->Caption.clear();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  LimpaRotulos();
}

// Checks the document number and turns it into the order's key. It runs when focus leaves the
// field and is called by the search after a choice, so both ways of entering an order meet the
// same conditions.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit(TObject*) {
  TQuery* q = MainTable;
  const std::string digitado = Trim(DBEdit1->Text());
  // The text is stored without surrounding blanks, and only when something was typed; an empty
  // control leaves the field's value as it is.
  if (!digitado.empty()) q->FieldByName("NUMERO_ORDEM")->SetAsString(digitado);
  // A blank number ends here silently, so the clerk can leave the empty field. B_GravaClick is
  // where it gets refused.
  if (Trim(q->FieldByName("NUMERO_ORDEM")->AsString()).empty()) return;
  auto ordem =
      AbreQuery(kSqlOrdemAberta, {{"NUMERO_ORDEM", q->FieldByName("NUMERO_ORDEM")->Value()},
                                  {"CNPJ", Variant(detalhe_->CnpjReferencia())}});
  // The query also leaves out orders that are not sent, not approved or have no approved item
  // still to be received, so this message covers those as well.
  if (ordem->IsEmpty()) {
    MessageDlg("Ordem de Compra não cadastrada ou já baixada!", mtWarning, {mbOK});
    // Emptying the document number is also what makes B_GravaClick refuse the row should the clerk
    // try to save it now.
    q->FieldByName("NUMERO_ORDEM")->Clear();
    return;
  }
  // The clerk hears at once that the note already delivers this order,
  // rather than when the link is stored.
  if (q->State() == dsInsert &&
      OrdemEntregueNaNota(q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                          ordem->FieldByName("ANO_ORDEM_COMPRA")->Value(),
                          ordem->FieldByName("NUMERO_ORDEM_COMPRA")->Value())) {
    MessageDlg(OrdemJaVinculada(Trim(q->FieldByName("NUMERO_ORDEM")->AsString())), mtWarning,
               {mbOK});
    q->FieldByName("NUMERO_ORDEM")->Clear();
    return;
  }
  lblData->Caption = ordem->FieldByName("DATA_EMISSAO")->AsString();
  // An order bought without a purchase process shows none.
  lblProcesso->Caption = ordem->FieldByName("NUMERO_PROCESSO")->IsNull()
                             ? ""
                             : ordem->FieldByName("ANO_PROCESSO")->AsString() + "/" +
                                   ordem->FieldByName("NUMERO_PROCESSO")->AsString();
  lblValor->Caption =
      FormatFloat("###,###,##0.00", ValorOuZero(ordem->FieldByName("VALOR_TOTAL")->Value()));
  // Year and number identify the order for the item generation. The document number alone need not
  // be unique: when it fits several open orders, the first row is used, which by the query's
  // ordering is the one with the lowest year and then the lowest number.
  q->FieldByName("ANO_ORDEM_COMPRA")->SetValue(ordem->FieldByName("ANO_ORDEM_COMPRA")->Value());
  q->FieldByName("NUMERO_ORDEM_COMPRA")
      ->SetValue(ordem->FieldByName("NUMERO_ORDEM_COMPRA")->Value());
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick(TObject*) {
  TQuery* n = detalhe_->Nota();
  TQuery* q = F_PesquisaGlobal->Query;
  // The query belongs to the shared search window and may still be open from an earlier search, so
  // it is closed before its text changes.
  q->Close();
  q->SQL.SetText(kSqlPesquisaOrdens);
  // The same reference number is used by the exit check, so both look at the same family of
  // suppliers.
  q->ParamByName("CNPJ").SetValue(Variant(detalhe_->CnpjReferencia()));
  q->ParamByName("CODIGO_EMPRESA").SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  // The issue date decides the index value used for the amounts in reais. An order of 1000 whose
  // index is worth 5 on that date is listed as 5000; if the index has no value or 0 there, the
  // factor is 1 and 1000 is shown.
  q->ParamByName("DATA_EMISSAO").SetValue(n->FieldByName("DATA_EMISSAO")->Value());
  // The second column is "Documento", the order's NUMERO_ORDEM. The year and number in the first
  // column are not returned, which is why the exit check has to look up the order again.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  F_PesquisaGlobal->Width = 750;
  const Variant documento = F_PesquisaGlobal->Open();
  if (documento.IsNull()) return;
  MainTable->FieldByName("NUMERO_ORDEM")->SetValue(documento);
  // Nothing but the document number has been set so far; this call fills in the key and the
  // labels, or clears the number again.
  DBEdit1Exit(DBEdit1);
}

// Stores the link and generates the order's items. False means only that the save was aborted;
// true is also returned when there was nothing to generate.
bool TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada() {
  // With generation switched off or the items tab hidden, the method returns before Grava, so a
  // pending row is still unsaved when the caller goes on.
  if (detalhe_->GERAR_ITEM_ENTRADA != 1 || !detalhe_->TabSheetItens->TabVisible) return true;
  TQuery* q = MainTable;
  if (EmEdicao(q)) {
    try {
      // The link must be stored first: atualizaDados sums the orders through
      // ORDEM_COMPRA_ENTREGUE, and an unsaved one would be missing from the totals.
      Grava();
    } catch (const EAbort&) {
      return false;
    }
    // Saving ended the edit, so the row is put back into the state it was in before.
    q->Edit();
  }
  const Variant nota = detalhe_->Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  NaTransacao(*q->Database(), [&] {
    ExecutaSQL(kSqlGeraItens, {{"sequencial_nota", nota},
                               {"ano", q->FieldByName("ANO_ORDEM_COMPRA")->Value()},
                               {"ordem", q->FieldByName("NUMERO_ORDEM_COMPRA")->Value()}});
  });
  // Done once the transaction block is over, so the list shows the rows the procedure has just
  // created.
  Reabre(detalhe_->Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  atualizaDados();
  return true;
}

// Rebuilds the header amounts from all orders linked to the note. Since it overwrites and does not
// add, it can be run after every link: with goods of 300 in one order and 200 in another,
// TOTAL_PRODUTOS becomes 500 however often it runs.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados() {
  TQuery* n = detalhe_->Nota();
  auto totais =
      AbreQuery(kSqlTotaisOrdens,
                {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  auto valor = [&](const char* campo) { return ValorOuZero(totais->FieldByName(campo)->Value()); };
  EditaNota(n);
  // Goods, services and IPI are written in every case, 0 included, and before the exit handlers
  // below, which read TOTAL_PRODUTOS to decide whether to renew the note's total.
  n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(valor("PRODUTOS")));
  n->FieldByName("VALOR_SERVICO")->SetValue(Variant(valor("SERVICOS")));
  n->FieldByName("VALOR_IPI")->SetValue(Variant(valor("IPI")));
  const bool servicos = valor("SERVICOS") > 0;
  // With goods of 500, no services and no discount, the discount already on the note is kept. A
  // discount of 50 would replace it. As soon as there are services the value is written even when
  // it is 0.
  if ((valor("DESCONTO") > 0 && valor("PRODUTOS") > 0) || servicos) {
    n->FieldByName("DESCONTOS")->SetValue(Variant(valor("DESCONTO")));
    // Called by hand because the field was set from code: it applies the rule on item discounts,
    // renews the total and recalculates the item taxes.
    detalhe_->DBEdit8Exit(detalhe_->DBEdit8);
  }
  // The same condition as for the discount, applied to the additions. It comes second, so its
  // recalculation already sees the new discount.
  if ((valor("ACRESCIMOS") > 0 && valor("PRODUTOS") > 0) || servicos) {
    n->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(valor("ACRESCIMOS")));
    detalhe_->DBEdit_DespesasAcessoriasExit(detalhe_->DBEdit_DespesasAcessorias);
  }
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(TObject* Sender) {
  LimpaRotulos();
  // Year and number are not looked at here; a rejected order is recognised by its document number
  // having been cleared. Recusa must not return, or the row would go on to the item generation.
  if (Trim(MainTable->FieldByName("NUMERO_ORDEM")->AsString()).empty())
    Recusa("Ordem de Compra inválida!", mtInformation, DBEdit1);
  // After an aborted save the window stays open with the row still there to be corrected.
  if (!GeraItemEntrada()) return;
  // A row not saved by the item generation meets the closing question.
  (void)Sender;
  Close();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(TObject* Sender) {
  LimpaRotulos();
  TQuery* q = MainTable;
  // The keys are read before the inherited handler runs, because afterwards the query may already
  // stand on a new blank row and the order just entered could no longer be read from it.
  const Variant nota = detalhe_->Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant ano = q->FieldByName("ANO_ORDEM_COMPRA")->Value();
  const Variant ordem = q->FieldByName("NUMERO_ORDEM_COMPRA")->Value();
  TF_DetailGrid2::B_NovoClick(Sender);
  // All three conditions together mean that the inherited handler moved on to a blank row and that
  // there was an order before it. On the first use of the button the year is null and nothing is
  // generated.
  if (EmEdicao(q) && Trim(q->FieldByName("NUMERO_ORDEM")->AsString()).empty() && !ano.IsNull()) {
    // The order just saved gets its items whatever the installation's
    // item generation says.
    q->Cancel();
    NaTransacao(*q->Database(), [&] {
      ExecutaSQL(kSqlGeraItens, {{"sequencial_nota", nota}, {"ano", ano}, {"ordem", ordem}});
    });
    Reabre(q, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    Reabre(detalhe_->Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    // Runs after the order was stored and its items generated, so the header totals include it
    // before the next order is entered.
    atualizaDados();
    q->Insert();
  }
}

}  // namespace vorta
