// The dispatchers of the console's buttons to the visible page's kind, the
// process guard of send, resolve and cancel, and the billing-date control.
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_Inutilizacao_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Takes the date as DD/MM/YYYY text and converts it in the database, so callers must pass exactly
// that format. No row means that the company has no control record for that day, which
// verificarDataFaturamentoNota treats like a day not yet opened.
const char* const kControleDataFaturamento = R"sql(
SELECT SITUACAO FROM VORTA_FIS.CONTROLE_DATA_FATURAMENTO
 WHERE DATA_FATURAMENTO = TO_DATE(:DATA_FATURAMENTO, 'DD/MM/YYYY')
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Compares the configured country code with the one code for which statusFacade does nothing. A
// configuration value that does not match, zero included, leaves the status query enabled.
bool PaisSemStatus() { return ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860; }

}  // namespace

// Looks up the handler with at(), so a kind that was never registered raises an exception instead
// of creating an empty entry. The reference points into an object held by operacoes_, so callers
// must not delete it.
TOperacoesEdoc& TF_eDoc::operacoes(TTipoDocumentoEdoc tipo) { return *operacoes_.at(tipo); }

// Uses the page's kind unchanged, so NFS-e pages reach their own handler here. Resolver, Status
// and ReenviarEmail do the same, while the facades that swap NFSe for NFe go through the NF-e
// handler.
void TF_eDoc::enviarFacade() { operacoes(tipoDocumentoAba()).Enviar(); }

void TF_eDoc::resolverFacade() { operacoes(tipoDocumentoAba()).Resolver(); }

void TF_eDoc::statusFacade() {
  if (PaisSemStatus()) return;
  // A failed status query is written to the log in red and goes no further. EAbort is caught first
  // and rethrown because it stands for a silent stop and must not appear as an error line.
  try {
    operacoes(tipoDocumentoAba()).Status();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::modoFacade() {
  // NFS-e pages change the NF-e mode.
  TTipoDocumentoEdoc tipo = tipoDocumentoAba();
  if (tipo == TTipoDocumentoEdoc::NFSe) tipo = TTipoDocumentoEdoc::NFe;
  operacoes(tipo).AlterarModo();
}

// The answer comes back through retorno, which the handler receives by reference. From an NFS-e
// page the key is consulted by the NF-e handler.
void TF_eDoc::consultarFacade(const std::string& chave, TRetornoManager& retorno, double id) {
  TTipoDocumentoEdoc tipo = tipoDocumentoAba();
  if (tipo == TTipoDocumentoEdoc::NFSe) tipo = TTipoDocumentoEdoc::NFe;
  operacoes(tipo).Consultar(chave, retorno, id);
}

void TF_eDoc::cancelarFacade() {
  TTipoDocumentoEdoc tipo = tipoDocumentoAba();
  if (tipo == TTipoDocumentoEdoc::NFSe) tipo = TTipoDocumentoEdoc::NFe;
  operacoes(tipo).Cancelar();
}

void TF_eDoc::reenviarEmailFacade() { operacoes(tipoDocumentoAba()).ReenviarEmail(); }

void TF_eDoc::exportarXmlFacade() {
  TTipoDocumentoEdoc tipo = tipoDocumentoAba();
  if (tipo == TTipoDocumentoEdoc::NFSe) tipo = TTipoDocumentoEdoc::NFe;
  operacoes(tipo).ExportarXml();
}

void TF_eDoc::inutilizarFacade() {
  if (abaMDFeAtiva()) {
    MessageDlg("Falta Desenvolver!", mtWarning, {mbOK});
    return;
  }
  // Covers both the CT-e page and the trip page, since abaCTeAtiva accepts either one.
  if (abaCTeAtiva()) {
    operacoes(TTipoDocumentoEdoc::CTe).Inutilizar();
    return;
  }
  // The remaining pages use a modal dialog instead of a handler. Owned releases it when the
  // function ends, also when ShowModal raises.
  Owned<TF_Inutilizacao_eDoc> nfe(make<TF_Inutilizacao_eDoc>(this, "F_Inutilizacao_eDoc"));
  // The dialog receives 1 from the NFS-e page and 0 from the NF-e, romaneio and purchase order
  // pages.
  nfe->setarTipoInutilizacao(abaNFSeAtiva() ? 1 : 0);
  nfe->ShowModal();
}

void TF_eDoc::imprimeFacade() {
  TTipoDocumentoEdoc tipo = tipoDocumentoAba();
  if (tipo == TTipoDocumentoEdoc::NFSe) tipo = TTipoDocumentoEdoc::NFe;
  operacoes(tipo).Imprimir();
}

void TF_eDoc::previewFacade() {
  // NFS-e pages preview through the NF-e path, with their own report.
  TTipoDocumentoEdoc tipo = tipoDocumentoAba();
  if (tipo == TTipoDocumentoEdoc::NFSe) tipo = TTipoDocumentoEdoc::NFe;
  try {
    operacoes(tipo).Preview();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::btnEnviaClick(TObject*) {
  // The guard runs before anything is sent and has to leave by raising, since nothing here tests a
  // result. If enviarFacade raises, the romaneio files below are not sent either.
  verificarProcesso(
      "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.");
  enviarFacade();
  enviarArquivosExpedicaoRomaneio();
}

void TF_eDoc::btnResolveClick(TObject*) {
  verificarProcesso(
      "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.");
  resolverFacade();
}

void TF_eDoc::btnCancelaClick(TObject*) {
  verificarProcesso(
      "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem "
      "Controle.");
  cancelarFacade();
}

// Undoing the invoicing is an NF-e operation of the romaneio page.
void TF_eDoc::btnDesfazerFaturamentoClick(TObject*) {
  // The cast is to a reference, so a handler of another class registered under NFe would raise
  // std::bad_cast rather than give a null pointer.
  dynamic_cast<TNFeTransmissao&>(operacoes(TTipoDocumentoEdoc::NFe)).desfazerFaturamento();
}

// The documents of authorised notes are printed by the NF-e side whatever
// the page: the other kinds hand theirs to the documents dialog.
void TF_eDoc::btnDocumentosClick(TObject*) {
  dynamic_cast<TNFeTransmissao&>(operacoes(TTipoDocumentoEdoc::NFe))
      .Documentos.imprimirDocumentos();
}

void TF_eDoc::btnCertificadosClick(TObject*) {
  dynamic_cast<TNFeTransmissao&>(operacoes(TTipoDocumentoEdoc::NFe))
      .Documentos.imprimirCertificados();
}

// Checks the state of the billing day first and the note's date second. Each Recusa is counted on
// not to return: otherwise a refused day would fall through to the next test.
void TF_eDoc::verificarDataFaturamentoNota(const std::string& dataFaturamento,
                                           const std::string& dataNota, int empresa) {
  Owned<TQuery> q = AbreQuery(
      kControleDataFaturamento,
      {{"DATA_FATURAMENTO", Variant(dataFaturamento)}, {"CODIGO_EMPRESA", Variant(empresa)}});
  // A missing record becomes an empty text, so the next test handles "no record" and "P" together
  // as a day that is not open. "F" has its own message, and other values pass on to the date
  // comparison.
  const std::string situacao = q->IsEmpty() ? "" : q->FieldByName("SITUACAO")->AsString();
  if (situacao.empty() || situacao == "P")
    Recusa("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ", mtError);
  if (situacao == "F")
    Recusa("Operação não permitida! A Data de Faturamento escolhida está Fechada! ", mtError);
  // The texts are turned into dates before they are compared, because dd/mm/yyyy does not sort as
  // text: "09/12" would come before "10/01" of the same year.
  const double faturamento = StrToDate(dataFaturamento);
  const double nota = StrToDate(dataNota);
  // Only equal dates get past both tests. With billing on the 10th, a note of the 9th is refused
  // here and a note of the 11th by the test below.
  if (nota < faturamento)
    Recusa(
        "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
        "escolhida na tela principal! (Data Saída Nota: " +
            dataNota + " Data de Faturamento: " + dataFaturamento + ")",
        mtError);
  if (nota > faturamento)
    Recusa("A Data Movimento " + dataNota + " maior que a Data do Faturamento " + dataFaturamento,
           mtError);
}

void TF_eDoc::verificarDataFaturamentoRomaneio() {
  // The check applies only when the parameter is 1 and the romaneio list is open. The visible page
  // is not asked, so an open list is checked from other pages too.
  if (vParametroDataFaturamento != 1 || !Q_Romaneio->Active()) return;
  // Walks the whole list, ticked or not, and moves its current row. The first row that fails ends
  // the walk through the exception raised by Recusa.
  for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
    // Rows whose FORMA_EMISSAO is not 1 are left out of the date rule.
    if (ValorOuZero(Q_Romaneio->FieldByName("FORMA_EMISSAO")->Value()) != 1) continue;
    TField* data = Q_Romaneio->FieldByName("DATA_SAIDA_ENTRADA");
    verificarDataFaturamentoNota(
        vDataFaturamento, data->IsNull() ? "" : FormatDateTime("dd/mm/yyyy", data->AsDateTime()),
        vCodigoEmpresa);
  }
}

}  // namespace vorta
