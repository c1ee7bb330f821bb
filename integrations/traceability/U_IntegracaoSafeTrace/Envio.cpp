// The romaneio's documents sent to the traceability service, and what a
// refusal leaves behind.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/traceability/U_IntegracaoSafeTrace.h"
#include "integrations/traceability/U_IntegracaoSafeTrace/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlParametros = R"sql(
SELECT INTEGRA_SAFE_TRACE, HOST_SAFE_TRACE, URL_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE,
       DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Whether the order's document is still to be built: its client takes part
// and no document is kept for it.
const char* const kSqlPedidoSemDocumento = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL
 WHERE PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND CL.ATIVO_SAFE_TRACE = 1
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.SAFETRACE_PEDIDO SP
                    WHERE SP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                      AND SP.XML_REMESSA IS NOT NULL)
)sql";

// The order's kept documents, for a client that takes part itself.
const char* const kSqlDocumentosPedido = R"sql(
SELECT SP.XML_REMESSA
  FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL, VORTA_VEN.SAFETRACE_PEDIDO SP
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND CL.ATIVO_SAFE_TRACE = 1
   AND SP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND SP.XML_REMESSA IS NOT NULL
)sql";

const char* const kSqlSituacao = R"sql(
UPDATE VORTA_VEN.SAFETRACE
   SET SITUACAO = :SITUACAO,
       DATA_ENVIO = DECODE(:SITUACAO, 'E', SYSDATE, DATA_ENVIO),
       USUARIO_ENVIO = DECODE(:SITUACAO, 'E', USER, USUARIO_ENVIO)
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

const char* const kSqlAutoTexto = R"sql(
SELECT PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, AT.ASSUNTO, AT.MENSAGEM
  FROM VORTA.AUTO_TEXTO AT, VORTA.PROCESSO_NOTIFICACAO PN
 WHERE AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO
   AND PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO
)sql";

const char* const kSqlNotificacao = R"sql(
BEGIN
  INSERT INTO VORTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,
         USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA,
         CHAVE, CODIGO_EMPRESA)
  VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E',
          :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'VORTA_VEN.SAFETRACE', :CHAVE,
          :CODIGO_EMPRESA);
  COMMIT;
END;
)sql";

// The service refuses a document by saying "FALHA", in any case; whatever
// else it answers is an acceptance. An empty answer is no answer, and is
// taken as a refusal.
bool Aceita(const std::string& resposta) {
  return !Trim(resposta).empty() && AnsiUpperCase(resposta).find("FALHA") == std::string::npos;
}

struct Envio {
  std::string Respostas;
  bool Aceito = true;
  int Documentos = 0;
};

Envio EnviaDocumentos(const std::string& url, const std::string& usuario, const std::string& senha,
                      double romaneio, double pedido) {
  Envio e;
  Owned<TDatabase> conexao = Create<TDatabase>();
  conexao->SetName("SafeTrace");
  ConectaComoSessao(*conexao, TPreparoSessao::PapelNlsEmpresa);
  try {
    Owned<TQuery> q = AbreQueryNaConexao(
        *conexao, kSqlDocumentosPedido,
        {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}, {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    for (q->First(); !q->Eof(); q->Next()) {
      const std::string resposta = SemSegredos(
          ChamaLeitorCarnes(url, q->FieldByName("XML_REMESSA")->AsString(), usuario, senha),
          {senha});
      e.Respostas += (e.Documentos++ ? ", " : "") + resposta;
      e.Aceito = e.Aceito && Aceita(resposta);
    }
  } catch (...) {
    conexao->Close();
    throw;
  }
  conexao->Close();
  return e;
}

}  // namespace

std::string EnviaXMLPedidoSafeTrace(const std::string& Url, const std::string& Usuario,
                                    const std::string& Senha, double SequencialRomaneio,
                                    double SequencialPedido) {
  return EnviaDocumentos(Url, Usuario, Senha, SequencialRomaneio, SequencialPedido).Respostas;
}

void AtualizaSituacaoSafeTrace(double SequencialRomaneio, const std::string& Situacao) {
  ExecutaSQL(kSqlSituacao, {{"SITUACAO", Variant(Situacao)},
                            {"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio)}});
}

void MarcaEnvioSafeTrace(double SequencialRomaneio) {
  AtualizaSituacaoSafeTrace(SequencialRomaneio, "E");
}

void NotificaFalhaSafeTrace(const std::string& Destinatario, const std::string& Respostas,
                            double CodigoEmpresa, double IdAutoTexto, double SequencialRomaneio) {
  try {
    Owned<TQuery> texto = AbreQuery(kSqlAutoTexto, {{"ID_AUTO_TEXTO", Variant(IdAutoTexto)}});
    const std::string numero = FormatFloat("0", SequencialRomaneio);
    std::string mensagem =
        texto->IsEmpty() || texto->FieldByName("MENSAGEM")->AsString().empty()
            ? "Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>."
            : texto->FieldByName("MENSAGEM")->AsString();
    mensagem = StringReplace(mensagem + Respostas, "<SEQUENCIAL_ROMANEIO>", numero, true, true);
    const std::string assunto =
        texto->IsEmpty() || texto->FieldByName("ASSUNTO")->AsString().empty()
            ? "Falha envio/estrutura Integração Safe Trace"
            : texto->FieldByName("ASSUNTO")->AsString();
    ExecutaSQL(
        kSqlNotificacao,
        {{"ID_NOTIFICACAO", Variant(ProximoSequencial("VORTA.SQ_NOTIFICACAO"))},
         {"ID_PROCESSO_NOTIFICACAO",
          texto->IsEmpty() ? Variant() : texto->FieldByName("ID_PROCESSO_NOTIFICACAO")->Value()},
         {"REMETENTE",
          texto->IsEmpty() ? Variant() : texto->FieldByName("REMETENTE_DEFAULT")->Value()},
         {"DESTINATARIO", Variant(Destinatario)},
         {"ASSUNTO", Variant(assunto)},
         {"MENSAGEM", Variant(mensagem)},
         {"CHAVE", Variant(IdSafeTrace(SequencialRomaneio))},
         {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(std::string("Erro ao gerar Notificação. Erro: ") + e.what(), mtError, {mbOK});
  }
}

void EnviaRomaneioSafeTrace(std::string& Texto, bool GravaXML, double CodigoEmpresa,
                            double SequencialRomaneio) {
  Owned<TQuery> p = AbreQuery(kSqlParametros, {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
  if (p->IsEmpty() || ValorOuZero(p->FieldByName("INTEGRA_SAFE_TRACE")->Value()) != 1) return;
  auto texto = [&](const char* c) { return p->FieldByName(c)->AsString(); };
  if (texto("URL_SAFE_TRACE").empty()) throw Exception("URL do webservice não está parametrizado!");
  if (texto("USUARIO_SAFE_TRACE").empty())
    throw Exception("O Usuário do webservice não está parametrizado!");
  if (texto("SENHA_SAFE_TRACE").empty())
    throw Exception("A Senha do webservice não está parametrizado!");
  const std::string destinatario = texto("DESTINATARIO_SAFE_TRACE");
  if (destinatario.empty())
    throw Exception(
        "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!");
  const std::string url = texto("URL_SAFE_TRACE");
  const std::string usuario = Trim(texto("USUARIO_SAFE_TRACE"));
  const std::string senha = Trim(texto("SENHA_SAFE_TRACE"));
  const double idAutoTexto = ValorOuZero(p->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE")->Value());

  // The documents are kept on the session and read back on a connection of
  // the send's own: a caller's open transaction would hold them from it,
  // and the request would keep the plant waiting. Refused before anything.
  ExigeSemTransacao();

  std::string respostas;
  try {
    for (double pedido : PedidosSafeTrace(SequencialRomaneio)) {
      Owned<TQuery> falta =
          AbreQuery(kSqlPedidoSemDocumento, {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
      if (ValorOuZero(falta->FieldByName("QTDE")->Value()) > 0) Texto.clear();
      if (Texto.empty()) {
        const romaneio r = GeraRomaneioSafeTrace(SequencialRomaneio, pedido);
        if (GravaXML) GravaXMLSafeTrace(r, SequencialRomaneio);
      }
      const Envio e = EnviaDocumentos(url, usuario, senha, SequencialRomaneio, pedido);
      respostas = e.Respostas;
      if (!e.Aceito)
        throw Exception((Trim(e.Respostas).empty()
                             ? std::string("Resposta vazia do WebService Safe Trace")
                             : e.Respostas) +
                        " Pedido: " + FormatFloat("0", pedido));
      // An order whose own client does not take part is kept, not sent.
      if (e.Documentos > 0) MarcaEnvioSafeTrace(SequencialRomaneio);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    AtualizaSituacaoSafeTrace(SequencialRomaneio, "P");
    NotificaFalhaSafeTrace(destinatario, respostas, CodigoEmpresa, idAutoTexto, SequencialRomaneio);
    throw Exception(SemSegredos(std::string("Falha no envio do XML. Erro: ") + e.what(), {senha}));
  }
}

}  // namespace vorta
