// The trip's send and cancellation, and what each leaves on the romaneio.
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/route_service/U_IntegracaoMonitoramento.h"
#include "integrations/route_service/WSIntegracaoRavex.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

const char* const kSqlParametros = R"sql(
SELECT UTILIZA_MONITORAMENTO_VIAGEM, WEB_SERVICE_HOST, WEB_SERVICE_URL, WEB_SERVICE_USUARIO,
       WEB_SERVICE_SENHA, CAMINHO_EXPORTACAO_XML, CODIGO_CANCELAMENTO, TIPO_MONITORAMENTO,
       LAYOUT_INTEGRACAO
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlGravaEnvio = R"sql(
UPDATE VORTA_VEN.ROMANEIO
   SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO_MONITORAMENTO,
       XML_RETORNO_MONITORAMENTO = :XML_RETORNO_MONITORAMENTO,
       STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO,
       DATA_ENVIO_MONITORAMENTO = :DATA_ENVIO_MONITORAMENTO,
       USUARIO_ENVIO_MONITORAMENTO = :USUARIO_ENVIO_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI = :PROTOCOLO_ENVIO_MONI
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

const char* const kSqlGravaCancelamento = R"sql(
UPDATE VORTA_VEN.ROMANEIO
   SET STATUS_MONITORAMENTO = 'C',
       DATA_CANCELAMENTO_MONI = :DATA_CANCELAMENTO_MONI,
       USUARIO_CANCELAMENTO_MONI = :USUARIO_CANCELAMENTO_MONI
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The company's settings of the service, once they allow a call.
struct Parametros {
  bool Ativo = false;
  std::string Url, Usuario, Senha, Anomalia;
  std::string Falta;  // the first missing setting's message
};

Parametros LeParametros(double empresa) {
  Owned<TQuery> q = AbreQuery(kSqlParametros, {{"CODIGO_EMPRESA", Variant(empresa)}});
  Parametros p;
  if (q->IsEmpty()) return p;
  auto texto = [&](const char* c) { return q->FieldByName(c)->AsString(); };
  p.Ativo = !q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->IsNull() &&
            q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsFloat() == 1 &&
            texto("LAYOUT_INTEGRACAO") == "R";
  p.Url = texto("WEB_SERVICE_URL");
  p.Usuario = texto("WEB_SERVICE_USUARIO");
  p.Senha = texto("WEB_SERVICE_SENHA");
  p.Anomalia = texto("CODIGO_CANCELAMENTO");
  if (p.Url.empty())
    p.Falta = "URL do webservice não está parametrizado!";
  else if (p.Usuario.empty())
    p.Falta = "O Usuário do webservice não está parametrizado!";
  else if (p.Senha.empty())
    p.Falta = "A Senha do webservice não está parametrizado!";
  return p;
}

std::string Falha(const std::exception& e) {
  return std::string("Falha no envio do XML. Erro: ") + e.what();
}

}  // namespace

void EnviaViagemRavex(double CodigoEmpresa, double SequencialRomaneio, bool Grava,
                      std::string& XmlEnvio, std::string& XmlRetorno, int& IdViagem,
                      std::string& Mensagem) {
  XmlEnvio.clear();
  XmlRetorno.clear();
  Mensagem.clear();
  IdViagem = -1;
  const Parametros p = LeParametros(CodigoEmpresa);
  if (!p.Ativo) return;
  if (!p.Falta.empty()) {
    Mensagem = p.Falta;
    return;
  }
  // What the service answers may echo the password: it reaches no copy and
  // no message.
  auto limpo = [&p](const std::string& t) { return SemSegredos(t, {p.Senha}); };
  try {
    std::unique_ptr<SiviraFullWebServiceSoap> ws = GetSiviraFullWebServiceSoap(false, p.Url);
    std::unique_ptr<TRemotable> viagem = NovaMensagemRavex("Viagem");
    PreencheViagem(*viagem, SequencialRomaneio);
    // A trip without its header would go as an empty trip the service may
    // still accept: the romaneio would read as monitored with nothing sent.
    if (!viagem->Especificado("Identificador"))
      throw Exception("O romaneio " + FormatFloat("0", SequencialRomaneio) +
                      " não tem os dados da viagem: verifique o CEP e a cidade da empresa, a "
                      "região de venda do romaneio e os parâmetros de vendas.");
    XmlEnvio = GeraXMLEnvelope(*viagem, p.Usuario, p.Senha, ImportarViagem, false, p.Url);
    ExigeSemTransacao();
    std::unique_ptr<TRemotable> retorno = ws->ImportarViagem(p.Usuario, p.Senha, *viagem);
    XmlRetorno = limpo(GeraXMLEnvelope(*retorno, p.Usuario, "", ImportarViagem, true, p.Url));
    IdViagem = static_cast<int>(retorno->Inteiro("Id"));
    Mensagem = limpo(std::to_string(IdViagem) + " - " + retorno->Texto("Mensagem"));
    if (Grava) GravaEnvioMonitoramento(XmlEnvio, XmlRetorno, IdViagem, SequencialRomaneio);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem = limpo(Falha(e));
  }
}

void CancelaViagemRavex(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                        bool Grava, double CodigoEmpresa, std::string& Mensagem,
                        int& IdViagemRetorno, std::string& XmlRetorno) {
  Mensagem.clear();
  XmlRetorno.clear();
  IdViagemRetorno = -1;
  const Parametros p = LeParametros(CodigoEmpresa);
  if (!p.Ativo) return;
  if (!p.Falta.empty()) {
    Mensagem = p.Falta;
    return;
  }
  auto limpo = [&p](const std::string& t) { return SemSegredos(t, {p.Senha}); };
  try {
    std::unique_ptr<SiviraFullWebServiceSoap> ws = GetSiviraFullWebServiceSoap(false, p.Url);
    ExigeSemTransacao();
    std::unique_ptr<TRemotable> retorno =
        ws->CancelarViagem(p.Usuario, p.Senha, IdViagem, Identificador, Cnpj, p.Anomalia);
    XmlRetorno = limpo(GeraXMLEnvelope(*retorno, p.Usuario, "", CancelarViagem, true, p.Url));
    IdViagemRetorno = static_cast<int>(retorno->Inteiro("Id"));
    Mensagem = limpo(std::to_string(IdViagemRetorno) + " - " + retorno->Texto("Mensagem"));
    if (Grava) GravaCancelamentoMonitoramento(IdViagemRetorno, StrToFloat(Trim(Identificador)));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem = limpo(Falha(e));
  }
}

void GravaEnvioMonitoramento(const std::string& XmlEnvio, const std::string& XmlRetorno,
                             int IdViagem, double SequencialRomaneio) {
  const bool aceita = IdViagem > 0;
  ExecutaSQL(kSqlGravaEnvio,
             {{"XML_ENVIO_MONITORAMENTO", Variant(XmlEnvio)},
              {"XML_RETORNO_MONITORAMENTO", Variant(XmlRetorno)},
              {"STATUS_MONITORAMENTO", Variant(std::string(aceita ? "A" : "P"))},
              {"DATA_ENVIO_MONITORAMENTO", aceita ? Variant(DataHoraServidor()) : Variant()},
              {"USUARIO_ENVIO_MONITORAMENTO", aceita ? Variant(UsuarioAtual()) : Variant()},
              {"PROTOCOLO_ENVIO_MONI", aceita ? Variant(IdViagem) : Variant()},
              {"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio)}});
}

// A refused cancellation leaves the romaneio as it was: still accepted, so
// that it can be cancelled again.
void GravaCancelamentoMonitoramento(int IdViagem, double SequencialRomaneio) {
  if (IdViagem <= 0) return;
  ExecutaSQL(kSqlGravaCancelamento, {{"DATA_CANCELAMENTO_MONI", Variant(DataHoraServidor())},
                                     {"USUARIO_CANCELAMENTO_MONI", Variant(UsuarioAtual())},
                                     {"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio)}});
}

void ExibeLogMonitoramento(TRichEdit* Log, const std::string& Texto, TColor Cor) {
  Log->SelAttributes.Color = Cor;
  Log->SelAttributes.Bold = Cor != clBlack;
  Log->AddLine(Texto);
  if (Log->CanFocus()) Log->SetFocus();
  Application().ProcessMessages();
}

}  // namespace vorta
