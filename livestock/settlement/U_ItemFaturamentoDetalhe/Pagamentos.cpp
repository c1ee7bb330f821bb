// How the seller is paid for the selected note: the payment forms, created,
// changed and deleted through their dialog (U_DetalheAcertoFormaPagamento.h)
// and checked here before each is posted.
#include <initializer_list>

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_DetalheAcertoFormaPagamento.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Payments reach the note through both settlement and entry note number, so a note without
// SEQUENCIAL_NOTA_ENTRADA lists none. VALOR_BRUTO undoes what went into VALOR: 550 stored, with
// 100 of advance and 50 of occurrences, shows 600. VALOR_LIQUIDO takes off returns only where the
// company's parameter is 1. DATA leaves as text, yet the order uses F.DATA, the real date, so
// 02/01 of a later year does not sort first.
const char* const kSqlFormaPagamento = R"sql(
SELECT /*PRG# 3331*/ F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO, F.CODIGO_FORMA_PAGAMENTO,
       FP.DESCRICAO "Forma Pagamento", F.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE "Especie Titulo",
       ET.DESCRICAO "Descrição Espécie Titulo", TO_CHAR(F.DATA, 'DD/MM/YYYY') DATA, F.PERCENTAGEM,
       F.SEQUENCIAL_TITULO_PAGAR, F.CODIGO_EMPENHO, E.DESCRICAO "Empenho", F.SITUACAO_PAGAMENTO, FP.DIAS,
       F.VALOR + NVL(F.VALOR_ADIANTAMENTO, 0) - NVL(F.VALOR_OCORRENCIA, 0) VALOR_BRUTO,
       NVL(F.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO, NVL(F.VALOR_OCORRENCIA, 0) VALOR_OCORRENCIA,
       F.VALOR,
       CASE WHEN NVL(P.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1 THEN NVL(F.VALOR_ABATIMENTO_DEV, 0) ELSE 0 END VALOR_ABATIMENTO_DEV,
       F.VALOR - CASE WHEN NVL(P.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1 THEN NVL(F.VALOR_ABATIMENTO_DEV, 0) ELSE 0 END VALOR_LIQUIDO,
       F.SEQUENCIAL_NOTA_ENTRADA, FP.TIPO
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
  JOIN VORTA_PEC.ACERTO_FORMA_PAGAMENTO F ON F.ID_ACERTO = AN.ID_ACERTO
                                         AND F.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = F.ID_ACERTO
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = F.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = F.SEQUENCIAL_ESPECIE_TITULO
  JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = F.CODIGO_EMPENHO
 WHERE AN.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL
   AND F.SITUACAO_PAGAMENTO = 'C'
 ORDER BY F.DATA
)sql";

// DATA is held as text in the row and must be turned back with the same mask the SELECT uses.
// Gross, net and the returns' deduction are not written here.
const char* const kSqlInsereFormaPagamento = R"sql(
INSERT /*PRG# 3331*/ INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO
  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,
   PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO, SEQUENCIAL_NOTA_ENTRADA,
   VALOR_ADIANTAMENTO, VALOR_OCORRENCIA)
VALUES
  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO,
   TO_DATE(:DATA, 'DD/MM/YYYY'), :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO,
   :SEQUENCIAL_NOTA_ENTRADA, :VALOR_ADIANTAMENTO, :VALOR_OCORRENCIA)
)sql";

// ID_ACERTO and SITUACAO_PAGAMENTO are left out: a change never moves a payment to another
// settlement or alters its state.
const char* const kSqlAlteraFormaPagamento = R"sql(
UPDATE /*PRG# 3331*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO
   SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, DATA = TO_DATE(:DATA, 'DD/MM/YYYY'),
       PERCENTAGEM = :PERCENTAGEM, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO,
       VALOR_OCORRENCIA = :VALOR_OCORRENCIA
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

const char* const kSqlExcluiFormaPagamento = R"sql(
DELETE /*PRG# 3331*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

// The stored sum includes the row being changed, so BeforePost takes its previous value off. NVL
// covers a note with no payments yet, where SUM yields NULL.
const char* const kSqlValorTotal = R"sql(
SELECT /*PRG# 3331*/ NVL(SUM(VALOR), 0) VALOR_TOTAL FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO = :ID_ACERTO AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND SITUACAO_PAGAMENTO = 'C'
)sql";

// Has the same filter as the sum of values, so both limits are measured over the same rows.
const char* const kSqlSomaPercentagem = R"sql(
SELECT /*PRG# 3331*/ NVL(SUM(percentagem), 0) percentagem FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO = :ID_ACERTO AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND SITUACAO_PAGAMENTO = 'C'
)sql";

// Returns one row per form agreed in the purchase order, repeats included, because
// FormaPagamentoDivergente counts them.
const char* const kSqlPagamentosOC = R"sql(
SELECT FP.TIPO FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA OC_F
  JOIN VORTA_MAT.FORMA_PAGAMENTO FP ON OC_F.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO
 WHERE OC_F.ID_ORDEM_COMPRA_GADO   = :ORDEM_COMPRA
)sql";

// A ledger account of the company or of its head office, with no child
// account, active for the financial module.

}  // namespace

// Sets up the payments query with the rules applied to each row, and two helper queries.
// MontaPagamentos needs DS_FormaPagamento from here.
void TF_ItemFaturamentoDetalhe::MontaDatasetsPagamento() {
  Q_FormaPagamento = QueryDaTela(this, "Q_FormaPagamento", kSqlFormaPagamento);
  // Ten characters, the length of DD/MM/YYYY as the query formats it.
  Q_FormaPagamento->SetFieldType("DATA", ftString, 10);
  // These columns are calculated in the SELECT, so their type is stated here instead of being
  // taken from a table column.
  for (const char* c : {"VALOR_BRUTO", "VALOR_ADIANTAMENTO", "VALOR_OCORRENCIA",
                        "VALOR_ABATIMENTO_DEV", "VALOR_LIQUIDO"})
    Q_FormaPagamento->SetFieldType(c, ftFloat);
  for (const char* c : {"Forma Pagamento", "Especie Titulo", "Descrição Espécie Titulo", "Empenho"})
    Q_FormaPagamento->SetFieldType(c, ftString, 100);
  AtualizacaoDaQuery(this, "Upd_FormaPagamento", Q_FormaPagamento,
                     {.InsertSQL = kSqlInsereFormaPagamento,
                      .ModifySQL = kSqlAlteraFormaPagamento,
                      .DeleteSQL = kSqlExcluiFormaPagamento});
  Q_FormaPagamento->AfterOpen = [this](TDataSet& ds) {
    for (const char* c : {"PERCENTAGEM", "VALOR", "VALOR_BRUTO", "VALOR_ADIANTAMENTO",
                          "VALOR_OCORRENCIA", "VALOR_ABATIMENTO_DEV", "VALOR_LIQUIDO"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
    AjustaColunasPagamento();
  };
  // The column layout depends on the amounts of the current row, so it is redone on each move and
  // not just on opening.
  Q_FormaPagamento->AfterScroll = [this](TDataSet&) { AjustaColunasPagamento(); };
  // SEQUENCIAL_NOTA_ENTRADA ties the payment to the note, and state C is what the list and both
  // sums filter on. Without either value the new row would not show up again after reopening.
  Q_FormaPagamento->OnNewRecord = [this](TDataSet& ds) {
    TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
    ds.FieldByName("ID_ACERTO_FORMA_PAGAMENTO")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    ds.FieldByName("ID_ACERTO")->SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
    ds.FieldByName("SITUACAO_PAGAMENTO")->SetValue(Variant("C"));
    ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(Variant(NotaAtual()));
  };
  // Checks the percentage, then keeps percentage and value in step, whichever of them was changed,
  // then checks the account. The sums come from stored rows, so the previous figures kept by the
  // dialog are needed to leave the edited row out. With no dialog those figures count as zero.
  Q_FormaPagamento->BeforePost = [this](TDataSet& ds) {
    TF_DetalheAcertoFormaPagamento* dialogo = F_DetalheAcertoFormaPagamento;
    TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
    const Variant id = acerto->FieldByName("ID_ACERTO")->AsVariant();
    const Variant nota = ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
    const double percentagem = ValorOuZero(ds.FieldByName("PERCENTAGEM")->Value());
    auto soma =
        AbreQuery(kSqlSomaPercentagem, {{"ID_ACERTO", id}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
    const double outras = NumeroCampo(soma.get(), "percentagem");
    const double anterior = dialogo ? dialogo->porcentagem_anterior : 0;
    // With 60 and 40 stored, changing the 40 to 30 gives 100 - 40 + 30 = 90. A new payment (state
    // N) has nothing stored to subtract. Rounding to two places keeps float residue from pushing
    // an exact 100 over the limit.
    const double total = situacao_pagamento != "N" ? Redonda(2, outras - anterior + percentagem)
                                                   : Redonda(2, percentagem + outras);
    if (total > 100) {
      MessageDlg("Porcentagem não deve ultrapassar a 100% !", mtInformation, {mbOK});
      throw EAbort();
    }
    auto valorTotal =
        AbreQuery(kSqlValorTotal, {{"ID_ACERTO", id}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
    // The base to be divided: the note's own value when ACERTO_PESSOA_JURIDICA is 1, otherwise the
    // net value of the settlement.
    const double B = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") != 1
                         ? NumeroCampo(acerto, "VALOR_LIQUIDO")
                         : NumeroCampo(Q_AcertoNotaFiscal, "VALOR");
    const double ocorrencia = dialogo ? dialogo->VvalorOcorrencia : 0;
    const double adiantamento = NumeroCampo(acerto, "VALOR_ADIANTAMENTO");
    // The percentage was changed, so the amounts follow it. For 50% of a base of 1000 with 100 of
    // occurrences and 200 of advance, the row gets an advance of 100, occurrences of 50 and a
    // value of 50 * 1100 / 100 = 550.
    if (dialogo && dialogo->New_Porcentagem != dialogo->Old_Porcentagem) {
      ds.FieldByName("VALOR_ADIANTAMENTO")->SetValue(Variant(percentagem * adiantamento / 100));
      ds.FieldByName("VALOR_OCORRENCIA")->SetValue(Variant(percentagem * ocorrencia / 100));
      ds.FieldByName("VALOR")->SetValue(Variant(Redonda(2, percentagem * (B + ocorrencia) / 100)));
    } else {
      const double valor = ValorOuZero(ds.FieldByName("VALOR")->Value());
      // VALOR may already include a share of the occurrences, as in the 550 above, while the base
      // does not. For such a row the comparison uses the plain share, 50% of 1000 = 500.
      const double C = ValorOuZero(ds.FieldByName("VALOR_OCORRENCIA")->Value()) != 0
                           ? Redonda(2, percentagem * B / 100)
                           : valor;
      // Stored payments of 900, of which this row was 300, allow up to 400 on a base of 1000: 900
      // - 300 + 400 = 1000 passes, and one cent more is refused.
      const double valorAnterior = dialogo ? dialogo->valor_anterior : 0;
      // In cents: a note's value held as a sum's float is not below itself.
      if (Centavos(B) < Centavos(NumeroCampo(valorTotal.get(), "VALOR_TOTAL") - valorAnterior + C))
        throw Exception("Valor ultrapassou o Valor Total da Nota Fiscal! ");
      // The value was changed, so the percentage follows: 250 of 1000 gives 25, and an advance of
      // 200 is then shared as 50. The test for a zero base prevents a division by zero.
      if (valor != valorAnterior && B != 0) {
        const double nova = Redonda(2, C * 100 / B);
        ds.FieldByName("PERCENTAGEM")->SetValue(Variant(nova));
        ds.FieldByName("VALOR_ADIANTAMENTO")->SetValue(Variant(nova * adiantamento / 100));
        ds.FieldByName("VALOR_OCORRENCIA")->SetValue(Variant(nova * ocorrencia / 100));
      }
    }
    // The kind of title is taken from the dialog's current row in Q_EspecieTitulo. If that query
    // is closed or empty, the field keeps what it had.
    if (dialogo && dialogo->Q_EspecieTitulo->Active() && !dialogo->Q_EspecieTitulo->IsEmpty())
      ds.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
          ->SetValue(
              dialogo->Q_EspecieTitulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant());
    // The ledger account is tested only under the unified chart of accounts and only when one was
    // given. Throwing here, still before the post, keeps the row from being written.
    if (dialogo && dialogo->plano_contas_unificado == 1 &&
        !ds.FieldByName("CODIGO_EMPENHO")->IsNull()) {
      if (!TCF_DetalheAcertoFormaPagamento::ContaContabilValida(
              ds.FieldByName("CODIGO_EMPENHO")->AsVariant(), F_FaturamentoDetalhe->Empresa()))
        throw Exception(
            "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário "
            "configurá-la no cadastro de Plano de Contas! ");
    }
  };
  // Cancelling a payment still sends any pending change of the note to the database, and then
  // clears the note's cache.
  Q_FormaPagamento->AfterCancel = [this](TDataSet&) {
    if (Q_AcertoNotaFiscal->UpdatesPending()) Q_AcertoNotaFiscal->ApplyUpdates();
    Q_AcertoNotaFiscal->CommitUpdates();
  };
  DS_FormaPagamento = FonteDe(this, "DS_FormaPagamento", Q_FormaPagamento);
  Q_ValorTotal = QueryDaTela(this, "Q_ValorTotal", kSqlValorTotal);
  Q_PagamentosOC = QueryDaTela(this, "Q_PagamentosOC", kSqlPagamentosOC);
}

// The grid only displays; rows are changed through the dialog. Column positions count, since
// AjustaColunasPagamento addresses them by number from 0 (Forma) to 8 (Valor Líquido).
void TF_ItemFaturamentoDetalhe::MontaPagamentos() {
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", TabSheet1);
  DBGrid2->SetDataSource(DS_FormaPagamento);
  DBGrid2->ReadOnly = true;
  for (auto [campo, titulo] :
       {std::pair{"Forma Pagamento", "Forma"}, std::pair{"Descrição Espécie Titulo", "Espécie"},
        std::pair{"PERCENTAGEM", "Porcentagem"}, std::pair{"DATA", "Vencimento"},
        std::pair{"VALOR_BRUTO", "Valor Bruto"}, std::pair{"VALOR_ADIANTAMENTO", "Adiantamento"},
        std::pair{"VALOR_OCORRENCIA", "Ocorrências"},
        std::pair{"VALOR_ABATIMENTO_DEV", "Devolução"},
        std::pair{"VALOR_LIQUIDO", "Valor Líquido"}})
    DBGrid2->AddColumn(campo)->Title.Caption = titulo;
  // A double click passes the change button as sender, so it behaves exactly as that button does.
  DBGrid2->OnDblClick = [this](TObject*) { SpeedButton1Click(SpeedButton5); };
  SpeedButton1 = Botao(this, "SpeedButton1", TabSheet1, "", "Inclui Pagamento");
  SpeedButton5 = Botao(this, "SpeedButton5", TabSheet1, "", "Altera Pagamento");
  SpeedButton2 = Botao(this, "SpeedButton2", TabSheet1, "", "Exclui Pagamento");
  // One handler serves the three buttons and tells them apart by sender; the menu items below pass
  // the matching button too.
  for (TSpeedButton* b : {SpeedButton1, SpeedButton5, SpeedButton2})
    b->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  Adiciona1->OnClick = [this](TObject*) { SpeedButton1Click(SpeedButton1); };
  Modifica1->OnClick = [this](TObject*) { SpeedButton1Click(SpeedButton5); };
  Exclui1->OnClick = [this](TObject*) { SpeedButton1Click(SpeedButton2); };
}

// Closed first so that the query runs again with the note now selected. The occurrences call this
// as well, after each write.
void TF_ItemFaturamentoDetalhe::AbreFormaPagamento() {
  Q_FormaPagamento->Close();
  Q_FormaPagamento->ParamByName("ID_ACERTO_NOTA_FISCAL").SetValue(Variant(IdNotaAtual()));
  Q_FormaPagamento->Open();
}

// The state of SpeedButton1 governs all three actions. A closed settlement, a settled title or a
// posted return ends the click before any dialog is made, and a missing note throws.
void TF_ItemFaturamentoDetalhe::SpeedButton1Click(TObject* Sender) {
  if (!SpeedButton1->Enabled()) return;
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  if (detalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (ExisteDevolucaoLancada(NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (!Q_AcertoNotaFiscal->Active() || Q_AcertoNotaFiscal->IsEmpty())
    throw Exception(
        "Necessário informar a nota fiscal do produtor antes de informar a forma de pagamento !");
  auto* dialogo = make<TF_DetalheAcertoFormaPagamento>(this, "F_DetalheAcertoFormaPagamento");
  // Frees the dialog on every way out, including the early return below and an exception from the
  // dialog or from BeforePost.
  ScopeExit libera([dialogo] { dialogo->Free(); });
  if (Sender == SpeedButton1) {
    // Must be set before the dialog opens: BeforePost reads it during the post to decide whether
    // the previous percentage is subtracted.
    situacao_pagamento = "N";
    dialogo->NovoRegistro(Q_FormaPagamento);
  } else if (Sender == SpeedButton5) {
    if (Q_FormaPagamento->IsEmpty()) return;
    situacao_pagamento = "A";
    dialogo->AlteraRegistro(Q_FormaPagamento);
  } else if (!Q_FormaPagamento->IsEmpty()) {
    dialogo->ExcluiRegistro(Q_FormaPagamento);
  }
  // Reached whatever was done in the dialog. The notes come first because AbreFormaPagamento takes
  // its parameter from the current note.
  AbreNotas();
  AbreFormaPagamento();
  if (!acerto->Editing()) acerto->Edit();
}

// Gross, advance and occurrences (4 to 6) are shown only when the current row has an advance or an
// occurrence, and the returns column (7) only when there is a deduction. Without any of them gross
// equals net, so nothing is lost by hiding them.
void TF_ItemFaturamentoDetalhe::AjustaColunasPagamento() {
  // The query's events can fire before MontaPagamentos has created the grid.
  if (!DBGrid2 || !Q_FormaPagamento->Active()) return;
  auto coluna = [this](int i) { return DBGrid2->Columns(i); };
  const bool vazio = Q_FormaPagamento->IsEmpty();
  const bool simples = vazio || (NumeroCampo(Q_FormaPagamento, "VALOR_ADIANTAMENTO") == 0 &&
                                 NumeroCampo(Q_FormaPagamento, "VALOR_OCORRENCIA") == 0);
  // Widths for columns 0 to 7 only; column 8 is set apart, further down.
  static const int largos[] = {74, 95, 80, 78, 70, 80, 82, 90};
  if (simples) {
    for (int i : {4, 5, 6}) coluna(i)->Visible = false;
    const int larguras[] = {120, 200, 100, 100};
    for (int i = 0; i < 4; ++i) coluna(i)->Width = larguras[i];
    coluna(7)->Width = 130;
  } else {
    for (int i : {4, 5, 6}) coluna(i)->Visible = true;
    for (int i = 0; i < 8; ++i) coluna(i)->Width = largos[i];
  }
  if (vazio || NumeroCampo(Q_FormaPagamento, "VALOR_ABATIMENTO_DEV") <= 0) {
    coluna(7)->Visible = false;
  } else {
    // A deduction for returns makes net differ from gross, so the gross column comes back even in
    // the simple layout, with the narrower widths to make room.
    coluna(4)->Visible = true;
    for (int i = 0; i < 8; ++i) coluna(i)->Width = largos[i];
    coluna(7)->Visible = true;
    coluna(8)->Width = 90;
  }
}

// True when the note has fewer payments of type PR or VI than the purchase order agreed. An order
// with two PR and one VI against one of each leaves pr = 1 and diverges; three PR and one VI leave
// pr = -1 and pass. Other types are not compared.
bool TF_ItemFaturamentoDetalhe::FormaPagamentoDivergente() {
  Q_PagamentosOC->Close();
  Q_PagamentosOC->ParamByName("ORDEM_COMPRA")
      .SetValue(F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant());
  Q_PagamentosOC->Open();
  int pr = 0, vi = 0;
  for (Q_PagamentosOC->First(); !Q_PagamentosOC->Eof(); Q_PagamentosOC->Next()) {
    const std::string tipo = Q_PagamentosOC->FieldByName("TIPO")->AsString();
    if (tipo == "PR") ++pr;
    if (tipo == "VI") ++vi;
  }
  Q_PagamentosOC->Close();
  // This walks the very query shown in the grid and does not return to the row that was selected.
  for (Q_FormaPagamento->First(); !Q_FormaPagamento->Eof(); Q_FormaPagamento->Next()) {
    const std::string tipo = Q_FormaPagamento->FieldByName("TIPO")->AsString();
    if (tipo == "PR") --pr;
    if (tipo == "VI") --vi;
  }
  return pr > 0 || vi > 0;
}

// The comparison comes before the inherited save, so a divergence leaves nothing saved by it. A
// note with no payments at all is not compared and goes straight on.
void TF_ItemFaturamentoDetalhe::B_GravaClick(TObject* Sender) {
  if (!Q_FormaPagamento->IsEmpty() && FormaPagamentoDivergente())
    throw Exception(
        "Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.");
  TCF_ItemFaturamentoDetalhe::B_GravaClick(Sender);
}

// Starting a new record goes through the same test as saving, so the clerk cannot leave diverging
// payments behind by this way.
void TF_ItemFaturamentoDetalhe::B_NovoClick(TObject* Sender) {
  if (!Q_FormaPagamento->IsEmpty() && FormaPagamentoDivergente())
    throw Exception(
        "Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.");
  TCF_ItemFaturamentoDetalhe::B_NovoClick(Sender);
}

}  // namespace vorta
