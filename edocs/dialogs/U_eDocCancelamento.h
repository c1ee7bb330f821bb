#pragma once
// "Cancelamento": the dialog in which the clerk confirms the cancellation of
// the documents selected on the e-Doc console. It asks the justification the
// manager forwards to the tax authority and, for notes invoiced from a
// shipment whose order was loaded by barcode reader, why the sale is
// cancelled and what becomes of the loaded boxes:
//   - "Desistência da Venda": the boxes come back into stock through a
//     closed physical reception, which the company may require;
//   - "Novo Faturamento": the boxes move to another approved order of a
//     shipment (the destination) before the cancellation may go on; the
//     box-transfer screen of the stand-alone notes moves them.
//
// The dialog cancels nothing: it hands its answer to the console
// (TF_eDoc::dadosCancelamento) exactly once before it closes through one of
// its buttons. It works on the console's selection dataset Q_NFeSelecionada,
// whose working columns (reception, destination, transfer done) it fills in
// the cache only.
//
// Every box transfer made from the dialog stays provisional until "&OK":
// changing the destination, switching to "Desistência da Venda" and closing
// without "&OK" move the boxes back. Only the transfers actually made are
// undone, so boxes an order held of its own never move.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/C_Form5.h"
#include "platform/core/Variant.h"

namespace vorta {

class TF_eDoc;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;
class TDataSet;
class TDataSource;

// The box-transfer screen of the stand-alone notes
// (TF_ExportacaoProdutosExpedidos) as the cancellation uses it.
class TTransferenciaExpedicao {
 public:
  virtual ~TTransferenciaExpedicao() = default;
  // Shows the screen, where the clerk moves the origin order's boxes to the
  // destination; afterwards vFinalizadaTransferencia tells whether none is
  // left on the origin.
  virtual void SetarPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
  virtual bool vFinalizadaTransferencia() const = 0;
  // Moves the boxes back; false when the clerk must still move them by hand.
  virtual bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
};
using TCriaTransferenciaExpedicao =
    std::function<std::unique_ptr<TTransferenciaExpedicao>(TComponent* owner)>;

class TF_eDocCancelamento : public TF_Single_Form5 {
 public:
  explicit TF_eDocCancelamento(TComponent* owner);

  // The unit of the box-transfer screen installs how it is created; while
  // it is not part of the library no box can be transferred.
  static TCriaTransferenciaExpedicao CriaTransferenciaExpedicao;

  TPanel* pnlJustificativa{};
  TMemo* MemoJustificativaCancelamento{};
  TPanel* pnlMotivoCancelamento{};
  TRadioButton* rdbDesistenciaVenda{};
  TRadioButton* rdbNovoFaturamento{};
  TPanel* pnlRecepcaoFisica{};
  TEdit* edtRecepcaoFisica{};
  TSpeedButton* spBtnPesquisaRecepFisica{};
  TPanel* pnlPedidoDestino{};
  TEdit* edtPedidoDestino{};
  TSpeedButton* spBtnPesquisaPedidoDestino{};
  TButton* btnTranferenciaExpedicao{};
  TPanel* pnlRealizouTransferencia{};
  TCheckBox* ckbRealizaTransferencia{};
  TPanel* pnlDocumentosItensLeitor{};
  TGroupBox* gbDocumentosItensLeitor{};
  TDataSource* dtsDocumentosComLeitor{};
  TcxGrid* cxGridDocumentos{};
  TcxGridDBTableView* cxGridDocumentosDBTableView1{};
  TcxGridDBColumn *colNumeroDocumento{}, *colRecepcaoFisica{}, *colPedidoDestino{},
      *colTransferenciaExpedicao{}, *colBotaoTransferencia{};
  // B_Sair is "&OK" here; SpeedButton3 is "&Sair".
  TSpeedButton* SpeedButton3{};

  // Read or set by the console.
  bool vExigeRecepcaoFisicaDesistencia = false;
  bool vNotaFaturamento = false;
  bool vRecepcaoAutomatica = false;
  bool vVariosDocumentosComLeitor = false;
  int imprime = 0;

  // The answer as it stands.
  const std::string& MotivoCancelamento() const { return vMotivoCancelamento; }
  int RecepcaoFisica() const { return vRecepcaoFisica; }
  int PedidoDestino() const { return vPedidoDestino; }
  bool Confirmado() const { return vConfirma; }

  // Kept for the callers; the type of document changes nothing.
  void validaReimpressao(const std::string&) {}
  bool validaJustificativa(const std::string& justificativa);
  void ValidarRecepcaoFisica();
  void ValidaPedidoDestino();
  bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_SairClick(TObject* Sender) override;       // "&Sair"
  void Sair1Click(TObject* Sender) override;        // Esc leaves, it never confirms
  virtual void SpeedButton3Click(TObject* Sender);  // "&OK"
  virtual void rdbDesistenciaVendaClick(TObject* Sender);
  virtual void rdbNovoFaturamentoClick(TObject* Sender);
  virtual void edtRecepcaoFisicaExit(TObject* Sender);
  virtual void edtPedidoDestinoExit(TObject* Sender);
  virtual void spBtnPesquisaRecepFisicaClick(TObject* Sender);
  virtual void spBtnPesquisaPedidoDestinoClick(TObject* Sender);
  virtual void btnTranferenciaExpedicaoClick(TObject* Sender);
  virtual void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void cxGridDocumentosKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The grid: the reception and destination cells typed (and left with
  // Enter), their search buttons, the transfer button of a row.
  virtual void colRecepcaoFisicaChange(TObject* Sender);
  virtual void colPedidoDestinoChange(TObject* Sender);
  virtual void colRecepcaoFisicaButtonClick(TObject* Sender, int AButtonIndex);
  virtual void colPedidoDestinoButtonClick(TObject* Sender, int AButtonIndex);
  virtual void colBotaoTransferenciaButtonClick(TObject* Sender, int AButtonIndex);
  virtual void cxGridDocumentosFocusedRecordChanged(TObject* Sender);

 private:
  void configuraParametrosCancelamento();
  void verificaPedidoItensLeitor();
  void limpaDocumentosComLeitor();
  void configuraMotivo();
  void configuraTransferencia();
  void carregaDadosCancelamento();
  bool verificaTransferenciaConcluida();
  bool desfazerTransferencia();
  bool desfazerTransferenciaDocumento(double AOrigem, double ADestino);
  std::string sqlPesquisaRecepcaoFisica();
  std::string sqlPesquisaPedidoDestino();
  // The search beside a single field: the choice goes into the field, which
  // is then left; the search of a grid cell writes the choice into the row.
  void pesquisaCampo(const std::string& sql, TEdit* campo, int colunaPadrao,
                     void (TF_eDocCancelamento::*saida)(TObject*));
  void pesquisaLinha(const std::string& sql, const char* coluna);

  TQuery* selecao() const;
  bool selecaoAberta() const;
  // The selection's current row's value of a column; 0 when Null.
  double valorLinha(const char* campo) const;
  void gravaLinha(const char* campo, const Variant& valor);
  // The reception or destination: the single field when the grid is not in
  // use and the field is filled, otherwise the current row's.
  double recepcaoInformada() const;
  double pedidoDestinoInformado() const;
  // Moves the boxes; the transfer is remembered until it is undone.
  bool transfere(double AOrigem, double ADestino);
  bool desfaz(double AOrigem, double ADestino);
  std::unique_ptr<TTransferenciaExpedicao> telaTransferencia();
  void entregaResposta(bool cancelamento);

  TF_eDoc* console_;
  std::string vMotivoCancelamento = "D";
  int vRecepcaoFisica = 0;
  int vPedidoDestino = 0;
  int vQtdNfeSelecComLeitor = 0;
  bool vExistePedidoItensLeitor = false;
  bool vConfirma = false;
  double oldPedido = 0, newPedido = 0;
  // The transfers made from the dialog and not undone: origin, destination.
  std::vector<std::pair<double, double>> transferencias_;
  // The destination each row held when it was last accepted, by note.
  std::vector<std::pair<double, double>> destinoAceito_;
};

}  // namespace vorta
