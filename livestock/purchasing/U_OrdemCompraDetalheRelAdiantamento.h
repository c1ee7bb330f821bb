#pragma once
// The settlement statement ("Acerto") of one cattle purchase order for the
// rancher: the priced carcass rows of the chosen slaughter batches, the
// bonuses, the deductions and the net amount due, in the layout the
// company's livestock parameters name (LAYOUT_ACERTO "A": one block for all
// batches; "B": one page per batch sequence, or one for all as a single
// receipt). "&Visualiza" shows it, "&Imprime" prints it and "&Envia" queues
// it by e-mail to the rancher, with the romaneio of the chosen batches when
// asked (VORTA.NOTIFICACAO; something outside the system sends the queue).
//
// The opener creates the screen, sets the state fields and shows it
// modally: the order detail with the order, vFILTRA_LOTE_ABATE 1 and the
// batches under key 1 of VORTA.CLAUSULA_IN; the settlement with the order
// and the other fields 0, hiding everything but sending.
//
// The source lives in U_OrdemCompraDetalheRelAdiantamento/: Construcao (the
// controls, datasets and opening), RelatorioA, RelatorioB (the two layouts
// with their statements), Envio (the e-mail and its romaneio files).
#include <memory>
#include <string>
#include <vector>

#include "frame/C_Print_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBandedReport;
class ReportPipeline;
class TRDprint;
class TImage;

class TF_OrdemCompraDetalheRelAdiantamento : public TF_Print_Form5 {
 public:
  explicit TF_OrdemCompraDetalheRelAdiantamento(TComponent* owner);
  ~TF_OrdemCompraDetalheRelAdiantamento() override;

  // ---- state, set by the opener
  double vORDEM_COMPRA = 0;
  double vFILTRA_LOTE_ABATE = 0;  // 1: only the batches under key 1 of CLAUSULA_IN
  double vIMPRIME_RECIBO_UNICO = 0;
  double vINFORMA_ADTO = 0;  // 1: the advance is the typed one
  double vVALOR_ADIANTAMENTO = 0;
  double vIMPRIME_GRAXARIA = 0;  // 1: rows typed for rendering included
  double VCOD_EMPRESA = 0;
  double vLote_Abate = 0;  // the order's first batch
  // The romaneio files of the last e-mail (empty when none was made).
  std::string nomeArquivoRomaneio;
  std::string nomeArquivoRomaneioLotes;

  // ---- controls
  TCheckBox* ckbInformaValorAdiantamento{};  // "Valor do Adiantamento"
  TEdit* edtValorAdiantamento{};
  TCheckBox* ckbImprimirGraxaria{};  // "Imprimir Graxaria"
  TCheckBox*
      ckbImprimirContasBancarias{};  // "Imprimir Contas Bancárias do Pecuarista no Cabeçalho"
  TCheckBox* chkRomaneioDoAbate{};   // "Enviar o Romaneio do Abate por e-mail"

  // ---- datasets
  TQuery* Q_Parametros{};
  TQuery* Q_Parametro_Compra{};
  TQuery* Q_Adiantamento{};
  TQuery* Q_RelatorioA{};
  TQuery* Q_RelatorioB{};
  TQuery* Q_AcertoFormaPagamento{};
  TQuery* Q_PesagemFeto{};
  TQuery* Q_ResumoQualidadeB{};
  TQuery* Q_ResumoIdadeB{};
  TQuery* Q_ContasPecuarista{};  // the owner's register accounts
  TQuery* Q_ContasAcerto{};      // the accounts chosen for the order
  TQuery* Q_ParametrosEmail{};
  TQuery* Q_RomaneioAbate{};
  TQuery* Q_ResumoRomaneioAbate{};
  TQuery* Q_ResumoRomaneioAbate2{};
  std::unique_ptr<TBandedReport> ppRelatorioA;
  std::unique_ptr<TBandedReport> ppRelatorioB;
  std::unique_ptr<TBandedReport> rbRelatorioRomaneioAbate;
  std::unique_ptr<TRDprint> RDprint1;

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  virtual void B_EnviaClick(TObject* Sender);
  void ckbInformaValorAdiantamentoClick(TObject* Sender);
  void edtValorAdiantamentoChange(TObject* Sender);

  void CarregaDadosAcerto(double Graxaria, double ReciboUnico, double InformaAdto,
                          double FiltraLote, double Adiantamento, double OrdemCompra);
  // ACERTO_POR_IDADE_ANIMAL of the session company's purchase parameters is 1.
  bool AcertoPorIdadeAnimal();
  void EnviarEmail();
  void GeraRomaneioAcerto();

 private:
  void MontaDatasets();
  void MontaRelatorioA();
  void MontaRelatorioB();
  void MontaRomaneio();
  // LAYOUT_ACERTO's first character; ' ' when none.
  char Layout() const;
  // The funrural rate of the order: the order detail's while it is open on
  // the order, else the one stored with the order.
  double AliquotaFunrural() const;
  ReportPipeline* Pipeline(TDataSet& dados);
  std::vector<std::unique_ptr<ReportPipeline>> pipelines_;
  bool logoCarregado_ = false;
  bool logoCarregadoB_ = false;
};

extern TF_OrdemCompraDetalheRelAdiantamento* F_OrdemCompraDetalheRelAdiantamento;

}  // namespace vorta
