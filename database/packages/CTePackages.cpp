/*
 * Answers the transport-document calls: texts for CT-e and MDF-e codes, cancelling a CT-e or
 * undoing its billing, incoming notes for freight letters, the contingency bar code and the amount
 * received on a title. Each routine checks its argument count, then reads or writes through the
 * caller's connection, and no state is kept between calls. The state lives in the tables: SITUACAO
 * decides whether billing may be undone, and the letter's key on an incoming note prevents a
 * second one. Both billing procedures end in the same helper, so its refusals apply to either.
 */
#include "database/packages/CTePackages.h"

#include <cmath>
#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

// The CT-e's situations read as the notes' do.
constexpr const char* kSqlDescricaoSituacao = R"sql(
SELECT VORTA_NFE.DESCRICAO_SITUACAO(:SITUACAO) DESCRICAO FROM DUAL
)sql";

constexpr const char* kSqlDescricaoForma = R"sql(
SELECT VORTA_NFE.DESCRICAO_FORMA_EMISSAO(:FORMA) DESCRICAO FROM DUAL
)sql";

// NVL keeps the first cancellation date: a CT-e cancelled on the 10th and again on the 12th stays
// dated the 10th. The new situation is the caller's, and the ID_CTE_VIAGEM_PEDIDO link is cleared
// in the same statement.
constexpr const char* kSqlCancelaTePackages = R"sql(
UPDATE VORTA_FIS.CTE
   SET SITUACAO = :SITUACAO, DATA_CANCELAMENTO = NVL(DATA_CANCELAMENTO, :DATA),
       ID_CTE_VIAGEM_PEDIDO = NULL
 WHERE ID_CTE = :ID_CTE
)sql";

// Registered for both the CT-e and the MDF-e, so a change here alters the texts of both documents.
Variant DescricaoSituacao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_SITUACAO");
  return One(c, kSqlDescricaoSituacao, {{"SITUACAO", args[0].Value}});
}

// A CT-e adds the contingency of the SVC of São Paulo (8).
Variant DescricaoFormaEmissao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_FORMA_EMISSAO");
  // Form 8 is answered here before the notes' function is asked; the null test must come first
  // because the value is then read as a number. All other forms, null included, go on to the
  // notes' function.
  if (!args[0].Value.IsNull() && args[0].Value.AsFloat() == 8) return Variant("SVC-SP");
  return One(c, kSqlDescricaoForma, {{"FORMA", args[0].Value}});
}

// A stored received amount wins, even when it is 0. Without one, a settled title counts as
// received in full: VALOR 500 with DATA_BAIXA set gives 500, and without that date it gives 0.
constexpr const char* kSqlRecebido = R"sql(
SELECT NVL(VALOR_RECEBIDO, CASE WHEN DATA_BAIXA IS NOT NULL THEN VALOR ELSE 0 END) RECEBIDO
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

constexpr const char* kSqlSituacaoCTe = R"sql(
SELECT SITUACAO FROM VORTA_FIS.CTE WHERE ID_CTE = :ID_CTE
)sql";

constexpr const char* kSqlDesfatura = R"sql(
UPDATE VORTA_FIS.CTE SET FECHADO = 0, SITUACAO = 'D' WHERE ID_CTE = :ID_CTE
)sql";

Variant ValorRecebidoTodos(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALOR_RECEBIDO_TODOS");
  const Variant v = One(c, kSqlRecebido, {{"TITULO", args[0].Value}});
  // A title that is not found reads as nothing received, so callers can add the result up without
  // a null spoiling the sum.
  return v.IsNull() ? Variant(0.0) : v;
}

// The trip's CT-e go back to entry, open for changes; one the authority
// knows already (authorised or cancelled) cannot.
void DesfaturarCTe(Connection& c, const Variant& idCte) {
  // A null here stands for a CT-e that does not exist or has no situation; both stop before the
  // comparison below.
  const Variant situacao = One(c, kSqlSituacaoCTe, {{"ID_CTE", idCte}});
  if (situacao.IsNull()) AppError("CT-e não encontrado.");
  // Situation P is refused together with A and C. The refusal comes before the update, so a
  // refused CT-e keeps its FECHADO and SITUACAO.
  if (situacao.AsString() == "A" || situacao.AsString() == "C" || situacao.AsString() == "P")
    AppError("CT-e transmitido não pode ter o faturamento desfeito.");
  Exec(c, kSqlDesfatura, {{"ID_CTE", idCte}});
}

// The CT-e's key is the second argument, here and in the romaneio procedure below.
void DesfaturarCTeViagem(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "DESFATURAR_CTE");
  DesfaturarCTe(c, args[1].Value);
}

void DesfaturarCTeRomaneio(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "DESFATURAR_CTE_ROMANEIO");
  DesfaturarCTe(c, args[1].Value);
}

void CancelarCTe(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "CANCELAR_CTE");
  // An update with a null key would match no row and end without a word, so the missing key is
  // raised as an error instead.
  if (args[0].Value.IsNull()) AppError("CT-e não informado.");
  Exec(c, kSqlCancelaTePackages,
       {{"SITUACAO", args[2].Value}, {"DATA", args[1].Value}, {"ID_CTE", args[0].Value}});
}

// The MDF-e's texts: its situations read as the notes' do (closing
// included); it is issued normally or in its one contingency.
Variant DescricaoFormaEmissaoMDFe(Connection&, Args& args) {
  // Form 1 is normal and every other non-null form reads as contingency, 8 included, which is why
  // the CT-e's function cannot serve here.
  CheckArity(args, 1, 1, "DESCRICAO_FORMA_EMISSAO");
  if (args[0].Value.IsNull()) return Variant();
  return Variant(args[0].Value.AsFloat() == 1 ? "Normal" : "Contingência");
}

Variant DescricaoTipoEmitenteMDFe(Connection&, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_TIPO_EMITENTE");
  if (args[0].Value.IsNull()) return Variant();
  const double tipo = args[0].Value.AsFloat();
  if (tipo == 1) return Variant("Prestador de serviço de transporte");
  if (tipo == 2) return Variant("Transportador de Carga Própria");
  if (tipo == 3) return Variant("Prestador de serviço com CT-e globalizado");
  // A type outside 1 to 3 is returned as its own value, so an unknown code stays visible to the
  // reader.
  return args[0].Value;
}

// The NOT EXISTS makes the procedure repeatable: with two letters of which one already has its
// note, only the other is returned. A letter without a subcontracting total comes in with value 0.
constexpr const char* kSqlCartasSemNota = R"sql(
SELECT CF.SEQUENCIAL_CARTA_FRETE, C.CODIGO_EMPRESA, NVL(CF.TOTAL_SUBCONTRATACAO, 0) VALOR
  FROM VORTA_FIS.CTE_CARTA_FRETE CF, VORTA_FIS.CTE C
 WHERE C.ID_CTE = CF.ID_CTE
   AND CF.ID_CTE = :ID_CTE
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA NE
                    WHERE NE.SEQUENCIAL_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE)
)sql";

// One sequence number serves as both the key and the note number. SEQUENCIAL_CARTA_FRETE must be
// filled, since the query above recognises by it the letters that are already done.
constexpr const char* kSqlNotaCartaFrete = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA,
       SITUACAO, DATA_ENTRADA, DATA_EMISSAO, VALOR_TOTAL, SEQUENCIAL_CARTA_FRETE)
VALUES (:SEQUENCIAL, :SEQUENCIAL, :EMPRESA, 'A', SYSDATE, SYSDATE, :VALOR, :CARTA)
)sql";

// The freight letter's incoming note: the subcontractor's freight comes in
// as a note of the company, once per letter.
void GerarNotaEntradaCartaFrete(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERAR_NOTA_ENTRADA_CARTA_FRETE");
  for (const auto& carta : Rows(c, kSqlCartasSemNota, {{"ID_CTE", args[0].Value}})) {
    const double sequencial = Sequence(c, "VORTA_MAT.SQ_NOTA_ENTRADA");
    Exec(c, kSqlNotaCartaFrete,
         {{"SEQUENCIAL", Variant(sequencial)},
          {"EMPRESA", carta["CODIGO_EMPRESA"]},
          {"VALOR", carta["VALOR"]},
          {"CARTA", carta["SEQUENCIAL_CARTA_FRETE"]}});
  }
}

// ---- the second bar code of a note printed in FS-DA contingency --------------------------

constexpr const char* kSqlNotaContingencia = R"sql(
SELECT NF.CHAVE_ACESSO, TO_CHAR(NF.DATA_EMISSAO, 'DD') DIA, NVL(NF.VALOR_TOTAL, 0) VALOR,
       VORTA.SO_NUMERO(NVL(D.CNPJ_CPF, D.CPF_CNPJ)) DOCUMENTO,
       (SELECT NVL(SUM(I.VALOR_ICMS), 0) FROM VORTA_NFE.VW_ITEM_NFE2 I
         WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL) ICMS,
       (SELECT NVL(SUM(I.VALOR_ICMS_ST), 0) FROM VORTA_NFE.VW_ITEM_NFE2 I
         WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL) ST
  FROM VORTA_NFE.NOTA_FISCAL NF
  LEFT JOIN VORTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
 WHERE NF.ID_NOTA_FISCAL = :NOTA
)sql";

// Forces an exact width, keeping the rightmost characters: with width 2, "7" becomes "07" and
// "123" becomes "23". Cutting first also keeps the unsigned subtraction below from wrapping.
std::string ZerosAEsquerda(std::string texto, size_t tamanho) {
  if (texto.size() > tamanho) return texto.substr(texto.size() - tamanho);
  return std::string(tamanho - texto.size(), '0') + texto;
}

// The 36 digits printed as the second bar code of a note in FS-DA: the
// state, the emission form, the recipient's CNPJ or CPF, the total in
// cents, whether the note has its own and substituted ICMS, the day of
// issue and a modulo-11 check digit, as the access key's.
Variant ChaveAcessoContingencia(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CHAVE_ACESSO_CONTINGENCIA");
  Records rows = Rows(c, kSqlNotaContingencia, {{"NOTA", args[0].Value}});
  if (rows.empty()) return Variant();
  const auto& nota = rows.front();
  const std::string chave = nota["CHAVE_ACESSO"].IsNull() ? "" : nota["CHAVE_ACESSO"].AsString();
  // The state is the first two digits of the access key, so a note without a usable key has no
  // second bar code and the result is null.
  if (chave.size() < 2) return Variant();
  // Rounds because a decimal total times 100 can land just under the whole number: 0.29 gives
  // 28.999..., which truncation would turn into 28 cents.
  const long long centavos = std::llround(nota["VALOR"].AsFloat() * 100);
  // The fixed widths add up to 35 digits: 2 + 1 + 14 + 14 + 1 + 1 + 2. An 11-digit CPF gets three
  // zeros in front, a total of 1234.56 becomes "00000000123456", and each ICMS flag is 1 when
  // there is tax and 2 when there is none.
  std::string digitos =
      chave.substr(0, 2) + "5" +
      ZerosAEsquerda(nota["DOCUMENTO"].IsNull() ? "" : nota["DOCUMENTO"].AsString(), 14) +
      ZerosAEsquerda(std::to_string(centavos), 14) + (nota["ICMS"].AsFloat() > 0 ? "1" : "2") +
      (nota["ST"].AsFloat() > 0 ? "1" : "2") +
      ZerosAEsquerda(nota["DIA"].IsNull() ? "" : nota["DIA"].AsString(), 2);
  int soma = 0, peso = 2;
  // Weights run from the rightmost digit as 2, 3, up to 9, then start again at 2; an ending of
  // "07" adds 7 x 2 and 0 x 3. Subtracting '0' needs plain digits, which is why the query passes
  // the document through SO_NUMERO.
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, two digits, so they become 0 and the length stays 36.
  // A sum of 24 leaves 2 and gives the check digit 9.
  digitos += std::to_string(resto < 2 ? 0 : 11 - resto);
  return Variant(digitos);
}

}  // namespace

// The CT-e and MDF-e situations share one function under two names, while their emission forms
// have separate ones because the same code reads differently in each.
void RegisterCTePackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO", ftString, DescricaoSituacao),
          Function("VORTA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO", ftString, DescricaoFormaEmissao),
          Procedure("VORTA_FIS.PKG_CTE.CANCELAR_CTE", CancelarCTe),
          Function("VORTA_NFE.CHAVE_ACESSO_CONTINGENCIA", ftString, ChaveAcessoContingencia),
          Procedure("VORTA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE", GerarNotaEntradaCartaFrete),
          Function("VORTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO", ftString, DescricaoSituacao),
          Function("VORTA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO", ftString,
                   DescricaoFormaEmissaoMDFe),
          Function("VORTA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE", ftString,
                   DescricaoTipoEmitenteMDFe),
          Procedure("VORTA_FIS.PKG_CTE.DESFATURAR_CTE", DesfaturarCTeViagem),
          Procedure("VORTA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO", DesfaturarCTeRomaneio),
          Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS", ftFloat,
                   ValorRecebidoTodos),
      });
}

}  // namespace vorta
