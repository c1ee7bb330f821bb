#pragma once
// The parameters of a stand-alone note's sanitary certificate or animal
// transit permit, and the form every customer's certificate and permit
// layout prints through.
//
// The e-Doc console opens it once for each selected document, over the
// stand-alone note list (F_Nota_Avulsa), which stands on the note to print.
// The clerk fills the document's free fields and chooses the kind; the form
// loads one row per product of the note into Q_Relatorio, sets the
// fixed-position printer's page for the layout the configuration names
// (imprime_guia_transito / imprime_certificado_inspecao), opens it and calls
// that layout, an export of the library, with the address of
// F_Rel_Nota_Avulsa_Certificado_Inspecao; the print is closed when the
// layout returns.
#include <memory>
#include <string>

#include "frame/C_Print_Form.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TRDprint;

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
 public:
  explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner);
  ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

  TEdit* edSerie{};
  TEdit* edGrau1{};
  TEdit* edGrau2{};  // the unit word printed after the temperature
  TNumEdit* edVias{};
  TcxDateEdit* RuzaviDateTimeEdit3{};  // seal time, hours and minutes
  TEdit* edNumeroLacre{};
  TEdit* edtEstabelecimentoOrigem{};
  TEdit* edMeioTransporte{};
  TEdit* edPlaca{};
  TMemo* Memo1{};
  TRadioGroup* rgTipoDocumento{};
  TLabel* LblSIF{};
  TEdit* EdtSif{};

  TQuery* Q_Relatorio{};
  // A second text of the product rows, only ever copied into Q_Relatorio.
  TQuery* Q_RelatorioFenwald{};
  TQuery* Q_Verifica_Imprime_Dados{};
  TQuery* Q_Parametro_Impressao{};
  std::unique_ptr<TRDprint> RDprint1;

  // The layouts' working fields (see each layout for what it keeps).
  int Col = 0;  // nothing writes it: the totals routines' column offset
  double Total_Quantidade = 0, Total_Peso = 0;
  double Total_Formulario_Qtde = 0, Total_Formulario_Peso = 0;
  std::string Consignatario_Ini, Destino_Ini, Consignatario_Fim, Destino_Fim;
  bool ImprimeDiversos = false;
  bool ChecouDiversos = false;
  int layout_comestivel = 0;

  void FormShow(TObject* Sender) override;
  // Both buttons print through here; the button clicked is the sender.
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;

  // After each product row: the row's consignee and destination, and once
  // per form whether both differ from the first row's ("DIVERSOS").
  void VerificaDiversos();
  // Observation text as one printed line: line breaks within the trimmed
  // length become blanks.
  static std::string RemoveChar(const std::string& Texto);
  // The edibility of the note's products (the first value the database
  // returns); no product: "Não há produtos para imprimir!" and a silent abort.
  int VerificaProdutoComestivelNaoComestivel();
  // The same check with a layout's own tag on the statement ("" for none).
  int ComestivelDaNota(const std::string& Marca);

  // What the layouts read alike: whether the company prints its own data
  // (IMPRIME_DADOS_CERTIFICADO = 1), the seal time typed (0 when none or
  // not a time) and the note company's trade name.
  bool ImprimeDadosEmpresa() const;
  TDateTime HoraLacre() const;
  std::string NomeFantasiaEmpresa() const;

  // The lower block of a page of the customers' certificates and permits.
  void ImprimeTotaisCertificadoSanitario();
  void ImprimeTotaisGuiaTransitoFenwald();
  void ImprimeTotaisCertificadoSanitarioDriscan();
  void ImprimeTotaisGuiaTransitoDriscan();
  void ImprimeTotaisGuiaTransitoTeskaro();

 private:
  void ExecutaImpressaoCertificado();
  void ExecutaImpressaoGuiaTransito();
  void executaLayout(const char* coluna, const char* mensagem);
  void aplicaGeometria(bool guia, const std::string& nome);
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

// What a certificate or permit layout export receives.
using TLayoutCertificado = void(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);

// The console's "Certificados" opens this form; the library installs it at
// load (the console is built without the print layouts).
void InstalaCertificadoInspecao();

}  // namespace vorta
