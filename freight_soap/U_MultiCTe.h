#pragma once
// "Multi CTe": the freight-service screen, through which the clerk hands one
// romaneio to the outside freight platform as a load and follows it there.
// The invoicing screen opens it modally for one authorised romaneio
// (SequencialRomaneio).
//
// Operations (each reports its steps in RichProgresso, never in dialogs, and
// reloads the screen when it ends):
//   Envia/Reenvia  one AdicionarCarga per authorised note not yet integrated
//                  (every one on a resend); the last asks the platform to
//                  close the load;
//   Resolve        follows a cancellation under way, or uploads and links the
//                  notes' NF-e, fetches the CT-e and MDF-e with their PDFs;
//                  then registers each authorised CT-e as a received document
//                  and imports it as an incoming note, unattended;
//   Cancela        asks the platform to cancel the load with a reason;
//   Visualizar / Imprimir  the PDFs of the ticked CT-e, or of the MDF-e.
// After each operation the load's situation is fetched and stored.
//
// The link lives in VORTA_VEN.ROMANEIO_MULTICTE (one load per romaneio; a
// cancelled one keeps its row) and VORTA_VEN.ITEM_MULTICTE (one row per
// romaneio and order). Every platform call but the situation query is
// written to VORTA_MAT.INTEGRACAO_LOG, pending until a later call of the same
// key concludes it; the access token never reaches the log.
//
// The source lives in U_MultiCTe/, one file per concern.
#include <functional>
#include <memory>
#include <string>

#include "frame/C_Form5.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/net/SoapCliente.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The SOAP header of every platform call: one element "Token" carrying the
// integration registry's access token.
class TSOAPCredentials : public TSOAPHeader {
 public:
  std::string Token;
  void ObjectToSOAP(TSoapCabecalhoXml& cabecalho) const override;
};

class TF_MultiCTe : public TF_Single_Form5 {
 public:
  explicit TF_MultiCTe(TComponent* owner);

  // The romaneio; set by the opener before the screen is shown.
  double SequencialRomaneio = 0;
  // Kept for the opener; the screen does not use it.
  std::string CNPJDestinatario;

  // ---- datasets
  TQuery *Q_Romaneio{}, *Q_NotasFiscais{}, *Q_ItensNotaFiscal{}, *Q_DadosAPI{}, *Q_Remetente{},
      *Q_Transportadora{}, *Q_Veiculo{}, *Q_ItemMultiCTe{}, *Q_RomaneioMultiCTe{},
      *Q_ParametroMultiCte{}, *Q_ParametrosEDoc{};
  TUpdateSQL *UPD_ItemMultiCTe{}, *UPD_RomaneioMultiCTe{};
  TDataSource *DS_Romaneio{}, *DS_NotasFiscais{};

  // ---- controls
  TPanel *pnlCabecalho{}, *pnlFuncoes{};
  TDBEdit *edtRomaneio{}, *edtTransportador{}, *edtPlaca{}, *edtSituacaoCarga{}, *edtMDFeNumero{},
      *edtMDFeSituacao{};
  TGroupBox *gbMDFe{}, *gbOperacoes{}, *gbCTe{}, *gbMDFeDocumentos{}, *gbProgresso{};
  TcxGrid* cxGrid1{};
  TcxGridDBBandedTableView* cxGrid1DBBandedTableView1{};
  TcxGridDBColumn* colSEL{};
  TButton *b_SelecionarTodos{}, *b_DesmarcarTodos{}, *b_InverterSelecao{};
  TButton *btnEnviarNFe{}, *btnResolveNFe{}, *btnCancelaNFe{};
  TButton *btnVisualizaCTe{}, *btnImprimeCTe{}, *btnVisualizaMDFe{}, *btnImprimeMDFe{};
  TRichEdit* RichProgresso{};
  TSpeedButton* B_Localiza{};

  // ---- the last platform call: the request as sent and the answer
  std::string FXMLRequest, FXMLResponse;
  // The incoming-note category of the CT-e import (MULTICTE_CATEGORIA).
  double id_categoria_MultiCTe = 0;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  virtual void B_LocalizaClick(TObject* Sender);

  // ---- the screen (Tela.cpp)
  // Appends a line to the progress panel: black plain, any other colour bold.
  void exibirLog(const std::string& texto, TColor cor);
  virtual void b_SelecionarTodosClick(TObject* Sender);
  virtual void b_DesmarcarTodosClick(TObject* Sender);
  virtual void b_InverterSelecaoClick(TObject* Sender);
  // The grid rows whose check box shows ticked.
  int QuantidadeSelecionada();

  // ---- platform calls and the integration log (Chamadas.cpp)
  // The endpoint of a service: 0 cargo, 1 NF-e, 2 CT-e, 3 MDF-e.
  std::string URLServico(int tipo);
  // A new transport with the token header and this screen's two hooks.
  std::unique_ptr<THTTPRIO> CriaClienteSOAP();
  void GravaLogIntegracao(const std::string& operacao, const std::string& chave,
                          const std::string& descricao, const std::string& mensagem, bool pendente);
  void ValidaDadosAPI();
  // Sets CTE_LOG_ERROS on the rows of an order protocol; an empty message
  // clears it.
  void GravaLogErroMultiCTE(const Variant& FProtocoloIntegracao, const std::string& FMessage);
  // The application's exception handler while a CT-e is imported.
  void NotificarErroMultiCTE(TObject* Sender, const std::exception& E);
  void httpRioBeforeExecute(const std::string& MethodName, std::string& SOAPRequest);
  void httpRioAfterExecute(const std::string& MethodName, std::string& SOAPResponse);

  // ---- sending the load and its situation (Envio.cpp)
  virtual void btnEnviarNFeClick(TObject* Sender);
  // Stores the load's situation on the platform; errors are swallowed.
  void AtualizaSituacaoCarga(const Variant& protocolo);
  void ValidaSituacaoNotas();

  // ---- cancellation (Cancelamento.cpp)
  virtual void btnCancelaNFeClick(TObject* Sender);
  void SolicitaCancelamentoCarga(const Variant& protocolo, const std::string& motivo,
                                 const std::string& usuario);
  void ConsultaCancelamentoCarga(const Variant& protocolo);

  // ---- NF-e link and documents (Documentos.cpp)
  std::string EnviaXMLNFe(const Variant& pedido, const Variant& idNotaFiscal);
  void IntegraNotaFiscal(const TRemotable& protocolo, const std::string& token,
                         const Variant& pedido);
  void BuscaCTesCarga();
  void BuscaMDFesCarga();
  // The document's PDF written to the temporary folder (kind 0 CT-e, 1
  // MDF-e); empty when the row is not there.
  std::string SalvaPDFDocumento(const Variant& id, int tipo);
  // Action 0 prints, 1 shows; kind 0 the ticked CT-e, 1 the MDF-e.
  void AbrePDFDocumentos(int acao, int tipo);
  virtual void btnVisualizaCTeClick(TObject* Sender);
  virtual void btnImprimeCTeClick(TObject* Sender);
  virtual void btnVisualizaMDFeClick(TObject* Sender);
  virtual void btnImprimeMDFeClick(TObject* Sender);

  // ---- the returned CT-e as an incoming note (ImportacaoCTe.cpp)
  // Raises what keeps the CT-e from becoming a note.
  void ImportaXmlMultiCTE(const Variant& CodigoEmpresa, const std::string& ChaveAcesso,
                          const std::string& nNF);
  std::string VersaoXMLCTe(const std::string& texto);
  void PreparaImportacaoCTe(const std::string& texto);

  // ---- the resolve run (Resolve.cpp)
  virtual void btnResolveNFeClick(TObject* Sender);
  // One CT-e imported as an incoming note, registered as received in the
  // note's own transaction; raises what kept it from being imported.
  void ImportaCTe(const Variant& pedido, const std::string& chave);

 private:
  void CriaDatasets();
  void CriaControles();
  // Select all (1) or clear all (0).
  void MarcaNotas(int valor);
  // Applies a link dataset's change at once.
  void AplicaAoGravar(TDataSet& ds);
  void EnviaNota(bool reenvio, bool fecha);
  void BuscaCTes();
  void BuscaMDFes();
  std::unique_ptr<TRemotable> MontaCarga(bool fecha);
  // A log line of a caught error: a blank line, then the opening ("Erro
  // ... (") + break + the message + break + ")" in red.
  void LogErro(const std::string& abertura, const std::exception& e);
  Variant codigoEmpresaImportacao_;
  // The order protocol of the CT-e being imported, where the import's own
  // handler writes what it catches.
  Variant protocoloImportacao_;
  // What the import's own handler caught: the document it belongs to is
  // not imported, whatever the mapping screen went on to write.
  std::string falhaImportacao_;
  // Run by the mapping screen inside the save of the note it writes: tells
  // ImportaCTe the note was saved.
  std::function<void()> notaGravada_;
};

extern TF_MultiCTe* F_MultiCTe;

}  // namespace vorta
