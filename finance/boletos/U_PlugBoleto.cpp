/*
 * Registers boletos with a web service, asks it for their PDFs and stores, prints or opens the
 * result. IncluiBoletosPlugBoleto posts each title row, with message lines taken from a second
 * query, and saves the id the service returns in the title. GeraBoletosPlugBoleto and
 * ImprimeBoletosPlugBoleto take that id from the title rows, request a print batch, wait, and
 * download the PDF by the batch's protocol. Registration therefore has to come first, and the rows
 * must have been read after it. Requests share one sender, and answers are read through helpers
 * that turn missing members into null.
 */
#include "finance/boletos/U_PlugBoleto.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "finance/boletos/U_MapeamentoDadosPlugBoleto.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "integrations/RotinasIntegracao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/os/Files.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// The outer join (+) keeps the bank's row when no account matches. The account columns are then
// null, NVL makes the flag 0, and the bank's own text is used.
const char* const kSqlObservacao = R"sql(
SELECT CASE WHEN NVL(CC.UTILIZA_OBSERVACAO_BOLETO, 0) = 1 THEN CC.OBSERVACAO_BOLETO
            ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO
  FROM VORTA_FIN.BANCO B, VORTA_FIN.CONTA_CORRENTE CC
 WHERE B.CODIGO_BANCO = :BANCO
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = :SEQUENCIAL_CONTA_CORRENTE
)sql";

const char* const kSqlConfiguracao = R"sql(
SELECT URL_BASE, URL_DOWNLOAD, CNPJ_SOFTWARE_HOUSE, TOKEN_SOFTWARE_HOUSE, CNPJ_CEDENTE
  FROM VORTA_FIN.CONFIG_PLUGBOLETO
)sql";

const char* const kSqlTipoRemessaConta = R"sql(
SELECT TIPO_REMESSA FROM VORTA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE
)sql";

const char* const kSqlGravaIntegracao = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO, TIPO_REMESSA = :TIPO_REMESSA WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlGravaBoletoTitulo = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA) VALUES (VORTA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA )
)sql";

const char* const kSqlPossuiBoleto = R"sql(
SELECT 1 FROM VORTA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlNumeroNota = R"sql(
SELECT NS.NOTA_SAIDA
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlNumeroPedido = R"sql(
SELECT P.NUMERO_PEDIDO
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_VEN.PEDIDO P
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlClienteAgente = R"sql(
SELECT TR.CODIGO_CLIENTE, TR.CODIGO_REPRESENTANTE
  FROM VORTA_FIN.TITULO_RECEBER TR
 WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// Keeps the wait in one replaceable place for the whole process; SetEsperaPlugBoleto assigns
// through this reference.
TEsperaPlugBoleto& Espera() {
  static TEsperaPlugBoleto espera = [](int s) {
    std::this_thread::sleep_for(std::chrono::seconds(s));
  };
  return espera;
}

// Each prefix includes the ":" or "/" that ends the host, so a longer host name that merely begins
// with localhost does not match. rfind with position 0 tests the start of the text and nothing
// further on.
bool Loopback(const std::string& url) {
  for (const char* p :
       {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (url.rfind(p, 0) == 0) return true;
  return false;
}

HttpResponse Envia(const TConfigPlugBoleto& c, const std::string& metodo, const std::string& url,
                   const std::string& corpo = "") {
  HttpRequest r;
  r.Method = metodo;
  r.Url = url;
  r.Headers = {{"Content-Type", "application/json"},
               {"cnpj-sh", c.CnpjSoftwareHouse},
               {"token-sh", c.TokenSoftwareHouse},
               {"cnpj-cedente", c.CnpjCedente}};
  // The JSON text is UTF-8 up to this point and is recoded here, as the last step. Recoding
  // earlier would break dump(), which throws on strings that are not valid UTF-8.
  r.Body = Utf8ToCp1252(corpo);
  return EnviaRequisicao(r);
}

// The false argument turns parse exceptions off. A body that is not JSON, such as an HTML error
// page, becomes an empty object, so callers see an answer without "_dados" and need no handler of
// their own.
Json LeResposta(const HttpResponse& r) {
  Json j = Json::parse(TextoRecebido(r.Body), nullptr, false);
  return j.is_discarded() ? Json::object() : j;
}

// Returns a reference into j, or to a shared null when j is not an object or lacks the member, so
// lookups can be chained without checks in between. Since the reference points into j, callers
// keep the parsed answer in a named variable for as long as they use its members.
const Json& Membro(const Json& j, const char* nome) {
  static const Json nulo;
  return j.is_object() && j.contains(nome) ? j.at(nome) : nulo;
}

// A string comes back without the quotes that dump() would add; a number gives its digits, so 123
// becomes "123".
std::string TextoJson(const Json& j) {
  if (j.is_string()) return j.get<std::string>();
  if (j.is_null()) return "";
  return j.dump();
}

// One value as the member's type asks; a member of a column the dataset
// does not have goes with its type's default.
Json Valor(TQuery& q, const TDeDadosParaJSON& campo) {
  // Tests the first character of the column name: "" means no source column, and the lookup is
  // skipped.
  TField* f = *campo.NomeColunaDataSet ? q.FindField(campo.NomeColunaDataSet) : nullptr;
  switch (campo.TipoDoCampoJSON) {
    case tpString:
      if (!f) return "";
      // A date goes as the clerk reads it on the screen.
      if (std::string(campo.NomeColunaDataSet).rfind("DATA_", 0) == 0 && !f->IsNull() &&
          f->Value().Type() != VarType::String)
        return FormatDateTime("dd/mm/yyyy", f->AsFloat());
      // Replaces the capital Á and no other accented letter.
      return SubstituiTexto(f->AsString(), "Á", "A");
    case tpInteger:
      return f && !f->IsNull() ? Json(f->AsInteger()) : Json(0);
    // A filled amount goes as formatted text with two decimals, a null one as the number 0.
    case tpMoney:
      return f && !f->IsNull() ? Json(FormatFloat("#,##0.00", f->AsFloat())) : Json(0);
    // Numeric, boolean and date types end here and go as text. Neither of the current tables uses
    // them.
    default:
      return f ? Json(f->AsString()) : Json(0);
  }
}

// Reads the current row without moving the cursor. The ordered JSON type keeps members in the
// order they are assigned.
Json Objeto(TQuery& q, const std::vector<TDeDadosParaJSON>& lista) {
  Json o = Json::object();
  for (const TDeDadosParaJSON& campo : lista) o[campo.NomeColunaAPI] = Valor(q, campo);
  return o;
}

std::string PorConsulta(const std::string& texto, const std::string& tag, const char* sql,
                        const Variant& titulo, const char* coluna) {
  // Without the tag there is nothing to fill in, so the query is not run.
  if (texto.find(tag) == std::string::npos) return texto;
  try {
    Owned<TQuery> q = AbreQuery(sql, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    // A title with no related row gets the tag removed, not left in the printed text.
    return SubstituiTexto(texto, tag, q->IsEmpty() ? "" : q->FieldByName(coluna)->AsString());
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // A failed lookup leaves the tag in place and the boleto goes on. EAbort is passed on above,
    // so that an abort is not mistaken for such a failure.
    return texto;
  }
}

// Up to eight sentences of the bank's text, each to its final ".", without
// accents; what follows the last "." is not sent.
std::vector<std::string> LinhasMensagem(TQuery& t, TQuery& obs) {
  // Reopening is what binds the query to the current title: the BeforeOpen handler set in
  // ObservacaoPlugBoleto copies the row's bank and account into the parameters. Without the Close,
  // the previous title's text could be used again.
  obs.Close();
  obs.Open();
  std::string texto = obs.IsEmpty() ? "" : obs.FieldByName("OBSERVACAO_BOLETO")->AsString();
  const Variant titulo = t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  texto = PorConsulta(texto, "<numero nota>", kSqlNumeroNota, titulo, "NOTA_SAIDA");
  texto = PorConsulta(texto, "<numero pedido>", kSqlNumeroPedido, titulo, "NUMERO_PEDIDO");
  texto = PorConsulta(texto, "<codigo cliente>", kSqlClienteAgente, titulo, "CODIGO_CLIENTE");
  texto = PorConsulta(texto, "<codigo agente>", kSqlClienteAgente, titulo, "CODIGO_REPRESENTANTE");
  // With no rebate the tag is replaced by nothing, so the whole phrase disappears instead of
  // showing a zero amount.
  const double abatimento = NumeroCampo(&t, "DESCONTO_ABATIMENTO");
  texto = SubstituiTexto(texto, "<valor abatimento>",
                         abatimento > 0
                             ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) +
                                   " sobre o Valor do Título"
                             : "");
  texto = SubstituiTexto(texto, "<valor_multa>",
                         FormatFloat("####0.00", NumeroCampo(&t, "VALOR_MULTA")));
  // For 5 days the tag becomes "Sujeito a Protesto após 5 dias do Vencimento"; for 0 it is
  // removed.
  const double dias = NumeroCampo(&t, "DIAS_PROTESTO");
  texto = SubstituiTexto(
      texto, "<dias protesto>",
      dias > 0 ? "Sujeito a Protesto após " + FormatFloat("0", dias) + " dias do Vencimento" : "");
  std::vector<std::string> linhas;
  if (Trim(texto).empty()) return linhas;
  // Line breaks are dropped before splitting, so a sentence may run over several lines of the
  // stored text.
  std::string resto;
  for (char c : texto)
    if (c != '\r' && c != '\n') resto += c;
  // "Pagar no banco. Não receber após 30 dias. Obs" gives "Pagar no banco." and "Nao receber apos
  // 30 dias."; "Obs" has no "." and ends the loop. Each sentence is trimmed and cut to 70 before
  // its accents are removed.
  for (int i = 0; i < 8; ++i) {
    const size_t ponto = resto.find('.');
    if (ponto == std::string::npos) break;
    linhas.push_back(TiraAcentos(Copy(Trim(resto.substr(0, ponto + 1)), 1, 70)));
    resto.erase(0, ponto + 1);
  }
  return linhas;
}

void Avisa(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// Keeps the order of the answer. Anything but an array gives an empty list, and an element without
// the member gives an empty id.
std::vector<std::string> IdsDe(const Json& dados) {
  std::vector<std::string> ids;
  if (!dados.is_array()) return ids;
  for (const Json& e : dados) ids.push_back(TextoJson(Membro(e, "idintegracao")));
  return ids;
}

// A text of the service's (an id, a protocol) as one piece of an address:
// percent-encoded, and never a dot segment, so that no answer changes which
// resource the next request asks for.
std::string NoEndereco(const std::string& texto) {
  // Percent-encoding normally leaves dots alone, so these two texts are handled apart: ".."
  // becomes "%2E%2E".
  if (texto == "." || texto == "..") return SubstituiTexto(texto, ".", "%2E");
  return CodificaURL(texto);
}

// The comma is added after each id is encoded, so it stays a plain separator: a1 and b2 give
// "a1,b2".
std::string Juntos(const std::vector<std::string>& ids) {
  std::string t;
  for (const std::string& id : ids)
    t += (t.empty() ? "" : ",") + NoEndereco(SubstituiTexto(id, "\"", ""));
  return t;
}

// The print batch's protocol; "" after a failure the clerk was told about.
std::string SolicitaImpressao(const TConfigPlugBoleto& c, TQuery& t,
                              const std::vector<std::string>& ids, HttpResponse& resposta) {
  // The print type comes from the row the cursor is on, whatever the number of ids, so the caller
  // must leave t on a valid row.
  Json pedido = Objeto(t, ListaCamposImpressao());
  pedido["Boletos"] = ids;
  resposta = Envia(c, "POST", c.UrlBase + "/api/v1/boletos/impressao/lote", pedido.dump());
  if (resposta.Status == 400 || resposta.Status == 401 || resposta.Status == 403 ||
      resposta.Status == 404) {
    Avisa("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
    throw EAbort();
  }
  // Integer division keeps the status class: 201 / 100 is 2, while 500 / 100 is 5 and aborts
  // without a message from here.
  if (resposta.Status / 100 != 2) throw EAbort();
  const Json corpo = LeResposta(resposta);
  return TextoJson(Membro(Membro(corpo, "_dados"), "protocolo"));
}

}  // namespace

Owned<TQuery> TitulosPlugBoleto(int Chave, int OpcaoValor, TDateTime DataBase) {
  Owned<TQuery> q = NovaQuery(SqlBoletoLaser());
  AtivaCriterio(q.get(), {Chave == 9 ? "CRITERIO-01" : "CRITERIO-00"}, true);
  // Added after the criterion is activated, so that ORDER BY ends the statement. It makes the
  // titles run in ascending key order.
  q->SQL.Add(" ORDER BY t.sequencial_titulo_receber ");
  q->ParamByName("OPCAO_VALOR").SetValue(Variant(OpcaoValor));
  q->ParamByName("DATA_BASE").SetValue(Variant(DataBase));
  q->Open();
  return q;
}

// The query is returned closed, and its parameters are filled at each opening from the row Titulos
// is on. The handler holds Titulos by reference, so that dataset must outlive the returned query.
Owned<TQuery> ObservacaoPlugBoleto(TQuery& Titulos) {
  Owned<TQuery> q = NovaQuery(kSqlObservacao);
  TQuery* obs = q.get();
  q->BeforeOpen = [obs, &Titulos](TDataSet&) {
    obs->ParamByName("BANCO").SetValue(Titulos.FieldByName("CODIGO_BANCO")->Value());
    obs->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(Titulos.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  };
  return q;
}

// An empty function restores the real sleep, so the flows below can call the wait without testing
// it.
void SetEsperaPlugBoleto(TEsperaPlugBoleto e) {
  Espera() = e ? std::move(e) : [](int s) { std::this_thread::sleep_for(std::chrono::seconds(s)); };
}

TConfigPlugBoleto ConfiguracaoPlugBoleto() {
  Owned<TQuery> q = AbreQuery(kSqlConfiguracao);
  if (q->IsEmpty())
    throw Exception(
        "O serviço de registro de boletos não está configurado (VORTA_FIN.CONFIG_PLUGBOLETO).");
  TConfigPlugBoleto c{Trim(q->FieldByName("URL_BASE")->AsString()),
                      Trim(q->FieldByName("URL_DOWNLOAD")->AsString()),
                      Trim(q->FieldByName("CNPJ_SOFTWARE_HOUSE")->AsString()),
                      Trim(q->FieldByName("TOKEN_SOFTWARE_HOUSE")->AsString()),
                      Trim(q->FieldByName("CNPJ_CEDENTE")->AsString())};
  // The token travels in the headers of each request, so plain http is accepted for the local
  // machine alone. Both addresses are tested, the comparison is case-sensitive, and an empty
  // address is refused too.
  for (const std::string* url : {&c.UrlBase, &c.UrlDownload})
    if (url->rfind("https://", 0) != 0 && !Loopback(*url))
      throw Exception("O endereço do serviço de registro de boletos deve ser https (" +
                      HttpUrlForMessages(*url) + ").");
  return c;
}

// Sends one request per title, so a refusal by the service concerns that title and the loop goes
// on to the next. The configuration is read first: if it is missing or refused, the exception
// comes before any title is sent.
void IncluiBoletosPlugBoleto(TQuery& Titulos, TQuery& Observacao, TConsoleBoleto* Log) {
  const TConfigPlugBoleto c = ConfiguracaoPlugBoleto();
  std::vector<std::string> erros, sucessos;
  if (!Titulos.Active()) Titulos.Open();
  for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
    Json boleto = Objeto(Titulos, ListaCamposBoleto());
    const std::vector<std::string> linhas = LinhasMensagem(Titulos, Observacao);
    // Index 0 becomes "TituloMensagem01". LinhasMensagem returns at most eight lines, so the names
    // end at 08.
    for (size_t i = 0; i < linhas.size(); ++i)
      if (!linhas[i].empty())
        boleto[(i < 9 ? "TituloMensagem0" : "TituloMensagem") + std::to_string(i + 1)] = linhas[i];
    const std::string numero = Titulos.FieldByName("NUMERO_TITULO_BANCO")->AsString();
    // The endpoint takes a list, hence the brackets around the single boleto.
    const HttpResponse r =
        Envia(c, "POST", c.UrlBase + "/api/v1/boletos/lote", "[" + boleto.dump() + "]");
    if (r.Status == 400) {
      if (Log) {
        erros.push_back("Boleto com o título nosso número " + numero + " não foi incluído. ");
        erros.push_back(
            "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio "
            "Número. Campos Obrigatórios. ");
      } else {
        ShowMessage(TextoRecebido(r.Body));
      }
      // This warning appears with or without a console; the lines collected above are shown there
      // after the loop.
      Avisa(" Boleto " + numero + " não Gerado, Verifique os campos Cedente Conta Número, " +
            "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.");
      continue;
    }
    if (r.Status == 403) {
      if (Log) {
        erros.push_back("Boleto com título nosso número " + numero + " não foi incluído. ");
        erros.push_back("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
      } else {
        Avisa(" Boleto " + numero +
              " não Gerado, Número do Banco, Conta e/ou Dígito Verificador "
              "Inválidos. ");
      }
      continue;
    }
    if (r.Status != 200) continue;
    const Json resposta = LeResposta(r);
    const Json& dados = Membro(resposta, "_dados");
    const Json& sucesso = Membro(dados, "_sucesso");
    // The request carried one boleto, so the first element is the whole result.
    if (sucesso.is_array() && !sucesso.empty()) {
      const std::string id = TextoJson(Membro(sucesso.at(0), "idintegracao"));
      sucessos.push_back("Boleto com título nosso número " + numero + " foi incluído.");
      // The account's remittance type is copied to the title together with the id. Without an
      // account row a null is written.
      Owned<TQuery> tipo = AbreQuery(
          kSqlTipoRemessaConta, {{"SEQUENCIAL_CONTA_CORRENTE",
                                  Titulos.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()}});
      ExecutaSQL(kSqlGravaIntegracao,
                 {{"ID_INTEGRACAO", Variant(id)},
                  {"TIPO_REMESSA",
                   tipo->IsEmpty() ? Variant() : tipo->FieldByName("TIPO_REMESSA")->Value()},
                  {"SEQUENCIAL_TITULO_RECEBER",
                   Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()}});
    } else {
      const Json& falha = Membro(dados, "_falha");
      // Held by value, since one branch yields a temporary. A missing level anywhere on the path
      // gives null, and the message is then "Ocorreu um erro:" with nothing after it.
      const Json erro = falha.is_array() && !falha.empty()
                            ? Membro(Membro(falha.at(0), "_erro"), "erros")
                            : Json();
      std::string texto = erro.is_null() ? "" : erro.dump();
      texto = SubstituiTexto(SubstituiTexto(texto, "{", ""), "}", "");
      erros.push_back("Ocorreu um erro:" + texto);
    }
  }
  // A console receives one red block of errors and one green block of successes. Without it each
  // error gets its own dialog and the successes are not reported.
  if (Log) {
    std::string bloco;
    for (const std::string& e : erros) bloco += (bloco.empty() ? "" : "\r\n") + e;
    if (!bloco.empty()) Log->exibirLog(bloco, clRed);
    bloco.clear();
    for (const std::string& s : sucessos) bloco += (bloco.empty() ? "" : "\r\n") + s;
    if (!bloco.empty()) Log->exibirLog(bloco, clGreen);
  } else {
    for (const std::string& e : erros) MessageDlg(e, mtError, {mbOK});
  }
}

void GeraBoletosPlugBoleto(TQuery& Titulos, const std::string& Origem, const std::string& Contexto,
                           const std::string& Justificativa) {
  const TConfigPlugBoleto c = ConfiguracaoPlugBoleto();
  if (!Titulos.Active()) Titulos.Open();
  for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
    const Variant id = Titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO")->Value();
    // A null id means the title was not registered, so there is nothing to ask the service for.
    if (id.IsNull()) continue;
    const HttpResponse estado =
        Envia(c, "GET", c.UrlBase + "/api/v1/boletos?IdIntegracao=" + NoEndereco(id.AsString()));
    const Json respostaEstado = LeResposta(estado);
    const Json& dados = Membro(respostaEstado, "_dados");
    if (!dados.is_array() || dados.empty()) continue;
    HttpResponse impressao;
    // A batch of one id, so that the PDF downloaded below belongs to this title alone.
    const std::string protocolo = SolicitaImpressao(c, Titulos, {id.AsString()}, impressao);
    // The word is searched for in the whole raw answer, not in one member. The reason is then
    // fetched with a second query, and the abort leaves the loop, so later titles are not
    // processed.
    if (TextoRecebido(impressao.Body).find("FALHA") != std::string::npos) {
      const HttpResponse motivo =
          Envia(c, "GET", c.UrlBase + "/api/v1/boletos?idIntegracao=" + NoEndereco(id.AsString()));
      const Json respostaMotivo = LeResposta(motivo);
      const Json& d = Membro(respostaMotivo, "_dados");
      Avisa("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
      MessageDlg(d.is_array() && !d.empty() ? TextoJson(Membro(d.at(0), "motivo")) : "", mtError,
                 {mbOK});
      throw EAbort();
    }
    // Gives the service five seconds to build the PDF. There is a single download attempt, and a
    // status outside 2xx becomes an exception.
    Espera()(5);
    const HttpResponse pdf =
        Envia(c, "GET", c.UrlDownload + "/api/v1/boletos/impressao/lote/" + NoEndereco(protocolo));
    if (pdf.Status / 100 != 2)
      throw Exception("Não foi possível obter o boleto " + id.AsString() + ".");
    const Variant titulo = Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    // From "TITULOS_RECEBER" a row is stored each time; from "E-DOC" just when the title has none
    // yet. Under any other context the PDF is fetched but not stored.
    bool grava = Contexto == "TITULOS_RECEBER";
    if (Contexto == "E-DOC")
      grava = AbreQuery(kSqlPossuiBoleto, {{"SEQUENCIAL_TITULO_RECEBER", titulo}})->IsEmpty();
    if (!grava) continue;
    // An origin other than these two is stored empty, and the justification is then dropped as
    // well.
    const std::string origem = Origem == "FINANCEIRO" ? "M" : Origem == "GESTAO_VENDAS" ? "A" : "";
    try {
      ExecutaSQL(kSqlGravaBoletoTitulo,
                 {{"SEQUENCIAL_TITULO_RECEBER", titulo},
                  {"NOME_ARQUIVO", Variant("pb_" + FormatDateTime("dd-mm-yyyy", Now().Value) + "_" +
                                           id.AsString() + ".pdf")},
                  {"BOLETO_IMPRESSO", Variant(Bytes(pdf.Body.begin(), pdf.Body.end()))},
                  {"ORIGEM", Variant(origem)},
                  {"VALOR_BOLETO", Titulos.FieldByName("VALOR")->Value()},
                  {"JUSTIFICATIVA", Variant(origem.empty() ? "" : Justificativa)}});
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // A failed insert is shown and the loop continues, so the remaining titles still get their
      // boletos.
      ShowMessage(e.what());
    }
  }
}

void ImprimeBoletosPlugBoleto(TQuery& Titulos, const std::string& Acao, const std::string& Pasta,
                              TConsoleBoleto* Log) {
  const TConfigPlugBoleto c = ConfiguracaoPlugBoleto();
  // The file name is fixed, so each run replaces the previous PDF in that folder. Pasta is joined
  // as it stands and must end with a path separator.
  const std::string arquivo =
      (Pasta.empty() ? Folders::TempFolder() : Pasta) + "CORVELLAPlugBoleto.pdf";
  // Reopened even when already open, so that ids written since the last opening are seen.
  Titulos.Close();
  Titulos.Open();
  std::vector<std::string> ids;
  for (Titulos.First(); !Titulos.Eof(); Titulos.Next())
    if (!Titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO")->IsNull())
      ids.push_back(Titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO")->AsString());
  const HttpResponse estado =
      Envia(c, "GET", c.UrlBase + "/api/v1/boletos?IdIntegracao=" + Juntos(ids));
  const Json respostaEstado = LeResposta(estado);
  const Json& dados = Membro(respostaEstado, "_dados");
  if (Log && (!dados.is_array() || dados.empty()))
    Log->exibirLog("Não foi possível solicitar os Boletos", clRed);
  // The loop above left the cursor past the end, and SolicitaImpressao reads the print type from
  // the current row.
  Titulos.Last();
  HttpResponse impressao;
  // The batch is made of the ids the service answered with, not those of the dataset, so a title
  // it does not return is left out of the PDF.
  const std::string protocolo = SolicitaImpressao(c, Titulos, IdsDe(dados), impressao);
  Espera()(6);
  const HttpResponse pdf =
      Envia(c, "GET", c.UrlDownload + "/api/v1/boletos/impressao/lote/" + NoEndereco(protocolo));
  if (pdf.Status / 100 != 2) throw Exception("Não foi possível obter os boletos.");
  if (FileExists(arquivo)) DeleteFile(arquivo);
  WriteFileText(arquivo, pdf.Body);
  // Any other action just leaves the file in the folder.
  if (Acao == "Print") ImprimeArquivo(arquivo);
  if (Acao == "Open") AbreArquivo(arquivo);
}

}  // namespace vorta
