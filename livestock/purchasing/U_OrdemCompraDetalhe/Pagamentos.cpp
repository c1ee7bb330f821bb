// The order's payment forms ("Forma de &Pagamento"): shares of the order's
// value with a payment condition, a due date and the species of the title
// the settlement will make, edited in place in DBGrid14. Each row is
// checked and stored as soon as it is posted or deleted, whatever becomes
// of the order's own save; the shares are held to 100 %.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// The quoted parameters bear the names of the dataset's own fields, accents included, because
// TUpdateSQL fills each parameter from the field of the same name in the row being stored. The
// names here and in Q_Forma_Pagamento must therefore agree.
const char* const kSqlInsereFormaPagamento = R"sql(
INSERT /*PRG# 3362*/ INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA
  (CODIGO_FORMA_PAGAMENTO, PORCENTAGEM, ID_FORMA_PAGAMEN_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO,
   SEQUENCIAL_ESPECIE_TITULO, FORMA_PAGAMENTO, DATA)
VALUES
  (:"Código", :"Percentual", :ID_FORMA_PAGAMEN_ORDEM_COMPRA, :ID_ORDEM_COMPRA_GADO,
   :SEQUENCIAL_ESPECIE_TITULO, :FORMA_PAGAMENTO, :"Data")
)sql";

// The OLD_ parameter holds the key as it stood when the row was read, and that is what finds the
// stored row; the same name without the prefix is the value written back.
const char* const kSqlAlteraFormaPagamento = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA
   SET CODIGO_FORMA_PAGAMENTO = :"Código", PORCENTAGEM = :"Percentual",
       ID_FORMA_PAGAMEN_ORDEM_COMPRA = :ID_FORMA_PAGAMEN_ORDEM_COMPRA,
       ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,
       FORMA_PAGAMENTO = :FORMA_PAGAMENTO, DATA = :"Data"
 WHERE ID_FORMA_PAGAMEN_ORDEM_COMPRA = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA
)sql";

const char* const kSqlExcluiFormaPagamento = R"sql(
DELETE /*PRG# 3362*/ FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA
 WHERE ID_FORMA_PAGAMEN_ORDEM_COMPRA = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA
)sql";

// The shares the order's other stored rows already take: the row being
// saved counts with its new share only, however the clerk moved about the
// grid before saving it.
const char* const kSqlPorcentagem = R"sql(
SELECT /*PRG# 3362*/ NVL(SUM(PORCENTAGEM), 0) TOTAL
  FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ID_FORMA_PAGAMEN_ORDEM_COMPRA <> :ID_FORMA_PAGAMEN_ORDEM_COMPRA
)sql";

// DIAS feeds both the suggested due date and the minimum term checked on posting; TIPO is the
// two-letter code that goes into FORMA_PAGAMENTO.
const char* const kSqlCondicaoPagamento = R"sql(
SELECT /*PRG# 3362*/ CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS, TIPO
  FROM VORTA_MAT.FORMA_PAGAMENTO
 WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO
)sql";

const char* const kSqlEmpenhoTransferencia = R"sql(
SELECT /*PRG# 3362*/ EMPENHO_TRANSFERENCIA
  FROM VORTA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The company's general minimum term, which counts only when the account has none of its own in
// kSqlDiasConta.
const char* const kSqlDiasPadrao = R"sql(
SELECT /*PRG# 3362*/ DIAS_MINIMO_VENCIMENTO
  FROM VORTA_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlDiasConta = R"sql(
SELECT /*PRG# 3362*/ DIAS_MINIMO_VENCIMENTO
  FROM VORTA_FIN.PARAMETROS_EMPENHO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CODIGO_EMPENHO = :CODIGO_EMPENHO
)sql";

const char* const kPesquisaCondicao = R"sql(
SELECT /*PRG# 3362*/ CODIGO_FORMA_PAGAMENTO "Código", DESCRICAO "Descrição"
  FROM VORTA_MAT.FORMA_PAGAMENTO
)sql";

// The first column is the numeric id, not the acronym shown in the grid, so whoever takes the
// search's answer has to look the acronym up again, as DBGrid14KeyDown does.
const char* const kPesquisaEspecieTitulo = R"sql(
SELECT /*PRG# 3362*/ SEQUENCIAL_ESPECIE_TITULO "Código", CODIGO_ESPECIE "Sigla",
       DESCRICAO "Descrição"
  FROM VORTA_FIN.ESPECIE_TITULO
)sql";

// The grid's columns.
constexpr int kCodigo = 0, kFormaPag = 2, kEspecie = 3, kData = 4, kPercentual = 5;

// Shows the message and then aborts, so nothing after a call to it runs. Called from BeforePost,
// the abort stops the post itself: the row is not stored and the dataset stays in edit with what
// was typed.
[[noreturn]] void RecusaForma(const std::string& texto, const std::string& titulo = "Atenção",
                              int icone = MB_ICONWARNING) {
  Application().MessageBox(texto, titulo, MB_OK | icone);
  Abort();
}

// The first column of the first row of a statement; Null when none.
Variant PrimeiroValor(const char* sql, const std::vector<std::pair<std::string, Variant>>& p) {
  auto q = AbreQuery(sql, p);
  return q->IsEmpty() ? Variant() : q->Fields(0)->AsVariant();
}

// Turns the stored code into the text shown, the reverse of what BeforePost does with "A Vista"
// and "A Prazo". An empty or other code gives an empty text.
std::string DescricaoForma(const std::string& forma) {
  return forma == "VI" ? "A Vista" : forma == "PR" ? "A Prazo" : "";
}

}  // namespace

// Wires the update statements, the dataset events, the buttons, the menu and the grid. The
// statements are needed because the rows are edited in cached updates and written by ApplyUpdates
// through this update object.
void TF_OrdemCompraDetalhe::MontaPagamentos() {
  UpdForma_Pagamento = make<TUpdateSQL>(this, "UpdForma_Pagamento");
  UpdForma_Pagamento->InsertSQL.SetText(kSqlInsereFormaPagamento);
  UpdForma_Pagamento->ModifySQL.SetText(kSqlAlteraFormaPagamento);
  UpdForma_Pagamento->DeleteSQL.SetText(kSqlExcluiFormaPagamento);
  TQuery* formas = Q_Forma_Pagamento;
  formas->UpdateObject = UpdForma_Pagamento;
  formas->BeforeInsert = [this](TDataSet& ds) { Q_Forma_PagamentoBeforeInsert(ds); };
  formas->AfterInsert = [this](TDataSet& ds) { Q_Forma_PagamentoAfterInsert(ds); };
  formas->BeforePost = [this](TDataSet& ds) { Q_Forma_PagamentoBeforePost(ds); };
  formas->AfterPost = [this](TDataSet& ds) { Q_Forma_PagamentoAfterPost(ds); };
  Q_Porcentagem = QueryDaTela(this, "Q_Porcentagem", kSqlPorcentagem);
  Q_Porcentagem->SetFieldType("TOTAL", ftFloat);

  for (TSpeedButton* b : {SpeedButton15, SpeedButton16}) b->SetVisible(true);
  SpeedButton15->Hint = "Inclui Forma de Pagamento";
  SpeedButton16->Hint = "Exclui Forma de Pagamento";
  SpeedButton15->OnClick = [this](TObject* s) { SpeedButton15Click(s); };
  SpeedButton16->OnClick = [this](TObject* s) { SpeedButton16Click(s); };
  PopupMenuFormaPagamento = make<TPopupMenu>(this, "PopupMenuFormaPagamento");
  // The menu works the buttons only while they may be used.
  Adiciona5 = MakeMenuItem(this, "Adiciona5", "&Adiciona", TextToShortCut("Ins"), [this](TObject*) {
    if (SpeedButton15->Enabled()) SpeedButton15->Click();
  });
  Exclui5 = MakeMenuItem(this, "Exclui5", "&Exclui", TextToShortCut("Ctrl+Del"), [this](TObject*) {
    if (SpeedButton16->Enabled()) SpeedButton16->Click();
  });
  PopupMenuFormaPagamento->Add(Adiciona5);
  PopupMenuFormaPagamento->Add(Exclui5);

  DBGrid14->PopupMenu = PopupMenuFormaPagamento;
  // The date column is left out on purpose of this list: DBGrid14ColExit opens it once the
  // condition code has been left, when a due date can be suggested.
  for (int i : {kCodigo, kFormaPag, kEspecie, kPercentual}) DBGrid14->Columns(i)->ReadOnly = false;
  DBGrid14->OnEnter = [this](TObject* s) { DBGrid14Enter(s); };
  DBGrid14->OnColEnter = [this](TObject* s) { DBGrid14ColEnter(s); };
  DBGrid14->OnColExit = [this](TObject* s) { DBGrid14ColExit(s); };
  DBGrid14->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid14KeyDown(s, k, sh); };
  DBGrid14->OnKeyPress = [this](TObject* s, TChar& k) { DBGrid14KeyPress(s, k); };
  DBGrid14->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };

  // Display formats belong to the field objects, so they are set after each opening of the dataset
  // and not once here.
  Qr_OrdemComprasGuia->AfterOpen = [this](TDataSet& ds) { Qr_OrdemComprasGuiaAfterOpen(ds); };
}

void TF_OrdemCompraDetalhe::Qr_OrdemComprasGuiaAfterOpen(TDataSet& ds) {
  for (const char* campo : {"Valor ICMS", "Valor Pago", "Valor Frete", "ICMS Pauta", "Taxa"})
    ds.FieldByName(campo)->DisplayFormat = "##,###,##0.00";
}

// ---- adding and deleting -----------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton15Click(TObject*) {
  // The same gate stands before deleting: when the list's check of the order's situation answers
  // false, neither the grid nor the dataset is touched.
  if (!Lista()->VerificaSituacao(false)) return;
  DBGrid14->ReadOnly = false;
  // A new order is stored first: its payment forms refer to it.
  if (MainTable->State() == dsInsert) {
    // Q_Forma_PagamentoAfterInsert copies the order's number into the new row, so the order must
    // be stored before Append. Saving takes it out of insertion, hence the Edit that lets the
    // clerk go on with it.
    Grava();
    MainTable->Edit();
  }
  // Clears a skip left over from an earlier post, so that leaving the first column of the new row
  // is treated as usual.
  trataColunaPagamento = true;
  // Append runs BeforeInsert and AfterInsert, so the row already has its key and its order when
  // the focus reaches the code column.
  Q_Forma_Pagamento->Append();
  if (DBGrid14->CanFocus()) DBGrid14->SetFocus();
  DBGrid14->SetSelectedIndex(kCodigo);
}

void TF_OrdemCompraDetalhe::SpeedButton16Click(TObject*) {
  if (!Lista()->VerificaSituacao(false)) return;
  TQuery* formas = Q_Forma_Pagamento;
  // Delete on a closed or empty dataset would raise an exception, so the button does nothing then.
  if (!formas->Active() || formas->IsEmpty()) return;
  formas->Delete();
  // Delete has only marked the row in the cache; the DELETE statement runs here, inside a
  // transaction. CommitUpdates comes after it because it drops the pending changes, which must not
  // happen before the database has taken them.
  NaTransacao(*formas->Database(), [formas] { formas->ApplyUpdates(); });
  formas->CommitUpdates();
}

// ---- the dataset ---------------------------------------------------------------------

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforeInsert(TDataSet& ds) {
  // With no row to show, the set is opened again, so the insertion starts from a fresh reading
  // with the parameters now in force.
  if (ds.IsEmpty()) {
    ds.Close();
    ds.Open();
  }
}

// The key is taken from the sequence at insertion and not at posting, because the share check in
// BeforePost needs it to leave the row itself out of the sum.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterInsert(TDataSet& ds) {
  ds.FieldByName("ID_FORMA_PAGAMEN_ORDEM_COMPRA")
      ->SetAsFloat(ProximoSequencial("VORTA_PEC.SQ_FORMA_PAGAMENTO_COMPRA"));
  ds.FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(NumeroOrdem());
}

// The checks of a row before it is stored; a refusal keeps it in edit in
// the grid, but for a settled batch, whose row is given up.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforePost(TDataSet& ds) {
  auto campo = [&ds](const char* nome) { return ds.FieldByName(nome); };
  const Variant empresa = MainTable->FieldByName("Empresa")->AsVariant();
  const TDateTime abate = MainTable->FieldByName("Data Abate")->AsDateTime();

  // 1
  if (Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty()) {
    // A batch with rows in Q_Consulta_Acerto is settled and its payment forms are closed to
    // change. The parameter is set between Close and Open so that the answer belongs to the batch
    // now shown.
    Q_Consulta_Acerto->Close();
    Q_Consulta_Acerto->ParamByName("ID_LOTE_ABATE")
        .SetValue(Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant());
    Q_Consulta_Acerto->Open();
    if (!Q_Consulta_Acerto->IsEmpty()) {
      Application().MessageBox("Operação não Permitida!\r\nOrdem de Compra Faturada!", "Atenção",
                               MB_OK | MB_ICONWARNING);
      // Cancel comes before Abort: without it the refused row would stay in edit, as it does after
      // the other refusals.
      ds.Cancel();
      Abort();
    }
  }

  // 2
  if (!campo("Código")->IsNull()) {
    // This check runs only when the row has a condition code. The share must be above zero and at
    // most 100, and must fit beside the other stored rows.
    const Variant percentual = campo("Percentual")->AsVariant();
    if (percentual.IsNull() || ValorOuZero(percentual) <= 0)
      RecusaForma("Atenção, Percentual é um campo necessário");
    const double share = ValorOuZero(percentual);
    if (share > 100) RecusaForma("Soma do Percentual não deve ultrapassar 100%");
    Q_Porcentagem->Close();
    Q_Porcentagem->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    Q_Porcentagem->ParamByName("ID_FORMA_PAGAMEN_ORDEM_COMPRA")
        .SetValue(campo("ID_FORMA_PAGAMEN_ORDEM_COMPRA")->AsVariant());
    Q_Porcentagem->Open();
    // TOTAL leaves the current row out. With stored shares of 60 and 40, changing the 40 to 30
    // gives 60 + 30 = 90 and passes; changing it to 41 gives 101 and is refused. Exactly 100 is
    // accepted, and so is less, since the forms are entered one at a time.
    if (NumeroCampo(Q_Porcentagem, "TOTAL") + share > 100)
      RecusaForma("Soma do Percentual não deve ultrapassar 100%");
  }

  // 3
  const std::string descricao = campo("DESCRICAO_FORMA_PAGAMENTO")->AsString();
  // The text shown becomes the stored code here, before the account is chosen below by that code.
  // Any other text leaves the code as it was.
  if (descricao == "A Vista") campo("FORMA_PAGAMENTO")->SetAsString("VI");
  if (descricao == "A Prazo") campo("FORMA_PAGAMENTO")->SetAsString("PR");

  // 4
  trataColunaPagamento = !(DBGrid14->SelectedIndex() == kPercentual && ds.Editing());

  // 5
  if (!campo("Data")->IsNull() && campo("Data")->AsDateTime() < abate)
    RecusaForma("A Data do Pagamento não pode ser menor do que a Data do Abate !");

  // 6
  if (campo("ESPECIE_TITULO")->AsString().empty()) RecusaForma("Informe a espécie corretamente !");

  // 7
  if (DBGrid14->CanFocus() && !DBGrid14->Focused()) DBGrid14->SetFocus();
  // Moving the column can set off DBGrid14ColExit while the post is still running. The flag set in
  // step 4 is false when the post came from the share column, so that handler returns instead of
  // posting again.
  DBGrid14->SetSelectedIndex(kCodigo);

  // 8
  Variant conta;
  // A transfer purchase takes its account from the company's parameters, whatever the payment
  // form. Otherwise "VI" takes the cash account and everything else, an empty form included, the
  // term account.
  if (ValorOuZero(MainTable->FieldByName("COMPRA_TRANSFERENCIA")->Value()) == 1)
    conta = PrimeiroValor(kSqlEmpenhoTransferencia, {{"CODIGO_EMPRESA", empresa}});
  else if (campo("FORMA_PAGAMENTO")->AsString() != "VI")
    conta = ValorConfiguracao("EMPENHO_A_PRAZO");
  else
    conta = ValorConfiguracao("EMPENHO_A_VISTA");
  // Without an account, null or zero, no minimum term is asked and the row passes.
  if (ValorOuZero(conta) == 0) return;
  const Variant padrao = PrimeiroValor(kSqlDiasPadrao, {{"CODIGO_EMPRESA", empresa}});
  const Variant daConta =
      PrimeiroValor(kSqlDiasConta, {{"CODIGO_EMPRESA", empresa}, {"CODIGO_EMPENHO", conta}});
  // The term compared is the condition's DIAS, with null counted as 0, not the distance between
  // the typed date and the slaughter.
  const double dias = ValorOuZero(campo("DIAS")->Value());
  // The account's own minimum replaces the company's, even when it is the lower one. With 10 for
  // the account, 30 for the company and a condition of 15 days, 10 is not above 15 and the row is
  // accepted. A term equal to the minimum passes too.
  if (!daConta.IsNull()) {
    if (ValorOuZero(daConta) > dias)
      RecusaForma("A forma de pagamento nao será gravada!\rPara a conta contabil " +
                      FloatToStr(ValorOuZero(conta)) + " a data informada deverá ser maior que " +
                      FloatToStr(ValorOuZero(daConta)) +
                      " dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia "
                      "Vencimentos!",
                  Caption, MB_ICONERROR);
  } else if (!padrao.IsNull() && ValorOuZero(padrao) > dias) {
    RecusaForma("A forma de pagamento nao será gravada!\rA data informada deverá ser maior que " +
                    FloatToStr(ValorOuZero(padrao)) +
                    " dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia "
                    "Vencimentos! ",
                Caption, MB_ICONERROR);
  }
}

// A posted row is stored at once; one left without condition and share is
// given up. The forms are read again either way.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterPost(TDataSet& ds) {
  TQuery* formas = Q_Forma_Pagamento;
  // Both fields must be null for the row to be dropped; BeforePost has already refused a code
  // without a share.
  if (ds.FieldByName("Código")->IsNull() && ds.FieldByName("Percentual")->IsNull()) {
    formas->CancelUpdates();
  } else {
    NaTransacao(*formas->Database(), [formas] { formas->ApplyUpdates(); });
    formas->CommitUpdates();
  }
  // The new reading brings the rows as the database now holds them and takes the cursor away from
  // the posted row, so nothing after a post should count on the current row being the same.
  formas->Close();
  formas->Open();
}

// ---- the grid ----------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBGrid14Enter(TObject*) {
  if (DBGrid14->ReadOnly || !Q_Forma_Pagamento->Active()) return;
  Q_Forma_Pagamento->Edit();
  DBGrid14->SetSelectedIndex(kCodigo);
}

void TF_OrdemCompraDetalhe::DBGrid14ColEnter(TObject*) {
  if (DBGrid14->ReadOnly || !Q_Forma_Pagamento->Active()) return;
  // Posting leaves the dataset browsing, so entering a column puts the row back in edit;
  // DBGrid14ColExit and the F3 search do nothing outside edit.
  Q_Forma_Pagamento->Edit();
}

// Does the work of the column being left, which is still the selected one at this point, and then
// sends the clerk to the next column. An Abort in here keeps the focus from moving on.
void TF_OrdemCompraDetalhe::DBGrid14ColExit(TObject*) {
  // The flag skips one exit only: it is raised again at once, so the next column left is treated
  // normally.
  if (!trataColunaPagamento) {
    trataColunaPagamento = true;
    return;
  }
  TQuery* formas = Q_Forma_Pagamento;
  if (!formas->Active() || !formas->Editing()) return;
  auto campo = [formas](const char* nome) { return formas->FieldByName(nome); };
  const TDateTime abate = MainTable->FieldByName("Data Abate")->AsDateTime();
  switch (DBGrid14->SelectedIndex()) {
    case kPercentual:
      // Leaving the share, the last column, posts the row. That runs the checks of BeforePost and
      // the storing in AfterPost; a refusal aborts before the return to the first column.
      formas->Post();
      DBGrid14->SetSelectedIndex(kCodigo);
      break;
    case kEspecie: {
      const std::string sigla = campo("ESPECIE_TITULO")->AsString();
      double especie = 0;
      if (!sigla.empty())
        especie =
            ValorOuZero(BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                        "CODIGO_ESPECIE", Variant(sigla)));
      campo("SEQUENCIAL_ESPECIE_TITULO")->SetAsFloat(especie);
      // An empty or unknown acronym gives 0, which is no species, and the clerk is kept in the
      // column.
      if (especie == 0) {
        MessageDlg("Atenção, Espécie é um campo necessário", mtWarning, {mbOK}, 0);
        DBGrid14->SetSelectedIndex(kEspecie);
        Abort();
      }
      // The acronym is written back from the id just found, so the text shown and the stored id
      // belong to the same species.
      campo("ESPECIE_TITULO")
          ->SetValue(BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE",
                                     "SEQUENCIAL_ESPECIE_TITULO", Variant(especie)));
      DBGrid14->SetSelectedIndex(kData);
      break;
    }
    case kCodigo: {
      auto condicao = AbreQuery(kSqlCondicaoPagamento,
                                {{"CODIGO_FORMA_PAGAMENTO", campo("Código")->AsVariant()}});
      // Must be read before DIAS is overwritten below, because the comparison with the new term
      // decides whether the date is suggested again.
      const Variant diasAntes = campo("DIAS")->AsVariant();
      auto daCondicao = [&condicao](const char* coluna) {
        // An unknown code gives Null for each column, which empties the description, form and term
        // left by the previous condition.
        return condicao->IsEmpty() ? Variant() : condicao->FieldByName(coluna)->AsVariant();
      };
      campo("Descrição")->SetValue(daCondicao("DESCRICAO"));
      campo("FORMA_PAGAMENTO")->SetValue(daCondicao("TIPO"));
      campo("DIAS")->SetValue(daCondicao("DIAS"));
      campo("DESCRICAO_FORMA_PAGAMENTO")
          ->SetAsString(DescricaoForma(campo("FORMA_PAGAMENTO")->AsString()));
      DBGrid14->Columns(kData)->ReadOnly = false;
      DBGrid14->SetSelectedIndex(kFormaPag);
      // The date is worked out only when it is empty or the term has changed, so a date typed by
      // hand survives passing through the code again. With slaughter on 10 March and 30 days it
      // becomes 9 April; a change to 28 days makes it 7 April. A null term counts as 0 and
      // suggests the slaughter date.
      if (campo("Data")->IsNull() || !(campo("DIAS")->AsVariant() == diasAntes))
        campo("Data")->SetValue(
            Variant(TDateTime(abate + ValorOuZero(campo("DIAS")->AsVariant()))));
      break;
    }
    case kData:
      // The same rule as in BeforePost, told here as soon as the date is left; the check there
      // still covers a row posted from another column.
      if (!campo("Data")->IsNull() && campo("Data")->AsDateTime() < abate) {
        MessageDlg("A Data do Pagamento não pode ser menor do que a Data do Abate !", mtWarning,
                   {mbOK}, 0);
        Abort();
      }
      break;
    default:
      break;
  }
  trataColunaPagamento = true;
}

// F3 searches the condition or the title species of the row being edited.
void TF_OrdemCompraDetalhe::DBGrid14KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key != VK_F3 || !Q_Forma_Pagamento->Editing()) return;
  const int coluna = DBGrid14->SelectedIndex();
  if (coluna == kCodigo) {
    const Variant codigo = F_PesquisaGlobal5->Open(kPesquisaCondicao, 1, "", pgWordSearch, 3, 2);
    if (codigo.IsNull()) return;
    Q_Forma_Pagamento->FieldByName("Código")->SetValue(codigo);
    // Setting the field does not fire the column's exit, so the handler is called by hand to fill
    // the description, term and date as if the code had been typed.
    DBGrid14ColExit(DBGrid14);
  } else if (coluna == kEspecie) {
    const Variant especie =
        F_PesquisaGlobal5->Open(kPesquisaEspecieTitulo, 1, "", pgWordSearch, 3, 2);
    if (especie.IsNull()) return;
    // The search answers with the id, so the acronym is filled from it before the exit handler
    // runs: that handler starts from the acronym and would refuse an empty one.
    Q_Forma_Pagamento->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie);
    Q_Forma_Pagamento->FieldByName("ESPECIE_TITULO")
        ->SetValue(BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE",
                                   "SEQUENCIAL_ESPECIE_TITULO", especie));
    DBGrid14ColExit(DBGrid14);
  }
}

void TF_OrdemCompraDetalhe::DBGrid14KeyPress(TObject*, TChar& Key) {
  // Only the plain letters a to z are raised, by the fixed distance between the two cases: "v"
  // becomes "V", while an accented letter passes unchanged.
  if (Key >= u'a' && Key <= u'z') Key = static_cast<TChar>(Key - (u'a' - u'A'));
}

}  // namespace vorta
