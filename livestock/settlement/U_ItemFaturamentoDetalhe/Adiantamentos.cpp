// The advances deducted in the selected note: including those chosen in the
// advance parameters (U_FaturamentoDetalheDesconto.h) and removing all of
// them, which recalculates the settlement.
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoDetalheDesconto.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Three branches, because a row of the note names its advance in one of three ways: by a title
// that is also in ADIANTAMENTO_COMPRA_GADO, by the advance's own id with no title, or by a title
// found in ADIANTAMENTO_FORNECEDOR. The IS NULL and NOT EXISTS tests keep the branches apart, so
// one advance is not listed twice. The left join on EMPENHO keeps an advance whose account is
// missing. TO_CHAR pads the code to eight digits after a sign blank: 1234 gives " 00001234".
const char* const kSqlAdiantamentosNota = R"sql(
SELECT /*PRG# 3331*/ AN.id_adiantamento_nota_entrada,
       TO_CHAR(AN.CODIGO_EMPENHO, '00000000') || ' - ' || E.DESCRICAO EMPENHO, AN.valor, A.tipo,
       AN.sequencial_titulo_pagar, AN.id_adiantamento_compra_gado
  FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
  JOIN VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.SEQUENCIAL_TITULO_PAGAR = AN.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = AN.CODIGO_EMPENHO
 WHERE AN.sequencial_nota_entrada = :sequencial_nota_entrada
UNION ALL
SELECT AN.id_adiantamento_nota_entrada,
       TO_CHAR(AN.CODIGO_EMPENHO, '00000000') || ' - ' || E.DESCRICAO, AN.valor, A.tipo,
       AN.sequencial_titulo_pagar, AN.id_adiantamento_compra_gado
  FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
  JOIN VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.ID_ADIANTAMENTO_COMPRA_GADO = AN.ID_ADIANTAMENTO_COMPRA_GADO
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = AN.CODIGO_EMPENHO
 WHERE AN.sequencial_nota_entrada = :sequencial_nota_entrada AND AN.SEQUENCIAL_TITULO_PAGAR IS NULL
UNION ALL
SELECT AN.id_adiantamento_nota_entrada,
       TO_CHAR(AN.CODIGO_EMPENHO, '00000000') || '-' || E.DESCRICAO, AN.valor, 'FINANCEIRO',
       AN.sequencial_titulo_pagar, AN.id_adiantamento_compra_gado
  FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
  JOIN VORTA_FIN.ADIANTAMENTO_FORNECEDOR F ON F.SEQUENCIAL_TITULO_PAGAR = AN.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = AN.CODIGO_EMPENHO
 WHERE AN.sequencial_nota_entrada = :sequencial_nota_entrada
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
                    WHERE A.SEQUENCIAL_TITULO_PAGAR = AN.SEQUENCIAL_TITULO_PAGAR)
)sql";

// Handed to the update object in MontaDatasetsAdiantamento, so it runs for a row deleted from
// Q_AdiantamentosNotaEntrada once ApplyUpdates is called, keyed by that row's id.
const char* const kSqlExcluiAdiantamento = R"sql(
DELETE /*PRG# 3331*/ FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ADIANTAMENTO_NOTA_ENTRADA = :OLD_id_adiantamento_nota_entrada
)sql";

// Second source for the note in AdiantamentosNotaPessoaJuridica, read from the table when the open
// dataset still shows no note on the line.
const char* const kSqlNotaDaLinha = R"sql(
SELECT /*PRG# 3331*/ SEQUENCIAL_NOTA_ENTRADA FROM VORTA_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL
)sql";

// The id comes from the sequence. The caller fills just one of the last two columns and passes
// null in the other, which is what the branches of kSqlAdiantamentosNota rely on to find the
// advance again.
const char* const kSqlInsereAdiantamento = R"sql(
INSERT /*PRG# */ INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
  (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR,
   ID_ADIANTAMENTO_COMPRA_GADO, SEQUENCIAL_TITULO_PAGAR)
VALUES
  (VORTA_PEC.SQ_ADIANTAMENTO_NOTA_ENTRADA.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :VALOR,
   :ID_ADIANTAMENTO_COMPRA_GADO, :SEQUENCIAL_TITULO_PAGAR)
)sql";

const char* const kSqlTituloNaNota = R"sql(
UPDATE /*PRG# 3321*/ VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Limited to the order and to this session's id, so choices another session has pending for the
// same order stay in place.
const char* const kSqlLimpaTemporario = R"sql(
DELETE /*PRG# 3331*/ FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

// NVL turns the null sum of a note with no such rows into 0, so the result can go straight into
// VALOR_ADIANTAMENTO. Advances recorded without a title stay out of this sum.
const char* const kSqlAdiantamentoComTitulo = R"sql(
SELECT /*PRG# 3331*/ NVL(SUM(VALOR), 0) VALOR FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND SEQUENCIAL_TITULO_PAGAR IS NOT NULL
)sql";

// The DECODE makes 0 a wildcard: with note 0 the column is compared with itself and the advances
// of every note of the settlement are summed, while with note 512 just those of note 512 are.
const char* const kSqlAdiantamentoPessoaJuridica = R"sql(
 SELECT SUM(a.valor) valor_adiantamento
   FROM vorta_pec.adiantamento_nota_entrada a, vorta_pec.acerto_nota_fiscal anf
  WHERE a.sequencial_nota_entrada = anf.sequencial_nota_entrada
    AND anf.id_acerto = :id_acerto
    AND a.sequencial_nota_entrada = decode(:sequencial_nota_entrada,0,a.sequencial_nota_entrada,:sequencial_nota_entrada)
)sql";

void Aviso(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

}  // namespace

// Has to run before MontaAdiantamentos, which binds the grid to the data source created at the end
// here. EMPENHO and tipo are built by the SQL (a concatenation and, in one branch, a literal), so
// their type and width are given by hand.
void TF_ItemFaturamentoDetalhe::MontaDatasetsAdiantamento() {
  Q_AdiantamentosNotaEntrada =
      QueryDaTela(this, "Q_AdiantamentosNotaEntrada", kSqlAdiantamentosNota);
  Q_AdiantamentosNotaEntrada->SetFieldType("EMPENHO", ftString, 120);
  Q_AdiantamentosNotaEntrada->SetFieldType("tipo", ftString, 20);
  AtualizacaoDaQuery(this, "UPD_AdiantamentosNotaEntrada", Q_AdiantamentosNotaEntrada,
                     {.DeleteSQL = kSqlExcluiAdiantamento});
  Q_AdiantamentosNotaEntrada->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
  // Sends each deletion to the database at once. The removal loop in SpeedButton8Click depends on
  // it, since it only calls Delete and never applies the updates itself.
  Q_AdiantamentosNotaEntrada->AfterDelete = [this](TDataSet& ds) {
    Q_AdiantamentosNotaEntradaAfterDelete(ds);
  };
  DsAdiantamentosNotaEntrada =
      FonteDe(this, "DsAdiantamentosNotaEntrada", Q_AdiantamentosNotaEntrada);
}

void TF_ItemFaturamentoDetalhe::MontaAdiantamentos() {
  DBGrid3 = make<TDBGrid>(this, "DBGrid3", TabSheet2);
  DBGrid3->SetDataSource(DsAdiantamentosNotaEntrada);
  // Rows change only through the two buttons, because adding or removing an advance also means
  // recalculating the funds and the settlement's totals.
  DBGrid3->ReadOnly = true;
  for (auto [campo, titulo] : {std::pair{"tipo", "Tipo"}, std::pair{"EMPENHO", "Conta Contábil"},
                               std::pair{"valor", "Valor"}})
    DBGrid3->AddColumn(campo)->Title.Caption = titulo;
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheet2, "", "Inclui Adiantamento");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton8 = Botao(this, "SpeedButton8", TabSheet2, "", "Exclui Adiantamentos");
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
}

// The parameter is read from NotaAtual() at the moment of opening, so the list does not follow a
// change of note by itself: it has to be opened again after the selection or the rows change.
void TF_ItemFaturamentoDetalhe::AbreAdiantamentosNota() {
  Q_AdiantamentosNotaEntrada->Close();
  Q_AdiantamentosNotaEntrada->ParamByName("sequencial_nota_entrada").SetValue(Variant(NotaAtual()));
  Q_AdiantamentosNotaEntrada->Open();
}

double TF_ItemFaturamentoDetalhe::valorAdiantamentoNotaFiscalPessoaJuridica(
    double vSequencialNotaEntrada, double vIdAcerto) {
  auto q = AbreQuery(kSqlAdiantamentoPessoaJuridica,
                     {{"id_acerto", Variant(vIdAcerto)},
                      {"sequencial_nota_entrada", Variant(vSequencialNotaEntrada)}});
  // SUM over no rows gives null, which becomes 0 here.
  return ValorOuZero(q->FieldByName("valor_adiantamento")->Value());
}

// Refuses, in order, a closed settlement, one with a settled title, one with a return already
// entered, one with no note and one with no lots; only then is the dialog built. The work itself
// hangs on the two callbacks, which the dialog runs around its confirmation.
void TF_ItemFaturamentoDetalhe::SpeedButton3Click(TObject*) {
  if (!SpeedButton3->Enabled()) return;
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  if (detalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (ExisteDevolucaoLancada(NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (!Q_AcertoNotaFiscal->Active() || Q_AcertoNotaFiscal->IsEmpty())
    throw Exception(
        "Necessário informar a nota fiscal do produtor antes de informar o adiantamento !");
  // The lots are read again so that the test below judges what is stored now and not what was
  // loaded earlier.
  AtivaQuery();
  if (Q_LotesAbatidos->IsEmpty()) {
    Aviso("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    return;
  }
  // The confirmation of the dialog is the one piece of work: the funds
  // undone, the advances deducted, a firm's advances put on its note, the
  // funds and the settlement's advance value worked out again. A dialog
  // closed without it leaves the settlement as it was.
  auto* desconto = make<TF_FaturamentoDetalheDesconto>(this, "F_FaturamentoDetalheDesconto");
  // Frees the dialog on every way out, including an exception raised by ShowModal or by one of the
  // callbacks.
  ScopeExit libera([desconto] { desconto->Free(); });
  desconto->situacao_lote = "C";
  desconto->AntesDaConfirmacao = [this] {
    DesfazFundepec();
    DesfazFundesa();
    DesfazFundeinfra();
  };
  desconto->DepoisDaConfirmacao = [this, acerto] {
    // Must come before AbreAdiantamentosNota and the sum below, as it inserts the rows that both
    // of them read.
    if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1) AdiantamentosNotaPessoaJuridica();
    CalculaFundos();
    AbreAdiantamentosNota();
    AbreFormaPagamento();
    auto q =
        AbreQuery(kSqlAdiantamentoComTitulo, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(NotaAtual())}});
    // The funds' calculation may have left the settlement out of edit state, and a field can be
    // set only while the record is being edited.
    if (!acerto->Editing()) acerto->Edit();
    acerto->FieldByName("VALOR_ADIANTAMENTO")->SetValue(q->FieldByName("VALOR")->AsVariant());
    acerto->Post();
    acerto->CommitUpdates();
  };
  desconto->ShowModal();
  // The confirmation ends with Post, so the record is put back in edit for the screen to go on
  // changing it.
  if (!acerto->IsEmpty() && !acerto->Editing()) acerto->Edit();
}

// Moves the session's chosen advances from the temporary table to the settlement's note, then
// empties that selection. It runs from DepoisDaConfirmacao and only for settlements with
// ACERTO_PESSOA_JURIDICA = 1.
void TF_ItemFaturamentoDetalhe::AdiantamentosNotaPessoaJuridica() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* escolhidos = detalhe->Q_TempAdiantamentoNotaEntrada;
  escolhidos->Close();
  escolhidos->ParamByName("id_ordem_compra_gado").SetValue(detalhe->OrdemCompra());
  escolhidos->Open();
  if (!escolhidos->IsEmpty()) {
    double nota = NumeroCampo(Q_AcertoNotaFiscal, "SEQUENCIAL_NOTA_ENTRADA");
    if (nota == 0) {
      auto q = AbreQuery(kSqlNotaDaLinha, {{"ID_ACERTO_NOTA_FISCAL", Variant(IdNotaAtual())}});
      nota = q->IsEmpty() ? 0 : NumeroCampo(q.get(), "SEQUENCIAL_NOTA_ENTRADA");
    }
    // Without a note there is no key to insert under. The throw stands before the try, so it is
    // not wrapped in the "Problemas ao Incluir" message, and it also skips the clearing of the
    // temporary rows.
    if (nota == 0) {
      Application().MessageBox("Não existe Nota de Entrada gerada para lançar Adiantamentos!",
                               "Atenção!", MB_OK | MB_ICONERROR);
      throw EAbort();
    }
    try {
      for (escolhidos->First(); !escolhidos->Eof(); escolhidos->Next()) {
        const bool titulo = NumeroCampo(escolhidos, "titulo_pagar") == 1;
        // This one column holds two kinds of key: a title's number when titulo_pagar is 1, the
        // advance's id otherwise. With titulo_pagar = 1 and key 900, the insert gets title 900 and
        // a null advance id; with titulo_pagar = 0 it gets advance 900 and a null title.
        const Variant chave = escolhidos->FieldByName("id_adiantamento_compra_gado")->AsVariant();
        ExecutaSQL(kSqlInsereAdiantamento,
                   {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
                    {"CODIGO_EMPENHO", escolhidos->FieldByName("codigo_empenho")->AsVariant()},
                    {"VALOR", escolhidos->FieldByName("valor")->AsVariant()},
                    {"ID_ADIANTAMENTO_COMPRA_GADO", titulo ? Variant() : chave},
                    {"SEQUENCIAL_TITULO_PAGAR", titulo ? chave : Variant()}});
        // A title is also tied to the note on its own record; an advance known only by its id has
        // no title to update.
        if (titulo)
          ExecutaSQL(kSqlTituloNaNota, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
                                        {"SEQUENCIAL_TITULO_PAGAR", chave}});
      }
    } catch (const Exception& e) {
      escolhidos->Close();
      throw Exception("Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): \r" +
                      std::string(e.what()));
    }
  }
  // Runs even when nothing was chosen. Rows left behind would be inserted again by the next
  // confirmation of this order in the same session.
  ExecutaSQL(kSqlLimpaTemporario, {{"ID_ORDEM_COMPRA_GADO", detalhe->OrdemCompra()}});
}

// Undoes the funds, recalculates the settlement from its lots without advances, deletes the note's
// rows and stores the new totals. The recalculation, the deletions and the Post share one
// transaction, so a failure in one of them takes the others back.
void TF_ItemFaturamentoDetalhe::SpeedButton8Click(TObject*) {
  if (!SpeedButton8->Enabled()) return;
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  // Taken before the recalculation and reduced row by row below. With 1,500.00 stored and rows of
  // 1,000.00 and 500.00, it ends at 0.
  double A0 = NumeroCampo(acerto, "VALOR_ADIANTAMENTO");
  if (detalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (ExisteDevolucaoLancada(NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (Q_AdiantamentosNotaEntrada->IsEmpty()) return;
  if (Application().MessageBox("Confirma a Exclusão dos Adiantamentos deste Acerto?", "Atenção",
                               MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  DesfazFundepec();
  DesfazFundesa();
  DesfazFundeinfra();
  detalhe->gerando_acerto = true;
  // Declared after the funds are undone, so they are worked out again on success and on failure
  // alike, once the totals and flags below have their final values.
  ScopeExit fundos([this] { CalculaFundos(); });
  try {
    NaTransacao(*acerto->Database(), [&] {
      if (!acerto->Editing()) acerto->Edit();
      const double adiantamentoAnterior = detalhe->adiantamento;
      const double despesasAnteriores = detalhe->desconto_pf;
      const double adiantamentoCompraAnterior = detalhe->adiantamento_compra;
      // CalculaAcerto has to see no advance and no expenses, so the three shared values are set to
      // 0 for the calculation and put back right after it.
      detalhe->adiantamento = 0;
      detalhe->desconto_pf = 0;
      detalhe->adiantamento_compra = 0;
      // The settlement is worked out again as its lots give it, on its own
      // funrural rate and incentive: a settlement opened again has made no
      // calculation on this screen, and the last one made here may have been
      // of another lot.
      const double lote =
          Q_LotesAbatidos->IsEmpty() ? 0 : NumeroCampo(Q_LotesAbatidos, "ID_LOTE_ABATE");
      detalhe->NumeroLote = lote;
      detalhe->ValorCalculado = NumeroCampo(acerto, "ALIQUOTA_FUNRURAL");
      incentivo_ = NumeroCampo(acerto, "VALOR_INCENTIVO") > 0
                       ? Redonda4(NumeroCampo(acerto, "VALOR_INCENTIVO"))
                       : 0;
      AbreCalculoLote(lote);
      CalculaAcerto();
      detalhe->adiantamento = adiantamentoAnterior;
      detalhe->desconto_pf = despesasAnteriores;
      detalhe->adiantamento_compra = adiantamentoCompraAnterior;
      AbreAdiantamentosNota();
      // Delete moves on to the next row by itself, so the loop tests for an empty dataset and does
      // not call Next. The value has to be read before the row is gone.
      while (!Q_AdiantamentosNotaEntrada->IsEmpty()) {
        A0 -= NumeroCampo(Q_AdiantamentosNotaEntrada, "valor");
        Q_AdiantamentosNotaEntrada->Delete();
      }
      // The values the lot addition stores for these lots, with no advance
      // taken: the subtotal net of the funrural, its funrural, and the
      // settlement's bonuses on top, which an advance does not change.
      const double bonus = NumeroCampo(acerto, "VALOR_BONUS_FIDELIDADE") +
                           NumeroCampo(acerto, "VALOR_BONUS_QUALIDADE");
      auto campo = [&](const char* c, double v) { acerto->FieldByName(c)->SetValue(Variant(v)); };
      campo("ICMS_ORIGEM_FRETE", 0);
      campo("VALOR_BRUTO", subtotal);
      campo("VALOR_ADIANTAMENTO", A0);
      // The advance left over is the only deduction: a subtotal of 10,000.00 with 200.00 of
      // bonuses and nothing left in A0 gives 10,200.00.
      campo("VALOR_LIQUIDO", Redonda(2, subtotal + bonus - A0));
      campo("VALOR_DESPESAS", 0);
      campo("VALOR_FUNRURAL", desconto);
      campo("ADIANTAMENTO_COMPRA", 0);
      acerto->Post();
      acerto->CommitUpdates();
    });
  } catch (const Exception&) {
    // The shared values are taken again from the settlement's record and the list is reopened, so
    // the screen shows what the database still holds before the error goes on to the caller.
    detalhe->gerando_acerto = false;
    detalhe->desconto_pf = NumeroCampo(acerto, "VALOR_DESPESAS");
    detalhe->adiantamento = NumeroCampo(acerto, "VALOR_ADIANTAMENTO");
    AbreAdiantamentosNota();
    throw;
  }
  if (!acerto->Editing()) acerto->Edit();
  detalhe->gerando_acerto = false;
  Q_AdiantamentosNotaEntrada->CommitUpdates();
  // What the removal took away is gone from the screen's values too: the
  // next lot change works the settlement out without the purchase advance.
  detalhe->desconto_pf = 0;
  detalhe->adiantamento = 0;
  detalhe->adiantamento_compra = 0;
  AbreFormaPagamento();
}

void TF_ItemFaturamentoDetalhe::Q_AdiantamentosNotaEntradaAfterDelete(TDataSet&) {
  Q_AdiantamentosNotaEntrada->ApplyUpdates();
  Q_AdiantamentosNotaEntrada->CommitUpdates();
}

}  // namespace vorta
