/*
 * Asks for the destination company of one incoming note and then previews or prints that note's
 * report. The opener hands the dialog the list's dataset and shows it modally. Leaving the
 * destination field looks the company up and records whether it exists, and both output buttons
 * test that result before a report is built. The dataset stays the list's own, so what prints is
 * the note it stands on.
 */
#include "layouts/notas_entrada/U_Rel_Nota_Entrada_Unica.h"

#include <memory>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/U_Preview.h"
#include "layouts/notas_entrada/U_Relatorio_Nota_Entrada_Unica.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kSqlBuscaEmpresa = R"sql(
SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CodEmpresa
)sql";

const char* const kSqlPesquisaEmpresas = R"sql(
SELECT CODIGO_EMPRESA "Código Empresa", RAZAO_SOCIAL "Razão Social" FROM VORTA_FIS.EMPRESA
)sql";

// An edit used only for display: being read-only and disabled, it gets its text from code through
// SetText and takes none from the clerk.
TEdit* Mostrador(TComponent* owner, const char* nome, TWinControl* pai) {
  TEdit* e = make<TEdit>(owner, nome, pai);
  e->ReadOnly = true;
  e->SetEnabled(false);
  return e;
}

}  // namespace

TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(TComponent* owner) : TF_Print_Form(owner) {
  SetName("F_Rel_Nota_Entrada_Unica");
  Caption = "Nota de Entrada";
  Width = 433;
  Height = 208;
  NotaEntradaID = Mostrador(this, "NotaEntradaID", this);
  Label2 = RotuloDe(this, "Label2", NotaEntradaID, "Nota de Entrada");
  GroupBox1 = Grupo(this, "GroupBox1", this, "Empresa");
  EmpresaOrigemID = Mostrador(this, "EmpresaOrigemID", GroupBox1);
  Label1 = RotuloDe(this, "Label1", EmpresaOrigemID, "&Origem");
  EmpresaOrigemRazaoSocial = Mostrador(this, "EmpresaOrigemRazaoSocial", GroupBox1);
  EmpresaDestinoID = make<TEdit>(this, "EmpresaDestinoID", GroupBox1);
  lbAlmoxOrigem = RotuloDe(this, "lbAlmoxOrigem", EmpresaDestinoID, "&Destino");
  EmpresaDestinoID->OnExit = [this](TObject* s) { EmpresaDestinoIDExit(s); };
  BtnPesquisaEmpresaDestino = Botao(this, "BtnPesquisaEmpresaDestino", GroupBox1, "");
  BtnPesquisaEmpresaDestino->OnClick = [this](TObject* s) { BtnPesquisaEmpresaDestinoClick(s); };
  EmpresaDestinoRazaoSocial = Mostrador(this, "EmpresaDestinoRazaoSocial", GroupBox1);
  BuscaEmpresa = QueryDaTela(this, "BuscaEmpresa", kSqlBuscaEmpresa);
}

void TF_Rel_Nota_Entrada_Unica::FormShow(TObject* Sender) {
  TF_Print_Form::FormShow(Sender);
  // NotaEntrada is read here without a null test, so it must be set before the dialog is shown.
  NotaEntradaID->SetText(NotaEntrada->FieldByName("NOTA_ENTRADA")->DisplayText());
  EmpresaOrigemID->SetText(NotaEntrada->FieldByName("CODIGO_EMPRESA")->DisplayText());
  EmpresaOrigemRazaoSocial->SetText(NotaEntrada->FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString());
}

// The flag drops to false first, so an empty code, or an exception from StrToInt on text that is
// no number, leaves the destination unconfirmed.
void TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit(TObject*) {
  EmpresaDestinoOK = false;
  const std::string codigo = Trim(EmpresaDestinoID->Text());
  if (codigo.empty()) return;
  const int empresa = StrToInt(codigo);
  BuscaEmpresa->Close();
  BuscaEmpresa->ParamByName("CodEmpresa").SetAsInteger(empresa);
  BuscaEmpresa->Open();
  // Name and flag are both taken while the query is open; an unknown code blanks the name and
  // keeps the flag false.
  EmpresaDestinoRazaoSocial->SetText(
      BuscaEmpresa->IsEmpty() ? "" : BuscaEmpresa->FieldByName("RAZAO_SOCIAL")->AsString());
  EmpresaDestinoOK = !BuscaEmpresa->IsEmpty();
  BuscaEmpresa->Close();
}

void TF_Rel_Nota_Entrada_Unica::BtnPesquisaEmpresaDestinoClick(TObject*) {
  if (EmpresaDestinoID->Enabled() && EmpresaDestinoID->CanFocus()) EmpresaDestinoID->SetFocus();
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaEmpresas, 1, pgWordSearch, 1, 2);
  // A search that returns null leaves the typed code, its name and the flag as they were.
  if (codigo.IsNull()) return;
  // The mask "0" writes the code as plain digits, 12 as "12", which the exit handler can turn back
  // into an integer. That handler is called directly so that the new code is looked up at once.
  EmpresaDestinoID->SetText(FormatFloat("0", ValorOuZero(codigo)));
  EmpresaDestinoIDExit(EmpresaDestinoID);
}

// Sender is passed on unchanged because the shared handler tells preview from printing by
// comparing it with B_Visualiza.
void TF_Rel_Nota_Entrada_Unica::B_ImprimeClick(TObject* Sender) { B_VisualizaClick(Sender); }

void TF_Rel_Nota_Entrada_Unica::B_VisualizaClick(TObject* Sender) {
  const std::string codigo = Trim(EmpresaDestinoID->Text());
  if (codigo.empty()) {
    MessageDlg("A empresa destino deve ser informada!", mtError, {mbOK});
    if (EmpresaDestinoID->CanFocus()) EmpresaDestinoID->SetFocus();
    // Abort leaves the handler by exception, so no report is built without a destination.
    Abort();
  }
  if (!EmpresaDestinoOK) {
    MessageDlg(
        StringReplace("A empresa %s não existe.", "%s", EmpresaDestinoID->Text(), false, false),
        mtWarning, {mbOK});
    if (EmpresaDestinoID->CanFocus()) EmpresaDestinoID->SetFocus();
    Abort();
  }
  Owned<TF_Relatorio_Nota_Entrada_Unica> relatorio(make<TF_Relatorio_Nota_Entrada_Unica>(
      this, "F_Relatorio_Nota_Entrada_Unica", nullptr, *NotaEntrada));
  // The destination must be set before preview or print, as the report copies it into its header
  // when printing begins.
  relatorio->SetEmpresaDestino(EmpresaDestinoID->Text());
  if (Sender == B_Visualiza) {
    VisualizaRelatorio(relatorio->Report());
  } else if (PrintDialog1->Execute()) {
    TBandedReport& r = relatorio->Report();
    // The clerk has already answered the print dialog here, so the report's own is switched off
    // and the chosen printer and copies are carried over. Cancelling the dialog prints nothing.
    r.ShowPrintDialog = false;
    r.PrinterName = PrintDialog1->PrinterName;
    r.Copies = PrintDialog1->Copies;
    r.Print();
  }
}

void RelatorioNotaEntradaUnica(TComponent* Lista, TDataSet* Notas) {
  Owned<TF_Rel_Nota_Entrada_Unica> dialogo(
      make<TF_Rel_Nota_Entrada_Unica>(Lista, "F_Rel_Nota_Entrada_Unica"));
  dialogo->NotaEntrada = Notas;
  dialogo->ShowModal();
}

}  // namespace vorta
