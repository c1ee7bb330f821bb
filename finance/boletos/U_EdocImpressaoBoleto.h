#pragma once
// The boleto generator: turns the open receivable titles a caller lists in
// VORTA.CLAUSULA_IN (notes under key 9 or titles under key 10) into boletos.
// For each title it takes the bank's number (nosso número), fills a boleto
// (TgbTitulo), writes it as a PDF in the temporary folder, stores the file
// with its digitable line and instruction lines, queues the e-mail to the
// client's finance contacts when asked, and at the end merges the new files
// into one print file that is opened or printed. Titles with a stored boleto
// are served from the database unless the caller asks to regenerate.
//
// Callers create it, set the public fields, fill their keys, call
// GerenciarGeracaoBoleto or GerarBoleto (or a reprint) and release it. The
// form is never shown by the system's screens; its print button prints the
// boletos of the notes under key 9 directly, and it holds the duplicata
// report the document console previews for the notes under key 8.
//
// Refusals follow one rule: in batch mode (ImpressaoBoletoPelaTelaTituloReceber)
// the message is raised for the caller to record; otherwise it is shown as an
// error dialog and the run ends silently.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/BoletoImpresso.h"
#include "frame/C_Filter.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace vorta {

class TEntidade;

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// What the generator reads of the electronic-document console while one is
// open: whether it shows, which of its pages are visible, and its log. The
// console sets F_eDocBoleto for its lifetime.
class TConsoleBoleto {
 public:
  virtual ~TConsoleBoleto() = default;
  virtual bool ConsoleExibindo() const = 0;
  virtual bool AbaNFeVisivel() const = 0;
  virtual bool AbaNFSeVisivel() const = 0;
  virtual void exibirLog(const std::string& Texto, TColor Cor) = 0;
};
extern TConsoleBoleto* F_eDocBoleto;

// The range warning of the account's nosso números; the invoicing side
// installs its own (the bank's message form) when it is loaded.
using TAvisoFaixaNossoNumero = bool (*)(const Variant& CodigoBanco, const Variant& SeqConta);
extern TAvisoFaixaNossoNumero AvisoFaixaNossoNumero;

inline constexpr TClassInfo kTF_eDocImpressaoBoleto{"TF_eDocImpressaoBoleto", &kTFilter};

class TF_eDocImpressaoBoleto : public TFilter {
  VORTA_CLASS(kTF_eDocImpressaoBoleto)
 public:
  explicit TF_eDocImpressaoBoleto(TComponent* owner);
  ~TF_eDocImpressaoBoleto() override;

  double Empresa = 0;
  int Faturamento = 0;
  int Imprimir = 1;
  double ID_SERASA_PEFIN_ITEM = 0;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  bool VDivergenciaHomologacao = false;
  int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
  void SetEnviaBoletoApenasSeNaoExistir(int Valor) { FEnviaBoletoApenasSeNaoExistir = Valor; }

  TSpeedButton* b_Sair{};
  TSpeedButton* B_ImpressaoLaser{};
  TQuery* Q_Impressao_Boleto_Laser{};
  TQuery* Q_Impressao_Boleto_Avulsa_Laser{};
  TQuery* Q_ParametrosFinanceiro{};
  TQuery* Q_Parametros{};
  TQuery* Q_DadosCedente{};
  TQuery* Q_AgenciaBoleto{};
  TQuery* Q_Observacao_Banco{};
  TQuery* qryDadosEmail{};
  TQuery* qryEntidade{};

  bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
  bool GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor,
                   TDateTime DataBase, const std::string& Justificativa, bool regerar, bool Enviar,
                   bool SomenteLinhaDigitavel);
  std::string carregarBoleto(double SequencialTitulo);
  // False when there was nothing to hand over or preparing it failed; a
  // print that fails raises. A boleto the component printed in this run,
  // which is not stored, is handed over again from its file.
  bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
  bool ImprimeBoletosGerados(const std::vector<std::string>& Boletos);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho,
                                   bool Enviar);
  // Whether the last GerarNotificacaoEnvioBoleto queued the e-mail: it
  // answers true without queueing one when the company does not e-mail
  // boletos or the title's sender or recipients are missing, which a clerk
  // who asked for the e-mail must not read as done.
  bool NotificacaoGerada = false;
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, "", Enviar);
  }
  std::string EmailsFinanceirosEntidade(const Variant& IdEntidade);

  // The boleto of the current title as the last fill left it, and the texts
  // the homologation check reads.
  const TgbTitulo& gbBoleto() const { return *gbBoleto_; }
  std::string V_PostoAgencia, V_DadosAgenciaBoleto, V_ObservacaoBoleto;

  void FormShow(TObject* Sender) override;
  virtual void b_SairClick(TObject* Sender);
  virtual void B_ImpressaoLaserClick(TObject* Sender);

  // Filling, text and COM path (the boleto's content); public for the
  // homologation check, which reads the same data.
  std::string Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
  std::string NumeroBoletoTitulo;
  double Seq_Titulo = 0, Codigo_Banco = 0;
  Variant Banco_Correspondente, conta_correspondente, banco_NN, sequencial_conta;
  int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;

 private:
  friend struct TConteudoBoleto;
  // One refusal under the batch rule.
  [[noreturn]] void recusa(const std::string& Mensagem);
  // The first title's refusals: none, no bank, no account (for a title the
  // financing service took only when SoSemAutorizacao is false).
  void recusaPrimeiroTitulo(TQuery& Titulos, bool SoSemAutorizacao);
  // The current title's boleto filled from its row (PreencheBoleto) and
  // checked against its bank's layout, then its number at the bank and the
  // range warning; true when its account printed it through the component
  // path (done). A title the bank would not accept spends no number.
  bool NumeraTitulo(TQuery& Titulos, int OpcaoValor, bool Laser);
  // What the filled boleto lacks for its bank's layout, refused with the
  // field, the value as stored and where it is kept.
  void ConfereBoleto(TQuery& Titulos);
  std::string GeraNossoNumero();
  bool TituloPossuiBoleto(double SequencialTitulo);
  std::string NomeArquivoBoleto(double SequencialTitulo);
  void GravaBoleto(const std::string& Caminho, const std::string& Origem,
                   const std::vector<std::string>& Texto, const std::string& LocalPagamento,
                   const std::vector<std::string>& Linhas, const std::string& LinhaDigitavel,
                   const std::string& Justificativa, const Variant& Valor, double Titulo);
  void abreParametros(TQuery& titulos);
  // Fills a fresh boleto from the title query's row (opcaoValor: the run's
  // value option; laser: the print button's reduced rules).
  void PreencheBoleto(int OpcaoValor, bool Laser);
  std::vector<std::string> LinhasInstrucao() const;
  std::string SubstituiTags(std::string Texto, int OpcaoValor, int GeraVariaveis);
  // Prints the current title through the component path; its file is kept
  // for a reprint in this run (ImpressosComponente_).
  void ImprimeBoletoCobreBemX();
  // The component's images folder is set, or the title is refused (before
  // its number is drawn, and again when it prints).
  void ConfereCaminhoCobreBemX();
  void abreTitulos(const std::string& SQL, const std::string& Criterio, const std::string& Ordem,
                   TDateTime DataBase, int OpcaoValor);
  bool consoleExibindoCom(bool NFe, bool NFSe) const;
  void CriaNotificacao();

  int FEnviaBoletoApenasSeNaoExistir = 0;
  std::string sql_boleto_laser, sql_boleto_avulso;
  std::unique_ptr<TgbTitulo> gbBoleto_;
  std::string textoBancoSubstituido_;
  // The files the component path printed, by title.
  std::map<double, std::string> ImpressosComponente_;
};

extern TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto;

// The general text of the title query, its criteria switched off.
const char* SqlBoletoLaser();

// The variables of a boleto's e-mail: the company's and the client's, read
// from the title row's columns (the client's name from ColunaCliente), the
// title's due date and note, and those a boleto leaves empty.
void AdicionaVariaveisBoleto(TEntidade& Entidade, TDataSet& Titulo, const char* ColunaCliente);

}  // namespace vorta
