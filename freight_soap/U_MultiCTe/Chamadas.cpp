// Every platform call of the freight-service screen goes the same way: a
// new transport carrying the registry's token, the request rewritten before
// it leaves, both texts kept for the integration log, the answer judged by
// its code.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/U_MultiCTe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

const char* const kSqlRecursoLog = R"sql(
SELECT MAX(R.ID_INTEGRACAO_RECURSO) ID_INTEGRACAO_RECURSO
  FROM VORTA_MAT.INTEGRACAO_RECURSO R
 WHERE R.ID_INTEGRACAO_API = :ID_INTEGRACAO_API
   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)
)sql";

const char* const kSqlLogPendente = R"sql(
SELECT COUNT(*) PENDENTES
  FROM VORTA_MAT.INTEGRACAO_LOG L
 WHERE L.CHAVE = :CHAVE
   AND L.ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO
   AND L.RESOLVE_INTEGRACAO = 1
)sql";

const char* const kSqlAtualizaLog = R"sql(
UPDATE VORTA_MAT.INTEGRACAO_LOG
   SET TIMESTAMP_LOG = TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS'), IDENTIFICADOR = :IDENTIFICADOR,
       SITUACAO = :SITUACAO, JSON_RETORNO = :JSON_RETORNO, MENSAGEM_RETORNO = :MENSAGEM_RETORNO,
       RESOLVE_INTEGRACAO = :RESOLVE_INTEGRACAO, JSON_ENVIO = :JSON_ENVIO
 WHERE CHAVE = :CHAVE
   AND ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO
   AND RESOLVE_INTEGRACAO = 1
)sql";

const char* const kSqlInsereLog = R"sql(
INSERT INTO VORTA_MAT.INTEGRACAO_LOG
  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, SITUACAO, CAMPO1,
   JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO, JSON_ENVIO, CHAVE,
   DATA_CRIACAO_LOG)
VALUES
  (VORTA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, :ID_INTEGRACAO_RECURSO,
   TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS'), :IDENTIFICADOR, :SITUACAO, NULL, :JSON_RETORNO,
   :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO, NULL, :JSON_ENVIO, :CHAVE, SYSDATE)
)sql";

const char* const kSqlLogErroItem = R"sql(
UPDATE VORTA_VEN.ITEM_MULTICTE
   SET CTE_LOG_ERROS = :CTE_LOG_ERROS
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO
)sql";

// Every occurrence of `de` replaced by `por`, exact case.
std::string Substitui(std::string texto, const std::string& de, const std::string& por) {
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + por.size()))
    texto.replace(p, de.size(), por);
  return texto;
}

// The text with the content of every element of that local name emptied,
// whatever its prefix: the token and the passwords a contract may carry
// never reach the log.
std::string SemConteudo(std::string texto, const std::string& nome) {
  size_t p = 0;
  while ((p = texto.find('<', p)) != std::string::npos) {
    size_t fimNome = texto.find_first_of(" />", p + 1);
    if (fimNome == std::string::npos) break;
    std::string tag = texto.substr(p + 1, fimNome - p - 1);
    const size_t dois = tag.find(':');
    const std::string local = dois == std::string::npos ? tag : tag.substr(dois + 1);
    const size_t fimTag = texto.find('>', p);
    if (fimTag == std::string::npos) break;
    if (local != nome || texto[fimTag - 1] == '/') {
      p = fimTag;
      continue;
    }
    const size_t fecha = texto.find("</" + tag + ">", fimTag);
    if (fecha == std::string::npos) break;
    texto.erase(fimTag + 1, fecha - fimTag - 1);
    p = fimTag + 1;
  }
  return texto;
}

std::string ParaLog(const std::string& texto) {
  std::string t = texto;
  for (const char* segredo : {"Token", "SenhaCertificado", "SenhaAgendamentoEntrega"})
    t = SemConteudo(std::move(t), segredo);
  return t.empty() ? " " : t;
}

}  // namespace

std::string TRetornoMultiCTe::ParaLog(bool sucesso) const {
  if (sucesso && Mensagem.empty()) return "Integração realizada com sucesso!";
  return IntToStr(Codigo) + " - " + Mensagem;
}

void TRetornoMultiCTe::Falha() const {
  throw Exception("Código Retorno: " + IntToStr(Codigo) + " Mensagem: " + Mensagem);
}

const TRemotable& ObjetoDaResposta(const TRemotable& resposta, const char* operacao) {
  const TRemotable* objeto = resposta.Objeto("Objeto");
  if (!objeto)
    throw Exception(std::string("A resposta de ") + operacao + " não trouxe o Objeto esperado.");
  return *objeto;
}

int64_t ProtocoloDe(const Variant& valor) {
  if (valor.IsNumeric()) return static_cast<int64_t>(valor.AsFloat());
  int64_t n = 0;
  return !valor.IsNull() && TryStrToInt64(Trim(valor.AsString()), n) ? n : 0;
}

std::string TF_MultiCTe::URLServico(int tipo) {
  static const char* const kArquivos[] = {"Cargas.svc", "NFe.svc", "CTe.svc", "MDFe.svc"};
  if (!Q_DadosAPI->Active()) Q_DadosAPI->Open();
  return Q_DadosAPI->FieldByName("URL")->AsString() + "/" + kArquivos[tipo];
}

std::unique_ptr<THTTPRIO> TF_MultiCTe::CriaClienteSOAP() {
  auto rio = std::make_unique<THTTPRIO>();
  // Asked as SOAP 1.2; binding the interface (the factories) takes the
  // platform's registered options, which send SOAP 1.1.
  rio->Converter.Options = soSendMultiRefObj | soTryAllSchema | soRootRefNodesToBody |
                           soCacheMimeResponse | soUTF8EncodeXML | soSOAP12;
  rio->HTTPWebNode.InvokeOptions = wnoSOAP12;
  rio->OnBeforeExecute = [this](const std::string& m, std::string& r) {
    httpRioBeforeExecute(m, r);
  };
  rio->OnAfterExecute = [this](const std::string& m, std::string& r) { httpRioAfterExecute(m, r); };
  auto credenciais = std::make_unique<TSOAPCredentials>();
  if (!Q_DadosAPI->Active()) Q_DadosAPI->Open();
  credenciais->Token = Q_DadosAPI->FieldByName("TOKEN")->AsString();
  rio->SendHeader(std::move(credenciais));
  return rio;
}

void TF_MultiCTe::httpRioBeforeExecute(const std::string&, std::string& SOAPRequest) {
  std::string texto = SOAPRequest;
  texto = Substitui(texto, "<SOAP-ENV:Token>", "<Token xmlns=\"Token\">");
  texto = Substitui(texto, "</SOAP-ENV:Token>", "</Token>");
  texto = Substitui(texto, "<Produto>",
                    std::string("<Produto xmlns=\"") + kSoapRaizContratos +
                        "Dominio.ObjetosDeValor.Embarcador.Pedido\">");
  texto = Substitui(texto, "<Motorista>",
                    std::string("<Motorista xmlns=\"") + kSoapRaizContratos +
                        "Dominio.ObjetosDeValor.Embarcador.Carga\">");
  SOAPRequest = texto + kQuebra;
  FXMLRequest = SOAPRequest;
}

void TF_MultiCTe::httpRioAfterExecute(const std::string&, std::string& SOAPResponse) {
  FXMLResponse = SOAPResponse;
}

void TF_MultiCTe::GravaLogIntegracao(const std::string& operacao, const std::string& chave,
                                     const std::string& descricao, const std::string& mensagem,
                                     bool pendente) {
  try {
    if (!Q_DadosAPI->Active()) Q_DadosAPI->Open();
    const Variant api = Q_DadosAPI->FieldByName("ID_INTEGRACAO_API_MULTI_CTE")->Value();
    const double recurso = ValorOuZero(
        AbreQuery(kSqlRecursoLog, {{"ID_INTEGRACAO_API", api}, {"NOME_RECURSO", Variant(operacao)}})
            ->Fields(0)
            ->Value());
    if (recurso <= 0)
      throw Exception("Não foi possível gerar log do recurso:" + operacao +
                      ". Verifique se está cadastrado no Console de Integração.");
    const std::vector<std::pair<std::string, Variant>> valores = {
        {"ID_INTEGRACAO_RECURSO", Variant(recurso)},
        {"CHAVE", Variant(chave)},
        {"IDENTIFICADOR", Variant(descricao)},
        {"SITUACAO", Variant(pendente ? "Integração Pendente" : "Integração Concluída")},
        {"JSON_RETORNO", Variant(ParaLog(FXMLResponse))},
        {"MENSAGEM_RETORNO", Variant(mensagem)},
        {"RESOLVE_INTEGRACAO", Variant(pendente ? 1 : 0)},
        {"JSON_ENVIO", Variant(ParaLog(FXMLRequest))}};
    const double pendentes =
        ValorOuZero(AbreQuery(kSqlLogPendente, {{"CHAVE", Variant(chave)},
                                                {"ID_INTEGRACAO_RECURSO", Variant(recurso)}})
                        ->Fields(0)
                        ->Value());
    ExecutaSQL(pendentes > 0 ? kSqlAtualizaLog : kSqlInsereLog, valores);
  } catch (const std::exception& e) {
    exibirLog(" ", clBlack);
    exibirLog(std::string("Erro na Geração do Log. (") + kQuebra + e.what() + kQuebra + ")", clRed);
  }
}

void TF_MultiCTe::ValidaDadosAPI() {
  exibirLog("Iniciando Validação das configurações da API.", clBlack);
  if (!Q_DadosAPI->Active()) Q_DadosAPI->Open();
  const bool vazio = Q_DadosAPI->IsEmpty();
  if (vazio || ValorOuZero(Q_DadosAPI->FieldByName("ID_INTEGRACAO_API_MULTI_CTE")->Value()) <= 0)
    throw Exception("Processo abortado! É necessário configurar a API de Integração Multi CTe.");
  if (ValorOuZero(Q_DadosAPI->FieldByName("CODIGO_FILIAL_INTEG_MULTI_CTE")->Value()) <= 0)
    throw Exception(
        "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
  if (Q_DadosAPI->FieldByName("TOKEN")->AsString().empty())
    throw Exception(
        "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API " +
        Q_DadosAPI->FieldByName("NOME")->AsString() + ".");
  exibirLog("Validação das configurações da API concluído.", clGreen);
}

void TF_MultiCTe::GravaLogErroMultiCTE(const Variant& FProtocoloIntegracao,
                                       const std::string& FMessage) {
  ExecutaSQL(kSqlLogErroItem, {{"CTE_LOG_ERROS", FMessage.empty() ? Variant() : Variant(FMessage)},
                               {"PROTOCOLO_INTEGRACAO", FProtocoloIntegracao}});
}

void TF_MultiCTe::NotificarErroMultiCTE(TObject*, const std::exception& E) {
  // What the mapping screens' handlers raise belongs to the order being
  // imported, never to a dialog.
  if (falhaImportacao_.empty()) falhaImportacao_ = E.what();
  GravaLogErroMultiCTE(protocoloImportacao_, E.what());
}

}  // namespace vorta
