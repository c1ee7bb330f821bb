// The invoiced-notes screen: adding, changing and deleting notes by hand,
// releasing, undoing and cancelling, each leaving its line in the audit.
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_AtualizaObservacaoNota.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada/Comum.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "invoicing/U_Nota_Fiscal_Cancela.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

namespace vorta {

using nota_faturada::kMascaraSelo;

namespace {

// Drives the editing of a romaneio's notes from two sides: button handlers that ask, audit and
// hand over to dialogs, and events of Q_Nota_Fiscal that fill in, check and store the record. The
// add, change and delete handlers pass the list's own dataset to F_Faturamento_Nota_Saida, so a
// post or delete made there comes back through these events. State travels in members:
// novo_registro lets an insert through, while numero_nota and exclusaoFrigorifico_ are set before
// a delete and read after it. Handlers that change data mostly finish by rereading the list with
// Ativa_Query.
const char* const kProximaNotaSerie = R"sql(
SELECT NVL(MAX(NOTA_SAIDA), 0) + 1 NOTA FROM VORTA_MAT.NOTA_SAIDA WHERE SERIE = :SERIE
)sql";

// The inner join gives no row for an order without a collection kind, nor for a note whose order
// is null or 0; Q_Nota_FiscalBeforePost reads that as an empty type.
const char* const kEspecieCobranca = R"sql(
SELECT EC.TIPO FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

const char* const kSeloImpresso = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND SELO_FISCAL LIKE :SELO
)sql";

// Gives a row only when the order's client and representative are the same entity and the
// representative's commission type has composition 'R'. Used purely as a yes or no test.
const char* const kClienteRepresentante = R"sql(
SELECT 1 FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.REPRESENTANTE R, VORTA_FIN.CLIENTE CL, VORTA_FIN.TIPO_COMISSAO TC WHERE PD.SEQUENCIAL_PEDIDO = :PEDIDO AND R.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE AND R.ID_ENTIDADE = CL.ID_ENTIDADE AND TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO AND TC.COMPOSICAO = 'R'
)sql";

const char* const kPedidoNoRomaneio = R"sql(
SELECT 1 FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

const char* const kExcluiItensRomaneio = R"sql(
DELETE FROM VORTA_VEN.ITEM_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

// Titles are reached through the relationship table, so this has to run while the note's
// relationship rows still exist.
const char* const kExcluiTitulosNota = R"sql(
DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN
  (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
    WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)
)sql";

// Both columns are cleared together because kDistribuido counts a lot only when it is marked
// distributed and tied to a shipped item.
const char* const kLiberaLotes = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL
 WHERE DISTRIBUIDO = 1
   AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO
                                   FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I
                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)
)sql";

// Works on the keys SpeedButton1Click stored under key 0. Each released note moves up by 1000, so
// note 57 becomes 1057, and goes back to 'G'. The status test is repeated here because a note may
// have been cancelled since the list was read.
const char* const kLiberaNotas = R"sql(
UPDATE /*PRG# 4405*/ VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + 1000, SITUACAO = 'G'
 WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
   AND SITUACAO NOT IN ('C', 'R')
)sql";

const char* const kNotaGravada = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kDesfazFaturamento = R"sql(
BEGIN VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); END;
)sql";

}  // namespace

// Builds the audit text from the record the cursor is on, so it must be called before an action
// changes, moves or deletes that record. TextoLog("Exclusão", true, false) on note 123 gives
// "(Exclusão) - Nota Saída: 123 - Usuário: ... - Data: ...", with the server's clock rather than
// the workstation's.
std::string TF_Nota_Faturada::TextoLog(const std::string& acao, bool comNumero, bool comTotal) {
  std::string log = "(" + acao + ")";
  if (comNumero) log += " - Nota Saída: " + Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsString();
  if (comTotal) log += " - Valor Total: " + Q_Nota_Fiscal->FieldByName("VALOR_TOTAL")->AsString();
  return log + " - Usuário: " + UsuarioAtual() + " - Data: " + DateTimeToStr(DataHoraServidor());
}

// ---- the current note --------------------------------------------------------------

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(TDataSet&) {
  // Notes are added only through the add button.
  if (novo_registro != 1) {
    // The blank row is dropped before Abort raises its silent exception; otherwise the dataset
    // would stay in insert state.
    Q_Nota_Fiscal->Cancel();
    Abort();
  }
  auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
  // The company comes from the invoicing screen's romaneio, not from the session, so the note
  // belongs to the same company as its load.
  TQuery* romaneio = F_Faturamento->Q_Romaneio;
  const double empresa = romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // The key is drawn from the sequence at once, so the note already has its identity before it is
  // posted.
  campo("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(ProximoSequencial("VORTA_MAT.SQ_NOTA_SAIDA"));
  campo("SEQUENCIAL_ROMANEIO")->SetValue(romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  campo("CODIGO_EMPRESA")->SetAsFloat(empresa);
  campo("TIPO_FRETE")->SetAsString("C");
  campo("ESPECIE")->SetAsString("NF");
  // Without a parameters row the series stays as the insert left it.
  if (!Q_Parametros->IsEmpty())
    campo("SERIE")->SetValue(Q_Parametros->FieldByName("SERIE")->Value());
  campo("FRETE")->SetAsFloat(0);
  campo("SITUACAO")->SetAsString("G");
  campo("BOLETO")->SetAsString("Não");
  campo("DUPLICATA")->SetAsString("Não");
  // The time of day is cut off, in line with the TRUNC that kInsereNota applies to both dates.
  const TDateTime hoje = DateOf(Now());
  campo("DATA_EMISSAO")->SetAsDateTime(hoje);
  campo("DATA_SAIDA")->SetAsDateTime(hoje);
  campo("ALIQUOTA_FRETE")->SetAsFloat(0);

  const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(empresa));
  if (ramo == "FRIG" || ramo == "SOAP") {
    // Proposes the highest number of the series plus one, counted across companies: 41 gives 42. A
    // series with no notes gives 1, through the NVL.
    auto maior = AbreQuery(kProximaNotaSerie, {{"SERIE", campo("SERIE")->Value()}});
    campo("NOTA_SAIDA")->SetValue(maior->FieldByName("NOTA")->Value());
    campo("SEQUENCIAL_TRANSPORTADORA")
        ->SetValue(BuscaValorCampo("VORTA_VEN.PARAMETROS", "SEQUENCIAL_TRANSPORTADORA",
                                   "CODIGO_EMPRESA", FormatFloat("0", empresa)));
    // Order 0 stands for no order; Q_Nota_FiscalBeforePost lets 0 and null pass its romaneio
    // check.
    campo("SEQUENCIAL_PEDIDO")->SetAsFloat(0);
    campo("ESPECIE_VOLUMES")->SetAsString("CARNE BOVINA");
  }
  // The seal column gets its input mask only where the company's parameters turn seals on;
  // elsewhere it is hidden.
  if (UsaSeloFiscal())
    cxGrid1DBTableView1SELO_FISCAL_NUMERO->Properties.EditMask = kMascaraSelo;
  else
    cxGrid1DBTableView1SELO_FISCAL_NUMERO->Visible = false;
}

// Runs ahead of each post, whether from the grid or from a dialog working on this dataset. It
// first derives the collection flags, then checks the seal, fills in a payment condition and
// checks the order. The refusals count on Recusa not returning, since that is what keeps the
// record from being posted.
void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(TDataSet&) {
  auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
  auto especie =
      AbreQuery(kEspecieCobranca, {{"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO")->Value()}});
  const std::string tipo = especie->IsEmpty() ? "" : especie->FieldByName("TIPO")->AsString();
  // Type 'CO' gives boleto "Sim" and 'CA' gives duplicata "Sim"; another type, or none, leaves
  // both "Não". Neither column is in kInsereNota or kAlteraNota: kNotaFiscal computes them, and
  // setting them here keeps the row on screen in step until the next reread.
  campo("BOLETO")->SetAsString(tipo == "CO" ? "Sim" : "Não");
  campo("DUPLICATA")->SetAsString(tipo == "CA" ? "Sim" : "Não");

  // The seal is checked on edits only, not on inserts, and a note with no seal passes.
  const bool selo =
      !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsFloat() == 1;
  if (selo && Q_Nota_Fiscal->State() == dsEdit && !campo("SELO_FISCAL")->IsNull()) {
    auto impresso = AbreQuery(kSeloImpresso, {{"SELO", campo("SELO_FISCAL")->Value()}});
    if (!impresso->IsEmpty()) {
      Recusa(
          "Este número de Selo Fiscal já foi impresso em outra nota! Informe o número "
          "correto! ",
          mtInformation);
    }
  }

  // A client who is its own representative (commission composed by the
  // client) pays as typed on the note detail.
  if (F_Faturamento_Nota_Saida &&
      ValorOuZero(campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value()) == 0 &&
      F_Faturamento_Nota_Saida->Edit3->Text() != "0") {
    // Reached only while the note has no payment condition, so one already chosen is never
    // overwritten. Edit3 holds the condition's code, which is translated to its key; the text "0"
    // counts as nothing typed.
    auto proprio =
        AbreQuery(kClienteRepresentante, {{"PEDIDO", campo("SEQUENCIAL_PEDIDO")->Value()}});
    if (!proprio->IsEmpty())
      campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
          ->SetValue(BuscaValorCampo("VORTA_VEN.CONDICAO_PAGAMENTO",
                                     "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
                                     Variant(F_Faturamento_Nota_Saida->Edit3->Text())));
  }

  if (!campo("SEQUENCIAL_PEDIDO")->IsNull() && campo("SEQUENCIAL_PEDIDO")->AsFloat() != 0) {
    // The order must belong to the romaneio open in the invoicing screen; an order that exists but
    // sits on another load is refused too.
    auto pedido =
        AbreQuery(kPedidoNoRomaneio, {{"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO")->Value()},
                                      {"SEQUENCIAL_ROMANEIO", RomaneioAtual()}});
    if (pedido->IsEmpty()) {
      Recusa("O Pedido digitado não consta no Romaneio a ser Faturado !", mtInformation);
    }
  }
}

// Audits the post, then sends the cached change to the database through the statements of
// Upd_Nota_Fiscal.
void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(TDataSet&) {
  GravaLogAuditoria(
      "(Gravação) -  Nota Saída: " + Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsString() +
          " - Valor Total: " + Q_Nota_Fiscal->FieldByName("VALOR_TOTAL")->AsString() +
          " - Usuário: " + UsuarioAtual() + " - Data: " + DateTimeToStr(DataHoraServidor()),
      "update", "F_Nota_Faturada");
  // A note posted without a number is not kept. The Delete fires the delete events below, so in
  // the FRIG and SOAP branches its items and titles go as well.
  if (Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->IsNull()) Q_Nota_Fiscal->Delete();
  // ApplyUpdates writes the pending rows and CommitUpdates then empties the cache; in the reverse
  // order there would be nothing left to write.
  Q_Nota_Fiscal->ApplyUpdates();
  Q_Nota_Fiscal->CommitUpdates();
}

// The note's shipped items and receivable titles go with it. They are
// removed in the deleting transaction, not committed one by one ahead of
// it, so a delete that fails leaves the note with its titles.
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(TDataSet&) {
  // Kept in a member because after the delete the cursor stands on another note, or on none.
  numero_nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  // Frigorifico looks at the current note's company. Once the last note is gone it would answer
  // false, so the answer is taken now for Q_Nota_FiscalAfterDelete.
  exclusaoFrigorifico_ = Frigorifico();
  if (!exclusaoFrigorifico_) return;
  auto itens = NovaQuery(kExcluiItensRomaneio);
  itens->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(RomaneioAtual());
  itens->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(numero_nota);
  itens->ExecSQL();
  auto titulos = NovaQuery(kExcluiTitulosNota);
  titulos->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(numero_nota);
  titulos->ExecSQL();
}

// Lots the note's items had taken from a distribution become free again.
void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(TDataSet&) {
  // Lots are freed only for a FRIG or SOAP note whose romaneio is marked for vazodazo or
  // distribution.
  if (!exclusaoFrigorifico_ || !VazodazoOuDistribuir()) return;
  auto q = NovaQuery(kLiberaLotes);
  q->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(numero_nota);
  q->ExecSQL();
}

// ---- actions -----------------------------------------------------------------------

void TF_Nota_Faturada::SpeedButton1Click(TObject*) {
  // The text is taken before the release because that changes the note's number. It names the
  // focused note, which ExigeSelecao requires to be one of those selected.
  Log_Vorta = TextoLog("Liberação", true, false);
  ExigeSelecao("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  TcxGridDBTableView* view = cxGrid1DBTableView1;

  // Cancelled and denied notes are final: a release must not put them back
  // into the printing queue, so they stay out of the list handed over.
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  // Key 0 is shared with the printing handlers, so leftovers from an earlier action have to be
  // cleared before it is filled.
  LimpaClausulaIn(0);
  std::vector<std::string> fora;
  TField* chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA");
  TField* situacao = Q_Nota_Fiscal->FieldByName("SITUACAO");
  TField* numero = Q_Nota_Fiscal->FieldByName("NOTA_SAIDA");
  for (int i = 0; i < view->SelectedRowCount(); ++i) {
    // RowValue reads by record number, so the selection is walked without scrolling the dataset
    // note by note.
    const int recNo = view->SelectedRows(i).RecNo;
    const std::string s = Q_Nota_Fiscal->RowValue(recNo, situacao->Index()).AsString();
    if (s == "C" || s == "R")
      fora.push_back(Q_Nota_Fiscal->RowValue(recNo, numero->Index()).AsString());
    else
      InsereClausulaIn(0, Q_Nota_Fiscal->RowValue(recNo, chave->Index()));
  }
  Q_Nota_Fiscal->GotoBookmark(volta);

  // Answering no leaves the keys stored under 0, which does no harm here because the handlers that
  // fill key 0 clear it first.
  if (MessageDlg("Deseja liberar as Notas Selecionadas para uma nova impressão? ", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  NovaQuery(kLiberaNotas)->ExecSQL();
  GravaLogAuditoria(Log_Vorta, "update", "F_Nota_Faturada");
  MessageDlg("Processo concluído com sucesso!", mtInformation, {mbOK});
  if (!fora.empty()) {
    std::string lista;
    // Numbers are joined with a comma before each one but the first: 12 and 15 give "12, 15".
    for (const std::string& n : fora) lista += (lista.empty() ? "" : ", ") + n;
    MessageDlg("Notas canceladas ou denegadas não são liberadas: " + lista + ".", mtInformation,
               {mbOK});
  }
  // The release went straight to the table, so the list must be reread to show the new numbers and
  // status.
  Ativa_Query(RomaneioAtual());
}

// The dialog lives for one click: the local handle owns it, and the global pointer refers to it
// while it is open.
void TF_Nota_Faturada::SpeedButton2Click(TObject*) {
  F_AtualizaObservacaoNota =
      make<TF_AtualizaObservacaoNota>(&Application(), "F_AtualizaObservacaoNota");
  Owned<TF_AtualizaObservacaoNota> dialogo(F_AtualizaObservacaoNota);
  dialogo->ShowModal();
}

// Undoes the invoicing of the focused note's order through the database package. The button is
// enabled only on the highest-numbered note that is not printed, so undoing works from the top
// number down.
void TF_Nota_Faturada::B_DesfazerClick(TObject*) {
  if (MessageDlg("Deseja desfazer faturamento?", mtConfirmation, {mbYes, mbNo}) != mrYes) Abort();
  // A failure in the procedure leaves through the exception, so the success message and the reread
  // are not reached.
  NaTransacao(*Session().FindDatabase("Data_Base"), [&] {
    auto desfazer = NovaQuery(kDesfazFaturamento);
    desfazer->ParamByName("seq_romaneio").SetAsFloat(RomaneioAtual());
    desfazer->ParamByName("sequencial_pedido")
        .SetValue(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    desfazer->ExecSQL();
  });
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  Ativa_Query(RomaneioAtual());
  // The list is ordered by number, so moving to its end offers the next candidate for undoing.
  Q_Nota_Fiscal->Last();
  // Ativa_Query reopens Q_Total but does not write the labels; this call does.
  AtualizaTotais();
}

void TF_Nota_Faturada::b_CancelarClick(TObject*) {
  // With these three settings all at 1, cancelling belongs to the separate emitter and this screen
  // only points the clerk there.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
    MessageDlg("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Vorta.", mtInformation,
               {mbOK});
    return;
  }
  Log_Vorta = TextoLog("Cancelamento", true, false);
  F_Nota_Fiscal_Cancela = make<TF_Nota_Fiscal_Cancela>(&Application(), "F_Nota_Fiscal_Cancela");
  Owned<TF_Nota_Fiscal_Cancela> dialogo(F_Nota_Fiscal_Cancela);
  dialogo->ShowModal();
  // Only a cancellation that was committed is recorded as one.
  if (dialogo->Cancelou) GravaLogAuditoria(Log_Vorta, "update", "F_Nota_Faturada");
  dialogo.reset();
  Ativa_Query(RomaneioAtual());
  CalculaPeso();
}

void TF_Nota_Faturada::b_volumesClick(TObject*) {
  F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal);
}

// The button's caption is its state: AtualizaBotaoFrete writes "Gerar CTRC" while some live note
// has no freight record and "CTRC" otherwise. The comparison below needs exactly that text, so
// both places must change together.
void TF_Nota_Faturada::b_Exportacao_FreteClick(TObject*) {
  if (!b_Exportacao_Frete->Enabled()) return;
  if (cxGrid1DBTableView1->SelectedRowCount() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    return;
  }
  if (b_Exportacao_Frete->Caption == "Gerar CTRC") {
    MostraGerarFrete();
    if (b_Exportacao_Frete->Visible()) AtualizaBotaoFrete();
    return;
  }
  if (!b_Exportacao_Frete->Visible()) return;
  auto opcoes = make<TF_Nota_Faturada_CTRC>(this, "F_Nota_Faturada_CTRC");
  // opcoes is a plain pointer here, so it is freed by hand both on failure and on normal return.
  try {
    opcoes->ShowModal();
  } catch (...) {
    opcoes->Free();
    throw;
  }
  opcoes->Free();
  AtualizaBotaoFrete();
}

void TF_Nota_Faturada::b_AdicionaClick(TObject*) {
  // The text carries neither number nor total, because the new note does not exist yet.
  Log_Vorta = TextoLog("Inclusão", false, false);
  GravaLogAuditoria(Log_Vorta, "insert", "F_Nota_Faturada");
  // Must be set before NovoRegistro: Q_Nota_FiscalAfterInsert cancels an insert that finds it at
  // another value.
  novo_registro = 1;
  F_Faturamento_Nota_Saida->NovoRegistro(Q_Nota_Fiscal);
  Ativa_Query(RomaneioAtual());
  CalculaPeso();
}

// A distribution on the romaneio keeps the clerk from adding notes by hand.
void TF_Nota_Faturada::BloqueiaAdicaoDistribuido() {
  // Called after the reread, so it has the last word over Q_Nota_FiscalAfterScroll, which may have
  // enabled the button again.
  if (Frigorifico() && Distribuido()) b_Adiciona->SetEnabled(false);
}

void TF_Nota_Faturada::b_modificaClick(TObject*) {
  // Taken before the dialog opens, so the audit holds the number and total the note had before the
  // change.
  Log_Vorta = TextoLog("Alteração", true, true);
  GravaLogAuditoria(Log_Vorta, "update", "F_Nota_Faturada");
  F_Faturamento_Nota_Saida->AlteraRegistro(Q_Nota_Fiscal);
  Ativa_Query(RomaneioAtual());
  BloqueiaAdicaoDistribuido();
  CalculaPeso();
}

void TF_Nota_Faturada::b_excluirClick(TObject*) {
  Log_Vorta = TextoLog("Exclusão", true, false);
  // Local copies are kept because Log_Vorta and numero_nota are members that code run during the
  // delete can overwrite; Q_Nota_FiscalBeforeDelete does set numero_nota.
  const std::string log = Log_Vorta;
  numero_nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  const Variant chave(numero_nota);
  F_Faturamento_Nota_Saida->ExcluiRegistro(Q_Nota_Fiscal);
  // Recorded once the note is gone: a delete the clerk declined is none.
  if (AbreQuery(kNotaGravada, {{"SEQUENCIAL_NOTA_SAIDA", chave}})->IsEmpty())
    GravaLogAuditoria(log, "delete", "F_Nota_Faturada");
  BloqueiaAdicaoDistribuido();
  CalculaPeso();
}

}  // namespace vorta
