#pragma once
// The CF-e SAT: a coupon issued through the sale point's SAT equipment,
// reached through the local instance of the document manager that runs at
// the sale point's SAT address (SAT_IP, SAT_PORTA) and takes the central
// manager's text and verbs. TSAT talks to it for one coupon (send, consult,
// cancel, print); TF_SAT holds its queries, created with the first TSAT and
// freed with it.
//
// The local manager's login (tax id, group, user, password) are settings of
// the sale points' key ("SatCnpj", "SatGrupo", "SatUsuario", "SatSenha"),
// never shown or logged.
#include <string>

#include "edocs/console/ManagerEdoc.h"
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"

namespace vorta {

class TQuery;
class TDataSet;
class TRichEdit;

// The SAT does not know the coupon.
class TRegistroNaoEncontrado : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "TRegistroNaoEncontrado"; }
};

class TF_SAT : public TForm {
 public:
  explicit TF_SAT(TComponent* owner);

  TQuery *Q_PDV_CUPOM, *Q_PDV_CUPOM_DBE, *Q_PARAMETRO_PDV, *Q_TagsSAT, *Q_TagsSatItem,
      *Q_TagsRecebCupom;

  // The row's columns up to FIM as "name=value" lines, nulls left out.
  void GerarTags(std::vector<std::string>& arquivo, TDataSet& Q_Tags);
};

extern TF_SAT* F_SAT;

// One answer of a sale point's SAT through its local manager, its fields
// split on the sale point's delimiter. A text without the delimiter is no
// answer of the SAT: it raises.
struct TRetornoSAT {
  std::string Protocolo, Chave, Stat, Descricao, DataEmissao, HoraEmissao, NumeroCupom;
};
TRetornoSAT LeRetornoEnvioSAT(const std::string& resposta, const std::string& delimitador);
TRetornoSAT LeRetornoConsultaSAT(const std::string& resposta, const std::string& delimitador);
TRetornoSAT LeRetornoCancelamentoSAT(const std::string& resposta, const std::string& delimitador);

class TSAT {
 public:
  // Loads the coupon's SAT data and checks it.
  TSAT(double id_cupom, TTipoConexao tipoConexao);
  // A sale point's SAT address and printing.
  explicit TSAT(double sequencialPDV);
  ~TSAT();
  TSAT(const TSAT&) = delete;
  TSAT& operator=(const TSAT&) = delete;

  TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, TQuery& q_Parametros,
                               TRichEdit* mmFita);
  TRetornoManager ConsultarCFeSAT();
  TRetornoManager CancelarCFESAT(const std::string& Chave_Acesso, const std::string& justificativa);
  void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, TQuery& q_Parametros, TRichEdit* mmFita);
  std::string ImprimirCFE(const std::string& chaveAcesso);

  const std::string& descricao() const { return FDescricao; }
  const std::string& chave() const { return FChave; }
  const std::string& numeroCupom() const { return FNumeroCupom; }
  const std::string& protocolo() const { return FProtocolo; }
  const std::string& delimitador() const { return FDelimitador; }
  const std::string& Stat() const { return FStat; }
  const std::string& NomeImpressora() const { return FNomeImpressora; }
  const std::string& Serie() const { return FSerie; }

 private:
  void conecta();
  void atualizarCupom(const std::string& situacao);
  void gravarTX2(const std::vector<std::string>& texto);
  void lerRetornoEnvioSAT(const std::string& resposta);
  void lerRetornoConsultaSAT(const std::string& resposta);
  void lerRetornoCancelamentoSAT(const std::string& resposta);
  void validarExcecaoSAT(const std::string& resposta);

  std::string FPortaSat, FIpSat, FSerie;
  double FSequencialPDV = 0;
  std::string FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat,
      FNumeroCupomConsulta, FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
  TManagerEdoc sat_;
};

}  // namespace vorta
