#pragma once
// "Imprime Documentos Financeiros": the financial documents of the current
// settlement, one per payment form with a payable title: the promissory
// note, the rural promissory note (two models, the second with the
// purchase contract) or the receipt, each printed as a first copy and a
// second copy. The reports read the settlement detail's current settlement.
#include <memory>
#include <string>
#include <vector>

#include "frame/C_Print_Form5.h"
#include "platform/db/Query.h"
#include "platform/report/Extenso.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TReportBand;
class TReportItem;

// What the settlement's document prints share: the document kinds, the
// issuer (an employee of the plant), the company, the payment forms of the
// descendant's query and the promissory note in two copies, one per row.
class TCF_RFaturamentoEntrada : public TF_Print_Form5 {
 public:
  // SqlFormasPagamento: the rows the documents print, one per payment form
  // (ID_ACERTO_FORMA_PAGAMENTO, DATA, "Dia", VALOR, SIFRAO, NOME, CPF_CNPJ,
  // "Emissão" ...), bound by :ID_ACERTO and :PAIS.
  TCF_RFaturamentoEntrada(TComponent* owner, const std::string& SqlFormasPagamento);
  ~TCF_RFaturamentoEntrada() override;

  TRadioButton* RadioButton1{};  // "Nota Promissória"
  TRadioButton* RadioButton2{};  // "Nota Promissória Rural"
  TRadioButton* RadioButton3{};  // "Recibo"
  TLabel* Label1{};              // "Emitente"
  TNumEdit* NumEdit1{};
  TSpeedButton* SpeedButton2{};
  TLabel* Label2{};

  TQuery* Q_AcertoFormaPagamento{};
  TQuery* Q_Empresa{};
  TQuery* Q_Tipo_Entidade{};
  TQuery* Q_Entidade{};
  TExtenso* Extenso1{};

  std::unique_ptr<TBandedReport> ppReportNPRelatorio;

  // The due day in words and a month's name, as the document writes them:
  // in the company's language, or with EmPortugues in Portuguese, the month
  // in capitals (the promissory notes of the calculation and of the real
  // settlement).
  std::string DiaExtenso(int Dia) const;
  std::string NomeMesDocumento(int Mes) const;

  virtual void SpeedButton2Click(TObject* Sender);
  virtual void NumEdit1Exit(TObject* Sender);

 protected:
  // Opens the company of the header and the payment forms of the
  // settlement.
  void AbreDocumentos(const Variant& Empresa, const Variant& IdAcerto);
  // The amount in words, upper case, in brackets.
  std::string Palavras(double Valor) const;
  void PropoeEmitente();
  std::unique_ptr<TDataSetPipeline> pipeline_;
  bool EmPortugues = false;

 private:
  void MontaNotaPromissoria();
};

class TF_RFaturamentoEntrada : public TCF_RFaturamentoEntrada {
 public:
  explicit TF_RFaturamentoEntrada(TComponent* owner);
  ~TF_RFaturamentoEntrada() override;

  TCheckBox* cbContrato{};  // "Gerar N.P.R. com Contrato"

  TQuery* Q_Parametros{};
  TQuery* Q_Recibo{};
  TQuery* Q_GrupoEspecieOC{};
  TQuery* Q_ContaFormaPagamento{};

  std::unique_ptr<TBandedReport> ppReportNPRRelatorio;
  std::unique_ptr<TBandedReport> ppReportNPRModelo2;
  std::unique_ptr<TBandedReport> ppReportReciboRelatorio;

  // The receipt's running total of the print run.
  double ValorTotal = 0;

  void HabilitaBotao(TObject* Sender);

  void FormShow(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;

 private:
  void MontaDatasets();
  // The company's name, branch, address, registration, phone and CNPJ of a
  // rural note's or a receipt's copy, read from `origem` at `y`; with
  // MascaraDoPais the CNPJ takes the mask of country 5860.
  void BlocoEmpresa(TReportBand& d, const std::string& s, double y, TQuery* origem,
                    bool MascaraDoPais);
  // The company's logo at the top of a copy, filled at each showing.
  void Logotipo(TReportBand& d, const std::string& nome, double y);
  void MontaNotaPromissoriaRural();
  // Model 2 reads the first payable title (Q_Recibo); its summary page is
  // the purchase contract.
  void MontaNotaPromissoriaRuralModelo2();
  void MontaRecibo();
  void Imprime(TObject* Sender);
  bool GrupoIcmsConfigurado();
  std::unique_ptr<TDataSetPipeline> pipelineRecibo_;
  // The company's logo on the rural notes, the receipts and the contract,
  // filled once per showing.
  std::vector<TReportItem*> logotipos_;
  bool modeloNPR_ = false;
  int utilizaNfe_ = 0;
  int ambienteNfe_ = 0;
  std::string grupoEspecie_;
};

extern TF_RFaturamentoEntrada* F_RFaturamentoEntrada;

}  // namespace vorta
