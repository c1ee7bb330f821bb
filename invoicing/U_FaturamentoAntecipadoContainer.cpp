/*
 * The clerk picks here, by typing a number or through a search, an already issued note to stand
 * for a romaneio's invoice. The romaneio and the company come from the F_Faturamento screen, which
 * has to be open before a lookup runs. Both ways of picking end in edtNotaFiscalExit, which reads
 * the note again and stores its key in SequencialNotaFiscalAntecipada. A key of 0 means that no
 * note is chosen; showing the dialog, leaving it by B_SairClick or a lookup without result puts it
 * back to 0. Nothing is written to the database.
 */
#include "invoicing/U_FaturamentoAntecipadoContainer.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_FaturamentoAntecipadoContainer* F_FaturamentoAntecipadoContainer = nullptr;

namespace {

// Notes that may stand for a container romaneio's invoice: authorised, of a
// client of the romaneio's orders, not yet used by an order, and not of an
// order that has a container itself. The search looks for the typed number
// and, when both dates are given, by day: a note that left during the final
// day is inside the period.
const char* const kPesquisaNota = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída"
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))
   AND NS.CODIGO_CLIENTE IN (SELECT PD.CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO PD
                              WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO)
   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.CONTAINER C
                    WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)
   AND TO_CHAR(NS.NOTA_SAIDA) LIKE :WordSearch
 ORDER BY NS.DATA_SAIDA DESC
)sql";

// TRUNC drops the time of day, so a note that left at 17:40 on the final day compares as that
// day's midnight and passes BETWEEN. The two date parameters exist only in this text and can be
// bound only when it is the one chosen.
const char* const kPesquisaNotaPeriodo = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída"
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))
   AND NS.CODIGO_CLIENTE IN (SELECT PD.CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO PD
                              WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO)
   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.CONTAINER C
                    WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)
   AND TO_CHAR(NS.NOTA_SAIDA) LIKE :WordSearch
   AND TRUNC(NS.DATA_SAIDA) BETWEEN :DATA_INICIAL AND :DATA_FINAL
 ORDER BY NS.DATA_SAIDA DESC
)sql";

// The same notes, the one chosen in the search (its key) or typed (its
// number).
const char* const kNotaPorChave = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.DATA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))
   AND NS.CODIGO_CLIENTE IN (SELECT PD.CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO PD
                              WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO)
   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.CONTAINER C
                    WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :CHAVE
)sql";

// The conditions and the two parameter names match the lookup by key, so the exit handler can swap
// the texts and bind them alike.
const char* const kNotaPorNumero = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.DATA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))
   AND NS.CODIGO_CLIENTE IN (SELECT PD.CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO PD
                              WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO)
   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.CONTAINER C
                    WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)
   AND NS.NOTA_SAIDA = :CHAVE
)sql";

// Tells only whether something was typed; the text is first read as a date later, by StrToDate.
bool DataPreenchida(TcxDateEdit* e) { return !Trim(e->Text()).empty(); }

}  // namespace

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Faturamento Antecipado";
  B_Confirmar = BotaoPlano(this, ToolBar1, "B_Confirmar", "&Confirmar",
                           &TF_FaturamentoAntecipadoContainer::B_ConfirmarClick);
  B_Confirmar->Hint = "Confirmar Faturamento Antecipado";
  B_Confirmar->ShowHint = true;

  lblEmpresa = make<TLabel>(this, "lblEmpresa", this);
  lblEmpresa->Caption = "Empresa";
  edtEmpresa = make<TEdit>(this, "edtEmpresa", this);
  edtEmpresa->ReadOnly = true;
  edtEmpresa->TabStop = false;
  lblNotaFiscal = make<TLabel>(this, "lblNotaFiscal", this);
  lblNotaFiscal->Caption = "Nota Fiscal";
  edtNotaFiscal = make<TEdit>(this, "edtNotaFiscal", this);
  edtNotaFiscal->OnExit = [this](TObject* s) { edtNotaFiscalExit(s); };
  edtNotaFiscal->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtNotaFiscalKeyDown(s, k, sh);
  };
  btnPesquisaNotaFiscal = make<TSpeedButton>(this, "btnPesquisaNotaFiscal", this);
  btnPesquisaNotaFiscal->OnClick = [this](TObject* s) { btnPesquisaNotaFiscalClick(s); };
  lblDescricaoNotaFiscal = make<TLabel>(this, "lblDescricaoNotaFiscal", this);
  chkPeriodo = make<TCheckBox>(this, "chkPeriodo", this);
  chkPeriodo->Caption = "Período";
  // The box is ticked before its handler is attached: chkPeriodoClick uses both date fields, which
  // are created further down and are still null here.
  chkPeriodo->SetChecked(true);
  chkPeriodo->OnClick = [this](TObject* s) { chkPeriodoClick(s); };
  edtDataInicial = make<TcxDateEdit>(this, "edtDataInicial", this);
  edtDataFinal = make<TcxDateEdit>(this, "edtDataFinal", this);

  // Created without a text, because each lookup in edtNotaFiscalExit sets its own before binding.
  Q_NotaFiscal = QueryDaTela(this, "Q_NotaFiscal");
}

// The global is cleared only while it points to this instance, so destroying one dialog does not
// drop the pointer to another.
TF_FaturamentoAntecipadoContainer::~TF_FaturamentoAntecipadoContainer() {
  if (F_FaturamentoAntecipadoContainer == this) F_FaturamentoAntecipadoContainer = nullptr;
}

// Reads the key from the current row of the invoicing screen. A closed or empty query gives 0,
// which the callers bind as it is; a screen that is not open raises instead.
double TF_FaturamentoAntecipadoContainer::Romaneio() const {
  if (!F_Faturamento) throw Exception("Tela de faturamento não está aberta.");
  TQuery* q = F_Faturamento->Q_Romaneio;
  if (!q->Active() || q->IsEmpty()) return 0;
  return q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

void TF_FaturamentoAntecipadoContainer::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // A key left from an earlier showing would otherwise reach the caller as if it had been picked
  // now.
  SequencialNotaFiscalAntecipada = 0;
  if (F_Faturamento && F_Faturamento->Q_Empresa->Active() && !F_Faturamento->Q_Empresa->IsEmpty())
    edtEmpresa->SetText(F_Faturamento->Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString());
}

// Unticking also empties both dates. The search picks its text by whether the dates are filled, so
// this is what makes it run without a period.
void TF_FaturamentoAntecipadoContainer::chkPeriodoClick(TObject*) {
  const bool periodo = chkPeriodo->Checked();
  for (TcxDateEdit* e : {edtDataInicial, edtDataFinal}) {
    e->ReadOnly = !periodo;
    e->Color = periodo ? clWhite : clBtnFace;
    if (!periodo) e->SetText("");
  }
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) {
    // Zeroing the key marks it as handled, so F3 is not processed further after the search.
    Key = 0;
    if (btnPesquisaNotaFiscal->Enabled()) btnPesquisaNotaFiscal->Click();
  }
}

void TF_FaturamentoAntecipadoContainer::btnPesquisaNotaFiscalClick(TObject*) {
  if (!btnPesquisaNotaFiscal->Enabled()) return;
  const bool datas = DataPreenchida(edtDataInicial) && DataPreenchida(edtDataFinal);
  // A ticked period needs both dates; with one missing, the search would run unfiltered although
  // the clerk asked for a period.
  if (chkPeriodo->Checked() && !datas) {
    MessageDlg(
        "ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique.",
        mtWarning, {mbOK});
    edtDataInicial->SetFocus();
    return;
  }

  // The shared search dialog is used when there is one; otherwise a private one is created, which
  // propria destroys when this method ends.
  TF_PesquisaGlobal* pesquisa = F_PesquisaGlobal;
  Owned<TF_PesquisaGlobal> propria;
  if (!pesquisa) {
    propria = Create<TF_PesquisaGlobal>();
    pesquisa = propria.get();
  }
  TQuery* q = pesquisa->Query;
  q->Close();
  // The text has to be set before the binding below, since the parameters are found by the names
  // in it.
  q->SQL.SetText(datas ? kPesquisaNotaPeriodo : kPesquisaNota);
  q->ParamByName("ROMANEIO").SetAsFloat(Romaneio());
  if (datas) {
    q->ParamByName("DATA_INICIAL").SetAsDateTime(StrToDate(edtDataInicial->Text()));
    q->ParamByName("DATA_FINAL").SetAsDateTime(StrToDate(edtDataFinal->Text()));
  }
  pesquisa->ResultField = 1;
  pesquisa->WordSearch = true;
  // The clerk reads the note's number and exit date; its key is only what
  // the pick gives back. The shared dialog gets its own columns back after.
  TDBGrid* grade = pesquisa->DBGrid1;
  for (const char* coluna : {"Nota Saída", "Data Saída"}) grade->AddColumn(coluna);
  Variant escolhida;
  try {
    escolhida = pesquisa->Open();
  } catch (...) {
    grade->ClearColumns();
    throw;
  }
  grade->ClearColumns();
  // A null result means nothing was picked, and the note chosen before stays in place.
  if (escolhida.IsNull()) return;
  escolhida_ = escolhida;
  // The flag makes the exit handler use escolhida_ instead of the typed text. It has to drop on
  // the error path too, or a later exit from the field would look up this old pick again.
  pelaPesquisa_ = true;
  try {
    edtNotaFiscalExit(btnPesquisaNotaFiscal);
  } catch (...) {
    pelaPesquisa_ = false;
    throw;
  }
  pelaPesquisa_ = false;
}

// Looks the note up by the picked key, by the key already held or by the typed number. Even an
// unchanged note is read again, so one that has stopped meeting the conditions is dropped.
void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TObject*) {
  // An emptied field is a valid way to give up the note, so it clears the choice without a
  // warning.
  if (!pelaPesquisa_ && Trim(edtNotaFiscal->Text()).empty()) {
    SequencialNotaFiscalAntecipada = 0;
    numeroEscolhido_.clear();
    lblDescricaoNotaFiscal->Caption = "";
    return;
  }
  // Leaving the field on the number of the note already chosen keeps that
  // note: another usable note may carry the same number in another series.
  const bool mesma = !pelaPesquisa_ && SequencialNotaFiscalAntecipada > 0 &&
                     Trim(edtNotaFiscal->Text()) == numeroEscolhido_;
  Q_NotaFiscal->Close();
  Q_NotaFiscal->SQL.SetText(pelaPesquisa_ || mesma ? kNotaPorChave : kNotaPorNumero);
  Q_NotaFiscal->ParamByName("ROMANEIO").SetAsFloat(Romaneio());
  // The order of the cases matches the text chosen above. Typed text that is not a number is
  // looked up as -1 rather than raising a conversion error.
  if (pelaPesquisa_)
    Q_NotaFiscal->ParamByName("CHAVE").SetValue(escolhida_);
  else if (mesma)
    Q_NotaFiscal->ParamByName("CHAVE").SetAsFloat(SequencialNotaFiscalAntecipada);
  else
    Q_NotaFiscal->ParamByName("CHAVE").SetAsFloat(StrToFloatDef(Trim(edtNotaFiscal->Text()), -1));
  Q_NotaFiscal->Open();
  if (Q_NotaFiscal->IsEmpty()) {
    SequencialNotaFiscalAntecipada = 0;
    numeroEscolhido_.clear();
    edtNotaFiscal->SetText("");
    lblDescricaoNotaFiscal->Caption = "";
    MessageDlg("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.", mtWarning, {mbOK});
    return;
  }
  // The field takes the number as the database gives it, and the remembered copy is taken from the
  // field. Typing 0123 for note 123 thus leaves 123 in both, and the next exit recognises the same
  // note.
  edtNotaFiscal->SetText(Q_NotaFiscal->FieldByName("NOTA_SAIDA")->AsString());
  numeroEscolhido_ = Trim(edtNotaFiscal->Text());
  SequencialNotaFiscalAntecipada = Q_NotaFiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  lblDescricaoNotaFiscal->Caption =
      Q_NotaFiscal->FieldByName("NOTA_SAIDA")->AsString() + "-" +
      DateToStr(Q_NotaFiscal->FieldByName("DATA_SAIDA")->AsDateTime());
}

void TF_FaturamentoAntecipadoContainer::B_ConfirmarClick(TObject*) {
  // Focus is taken off first so that a number just typed goes through edtNotaFiscalExit before the
  // result is set. The result is mrOk even with key 0.
  SetActiveControl(nullptr);
  SetModalResult(mrOk);
}

void TF_FaturamentoAntecipadoContainer::B_SairClick(TObject* Sender) {
  // Cleared before the base class closes the form, so that leaving does not hand over a note
  // picked earlier.
  SequencialNotaFiscalAntecipada = 0;
  TF_Single_Form5::B_SairClick(Sender);
}

}  // namespace vorta
