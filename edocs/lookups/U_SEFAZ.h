#pragma once
// "Consulta Cadastro": the state taxpayer registry's answer about a CNPJ in
// a state, asked through the document manager ("/ManagerAPIWeb/nfe/conscad")
// and kept in VORTA.CACHE_CADASTRO for a day. ConsultaCNPJ runs without
// showing the form (the client checks at invoicing and shipping, the order
// save); ConsultaNovoCNPJ shows it, checks the reported postcode with the
// postcode lookup and lets the person choose the registry's or the
// postcode's address.
//
// The request authenticates with the company's manager user and password
// (HTTP basic authentication, as the manager requires for this verb); an
// https manager is verified against the trusted authorities. Neither the
// password nor the authorisation header reaches a message or a log.
#include <memory>
#include <string>

#include "frame/C_Form5.h"

namespace vorta {

class TComboBox;
class TButton;
class TRadioButton;
class TF_CEP;

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

struct TXMLCadastro {
  std::string XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE,
      Endereco, Numero, Bairro, Cidade, CEP, UF, RegimeApuracao, CNAE;
};

class TF_SEFAZ : public TF_Single_Form5 {
 public:
  explicit TF_SEFAZ(TComponent* owner);
  ~TF_SEFAZ() override;

  TLabel *lblDocumento, *lblNumeroDocumento, *LProgresso, *L_nome, *L_cep;
  TComboBox* cmbUF;
  TButton *cxButton1, *b_confirmar;
  TPanel* Panel1;
  TRadioButton *R_endereco1, *R_endereco2;

  double _CodigoEmpresa = 0;
  TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
  std::string _Documento;
  int _Resultado = -1;
  TF_CEP* _F_CEP = nullptr;
  int v_Height = 0;
  TXMLCadastro XMLCadastro;

  // 0 enabled, 1 another situation, -1 no usable answer. Never raises for
  // the service, the transport or the cache.
  int ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF);
  int ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ);
  std::string NomeDocumento() const;
  void Inicializa(double CodigoEmpresa);
  static bool FindString(const std::string& sSubString, const std::string& sString);
  static std::string GetValueTag(const std::string& sTag, const std::string& sXML);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void cxButton1Click(TObject* Sender);
  virtual void b_confirmarClick(TObject* Sender);

 private:
  void ConsultaCadastroXML(const std::string& documento, const std::string& uf,
                           TXMLCadastro& cadastro);
  void Progresso(const std::string& texto);
  void ExibeCadastro();
};

// The dialog on a CNPJ the clerk types, for the session's company: once he
// confirms, the registry's name and the address he chose are shown to him.
void ExecutaConsultaNovoCNPJ();

}  // namespace vorta
