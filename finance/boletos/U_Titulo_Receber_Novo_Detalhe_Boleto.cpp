/*
 * Runs the dialog that produces one title's boleto, by reprinting a stored one, through the
 * generator (Gerador) or through the registration service. setSequencialTitulo has to come before
 * the dialog is shown, since FormShow and the later clicks read the title. View and print meet in
 * Produz, which checks the inputs and picks the route; Envia makes a boleto only if none is known
 * yet and then queues the e-mail. NovoBoletoGerado carries the outcome from one click to the next.
 * In batch mode, failures other than an EAbort go through FalhaDoTitulo, which records them and
 * closes the dialog.
 */
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <cmath>

#include "finance/boletos/U_PlugBoleto.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

// The width of VORTA_FIN.TITULO_RECEBER_BOLETO.JUSTIFICATIVA.
constexpr int kTamanhoJustificativa = 4000;

// The parameters are those of the title's own company, so whether "Envia" is offered can differ
// from title to title.
const char* const kSqlParametrosFinanceiro = R"sql(
SELECT p.enviar_email_boleto FROM vorta_fin.parametros p, vorta_fin.titulo_receber tr WHERE tr.codigo_empresa = p.codigo_empresa AND tr.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

// The inner join gives no row for a title without an account; TipoRemessaTitulo turns that into an
// empty type.
const char* const kSqlTipoRemessaTitulo = R"sql(
SELECT CR.TIPO_REMESSA, CR.NOME, CR.NUMERO_CONTA FROM VORTA_FIN.CONTA_CORRENTE CR, VORTA_FIN.TITULO_RECEBER TR WHERE TR.SEQUENCIAL_CONTA_CORRENTE = CR.SEQUENCIAL_CONTA_CORRENTE AND TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// The outer join keeps a title that has no account, and NVL then gives it print type 0.
const char* const kSqlSolicitaPlugBoleto = R"sql(
SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO, NVL(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO
  FROM VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.CONTA_CORRENTE CC
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE (+) = TR.SEQUENCIAL_CONTA_CORRENTE
   AND TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER
)sql";

const char* const kSqlGeraNossoNumero = R"sql(
begin vorta_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;
)sql";

// Today by the database server's clock, not the workstation's. The floor drops the time of day:
// 45000.75 becomes 45000, so a date typed as today does not compare as earlier than now.
TDateTime Hoje() { return TDateTime(std::floor(DataHoraServidor().Value)); }

}  // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner)
    : TF_Print_Form5(owner) {
  Caption = "Impressão Boleto";
  Width = 420;
  Height = 260;
  lblDataBase = make<TLabel>(this, "lblDataBase", this);
  lblDataBase->Caption = "Data Base";
  lblDataBase->Left = 12;
  lblDataBase->Top = 50;
  lblDataBase->Width = 80;
  lblDataBase->Height = 16;
  edtDataBase = make<TcxDateEdit>(this, "edtDataBase", this);
  edtDataBase->Left = 12;
  edtDataBase->Top = 68;
  edtDataBase->Width = 110;
  edtDataBase->Height = 21;
  lblJustificativa = make<TLabel>(this, "lblJustificativa", this);
  lblJustificativa->Caption = "Justificativa";
  lblJustificativa->Left = 12;
  lblJustificativa->Top = 96;
  lblJustificativa->Width = 80;
  lblJustificativa->Height = 16;
  mmJustificativa = make<TMemo>(this, "mmJustificativa", this);
  mmJustificativa->Left = 12;
  mmJustificativa->Top = 114;
  mmJustificativa->Width = 390;
  mmJustificativa->Height = 60;
  rdgValorDocumento = make<TRadioGroup>(this, "rdgValorDocumento", this);
  rdgValorDocumento->Caption = "Valor Documento";
  rdgValorDocumento->Left = 140;
  rdgValorDocumento->Top = 46;
  rdgValorDocumento->Width = 262;
  rdgValorDocumento->Height = 46;
  // The order matters: the code tests for index 2 (Valor Atualizado) and passes the index on as
  // the value option to the generator and the service.
  rdgValorDocumento->Items.SetText("Valor Original\nValor Em Aberto\nValor Atualizado");
  rdgValorDocumento->OnClick = [this](TObject* s) { rdgValorDocumentoClick(s); };
  B_Envia->SetVisible(true);
  // The check keeps a disabled button from sending even when the handler is called directly.
  B_Envia->OnClick = [this](TObject* s) {
    if (B_Envia->Enabled()) B_EnviaClick(s);
  };
  qryParametrosFinanceiro = QueryDaTela(this, "qryParametrosFinanceiro", kSqlParametrosFinanceiro);

  NovoBoletoGerado = false;
  ImpressaoBoletoPelaTelaTituloReceber = false;
  F_eDocImpressaoBoleto = make<TF_eDocImpressaoBoleto>(this, "F_eDocImpressaoBoleto");
  Gerador = F_eDocImpressaoBoleto;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() {
  // Clears the global only if it points to this dialog, so destroying one instance does not lose
  // another.
  if (F_Titulo_Receber_Novo_Detalhe_Boleto == this) F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

// Besides the field, this refills key 10 of the IN clause, which RegistraPeloServico uses to
// select its titles. Clearing the key first leaves this title as its only entry; assigning
// SequencialTitulo directly would leave the key on the former title.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo) {
  SequencialTitulo = vSequencialTitulo;
  LimpaClausulaIn(10);
  InsereClausulaIn(10, Variant(vSequencialTitulo));
}

// Mind the sense of the argument: true empties the date and fixes the value at the first item,
// false puts in today's date and opens both for input. HabilitaDesabilitaComponentes works the
// other way round.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
  if (habilitar) {
    edtDataBase->Clear();
    edtDataBase->Color = clBtnFace;
    edtDataBase->TabStop = false;
    rdgValorDocumento->SetItemIndex(0);
    rdgValorDocumento->SetEnabled(false);
  } else {
    edtDataBase->SetText(FormatDateTime("dd/mm/yyyy", Hoje().Value));
    edtDataBase->ReadOnly = false;
    edtDataBase->Color = clWindow;
    edtDataBase->TabStop = true;
    rdgValorDocumento->SetItemIndex(0);
    rdgValorDocumento->SetEnabled(true);
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
  edtDataBase->SetText(habilitar ? FormatDateTime("dd/mm/yyyy", Hoje().Value) : "");
  // Produz reads this flag too: with a read-only date it asks for neither the date nor the ten
  // characters of justification.
  edtDataBase->ReadOnly = !habilitar;
  edtDataBase->Color = habilitar ? clWindow : clBtnFace;
  edtDataBase->TabStop = habilitar;
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->SetEnabled(habilitar);
  mmJustificativa->SetEnabled(habilitar);
  mmJustificativa->Color = habilitar ? clWindow : clBtnFace;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  edtDataBase->SetText(FormatDateTime("dd/mm/yyyy", Hoje().Value));
  mmJustificativa->Clear();
  rdgValorDocumento->SetItemIndex(0);
  qryParametrosFinanceiro->Close();
  // Bound anew at each showing, because the same dialog may be shown for another title of another
  // company.
  qryParametrosFinanceiro->ParamByName("sequencial_titulo_receber")
      .SetValue(Variant(SequencialTitulo));
  qryParametrosFinanceiro->Open();
  const bool email = NumeroCampo(qryParametrosFinanceiro, "enviar_email_boleto") == 1;
  B_Envia->SetEnabled(email);
  B_Envia->SetVisible(email);
  // The tool buttons left to right without gaps.
  int x = 0;
  for (TSpeedButton* b : {B_Visualiza, B_Imprime, B_Envia, B_Sair})
    if (b->Visible()) {
      b->Left = x;
      x += b->Width;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TObject*) {
  if (rdgValorDocumento->ItemIndex() != 2) return;
  // Proposes the earliest date ValidaDataBase accepts, the later of due date and today. With today
  // the 10th, a title due on the 20th gets the 20th and one due on the 5th gets the 10th. The
  // other two value options leave the date alone.
  edtDataBase->SetText(DataVencimentoOriginal.Value >= Hoje().Value
                           ? FormatDateTime("dd/mm/yyyy", DataVencimentoOriginal.Value)
                           : FormatDateTime("dd/mm/yyyy", DataHoraServidor().Value));
}

// Text that is no date yields a default TDateTime instead of an exception, so callers that need a
// date must check the field themselves.
TDateTime TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBase() const {
  TDateTime d;
  return TryStrToDate(Trim(edtDataBase->Text()), d) ? d : TDateTime();
}

// Only the updated value depends on the base date, so the other options pass unchecked. The lower
// limit is the later of due date and today: with today the 10th and the title due on the 20th, the
// 19th is refused and the 20th accepted; if it was due on the 5th, the 9th is refused and the 10th
// accepted.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase() {
  if (rdgValorDocumento->ItemIndex() != 2) return true;
  const TDateTime hoje = Hoje();
  if (DataVencimentoOriginal.Value >= hoje.Value) {
    if (DataBase().Value < DataVencimentoOriginal.Value) {
      MessageDlg("A Data Base não pode ser menor que a data de vencimento!", mtInformation, {mbOK});
      return false;
    }
  } else if (DataBase().Value < hoje.Value) {
    MessageDlg("A Data Base não pode ser menor que a data corrente!", mtInformation, {mbOK});
    return false;
  }
  return true;
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::JustificativaCabe() {
  // Measures the text untrimmed, as it is handed on for storage: 4000 characters pass, 4001 do
  // not. The minimum of ten is counted on the trimmed text instead.
  if (Length(mmJustificativa->Text()) <= kTamanhoJustificativa) return true;
  MessageDlg(
      "ATENÇÃO: A justificativa deverá conter no máximo quatro mil (4000) caracteres. Por favor verifique.",
      mtWarning, {mbOK});
  return false;
}

std::string TipoRemessaTitulo(double Titulo) {
  Owned<TQuery> q =
      AbreQuery(kSqlTipoRemessaTitulo, {{"SEQUENCIAL_TITULO_RECEBER", Variant(Titulo)}});
  // An empty result means no account or no type; Produz treats it like any type other than "PM"
  // and "PA" and uses the generator.
  return q->IsEmpty() ? "" : Trim(q->FieldByName("TIPO_REMESSA")->AsString());
}

Owned<TQuery> SolicitaPlugBoleto(double Titulo) {
  return AbreQuery(kSqlSolicitaPlugBoleto, {{"TITULO_RECEBER", Variant(Titulo)}});
}

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto::BuscaTipoRemessaTitulo() {
  return TipoRemessaTitulo(SequencialTitulo);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TObject*) { Produz(true); }
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TObject*) { Produz(false); }

// The steps build on each other: number the title, register it, then render and record, then
// print. An exception in one stops the rest and reaches the handler in Produz.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::RegistraPeloServico(bool Visualizar) {
  const int opcao = rdgValorDocumento->ItemIndex();
  Owned<TQuery> titulos = TitulosPlugBoleto(10, opcao, DataBase());
  if (titulos->IsEmpty()) throw Exception("Não há boletos a serem impressos!");
  const std::string numero = Trim(titulos->FieldByName("NUMERO_TITULO_BANCO")->AsString());
  // A lone "." counts as no number, just like an empty field.
  if (numero.empty() || numero == ".") {
    // A boleto without its number at the bank would be registered under
    // none: the numbering failure stops the registration.
    NaTransacao(*DataModule_Library->Database1, [&] {
      ExecutaSQL(kSqlGeraNossoNumero, {{"p_sequencial_titulo_receber", Variant(SequencialTitulo)}});
    });
    // The rows read before still hold the missing number, so they are read again before anything
    // is registered.
    titulos = TitulosPlugBoleto(10, opcao, DataBase());
  }
  // Made only after the possible re-read, because it takes its parameters from the query that
  // titulos holds at this point.
  Owned<TQuery> observacao = ObservacaoPlugBoleto(*titulos);
  IncluiBoletosPlugBoleto(*titulos, *observacao, nullptr);
  // Opened after the registration, so the integration id is read as the title has it now; the
  // generation and the print both use this one query.
  Owned<TQuery> solicita = SolicitaPlugBoleto(SequencialTitulo);
  GeraBoletosPlugBoleto(*solicita, "FINANCEIRO", "TITULOS_RECEBER", mmJustificativa->Text());
  ImprimeBoletosPlugBoleto(*solicita, Visualizar ? "Open" : "Print", "", nullptr);
  if (ReabreBoletosTitulo) ReabreBoletosTitulo();
}

// Checks run from cheap to costly, and each refusal returns before a boleto is made or a number
// taken. The remittance type is looked up only once the inputs have passed.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::Produz(bool Visualizar) {
  Gerador->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
  // Each title of a batch has a dialog of its own: a boleto the title had,
  // or one "Envia" made here, is printed again, not made anew.
  if (BoletoJaGerado) NovoBoletoGerado = true;
  if (!edtDataBase->ReadOnly) {
    if (Trim(edtDataBase->Text()).empty()) {
      MessageDlg("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.", mtWarning,
                 {mbOK});
      return;
    }
    // Counted without surrounding blanks, so nine letters padded with spaces are still refused.
    if (Length(Trim(mmJustificativa->Text())) < 10) {
      MessageDlg(
          "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.",
          mtWarning, {mbOK});
      return;
    }
  }
  if (!JustificativaCabe()) return;
  // Remembered before the base date is validated, so the choices are kept even when that date is
  // then refused.
  if (Escolhas) {
    Escolhas->ImprimeVisualiza = Visualizar ? "V" : "I";
    Escolhas->ImpressaoBoletoDataBase = edtDataBase->Text();
    Escolhas->ImpressaoBoletoJustificativa = mmJustificativa->Text();
    Escolhas->ImpressaoBoletoValorDocumento = rdgValorDocumento->ItemIndex();
  }
  Gerador->Imprimir = Visualizar ? 0 : 1;
  // A date refused here is told once and nothing else happens.
  if (!ValidaDataBase()) return;
  try {
    const std::string tipo = BuscaTipoRemessaTitulo();
    const bool servico = tipo == "PM" || tipo == "PA";
    // BoletoJaGerado leads to a reprint for any account. A boleto made earlier in this dialog is
    // reprinted only when the account does not use the service. Otherwise the type decides: "PM"
    // and "PA" register, the rest are generated.
    if (NovoBoletoGerado && (BoletoJaGerado || !servico)) {
      // A stored boleto goes to the printer again as it is, whichever way
      // its account registers boletos.
      if (!Gerador->ImprimeBoletoGerado(SequencialTitulo, Visualizar) && BoletoJaGerado)
        throw Exception("Não foi possível imprimir o boleto gerado do título!");
    } else if (!servico) {
      // The result is kept, so after a success the next view or print click takes the reprint
      // branch instead of generating a second boleto.
      NovoBoletoGerado =
          Gerador->GerarBoleto("M", Visualizar ? "V" : "I", rdgValorDocumento->ItemIndex(),
                               DataBase(), mmJustificativa->Text(), true, true, false);
    } else {
      RegistraPeloServico(Visualizar);
    }
    // Reached only when no step threw: from here on the value option can no longer be changed by
    // the clerk.
    rdgValorDocumento->SetEnabled(false);
    if (ImpressaoBoletoPelaTelaTituloReceber) {
      // The opener's flag has to be filled before the dialog closes, as the opener may go on to
      // read it.
      if (vErroHomologacao) *vErroHomologacao = Gerador->VDivergenciaHomologacao;
      Close();
    }
  } catch (const EAbort&) {
    // The refusal was shown where it arose.
    if (ImpressaoBoletoPelaTelaTituloReceber) Close();
  } catch (const std::exception& e) {
    // Takes whatever is not an EAbort. The EAbort handler stands first because the first matching
    // handler wins; in a batch it closes the dialog without recording an inconsistency.
    FalhaDoTitulo(e);
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FalhaDoTitulo(const std::exception& e) {
  if (!ImpressaoBoletoPelaTelaTituloReceber) {
    MessageDlg(e.what(), mtError, {mbOK});
    return;
  }
  if (vErroHomologacao) *vErroHomologacao = Gerador->VDivergenciaHomologacao;
  // The batch goes on with its next title even when the reason could not
  // be recorded: that failure is shown instead.
  try {
    if (InsereInconsistencia) InsereInconsistencia(SequencialTitulo, e.what());
  } catch (...) {
    // Close is called here as well as at the end, so the dialog does not stay open when recording
    // fails. The rethrown exception leaves the calling click handler, since a throw inside a catch
    // block is not caught by its sibling handlers.
    Close();
    throw;
  }
  Close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TObject*) {
  Gerador->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
  if (!ImpressaoBoletoPelaTelaTituloReceber) {
    // Outside a batch nothing is caught here, and an exception goes on to the caller of the click.
    Envia();
    return;
  }
  // In a batch the boleto made here meets the batch's checks (the
  // installation's key, the account's homologation) as a printed one does,
  // and a refusal is the title's inconsistency.
  try {
    Envia();
  } catch (const EAbort&) {
    // An abort is passed on unrecorded; without this handler it could end up in the general one
    // below and be entered as an inconsistency.
    throw;
  } catch (const std::exception& e) {
    FalhaDoTitulo(e);
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Envia() {
  // Only an e-mail queued is told as done; one left unqueued for want of
  // a sender or a recipient is the failure.
  auto notifica = [this] {
    // The order counts: NotificacaoGerada is looked at only after the call that sets it has
    // returned true.
    return Gerador->GerarNotificacaoEnvioBoleto(SequencialTitulo, true) &&
           Gerador->NotificacaoGerada;
  };
  // A title of a batch that has its boleto sends the stored one: a new
  // boleto would give the client a second bank number for the same debt.
  if (NovoBoletoGerado || BoletoJaGerado) {
    if (notifica())
      MessageDlg("Notificação de Envio de E-mail gerado com sucesso!", mtInformation, {mbOK});
    else
      MessageDlg(
          "Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!",
          mtError, {mbOK});
    return;
  }
  // These input checks apply only when a boleto is about to be made; sending an existing one has
  // already returned above.
  if (Trim(edtDataBase->Text()).empty()) {
    MessageDlg("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.", mtWarning,
               {mbOK});
    return;
  }
  if (Length(Trim(mmJustificativa->Text())) < 10) {
    MessageDlg(
        "ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.",
        mtWarning, {mbOK});
    return;
  }
  if (!JustificativaCabe()) return;
  // The boleto's e-mail is queued once, below, where the clerk is told
  // whether it was: the generation queues none of its own.
  NovoBoletoGerado = Gerador->GerarBoleto("M", "N", rdgValorDocumento->ItemIndex(), DataBase(),
                                          mmJustificativa->Text(), true, false, false);
  // Copied before the result is tested, so the opener learns of a homologation divergence even
  // when no boleto came out.
  if (ImpressaoBoletoPelaTelaTituloReceber && vErroHomologacao)
    *vErroHomologacao = Gerador->VDivergenciaHomologacao;
  if (!NovoBoletoGerado) return;
  // A failed notification leaves NovoBoletoGerado true, so another click on "Envia" only tries the
  // e-mail again and makes no second boleto.
  if (notifica())
    MessageDlg("Notificação de Envio de E-mail gerado com sucesso!", mtInformation, {mbOK});
  else
    MessageDlg("Falha ao gerar Notificação de Envio de E-mail.", mtError, {mbOK});
}

}  // namespace vorta
