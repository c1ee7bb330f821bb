#pragma once
// The NF-e on the console: sending the selected notes in batches to the
// document manager, reading the authority's answers into each note's
// situation, resolving notes left in processing, discarding, cancelling,
// undoing the invoicing of a shipment, and printing through the manager.
//
// Situations: 'D' in entry, 'P' in processing (sent, or being cancelled),
// 'A' authorised, 'G' denied, 'C' cancelled. Every change is committed by
// itself, and no transaction is open while a request to the manager waits:
// a cancellation commits 'P', asks, and saves the database's cancellation
// with the note's 'C' only when the manager answers it cancelled.
//
// Source by concern in edocs/nfe/NFeTransmissao/: Envio (send, answers,
// situations), Resolve, Cancelamento, Faturamento (undo of invoicing),
// Impressao (print and preview through the manager).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "edocs/console/OperacoesEdoc.h"
#include "edocs/nfe/BoletosNFe.h"
#include "edocs/nfe/DocumentosNFe.h"
#include "edocs/nfe/NFeTX2.h"
#include "edocs/nfe/SupplierPayNFe.h"

namespace vorta {

class TF_eDoc;
class TQuery;
struct TRetornoManager;

class TNFeTransmissao : public TOperacoesEdoc {
 public:
  explicit TNFeTransmissao(TF_eDoc& console)
      : c_(console), TX2(console), SupplierPay(console), Boletos(console), Documentos(console) {
    TX2.VoltaParaDigitacao = [this](double id) { setarNFeDigitacao(id); };
    SupplierPay.MarcaNota = [this](double id) { setarNFeProcessamento(id); };
  }

  // The cancellation dialog: shown modally, it hands its answer to the
  // console (TF_eDoc::dadosCancelamento). The console's own dialog
  // (TF_eDocCancelamento) unless a caller puts another one here.
  std::function<void(TF_eDoc&)> DialogoCancelamento;

  void Enviar() override;
  void Resolver() override;
  void Status() override;
  void AlterarModo() override;
  void Consultar(const std::string& chave, TRetornoManager& retorno, double id) override;
  void Cancelar() override;
  void ReenviarEmail() override;
  void ExportarXml() override;
  void Inutilizar() override;
  void Imprimir() override;
  void Preview() override;

  // ---- send and answers --------------------------------------------------------
  bool verificaSelecaoEnvio(char operacao);
  void enviarLoteNFe(TQuery& selecao, TRetornoManager& retorno);
  void enviarNFe(double id, const std::string& chave, TRetornoManager& retorno);
  void interpretarRetornoEnvio(double id, const std::string& chave, TRetornoManager& retorno,
                               bool isResolve, const std::string& modo,
                               const std::string& resposta);
  void aplicarRetornoNFe(TRetornoManager& retorno, bool doLote);
  void registrarRetornoLog(const TRetornoManager& retorno, const std::string& tipo);
  void consultarNFe(const std::string& chave, TRetornoManager& retorno, double id);
  void descartarNFe(const std::string& chave);
  void setarNFeProcessamento(double id);
  void setarNFeAutorizada(const TRetornoManager& retorno);
  void setarNFeDigitacao(double id);
  void setarNFeDenegada(double id);
  // The note's cancellation at the authority written to the database: the
  // business cancellation, the recipient's cancellation XML (fetched first),
  // protocol, date and 'C', in one transaction.
  void setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo,
                                 const std::string& data, double id);
  // The authorised XML: the recipient's from the answer, else fetched.
  std::string obterXMLNFe(const TRetornoManager& retorno);

  // ---- resolve -------------------------------------------------------------------
  // Resolves the notes of `selecao` (the notes of CLAUSULA_IN key 1), then
  // tells the financing service; `aoPassar` hears of each note once done.
  void resolverSelecao(TQuery& selecao, const std::function<void(double)>& aoPassar = {});
  void resolverNFe(double id, const std::string& chave, TRetornoManager& retorno);
  // Captures at the card checkout the payment of each selected authorised
  // note whose order is paid by card; a capture that fails puts its note
  // back in processing, so that a resolve retries it, and the next follows.
  void capturarTransacoesCartao();

  // ---- cancellation ----------------------------------------------------------------
  void verificaSelecaoCancelamento(TQuery& selecao);
  void gerenciaCancelamento(TQuery& selecao);
  void mostraDialogoCancelamento();
  void cancelarNFe(const std::string& chave, double id);
  // Runs the database's cancellation and undoes it: its refusal before the
  // authority is asked.
  void ensaiarCancelamentoBanco(double id, const std::string& dataCancelamento);
  // The NFS-e page's cancellation request: the RPS by its number, series and
  // integration id in the city the manager knows the company by.
  void cancelarNFSe(TQuery& nota, double id, TRetornoManager& retorno);
  void validaRetornoCancelamento(const std::string& resposta, const std::string& chave,
                                 TRetornoManager& retorno, double id);
  std::string buscarXMLCancelamentoDestinatario(const std::string& chave);

  // ---- e-mail and XML export ---------------------------------------------------------
  // Both refuse a selection holding notes that are neither authorised nor
  // cancelled, naming them.
  void verificaSelecaoReenviarEmail(TQuery& selecao);
  void gerenciaReenvioemails(TQuery& selecao);
  // Mails the note to each of the recipient's invoicing addresses; a
  // failure is logged in red and the next note follows.
  void enviarEmailNFe(const std::string& chave, const std::string& destinatario,
                      const std::string& numero, const Variant& idDestinatario);
  void verificaSelecaoExportaXml(TQuery& selecao);
  void gerenciaExportacao(TQuery& selecao, const std::string& pasta);
  // Saves the current note's XML: an NF-e as <folder>/<key>.xml, an NFS-e
  // (on its page) as <folder>/<number>.xml, exported by the manager for the
  // note's issue date with the company's NFS-e parameters. A failure is
  // shown and stops the export.
  void exportarXMLNFe(TQuery& nota, const std::string& pasta);

  // ---- undo of invoicing -------------------------------------------------------------
  void verificaSelecaoFaturamento(TQuery& selecao);
  void desfazerFaturamento();
  // The retained ICMS-ST the outgoing note drew on goes back to its incoming
  // notes; then its control rows go. Both write in the undo's transaction.
  void restaurarSaldoICMSSTRetido(const std::string& SequencialNotaSaida);
  void excluirControleICMSSTRetido(const std::string& SequencialNotaSaida);
  // The romaneio's reclassification posted to the webhooks service; a
  // failure raises and stops the undo.
  void enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                    const std::string& AOperacao);

  // ---- printing through the manager ----------------------------------------------------
  // The manager prints a document that is authorised or was issued in a
  // contingency mode.
  static bool imprimivel(TQuery& selecao);
  // The manager's print request for the note (NF-e by key, NFS-e on its page
  // by RPS), without the print mode.
  std::string enderecoImpressao(TQuery& nota);
  // Downloads the PDF the manager answers for the note into the temporary
  // folder, named after the note's key (an NFS-e after its number); returns
  // the file.
  std::string baixarPDF(TQuery& nota);

 private:
  // Runs one operation over the selection with the buttons off, restoring
  // the console whatever happens: the failure goes to the log in red, after
  // an empty red line when `linhaVazia`.
  void executa(TQuery& selecao, bool linhaVazia, const std::function<void()>& operacao);
  // Posts a batch's text and answers its consult lines.
  std::vector<std::string> transmite(const std::vector<std::string>& lote, double numeroLote,
                                     const std::string& aguardando);

  TF_eDoc& c_;

 public:
  TNFeTX2 TX2;
  TSupplierPayNFe SupplierPay;
  TBoletosNFe Boletos;
  TDocumentosNFe Documentos;
};

}  // namespace vorta
