/*
 * Carries out the stored routines of the electronic-invoice console: emission form and access key,
 * denial and cancellation, regeneration from a source document, financing marks, boleto numbers
 * and a few lookups. RegisterEdocsPackages ties dotted names to functions that check their
 * argument count and then work through the SQL constants, raising an application error when a rule
 * is broken. Notes and titles live in the database, while the user name and the replication switch
 * live in the connection's session values. Invoicing must be sent before boletos are requested,
 * and SET_USUARIO must precede a cancellation that is to carry that user.
 */
#include "database/packages/EdocsPackages.h"

#include <cmath>
#include <map>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Session key of the switch; Replicacao adds "@" and the link name when the call runs through a
// link.
constexpr const char* kReplicacao = "VORTA.PKG_RPL.REPLICATION_MODE";

// Each database keeps its own switch: the one a call through a link reaches
// is the other side's.
Variant& Replicacao(Connection& c) {
  return c.SessionValue(c.CurrentLink().empty() ? std::string(kReplicacao)
                                                : std::string(kReplicacao) + "@" + c.CurrentLink());
}
// Session key written by SetUsuario and read by CancelarNFe.
constexpr const char* kUsuario = "VORTA.PKG_VORTA.USUARIO";

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlComposicaoVirtual = R"sql(
SELECT NVL(M.COMPOSICAO_VIRTUAL, 0) COMPOSICAO_VIRTUAL
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :MATERIAL
)sql";

// What an access key is made of: the issuer's state and document, the
// note's date, model, series and number, and its key password.
constexpr const char* kSqlPartesChave = R"sql(
SELECT E.UF, UF.CODIGO_IBGE, VORTA.SO_NUMERO(E.CGC) CNPJ, V.DATA_EMISSAO,
       NVL(NF.MODELO, '55') MODELO, V.SERIE, V.NUMERO_DOCUMENTO,
       NVL(NF.SENHA_CHAVE, NF.ID_NOTA_FISCAL) SENHA
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_FIS.EMPRESA E, VORTA_MAT.ESTADO UF
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND NF.ID_NOTA_FISCAL = :NOTA
)sql";

// Form 1 is normal emission, so going back to it clears the contingency date and reason. Any other
// form stamps the current time again, even if the note was already in contingency.
constexpr const char* kSqlFormaEmissao = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET FORMA_EMISSAO = :FORMA, CHAVE_ACESSO = :CHAVE,
       DATA_CONTINGENCIA = CASE WHEN :FORMA = 1 THEN NULL ELSE SYSDATE END,
       JUSTIFICATIVA_CONTINGENCIA = CASE WHEN :FORMA = 1 THEN NULL ELSE :JUSTIFICATIVA END
 WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// The outer join keeps a note that has no ROMANEIO row and gives it modality 9, which
// ValidarRegraTransportadora lets pass without a carrier.
constexpr const char* kSqlFreteDaNota = R"sql(
SELECT NVL(R.CODIGO_MODALIDADE_FRETE, 9) MODALIDADE, NS.SEQUENCIAL_TRANSPORTADORA TRANSPORTADORA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO
   AND NS.ID_NOTA_FISCAL = :NOTA
)sql";

// Changes the NF-e alone; the outgoing note and its titles keep their situation.
constexpr const char* kSqlDenegar = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// Whether a note is already cancelled is read from the outgoing note, the same row CancelarNFe
// marks at its end.
constexpr const char* kSqlNotaCancelada = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :NOTA AND SITUACAO = 'C'
)sql";

// One settled title is enough to return a row and so block the cancellation, even if the note's
// other titles are open.
constexpr const char* kSqlTituloLiquidado = R"sql(
SELECT 1
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
       VORTA_FIN.TITULO_RECEBER T
 WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
   AND T.DATA_BAIXA IS NOT NULL
   AND NS.ID_NOTA_FISCAL = :NOTA
)sql";

// Keeps who cancelled and why, but leaves the NF-e's own SITUACAO as it was.
constexpr const char* kSqlRegistraCancelamento = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, MOTIVO_CANCELAMENTO = :MOTIVO,
       USUARIO_CANCELAMENTO = :USUARIO
 WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// Reaches the titles through the relation table, so a note without titles simply updates nothing.
// It does not filter on settlement, which is why the check for settled titles has to come first.
constexpr const char* kSqlCancelaTitulos = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER SET SITUACAO = 'C'
 WHERE SEQUENCIAL_TITULO_RECEBER IN
       (SELECT RT.SEQUENCIAL_TITULO_RECEBER
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS
         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND NS.ID_NOTA_FISCAL = :NOTA)
)sql";

// Flags the order behind the note for printing again; run only when the caller asks for it.
constexpr const char* kSqlPedidoReimprime = R"sql(
UPDATE VORTA_VEN.PEDIDO SET REIMPRIMIR_NOTA = 1
 WHERE SEQUENCIAL_PEDIDO IN (SELECT NS.SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA NS
                              WHERE NS.ID_NOTA_FISCAL = :NOTA)
)sql";

// This 'C' is what makes a second cancellation of the same note fail.
constexpr const char* kSqlCancelaNotaSaida = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// A row for the company sorts before the general one with a null company, and DataVigencia takes
// the first. With both present the company's date wins; with only the general row, that one
// applies.
constexpr const char* kSqlDataVigencia = R"sql(
SELECT DATA_VIGENCIA
  FROM VORTA_NFE.VIGENCIA_NOTA_TECNICA
 WHERE CODIGO = :CODIGO
   AND VERSAO = :VERSAO
   AND MODELO = :MODELO
   AND AMBIENTE = :AMBIENTE
   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IS NULL)
 ORDER BY CASE WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END
)sql";

// The note's order and its Supplier Pay transaction.
constexpr const char* kSqlTransacaoSupplier = R"sql(
SELECT PD.SUPPLIER_CODIGO_TRANSACAO TRANSACAO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD
 WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND NS.ID_NOTA_FISCAL = :NOTA
)sql";

// Null until EnviarFaturamento has stamped the note; SolicitarBoletos depends on it.
constexpr const char* kSqlFaturamentoSupplier = R"sql(
SELECT SUPPLIER_DATA_FATURAMENTO FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// Sets the date that later allows boletos to be requested.
constexpr const char* kSqlSupplierFaturado = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL SET SUPPLIER_DATA_FATURAMENTO = SYSDATE WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// A repeated request overwrites the earlier date.
constexpr const char* kSqlSupplierBoletos = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL SET SUPPLIER_DATA_BOLETOS = SYSDATE WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// Adds the cancellation date next to the invoicing date, which stays in place.
constexpr const char* kSqlSupplierCancelado = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL SET SUPPLIER_DATA_CANCELAMENTO = SYSDATE WHERE ID_NOTA_FISCAL = :NOTA
)sql";

// What a title's nosso-número is drawn from: the number it already has,
// its bank and the account its boleto is drawn on (the correspondent's when
// it has one, else its own or its bank's default one).
constexpr const char* kSqlNumeracaoDoTitulo = R"sql(
SELECT T.NUMERO_TITULO_BANCO,
       CASE WHEN T.SEQ_CONTA_CORRESPONDENTE IS NOT NULL
            THEN NVL(T.BANCO_CORRESPONDENTE, CC.CODIGO_BANCO)
            ELSE NVL(T.CODIGO_BANCO, CC.CODIGO_BANCO) END CODIGO_BANCO,
       CC.SEQUENCIAL_CONTA_CORRENTE, NVL(CC.NUMERO_BOLETO, 0) NUMERO_BOLETO_CONTA
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.BANCO BT, VORTA_FIN.CONTA_CORRENTE CC
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO
   AND BT.CODIGO_BANCO (+) = T.CODIGO_BANCO
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) =
       NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, BT.SEQUENCIAL_CONTA_CORRENTE))
)sql";

// The bank's numbering: one counter for all its accounts ('B', also when
// none is said) or one per account ('C').
constexpr const char* kSqlNumeracaoDoBanco = R"sql(
SELECT NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO, NVL(B.NUMERO_BOLETO, 0) NUMERO_BOLETO
  FROM VORTA_FIN.BANCO B
 WHERE B.CODIGO_BANCO = :BANCO
)sql";

// The counter holds the last number used, not the next free one.
constexpr const char* kSqlNumeroBoletoBanco = R"sql(
UPDATE VORTA_FIN.BANCO SET NUMERO_BOLETO = :NUMERO WHERE CODIGO_BANCO = :BANCO
)sql";

// Same meaning as the bank's counter, but kept per account for banks with numbering 'C'.
constexpr const char* kSqlNumeroBoletoConta = R"sql(
UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = :NUMERO
 WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA
)sql";

// Once this is filled, GeraNossoNumero returns early for the title and takes no further number.
constexpr const char* kSqlNossoNumero = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :NUMERO
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

// An outgoing note as its NF-e is regenerated from it.
constexpr const char* kSqlNotaSaidaOrigem = R"sql(
SELECT NS.ID_NOTA_FISCAL, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO
  FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// Brings only number, series and date over from the outgoing note. The access key is not rebuilt
// here; that happens in SetarFormaEmissao.
constexpr const char* kSqlRegeraNFe = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL SET NUMERO = :NUMERO, SERIE = :SERIE, DATA_EMISSAO = :DATA
 WHERE ID_NOTA_FISCAL = :NFE
)sql";

// Counts the lines and not the note itself, so an incoming note without items counts as not found.
constexpr const char* kSqlNotaEntradaOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// A cattle settlement's incoming note with its species or description lines,
// and a return to a supplier's outgoing note with its cattle lines.
constexpr const char* kSqlNotaAcertoOrigem = R"sql(
SELECT (SELECT COUNT(*) FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA) +
       (SELECT COUNT(*) FROM VORTA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA)
  FROM DUAL
)sql";

// Here :NOTA is an outgoing note, whereas the client return below looks up an incoming one.
constexpr const char* kSqlNotaDevolucaoOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.NOTA_DEVOLUCAO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// The incoming note of a client's return, with the goods it gives back.
constexpr const char* kSqlNotaDevolucaoClienteOrigem = R"sql(
SELECT COUNT(*)
  FROM VORTA_VEN.DEVOLUCAO_CLIENTE DC, VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM I
 WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND I.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE
)sql";

// The item of a source document, by the document's origin.
constexpr const char* kSqlItemSaidaOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM
)sql";

// COUNT yields 0 for an unknown item instead of no row, so GerarItemNFe can compare the result of
// any of these queries with 0.
constexpr const char* kSqlItemServicoOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM
)sql";

constexpr const char* kSqlItemEntradaOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

// The settlement lines named by origin 'FEA'.
constexpr const char* kSqlItemEspecieOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :ITEM
)sql";

// The settlement lines named by origin 'FEM'.
constexpr const char* kSqlItemDescricaoOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = :ITEM
)sql";

// A settlement's lines of either kind ('FE' names both).
constexpr const char* kSqlItemAcertoOrigem = R"sql(
SELECT (SELECT COUNT(*) FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :ITEM) +
       (SELECT COUNT(*) FROM VORTA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = :ITEM)
  FROM DUAL
)sql";

// The supplier return's lines, origin 'DE'.
constexpr const char* kSqlItemDevolucaoOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_PEC.ITEM_NOTA_DEVOLUCAO WHERE ID_ITEM_NOTA_DEVOLUCAO = :ITEM
)sql";

// The client return's lines, origin 'DS'.
constexpr const char* kSqlItemDevolucaoClienteOrigem = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :ITEM
)sql";

// The early-slaughter incentive map a settlement's cattle were slaughtered
// under.
constexpr const char* kSqlMapaIncentivoPrecoce = R"sql(
SELECT A.NUMERO_MAPA_INCENTIVO_PRECOCE FROM VORTA_PEC.ACERTO A WHERE A.ID_ACERTO = :ACERTO
)sql";

// ---- access keys ------------------------------------------------------------------

std::string Text(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

// Strips everything but the digits, so a series such as "A-1" enters the key as "1" and one
// without digits ends up as zeros after padding.
std::string Digits(const std::string& s) {
  std::string r;
  for (char ch : s)
    if (ch >= '0' && ch <= '9') r += ch;
  return r;
}

// Pads or cuts to exactly the width, keeping the rightmost characters: "7" at width 3 becomes
// "007", and "123456789" at width 8 becomes "23456789". The fixed positions of the access key rely
// on this exact length.
std::string LeftZeros(std::string s, size_t width) {
  if (s.size() > width) return s.substr(s.size() - width);
  return std::string(width - s.size(), '0') + s;
}

// Rounds to a whole number and prints it without a decimal part. Null gives an empty string, which
// ChaveAcesso uses to notice a state without an IBGE code.
std::string Whole(const Variant& v) {
  if (v.IsNull()) return {};
  return std::to_string(static_cast<long long>(std::llround(v.AsFloat())));
}

// The IBGE codes of the states, the first two digits of an access key.
const std::map<std::string, std::string>& CodigosUF() {
  // Built once, on first use, and shared by later calls.
  static const std::map<std::string, std::string> codigos = {
      {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"},
      {"TO", "17"}, {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"},
      {"PE", "26"}, {"AL", "27"}, {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"},
      {"RJ", "33"}, {"SP", "35"}, {"PR", "41"}, {"SC", "42"}, {"RS", "43"}, {"MS", "50"},
      {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
  return codigos;
}

// Modulus 11 with weights 2 to 9 from the right: the access key's digit.
std::string DigitoChave(const std::string& chave43) {
  // Expects digits only, since each character is turned into its value by subtracting '0'. The
  // running weight goes 2, 3, ... 9 and then back to 2.
  int soma = 0, peso = 2;
  for (auto it = chave43.rbegin(); it != chave43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int resto = soma % 11;
  // A sum of 102 leaves 3 and gives "8". Remainder 1 would give 10, which does not fit one
  // position, so it becomes 0 just as remainder 0 does.
  return std::to_string(resto < 2 ? 0 : 11 - resto);
}

// The access key of the note in the given emission form.
std::string ChaveAcesso(Connection& c, const Variant& nota, int forma) {
  // The note must be present in both the table and the view and have a registered issuer company;
  // otherwise the inner joins return nothing.
  Records rows = Rows(c, kSqlPartesChave, {{"NOTA", nota}});
  if (rows.empty()) AppError("Nota fiscal " + Whole(nota) + " não encontrada!");
  Record r = rows.front();
  std::string uf = Whole(r["CODIGO_IBGE"]);
  // The state table is outer joined, so its code can be null. The built-in list then supplies it
  // by the state's letters, for instance "SP" gives "35".
  if (uf.empty()) {
    auto it = CodigosUF().find(Text(r["UF"]));
    if (it == CodigosUF().end()) AppError("UF do emitente sem código: " + Text(r["UF"]));
    uf = it->second;
  }
  // Without this check a missing number would be padded to nine zeros and yield a key that looks
  // complete.
  if (r["DATA_EMISSAO"].IsNull() || r["NUMERO_DOCUMENTO"].IsNull())
    AppError("A nota " + Whole(nota) + " não tem data de emissão ou número.");
  DateParts data = DecodeDateTime(TDateTime(r["DATA_EMISSAO"].AsFloat()));
  // Year and month as four digits: March 2024 becomes "2403".
  std::string aamm =
      LeftZeros(std::to_string(data.Year % 100), 2) + LeftZeros(std::to_string(data.Month), 2);
  // The widths 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8 add up to the 43 digits the check digit is computed
  // over. The emission form is not padded, so it must be a single digit from 0 to 9 or every later
  // position shifts.
  std::string chave = LeftZeros(uf, 2) + aamm + LeftZeros(Text(r["CNPJ"]), 14) +
                      LeftZeros(Digits(Text(r["MODELO"])), 2) +
                      LeftZeros(Digits(Text(r["SERIE"])), 3) +
                      LeftZeros(Whole(r["NUMERO_DOCUMENTO"]), 9) + std::to_string(forma) +
                      LeftZeros(Whole(r["SENHA"]), 8);
  // The check digit brings the key to 44 digits.
  return chave + DigitoChave(chave);
}

// ---- routines ---------------------------------------------------------------------

void SetarFormaEmissao(Connection& c, Args& args) {
  // The justification is optional; left out, it is stored as null.
  CheckArity(args, 2, 3, "SETARFORMAEMISSAO");
  const int forma = static_cast<int>(std::llround(args[1].Value.AsFloat()));
  // The emission form is digit 35 of the access key, so form and key are written together and
  // never disagree after this update. If ChaveAcesso refuses the note, the error comes before the
  // update and the row stays unchanged.
  Exec(c, kSqlFormaEmissao,
       {{"FORMA", Variant(forma)},
        {"CHAVE", Variant(ChaveAcesso(c, args[0].Value, forma))},
        {"JUSTIFICATIVA", args.size() > 2 ? args[2].Value : Variant()},
        {"NOTA", args[0].Value}});
}

void ValidarRegraTransportadora(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALIDAREGRATRANSPORTADORA");
  // A note with no outgoing note returns no row and passes. Only modality 0, freight paid by the
  // sender, demands a carrier.
  for (Record r : Rows(c, kSqlFreteDaNota, {{"NOTA", args[0].Value}}))
    if (r["MODALIDADE"].AsFloat() == 0 && r["TRANSPORTADORA"].IsNull())
      AppError("Transportadora não informada para frete por conta do remetente (CIF)!");
}

// Applies no condition on the note's present situation, and an id that matches no note changes
// nothing.
void DenegarNFe(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DENEGAR_NFE_FACADE");
  Exec(c, kSqlDenegar, {{"NOTA", args[0].Value}});
}

void CancelarNFe(Connection& c, Args& args) {
  CheckArity(args, 7, 7, "CANCELAR_NFE");
  BindValues nota{{"NOTA", args[0].Value}};
  // Both refusals come before the first update, so a refused cancellation leaves note, titles and
  // order untouched.
  if (!Rows(c, kSqlNotaCancelada, nota).empty()) AppError("A nota fiscal já está cancelada!");
  if (!Rows(c, kSqlTituloLiquidado, nota).empty())
    AppError("A nota fiscal possui título a receber baixado e não pode ser cancelada!");
  // Prefers the user set through SET_USUARIO and falls back to the connection's own user when none
  // was set.
  Variant usuario = c.SessionValue(kUsuario);
  if (usuario.IsNull()) usuario = Variant(c.UserName());
  Exec(c, kSqlRegistraCancelamento,
       {{"JUSTIFICATIVA", args[2].Value},
        {"MOTIVO", args[4].Value},
        {"USUARIO", usuario},
        {"NOTA", args[0].Value}});
  Exec(c, kSqlCancelaTitulos, nota);
  // Only the exact text "1" flags the order; null or any other value skips this step.
  if (Text(args[1].Value) == "1") Exec(c, kSqlPedidoReimprime, nota);
  Exec(c, kSqlCancelaNotaSaida, nota);
}

void SetUsuario(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "SET_USUARIO");
  // Storing null drops the user again, and cancellations then carry the connection's user.
  c.SessionValue(kUsuario) = args[0].Value;
}

void HabilitaReplicacao(Connection& c, Args& args) {
  CheckArity(args, 0, 0, "ENABLE_REPLICATION_MODE");
  // Replicacao returns a reference, so this assignment changes the session's switch itself.
  Replicacao(c) = Variant(1);
}

// Writes an explicit 0, which ModoReplicacao reports the same way as a switch that was never set.
void DesabilitaReplicacao(Connection& c, Args& args) {
  CheckArity(args, 0, 0, "DISABLE_REPLICATION_MODE");
  Replicacao(c) = Variant(0);
}

Variant ModoReplicacao(Connection& c, Args& args) {
  CheckArity(args, 0, 0, "REPLICATION_MODE");
  const Variant& v = Replicacao(c);
  // A switch not yet set counts as off, so callers get a number and not null.
  return v.IsNull() ? Variant(0) : v;
}

Variant DataVigencia(Connection& c, Args& args) {
  CheckArity(args, 5, 5, "DATAVIGENCIANOTATECNICA");
  // The arguments arrive as code, company, model, version, environment, which is not the order in
  // the WHERE clause; the names in the binds keep them apart.
  Records rows = Rows(c, kSqlDataVigencia,
                      {{"CODIGO", args[0].Value},
                       {"EMPRESA", args[1].Value},
                       {"MODELO", args[2].Value},
                       {"VERSAO", args[3].Value},
                       {"AMBIENTE", args[4].Value}});
  // No matching row gives null, meaning that no date is known for that version.
  return rows.empty() ? Variant() : rows.front()["DATA_VIGENCIA"];
}

// 1 when the material is sold as a composition of others that exists only
// on paper (its boxes are those of its components), else 0.
Variant ComposicaoVirtual(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "COMPOSICAO_VIRTUAL");
  Records rows = Rows(c, kSqlComposicaoVirtual, {{"MATERIAL", args[0].Value}});
  // An unknown material counts as an ordinary one.
  return rows.empty() ? Variant(0) : rows.front()["COMPOSICAO_VIRTUAL"];
}

// The text of a situation: of an NF-e, or with a second argument 'NE' of an
// incoming note.
Variant DescricaoSituacaoEdocsPackages(Connection&, Args& args) {
  // The same letter means different things by document: 'P' is "Processamento" for an NF-e but
  // "Aberta" with 'NS', the outgoing note. The second argument therefore has to match where the
  // letter came from.
  CheckArity(args, 1, 2, "DESCRICAO_SITUACAO");
  static const std::map<std::string, const char*> textos = {
      {"D", "Digitação"}, {"P", "Processamento"}, {"A", "Autorizada"},
      {"C", "Cancelada"}, {"G", "Denegada"},      {"E", "Encerrada"}};
  static const std::map<std::string, const char*> notaEntrada = {
      {"A", "Aberta"},      {"D", "Divergências"}, {"V", "Advertências"}, {"F", "Fechada"},
      {"O", "Ag. Análise"}, {"L", "Analisado"},    {"C", "Cancelada"},    {"R", "Denegada"}};
  // A stand-alone outgoing note's own status, as its list's boxes name them.
  static const std::map<std::string, const char*> notaSaida = {
      {"P", "Aberta"},  {"D", "Divergente"}, {"G", "Em Emissão"},
      {"I", "Emitida"}, {"C", "Cancelada"},  {"R", "Denegada"}};
  if (args[0].Value.IsNull()) return Variant();
  const std::string tipo = args.size() == 2 ? args[1].Value.AsString() : "";
  // Any second argument other than 'NE' or 'NS' falls back to the NF-e texts.
  const auto& lista = tipo == "NE" ? notaEntrada : tipo == "NS" ? notaSaida : textos;
  auto it = lista.find(args[0].Value.AsString());
  // A letter outside the chosen list comes back as it is, so 'P' with 'NE' returns "P".
  return it == lista.end() ? args[0].Value : Variant(it->second);
}

// Unlike the situation texts, an unknown code gives null and not the code itself; 8, for one, is
// not in this list.
Variant DescricaoFormaEmissaoEdocsPackages(Connection&, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_FORMA_EMISSAO");
  static const std::map<int, const char*> textos = {
      {1, "Normal"}, {2, "Contingência FS"}, {3, "SCAN"},  {4, "EPEC"},
      {5, "FS-DA"},  {6, "SVC-AN"},          {7, "SVC-RS"}};
  if (args[0].Value.IsNull()) return Variant();
  auto it = textos.find(static_cast<int>(std::llround(args[0].Value.AsFloat())));
  return it == textos.end() ? Variant() : Variant(it->second);
}

// ---- regenerating a note from its source document ------------------------------------

void GerarNFe(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "GERAR_NFE");
  // The origin decides what the first argument identifies: an outgoing note for 'F', 'A' and 'DE',
  // an incoming note for the others accepted here. Only 'F' and 'A' write to the NF-e; the rest
  // confirm that the source document exists.
  const std::string origem = Text(args[1].Value);
  if (origem == "F" || origem == "A") {
    Records rows = Rows(c, kSqlNotaSaidaOrigem, {{"NOTA", args[0].Value}});
    // An outgoing note that has no NF-e linked is refused with the same message as a missing one,
    // since there would be no row to update.
    if (rows.empty() || rows.front()["ID_NOTA_FISCAL"].IsNull())
      AppError("Documento de origem da NFe não encontrado!");
    Exec(c, kSqlRegeraNFe,
         {{"NUMERO", rows.front()["NOTA_SAIDA"]},
          {"SERIE", rows.front()["SERIE"]},
          {"DATA", rows.front()["DATA_EMISSAO"]},
          {"NFE", rows.front()["ID_NOTA_FISCAL"]}});
  } else if (origem == "ES") {
    if (One(c, kSqlNotaEntradaOrigem, {{"NOTA", args[0].Value}}).AsFloat() == 0)
      AppError("Documento de origem da NFe não encontrado!");
  } else if (origem == "FE" || origem == "FEA" || origem == "FEM") {
    // The three settlement origins share one query that adds up both kinds of line, so either kind
    // is enough. GerarItemNFe does tell them apart.
    if (One(c, kSqlNotaAcertoOrigem, {{"NOTA", args[0].Value}}).AsFloat() == 0)
      AppError("Documento de origem da NFe não encontrado!");
  } else if (origem == "DE") {
    if (One(c, kSqlNotaDevolucaoOrigem, {{"NOTA", args[0].Value}}).AsFloat() == 0)
      AppError("Documento de origem da NFe não encontrado!");
  } else if (origem == "DS") {
    if (One(c, kSqlNotaDevolucaoClienteOrigem, {{"NOTA", args[0].Value}}).AsFloat() == 0)
      AppError("Documento de origem da NFe não encontrado!");
  } else {
    // An empty or null origin ends here as well.
    AppError("Origem da NFe desconhecida: " + origem);
  }
}

void GerarItemNFe(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "GERAR_ITEM_NFE");
  // Maps each origin to the query that finds its item. The codes are the ones GerarNFe accepts, so
  // a new origin has to be added in both places.
  static const std::map<std::string, const char*> itens{
      {"F", kSqlItemSaidaOrigem},       {"A", kSqlItemServicoOrigem},
      {"ES", kSqlItemEntradaOrigem},    {"FEA", kSqlItemEspecieOrigem},
      {"FEM", kSqlItemDescricaoOrigem}, {"FE", kSqlItemAcertoOrigem},
      {"DE", kSqlItemDevolucaoOrigem},  {"DS", kSqlItemDevolucaoClienteOrigem}};
  auto it = itens.find(Text(args[1].Value));
  // The origin is tested first because the end iterator must not be dereferenced. An unknown
  // origin and a missing item give the same message here, whereas GerarNFe reports them
  // separately.
  if (it == itens.end() || One(c, it->second, {{"ITEM", args[0].Value}}).AsFloat() == 0)
    AppError("Item do documento de origem da NFe não encontrado!");
}

// ---- cattle settlements --------------------------------------------------------------

Variant NumeroMapaIncentivoPrecoce(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NUMERO_MAPA_INCENTIVO_PRECOCE");
  Records rows = Rows(c, kSqlMapaIncentivoPrecoce, {{"ACERTO", args[0].Value}});
  // Null covers both a settlement that does not exist and one without a map number.
  return rows.empty() ? Variant() : rows.front()["NUMERO_MAPA_INCENTIVO_PRECOCE"];
}

// ---- Supplier Pay --------------------------------------------------------------------

// The financing service knows only notes whose order it pre-authorised.
void ExigeTransacaoSupplier(Connection& c, const Variant& nota) {
  // The inner join also drops notes without an order, so a missing outgoing note, a missing order
  // and a missing transaction code all lead to the same refusal.
  Records rows = Rows(c, kSqlTransacaoSupplier, {{"NOTA", nota}});
  if (rows.empty() || rows.front()["TRANSACAO"].IsNull())
    AppError("Pedido da nota sem pré-autorização no Supplier Pay!");
}

// Only repeats the check; it writes nothing.
void RevalidarPreAutorizacao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "REVALIDARPREAUTORIZACAO");
  ExigeTransacaoSupplier(c, args[0].Value);
}

void EnviarFaturamento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "ENVIARFATURAMENTO");
  // Has to precede the update, otherwise a note without a transaction would be marked as invoiced.
  ExigeTransacaoSupplier(c, args[0].Value);
  Exec(c, kSqlSupplierFaturado, {{"NOTA", args[0].Value}});
}

void SolicitarBoletos(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "SOLICITARBOLETOS");
  // The transaction is not checked again: in this code only EnviarFaturamento sets the invoicing
  // date, and it does so after that check.
  if (One(c, kSqlFaturamentoSupplier, {{"NOTA", args[0].Value}}).IsNull())
    AppError("Faturamento da nota não enviado ao Supplier Pay!");
  Exec(c, kSqlSupplierBoletos, {{"NOTA", args[0].Value}});
}

// Requires the transaction but not an earlier invoicing date, so a note never sent can be marked
// too.
void CancelarFaturamento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CANCELARFATURAMENTO");
  ExigeTransacaoSupplier(c, args[0].Value);
  Exec(c, kSqlSupplierCancelado, {{"NOTA", args[0].Value}});
}

// ---- receivable titles ------------------------------------------------------------------

// A title printed again keeps the number its first boleto took: the bank
// already knows the boleto by it. A new one takes the next number of the
// counter its bank keeps.
void GeraNossoNumero(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERANOSSONUMERO");
  Records titulo = Rows(c, kSqlNumeracaoDoTitulo, {{"TITULO", args[0].Value}});
  if (titulo.empty()) AppError("Título não encontrado para gerar o nosso número!");
  const Variant atual = titulo.front()["NUMERO_TITULO_BANCO"];
  const std::string numeroAtual = atual.IsNull() ? std::string() : Trim(atual.AsString());
  // A lone "." counts as no number, just like blanks. Returning here, before any counter is
  // touched, means that reprinting a title uses up no number.
  if (!numeroAtual.empty() && numeroAtual != ".") return;
  // The query prefers the correspondent's bank when the title has a correspondent account, so the
  // number comes from the bank whose account the boleto is drawn on.
  const Variant banco = titulo.front()["CODIGO_BANCO"];
  // Neither a bank nor an account it could be drawn on.
  if (banco.IsNull()) AppError("Título sem conta corrente para gerar o nosso número!");
  Records numeracao = Rows(c, kSqlNumeracaoDoBanco, {{"BANCO", banco}});
  // A bank not registered keeps no counter of its own: the account's is
  // the only one there is.
  const std::string tipo =
      numeracao.empty() ? "C" : numeracao.front()["TIPO_NUMERACAO_BOLETO"].AsString();
  long long numero = 0;
  if (tipo == "B") {
    // Safe to read the first row: an unregistered bank was given type "C" above. A counter at 1041
    // moves to 1042, and the title receives 1042.
    numero = std::llround(numeracao.front()["NUMERO_BOLETO"].AsFloat()) + 1;
    Exec(c, kSqlNumeroBoletoBanco,
         {{"NUMERO", Variant(static_cast<double>(numero))}, {"BANCO", banco}});
  } else if (tipo == "C") {
    const Variant conta = titulo.front()["SEQUENCIAL_CONTA_CORRENTE"];
    // A title can have a bank and still no account, since the bank may lack a default one; only
    // numbering per account needs it.
    if (conta.IsNull()) AppError("Título sem conta corrente para gerar o nosso número!");
    numero = std::llround(titulo.front()["NUMERO_BOLETO_CONTA"].AsFloat()) + 1;
    // The account updated is the one whose counter was read together with the title, the
    // correspondent's where there is one.
    Exec(c, kSqlNumeroBoletoConta,
         {{"NUMERO", Variant(static_cast<double>(numero))}, {"CONTA", conta}});
  } else {
    AppError("Tipo de numeração de boleto do banco " + banco.AsString() + " inválido!");
  }
  // Stored as plain text without leading zeros, and written only after the counter has moved on.
  Exec(c, kSqlNossoNumero,
       {{"NUMERO", Variant(std::to_string(numero))}, {"TITULO", args[0].Value}});
}

}  // namespace

// Names are registered with their schema and, where there is one, their package. Functions also
// state the type of their result, with ftFloat for the numeric switches; procedures have none. A
// new routine becomes callable by its name only once it is listed here.
void RegisterEdocsPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_NFE.DESCRICAO_SITUACAO", ftString, DescricaoSituacaoEdocsPackages),
          Function("VORTA_NFE.DESCRICAO_FORMA_EMISSAO", ftString,
                   DescricaoFormaEmissaoEdocsPackages),
          Procedure("VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO", SetarFormaEmissao),
          Procedure("VORTA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA",
                    ValidarRegraTransportadora),
          Procedure("VORTA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE", DenegarNFe),
          Procedure("VORTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", CancelarNFe),
          Procedure("VORTA.PKG_VORTA.SET_USUARIO", SetUsuario),
          Procedure("VORTA.PKG_RPL.ENABLE_REPLICATION_MODE", HabilitaReplicacao),
          Procedure("VORTA.PKG_RPL.DISABLE_REPLICATION_MODE", DesabilitaReplicacao),
          Function("VORTA.PKG_RPL.REPLICATION_MODE", ftFloat, ModoReplicacao),
          Function("VORTA_PDV.DATAVIGENCIANOTATECNICA", ftDateTime, DataVigencia),
          Procedure("VORTA_NFE.PKG_NOTA_FISCAL.GERAR_NFE", GerarNFe),
          Procedure("VORTA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE", GerarItemNFe),
          Procedure("VORTA_VEN.PKG_SUPPLIER_PAY.REVALIDARPREAUTORIZACAO", RevalidarPreAutorizacao),
          Procedure("VORTA_VEN.PKG_SUPPLIER_PAY.ENVIARFATURAMENTO", EnviarFaturamento),
          Procedure("VORTA_VEN.PKG_SUPPLIER_PAY.SOLICITARBOLETOS", SolicitarBoletos),
          Procedure("VORTA_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO", CancelarFaturamento),
          Procedure("VORTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO", GeraNossoNumero),
          Function("VORTA_MAT.COMPOSICAO_VIRTUAL", ftFloat, ComposicaoVirtual),
          Function("VORTA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE", ftString,
                   NumeroMapaIncentivoPrecoce),
      });
}

}  // namespace vorta
