#pragma once
// The boleto print of invoiced notes: the open receivable titles of the
// notes of one shipment, or of one stand-alone note, printed either by the
// bank's own layout on pre-printed forms ("&Imprimir", the export named
// with the bank) or on plain paper, one title at a time, each with the
// nosso número the database assigns it ("Impressão a &Laser"). A company's
// finance parameter IMPRIME_BOLETO_LASER chooses the road. No note is
// printed here.
//
// Openers create the dialog, load Q_Nota (the shipment's list, the
// wholesaler variant or one stand-alone note), set the base-date edit from
// Q_Indice, show it modally and release it: AbreBoletosNotaFaturada does it
// for both screens.
#include <memory>
#include <string>

#include "frame/BoletoImpresso.h"
#include "frame/C_Filter.h"
#include "platform/core/Variant.h"

namespace vorta {

class TCheckBox;
class TcxDateEdit;
class TcxGridDBTableView;
class TDataSource;
class TLabel;
class TNumEdit;
class TQuery;
class TRDprint;

// A bank's boleto layout of the library's exports: the address of the
// dialog's boleto query (SQL and parameters set, closed) and of its
// printer component.
using TImpressaoBoletoBanco = void(TQuery** Boletos, TRDprint** Impressora);

// What the outside boleto component's account object and its one charge
// document were given for a title of the component road. This system's
// boleto prints from the same values; the component's own e-mail, layouts
// and digit rules stay outside, so only the values are kept.
struct TContaCobreBemX {
  std::string CodigoAgencia, NumeroContaCorrente, CodigoCedente;
  std::string InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
  std::string LayoutBoleto, HTMLReciboPersonalizado, CaminhoImagensCodigoBarras, ArquivoLogotipo;
  int MargemSuperior = 0;
  std::string NumeroDocumento, NomeSacado, CPFSacado, CNPJSacado;
  double PercentualJurosDiaAtraso = 0, ValorJurosDiaAtraso = 0;
  double PercentualMultaAtraso = 0, valorMultaAtraso = 0, ValorOutrosAcrescimos = 0;
  std::string InstrucoesCaixa, NossoNumero;
};

inline constexpr TClassInfo kTF_Nota_Faturada_Detalhe_Impressao{
    "TF_Nota_Faturada_Detalhe_Impressao", &kTFilter};

class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
  VORTA_CLASS(kTF_Nota_Faturada_Detalhe_Impressao)
 public:
  explicit TF_Nota_Faturada_Detalhe_Impressao(TComponent* owner);
  ~TF_Nota_Faturada_Detalhe_Impressao() override;

  // 0: the connection's current company.
  double Empresa = 0;
  std::string Metodo_Faturamento, Calculo_Mora, Calculo_Multa, RamoAtividade;
  std::string clausula_in;
  std::string sql_impressao_boleto, sql_boleto_laser, sql_boleto_avulso;
  // The bank whose layout "&Imprimir" calls: the last listed row's.
  double banco = 0;

  // The laser run's current title.
  double Codigo_Banco = 0;
  Variant Banco_Correspondente;
  double banco_NN = 0, sequencial_conta = 0;
  std::string NumeroBoletoTitulo;

  TSpeedButton* b_Sair{};
  TSpeedButton* b_imprime{};
  TSpeedButton* B_ImpressaoLaser{};
  TCheckBox* CheckBox1{};
  TcxGridDBTableView* DBGrid1{};
  TNumEdit* CurrencyEdit1{};
  TSpeedButton* b_banco{};
  TLabel* Label5{};
  TNumEdit* boleto_1{};
  TNumEdit* boleto_2{};
  TcxDateEdit* RuzaviDateTimeEdit1{};
  std::unique_ptr<TRDprint> RDprint;

  TDataSource* DS_Nota{};
  TQuery* Q_Nota{};
  TQuery* Q_NotaVazodazo{};
  TQuery* Q_Nota_Avulsa{};
  TQuery* Q_Indice{};
  TQuery* Q_SequenciaBoleto{};
  TQuery* Q_Impressao_Boleto{};
  TQuery* Q_Impressao_Boleto_Avulsa{};
  TQuery* Q_Impressao_Boleto_Laser{};
  TQuery* Q_Impressao_Boleto_Avulsa_Laser{};
  TQuery* Q_Parametros{};
  TQuery* Q_ParametrosFinanceiro{};
  TQuery* Q_DadosCedente{};
  TQuery* Q_AgenciaBoleto{};
  TQuery* Q_Observacao_Banco{};

  void FormShow(TObject* Sender) override;
  void b_SairClick(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void CurrencyEdit1Exit(TObject* Sender);
  void CurrencyEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_bancoClick(TObject* Sender);
  void b_imprimeClick(TObject* Sender);
  void B_ImpressaoLaserClick(TObject* Sender);

  // The title's nosso número, assigned by the database and committed before
  // its boleto is drawn.
  std::string GeraNossoNumero();
  // Whether the account's next nosso número lies beyond its range; warns
  // when the range ended or is about to. Never stops a run.
  bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);
  // The boleto text of the bank or of the account, its placeholders filled
  // for the title; empty when neither has one.
  std::string MontaObservacaoBoleto(const Variant& Banco, const Variant& Conta,
                                    const Variant& Titulo, double DescontoAbatimento,
                                    double ValorMulta);
  // The bank's own receipt page for the component road; empty when none.
  std::string BuscaHtmlBoletoCobreBemX(const Variant& Banco);

  // The component road's last title, as the component was configured.
  TContaCobreBemX CobreBemX;
  // The image folder, then the logo file, of the component road.
  std::string CaminhoExe;

  // The boleto the last title of the laser run was drawn from.
  const TgbTitulo& gbBoleto() const { return *gbBoleto_; }

 private:
  // Stand-alone mode: the stand-alone note list is open.
  bool Avulsa() const;
  bool Frigorifico() const;
  // The base date for index-linked amounts; null when the edit holds none.
  Variant DataBase() const;
  // The selected rows of Q_Nota under key 0 or in clausula_in; the bank of
  // every row walked goes to `banco` when `todas`.
  void ListaNotasSelecionadas(bool todas);
  void ReabreNotas();
  void ImprimeBoletoCobreBemX();
  // Fills a fresh boleto from the title query's row; the number is set and
  // the boleto printed by ImprimeBoletoKit once it is checked.
  void PreencheBoletoKit();
  void ImprimeBoletoKit();

  std::unique_ptr<TgbTitulo> gbBoleto_;
};

extern TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao;

// Makes the invoicing and stand-alone screens' "&Boleto" open the dialog.
void InstalaBoletosNotaFaturada();

}  // namespace vorta
