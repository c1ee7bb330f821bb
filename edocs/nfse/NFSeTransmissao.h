#pragma once
// The NFS-e page of the console: the service notes the stand-alone note
// screen lists under a hand-over key, sent to the document manager as a
// batch of RPS, followed by the manager's handle, resolved, discarded and
// mailed. The note rows move through the NF-e situations. When the
// municipality does not return the NFS-e key, the clerk applies it by hand
// (TF_eDocSetaChaveNFSe) after each accepted RPS.
//
// The city the manager knows the company by ("NomeCidade" of the resolve
// and discard verbs) comes from the company's NFS-e parameters
// (VORTA_NFE.PARAMETROS_NFSE).
//
// Source by concern in edocs/nfse/NFSeTransmissao/: Pagina (list, grid,
// entry, selection), Envio (batch, answers, resolve, discard, e-mail).
#include <functional>
#include <string>

#include "edocs/console/OperacoesEdoc.h"
#include "edocs/nfse/NFSeTX2.h"

namespace vorta {

class TF_eDoc;
class TQuery;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TNFeTransmissao;
class TF_eDocSetaChaveNFSe;
struct TRetornoManager;

class TNFSeTransmissao : public TOperacoesEdoc {
 public:
  explicit TNFSeTransmissao(TF_eDoc& console);

  void Enviar() override;
  void Resolver() override;
  void Status() override;
  void AlterarModo() override;
  void Consultar(const std::string& chave, TRetornoManager& retorno, double id) override;
  void Cancelar() override;
  void ReenviarEmail() override;
  void ExportarXml() override;
  void Inutilizar() override;
  void Imprimir() override;
  void Preview() override;

  // ---- page -------------------------------------------------------------------------
  // The console on the notes under CLAUSULA_IN key `chave`, shown modally.
  void gerenciarNFSe(int chave);
  void configurarModosNFSe();
  TQuery* selecionarNFSe();
  // The city the manager knows the company of the page's current note by.
  std::string cidadeManager() { return nomeCidadeManager("NOME_CIDADE_MANAGER"); }
  void consultarStatusNFSe();

  // ---- batch, answers, resolve, discard, e-mail ----------------------------------------
  void enviarLoteNFSe(TQuery& selecao);
  void resolverDocumentosNFSe(TQuery& selecao);
  void interpretarRetornoNFSe(const std::string& resposta, TRetornoManager& retorno);
  void aplicarSituacaoNFSe(TRetornoManager& retorno);
  std::string consultarNFSePorHandle(const std::string& handle);
  std::string consultarNFSePorIntegracao(const std::string& id);
  // The RPS number the manager holds for an accepted RPS's handle;
  // `seNaoAchar` when it cannot tell.
  std::string rpsDoHandle(const std::string& handle, const std::string& seNaoAchar);
  std::string consultarNFSePorRps(const std::string& cnpj, const std::string& rps,
                                  const std::string& serie);
  std::string consultarNFSeJaExistente(const std::string& resposta);
  std::string obterHandleNFSe(const std::string& id);
  void descartarNFSe(const std::string& id);
  static bool nfseEncontrada(const std::string& resposta);
  void verificaSelecaoReenviarEmailNFSe(TQuery& selecao);
  void gerenciaReenvioemailsNFSe(TQuery& selecao);
  void enviarEmailNFSe(const std::string& chave, const std::string& id, double idEntidade,
                       const std::string& numero, const std::string& nome);

  // How the key dialog is shown; the console's modal showing unless a
  // caller replaces it.
  std::function<void(TF_eDocSetaChaveNFSe&)> MostraDialogoChave;

  TQuery* Q_NFSe = nullptr;
  TDataSource* DS_NFSe = nullptr;
  TcxGrid* cxGridNFSe = nullptr;
  TcxGridDBTableView* cxGridNFSeDBTb = nullptr;
  TNFSeTX2 TX2;

 private:
  TNFeTransmissao& nfe();
  std::string nomeCidadeManager(const char* coluna);
  std::string cnpjEmpresa();

  TF_eDoc& c_;
};

}  // namespace vorta
