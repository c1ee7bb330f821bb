#pragma once
// "Impressão de Documentos" of the e-Doc console: the documents of the CT-e
// the console hands over under VORTA.CLAUSULA_IN key 16. Each box is
// enabled when some CT-e has a document of its kind: the service contract
// of a trip subcontracted to an outside truck owner and the declarations of
// the CT-e's freight taker (document models, VORTA.MODELO_DOCUMENTO, filled
// one CT-e at a time, its id under key 17 for the model's queries), the
// freight letter and the trip's fuel orders (the console's own routines).
// "&Visualiza" shows them, "&Imprime" prints them without a dialog.
//
// The console creates the dialog as F_eDocImpressaoDocumentos, shows it
// modally while its CT-e page is open (the letters and fuel orders follow
// the page's selection) and releases it.
#include <memory>
#include <string>
#include <vector>

#include "edocs/printing/FontesModelo.h"
#include "frame/C_Print_Form5.h"

namespace vorta {

class TBandedReport;
class TCheckBox;
class TGroupBox;

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
 public:
  explicit TF_eDocImpressaoDocumentos(TComponent* owner);
  ~TF_eDocImpressaoDocumentos() override;

  TGroupBox* gbDocumentos{};
  TCheckBox *chkContrato{}, *chkDeclaracao{}, *chkCartaFrete{}, *chkAbastecimento{};
  // One row per document of the CT-e, kinds 'CO' contract, 'DE'
  // declaration, 'CA' freight letter, 'AB' trip fuelling.
  TQuery* ppQ_Reports{};
  // Documents produced by the current click.
  int cont = 0;
  std::unique_ptr<TBandedReport> CurrentReport;
  // The office files the last click wrote, in order.
  std::vector<std::string> Documentos;

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;

  // The model's queries ("RBspd_" + name) with their data sources, masters
  // first; a detail follows its master's current row.
  void criaFontesDados(double modelo, bool relatorio);
  void destroiFontesDados();

 private:
  void produz(bool imprimir);
  // The current row of ppQ_Reports as an office document or a report.
  void office(bool imprimir);
  void relatorio(bool imprimir);
  TFontesModelo fontes_;
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;

}  // namespace vorta
