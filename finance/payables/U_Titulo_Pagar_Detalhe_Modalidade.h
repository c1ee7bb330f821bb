#pragma once
// "Modalidade de Pagamento": one payment modality row of a payable title
// (the detail's Q_Titulo_Modalidade) - which paying bank pays how much, by
// which payment form of that bank's electronic payment file, to which payee
// and account, with the boleto, bill, tax-guide or PIX data the file
// carries.
//
// One form serves every bank: PageControl1 holds a tab per paying bank and
// layout, and only the tab of the row's bank shows. Inside a tab a page
// control holds one sub-page per group of payment forms (credit to an
// account, collection titles, taxes, IPVA, bills and taxes by bar code,
// PIX); which sub-page, panels, captions and options show for a payment
// form is the arrangement (MostraPaginaModalidade), run again after every
// change of bank, payment form or FGTS mark. The arrangement and the
// per-bank rules are tables (U_Titulo_Pagar_Detalhe_Modalidade/*): the
// code below reads them instead of holding one branch per bank.
//
// The controls of the tabs are created from those tables and found by their
// names (Controle); the handlers a control runs are registered under the
// names the bank layouts give them (Evento), one family routine per kind of
// handler with the tab's controls as its arguments.
//
// The form is created once by the payable detail, which owns it, and opened
// with the base's NovoRegistro / AlteraRegistro on Q_Titulo_Modalidade; in
// return mode the detail puts the row in insert or edit itself and shows
// the form modally. Saving posts and applies the detail's query: in the
// base's transaction, or, in return mode, into the wizard's.
//
// The bar-code reader: the form owns a serial port, configured from the
// workstation's peripheral settings and opened when the form is shown,
// closed when it closes; a code read while the form is hidden is dropped.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar_Detalhe;
struct TPaginaCobranca;
struct TPaginaArrecadacao;
struct TPaginaCredito;
struct TLugarPix;

// One collection bar code of a bill or tax, decoded.
struct TCodBarFEBRABAN {
  std::string codigoBarra;
  std::string linhaDigitavelBloco1;
  std::string linhaDigitavelBloco2;
  std::string linhaDigitavelBloco3;
  std::string linhaDigitavelBloco4;
  TDateTime DataVencimento;  // 0 when the code carries none
  double Valor = 0;
};

inline constexpr TClassInfo kTF_Titulo_Pagar_Detalhe_Modalidade{
    "TF_Titulo_Pagar_Detalhe_Modalidade", &kTF_DetailGrid2};

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Titulo_Pagar_Detalhe_Modalidade)
 public:
  explicit TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

  // ---- outside the tabs ----
  TSpeedButton* B_AtualizaCadForn{};  // "&Atualizar Fornecedor"
  TSpeedButton* B_Leitor{};           // "&Leitor"
  TPanel* pnlBanco{};
  TDBEdit* DBEdit2{};            // the paying bank
  TSpeedButton* SpeedButton6{};  // "Pesquisa Banco"
  TSpeedButton* SpeedButton7{};  // "Cadastrar Bancos"
  TDBEdit* DBText_BancoModalidade{};
  TPageControl* PageControl1{};
  TTabSheet* TabBradesco{};
  TTabSheet* TabHSBC{};
  TTabSheet* TabBrasil{};
  TTabSheet* TabReal{};
  TTabSheet* TabUnibanco{};
  TTabSheet* TabCitibank{};
  TTabSheet* TabItau{};
  TTabSheet* TabSantander{};
  TTabSheet* TabBradescoCNAB240{};
  TTabSheet* TbSSicoob{};
  TTabSheet* tabSofisa{};
  TTabSheet* tabBanrisul{};
  TTabSheet* tabSafra{};

  TQuery* Q_Grid{};
  TUpdateSQL* Upd_Grid{};
  TDataSource* DS_Grid{};
  TComPort* ComPortLeitor{};
  TComDataPacket* ComDataPacketLeitor{};
  TQuery* Q_ParametroPerifericos{};
  TQuery* Q_EmpresaLocal{};
  TQuery* Q_ModalidadePagFor{};
  TDataSource* DS_ModalidadePagFor{};
  TQuery* Q_FinalidadeDocPagto{};
  TDataSource* DS_FinalidadeDocPagto{};
  TQuery* Q_CompTipoServicoPagto{};
  TDataSource* DS_CompTipoServicoPagto{};
  TQuery* Q_FinalidadeTedPagto{};
  TDataSource* DS_FinalidadeTedPagto{};

  // ---- state ----
  std::string SQL_TipoDocUnb;
  std::string SQL_FilialCitiBank;
  std::string SQL_Boleto;
  std::string V_ModalidadePagamento;
  std::string leiaute_pagfor;
  double NovoCodBanco = 0;

  TF_Titulo_Pagar_Detalhe* Detalhe() const { return detalhe_; }
  // The control of that name; raises when the form has none.
  template <class T = TControl>
  T* Controle(const std::string& Nome) const {
    T* c = dynamic_cast<T*>(FindComponent(Nome));
    if (!c) FaltaControle(Nome);
    return c;
  }
  // The handler registered under the layouts' name for it.
  const TNotifyEvent& Evento(const std::string& Nome) const;
  bool TemEvento(const std::string& Nome) const { return eventos_.count(Nome) != 0; }

  // The row's paying bank (0 without a row) and payment form.
  int BancoModalidade() const;
  std::string ModalidadePagamento() const;
  bool CNAB240() const { return leiaute_pagfor == "CNAB 240"; }
  // The bank tab of the row, nullptr for a bank without one.
  TTabSheet* AbaDoBanco() const;
  // The value edit and the payment-form choice of the tab shown.
  TWinControl* EditValor() const;
  TWinControl* EscolhaModalidade() const;

  // ---- the form ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void Grava() override;
  void B_GravaClick(TObject* Sender) override;
  void MostraTabBanco();

  // ---- arrangement ----
  void MostraPaginaModalidade();
  void AplicaFormaLancamentoBB();
  void AbreListasModalidadeBanco();
  void MostraPaginaBanrisul();
  void MostraPaginaSafra();
  void MostraPaginaSofisa();
  void MostraPaginaSicoob();
  void LimpaCamposBanrisul();
  void LimpaCamposSafra();
  void LimpaCamposSofisa();
  void LimpaCamposSicoob();

  // ---- boletos ----
  void SetarCodBarraBoleto();
  std::string LinhaDigitavelParaCodigoBarra(const std::string& Linha);
  double TipoCodBarPadrao(double Banco);
  void MontaCamposBoleto();
  void SetaValorCampoBoleto(bool todosCampos);

  // ---- bills and taxes by bar code ----
  // Raises EAbort after its message when the code is too long or its digit
  // wrong.
  void DecompoeCodBarFEBRABAN(const std::string& CodigoBarra, TCodBarFEBRABAN& Resultado);
  bool VencimentoNoCodigoBarra(const std::string& CodigoBarra);
  void AjustaEdicaoCtaTriComCodigoBarra(const std::string& Modo);

  // ---- payee accounts ----
  void DBEdit2Exit(TObject* Sender);
  void B_AtualizaCadFornClick(TObject* Sender);

  // ---- PIX ----
  // The key check of the record: false after its message.
  bool ValidaChavePix();
  // An empty key and key type of the row taken from the title's supplier.
  void DefaultsPixDoFornecedor();

  // ---- the reader ----
  void ConfiguraLeitor();
  void B_LeitorClick(TObject* Sender);
  void ComDataPacketLeitorPacket(TObject* Sender, const std::string& Str);

 private:
  friend struct TConstrutorModalidade;
  [[noreturn]] static void FaltaControle(const std::string& Nome);
  void Registra(const std::string& Nome, TNotifyEvent Evento);
  TQuery* Registro() const;
  TQuery* Titulo() const;
  bool EmEdicao() const;
  bool RegistroNovo() const;
  // Writes a field of the row when the row is being edited.
  void Define(const char* Campo, const Variant& Valor);
  void Limpa(std::initializer_list<const char*> Campos);
  std::string Texto(const char* Campo) const;
  // Steps 3 to 5 of the split: the code's pieces into the row by the
  // position table's rows.
  void PartirCodigo(TQuery& Config, const std::string& Texto);

  // construction (Construcao*.cpp)
  void CriaBradescoPagFor();
  void CriaHSBC();
  void CriaBrasil();
  void CriaReal();
  void CriaUnibanco();
  void CriaCitibank();
  void CriaItau();
  void CriaSantander();
  void CriaBradescoCNAB240();
  void CriaSicoob();
  void CriaSofisa();
  void CriaBanrisul();
  void CriaSafra();
  void CriaPaginasComuns();
  void LigaFamilias();
  void CriaListasFixas();

  // families of handlers
  const TPaginaCobranca* CobrancaDoRegistro() const;
  void SaiCaixaBoleto(const TPaginaCobranca& Pagina);
  void TeclaCaixaBoleto(const TPaginaCobranca& Pagina, Word& Key);
  void SaiTipoCodBar(const TPaginaCobranca& Pagina);
  void SaiBancoCobranca(const TPaginaCobranca& Pagina);
  void SaiBancoCredito(const TPaginaCredito& Pagina);
  void SaiCodigoArrecadacao(const TPaginaArrecadacao& Pagina);
  void SaiBlocoArrecadacao(const TPaginaArrecadacao& Pagina, TObject* Bloco);
  void LimpaCodigoArrecadacao(const TPaginaArrecadacao& Pagina);
  void LimpaLinhaArrecadacao(const TPaginaArrecadacao& Pagina);
  const TPaginaArrecadacao* ArrecadacaoDoBanco(int Banco) const;
  void TipoChaveMudou(const TLugarPix& Lugar);
  void TeclaChave(const TLugarPix& Lugar, TChar& Key);
  bool SaiChave(const TLugarPix& Lugar);
  void ClicaTipoChaveBanrisul();
  void SaiParametroInss(const char* Edit);
  void MudaFgts();
  void Pesquisa(const std::string& Botao);
  void MostraFilialCitiBank();
  void AtualizaContaFornecedor();

  // arrangement steps
  void ArranjaTabela(int Banco);
  void ArranjaItau();
  void ArranjaBradescoPagFor();
  void ArranjaBradescoCNAB240();
  void AplicaPadroesFavorecido();
  void ArranjaPagForFixo(const std::string& Codigo);
  // The HSBC sub-pages for a code; a pick (Escolha) also writes what the
  // payment form implies.
  void ArranjaHSBCFixo(const std::string& Codigo, bool Escolha);
  void EscolheFormaLancamento(const std::string& Lista, int Posicao);

  TF_Titulo_Pagar_Detalhe* detalhe_ = nullptr;
  std::map<std::string, TNotifyEvent> eventos_;
  // The bill's bar code and the PIX key the row held before the ones being
  // checked.
  Variant codigoAntes_;
  Variant chaveAntes_;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;

}  // namespace vorta
