#pragma once
// The sale points' coupons (VORTA_PDV.CUPOM) on the document manager: the
// NFC-e (or the NF-e built from a coupon) sent, consulted, resolved,
// discarded, re-sent, cancelled, voided, printed, mailed and retrieved, the
// manager's mode and status for NFC-e, and the sale points' emission type.
//
// The sale-point side creates a console, builds this object on it, calls
// setarParametrosEDocNFCe and then the operations with a coupon id. Every
// operation writes its progress into the memo the caller passes (the
// coupon's tape; none suppresses the on-screen log) and, as the origin
// asks, into the coupon's stored operation log.
//
// The coupon statements run on the coupon connection (ConexaoCupom), which
// reaches the same database as "Data_Base". Each situation change commits
// by itself; the cancellation writes only after the manager answered, so no
// transaction is held while the manager is asked.
//
// Source by concern in edocs/nfce_sat/NFCeTransmissao/: Texto (the
// document text), Envio (send, answers, situations, resolve, resend, log),
// Modos (status, modes, sale points), Cancelamento (cancel, voiding,
// printing, XML, e-mail).
#include <string>
#include <utility>
#include <vector>

#include "edocs/console/ManagerEdoc.h"
#include "platform/core/Classes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

class TF_eDoc;
class TQuery;
class TRichEdit;
class TComboBox;
class TDatabase;
struct TFormaEmissao;

enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };
enum class TTipoConexao { tcBDE, tcDBE };

// One coupon in work: in, its id and what it is issued as; out, its text.
struct TNFCe {
  double id_NFCe = 0;
  std::vector<std::string> NFCe;
  std::string chave_acesso, situacao, descricao_situacao;
  TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

// The manager's status of the NFC-e (or NF-e) services.
struct TStatusNFCe {
  std::string Ambiente, SitScan, SitSefaz;
  int Modo = 0;
};

// The connection of the coupon statements, "DBXConnection": the database
// file named by the setting "BancoCupom" of the sale points' key when one is
// set, else the host's own connection.
TDatabase& ConexaoCupom();

// A statement on the coupon connection with its values bound: a query
// opened, owned by the caller; or run.
Owned<TQuery> AbreQueryCupom(const char* sql,
                             const std::vector<std::pair<std::string, Variant>>& parametros = {});
void ExecutaSQLCupom(const char* sql,
                     const std::vector<std::pair<std::string, Variant>>& parametros);

// Accented letters (and the ordinal signs) as the manager's plain letters.
std::string ReplaceCaracteres(const std::string& value);

class TNFCeTransmissao {
 public:
  explicit TNFCeTransmissao(TF_eDoc& console);
  ~TNFCeTransmissao();

  // ---- connection and state -----------------------------------------------------
  void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                               TOrigemEnvio_Log Origem_Envio_log);
  TTipoConexao FtipoConexao = TTipoConexao::tcDBE;
  TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oePDV;
  // The last send or resolve failed with the manager's stand-by exception.
  bool exceptionStandBy = false;

  // ---- send, answers and life cycle ----------------------------------------------
  bool EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                  TTipoEnvioNFCe TipoEnvio);
  bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                    const std::string& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
  std::string ResolverNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                           TTipoEnvioNFCe TipoEnvio);
  TRetornoManager ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                                TTipoEnvioNFCe TipoEnvio);
  void DescartarNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                     TTipoEnvioNFCe TipoEnvio);
  void RegistrarLogNFCe(const std::string& Ocorrencia, TRichEdit* mmFita, double idCupom);
  double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
  void GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ,
                             const std::string& RetornoSEFAZ, double id_cupom);
  void TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom);
  TDateTime fDataServidor();
  TDateTime ServerDate() { return fDataServidor(); }
  static std::string GetNomeDiretorioTemp();
  // The temporary file of a document named after its access key's digits:
  // a key typed or read from a reply never leads out of the folder.
  static std::string ArquivoTemporarioChave(const std::string& chave, const std::string& extensao);

  // Reads a consult answer into the record (situations mapped, described).
  void lerRetornoConsultaNFCe(const std::string& resposta, TRetornoManager& retorno,
                              double idCupom);
  // The same without the database: the fields on the delimiter, the
  // situation mapped.
  static void LeRetornoConsultaNFCe(const std::string& resposta, const std::string& delimitador,
                                    TRetornoManager& retorno);
  void interpretarRetornoNFCe(const std::string& resposta, TRetornoManager& retorno,
                              const std::string& modo, TTipoEnvioNFCe tipo, double idCupom);
  void atualizarSituacaoCupom(TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe tipo);
  void consultarNFCePorChave(const std::string& chave, TTipoEnvioNFCe tipo,
                             TRetornoManager& retorno, double idCupom);
  static std::string removerCDATA(const std::string& texto);

  // ---- the document text -----------------------------------------------------------
  // Builds the coupon's document (NFC-e or NF-e) into nfce.NFCe.
  void montarNFCe(TNFCe& nfce, TRichEdit* mmFita);

  // ---- status, modes and sale points -------------------------------------------------
  TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita);
  TStatusNFCe ConsultarStatusNFe(TRichEdit* mmFita);
  // `atual` is the record the caller holds: a mode the kind does not know
  // leaves its Modo.
  static TStatusNFCe ValidarStatusNFCe(const std::string& retorno, TStatusNFCe atual = {});
  static TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno, TStatusNFCe atual = {});
  std::string ConsultarStatusNFeParametros();
  bool verificarManagerAtivoNFCe();
  std::string ConsultaFormaEmissaoNFCE();
  std::string ConsultaFormaEmissaoNFE();
  void SetarModoManagerNFCe(const std::string& modo);
  void AlterarModoNFeParametros(const std::string& modo);
  void AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao,
                                double Codigo_Empresa, const std::string& Motivo_Contingencia,
                                TDateTime Data_Contingencia);
  void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario,
                             double CodigoEmpresa, const std::string& Motivo,
                             const std::string& Usuario, const std::string& ContingenciaForma,
                             TTipoConexao TipoConexao);
  void CarregarMotivosContingenciaNFCe(TComboBox* Combo);

  // ---- cancel, voiding, printing, XML and e-mail ---------------------------------------
  void CancelarNFCe(double id_Cupom, const std::string& chave_Acesso,
                    const std::string& Justificativa, TRichEdit* mmFita,
                    const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager InutilizarNFCe(const std::string& Serie, const std::string& NotaIni,
                                 const std::string& NotaFin, const std::string& motivo,
                                 bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
  void ImprimirNFCe(const std::string& chave_acesso, TRichEdit* mmFita);
  void PreviewNFCe(const std::string& chave_acesso, TRichEdit* mmFita);
  std::string ImprimirNFe_NFCeManagerEdoc(const std::string& ID_CUPOM,
                                          const std::string& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                          const std::string& TipoImpressao);
  void RecuperarXMLNFCe(const std::string& chave_acesso, TRichEdit* mmFita, double id_Cupom,
                        TTipoEnvioNFCe TipoEnvio);
  void EnviarEmailNFCe(double idCupom, const std::string& Emails, const std::string& Chave_Acesso,
                       TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);

  // ---- CF-e SAT ------------------------------------------------------------------------
  TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                               TTipoEnvioNFCe TipoEnvio);
  bool ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                   const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
  void CancelarCFe(double id_Cupom, const std::string& chave_Acesso,
                   const std::string& Justificativa, TRichEdit* mmFita, const std::string& UserName,
                   TTipoEnvioNFCe TipoEnvio);

  // The sale-point parameter row as setarParametrosEDocNFCe read it.
  TQuery& Q_Parametros_NFCe_DBE() { return *Q_Parametros_NFCe_DBE_; }

  // ---- situation setters ------------------------------------------------------------
  void setarCupomAutorizado(const TRetornoManager& retorno);
  void setarCupomDenegado(double idCupom);
  void setarCupomDigitacao(double idCupom);
  void setarCupomProcessamento(double idCupom);
  void marcarNFCeNaoTransmitida(double idCupom);
  // Joins the caller's transaction when one is open.
  void setarCupomCancelado(double idCupom, const std::string& data, const std::string& motivo,
                           const std::string& usuario);

 private:
  // Sends the coupon as NFC-e (teNFCE) or as NF-e (TeNFE).
  void enviarLote(TRichEdit* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno,
                  TTipoEnvioNFCe tipo, double idCupom);
  bool validarSituacaoEnvioCupom(const std::string& acao, const TFormaEmissao& forma);
  void atualizarDataEmissaoCupom(double idCupom);
  void gravarTX2Cupom(const std::vector<std::string>& texto, double idCupom);
  std::string resolverManager(const std::string& chave, TTipoEnvioNFCe tipo);
  std::string descartarManager(const std::string& chave, TTipoEnvioNFCe tipo);
  std::string descricaoSituacaoCupom(const std::string& situacao);
  void abrirQ_NFCe(double idCupom);
  void abrirParametrosNFCe();
  // Writes a line in the memo's colours (and the stored log as the origin asks).
  void log(TRichEdit* mmFita, const std::string& texto, double idCupom, int cor = 0,
           bool negrito = false);

  void montarItensNFCe(std::vector<std::string>& lista, double idCupom);
  void montarPagamentosNFCe(TNFCe& nfce, TRichEdit* mmFita);
  void montarEmailNFCe(TNFCe& nfce);
  std::string ambienteNFCe();
  std::string categoriaCupom(double idCupom);
  std::string cnpjIntermediadorCupom(const std::string& categoria);
  std::string perfilIntermediadorCupom(const std::string& categoria);
  std::string intermediadorCategoria(const std::string& categoria, const char* coluna);
  std::string modeloDocumentoCupom(double idCupom);
  double empresaCupom(double idCupom);
  bool existeCST900(double idCupom);

  bool existeFechamentoCaixa(double idCupom);
  void gravarProtocoloCancelamento(const std::string& protocolo, double idCupom);
  std::string buscarXMLDestinatario(const std::string& chave, TTipoEnvioNFCe tipo);

  TF_eDoc& console_;
  TManagerEdoc& manager_;
  int empresa_ = 0;
  double sequencialPDV_ = 0;
  Owned<TQuery> Q_NFCe_, Q_Parametros_NFCe_DBE_;
};

}  // namespace vorta
