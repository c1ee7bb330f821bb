/*
 * Answers calls to the slaughter-batch routines, and a few species, classification, currency and
 * price ones, by running SQL on the caller's connection. The functions check their argument count,
 * then bind arguments by position to the statements at the top. The text lists go through Lista,
 * mostly by way of PorChave, and the two schedule routines share Move. Releasing a batch and
 * undoing the release both finish with the same update of the order. No state is held between
 * calls, so results depend on the tables alone.
 */
#include "database/packages/LivestockBatchPackages.h"

#include <string>
#include <vector>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

// Empty pen numbers are filtered out here, so Currais can join the rows without a Null check.
// DISTINCT lists a pen once even when several items stand in it.
constexpr const char* kSqlCurrais = R"sql(
SELECT DISTINCT C.NUMERO_CURRAL CURRAL
  FROM VORTA_PEC.LOTE_ABATE_CURRAL C
 WHERE C.ID_LOTE_ABATE = :LOTE
   AND C.NUMERO_CURRAL IS NOT NULL
 ORDER BY C.NUMERO_CURRAL
)sql";

// The receptions whose items are penned in a batch.
constexpr const char* kSqlPropriedadesLote = R"sql(
SELECT DISTINCT P.DESCRICAO TEXTO
  FROM VORTA_PEC.LOTE_ABATE_CURRAL C
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
  JOIN VORTA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL
 WHERE C.ID_LOTE_ABATE = :CHAVE
 ORDER BY P.DESCRICAO
)sql";

// Reads the order's receptions directly, without passing through the pens, so cattle received but
// not yet penned count too. The bind is called CHAVE here as in the batch query, because PorChave
// binds that one name for both.
constexpr const char* kSqlPropriedadesOrdem = R"sql(
SELECT DISTINCT P.DESCRICAO TEXTO
  FROM VORTA_PEC.RECEBIMENTO_GADO R
  JOIN VORTA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL
 WHERE R.ID_ORDEM_COMPRA_GADO = :CHAVE
 ORDER BY P.DESCRICAO
)sql";

// The owner is taken from the reception, reached from pen to item to reception. The inner joins
// drop a reception that has no owner.
constexpr const char* kSqlPecuaristasLote = R"sql(
SELECT DISTINCT E.NOME TEXTO
  FROM VORTA_PEC.LOTE_ABATE_CURRAL C
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO
 WHERE C.ID_LOTE_ABATE = :CHAVE
 ORDER BY E.NOME
)sql";

// DISTINCT works on the name alone, so two owners with the same name appear once.
constexpr const char* kSqlPecuaristasOrdem = R"sql(
SELECT DISTINCT E.NOME TEXTO
  FROM VORTA_PEC.RECEBIMENTO_GADO R
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO
 WHERE R.ID_ORDEM_COMPRA_GADO = :CHAVE
 ORDER BY E.NOME
)sql";

// The reception id is selected although only TEXTO is read. It makes DISTINCT work per reception:
// one spread over two pens gives its remark once, while two receptions with the same remark both
// keep theirs. Oracle also needs it in the select list to sort by it.
constexpr const char* kSqlObservacaoCurrais = R"sql(
SELECT DISTINCT R.ID_RECEBIMENTO_GADO, R.OBSERVACAO TEXTO
  FROM VORTA_PEC.LOTE_ABATE_CURRAL C
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
 WHERE C.ID_LOTE_ABATE = :CHAVE
   AND R.OBSERVACAO IS NOT NULL
 ORDER BY R.ID_RECEBIMENTO_GADO
)sql";

// A COUNT without grouping gives one row in every case, so a batch with no such weighing yields 0
// and not Null.
constexpr const char* kSqlGraxaria = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_PEC.CARCACA_PESAGEM P
  JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
 WHERE P.ID_LOTE_ABATE = :LOTE
   AND T.GRAXARIA = 1
)sql";

// The day's batches of a company and line (0 every line), in schedule order.
constexpr const char* kSqlEscalaDoDia = R"sql(
SELECT L.ID_LOTE_ABATE, L.SEQUENCIA
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE L.DATA = TRUNC(:DATA)
   AND O.CODIGO_EMPRESA = :EMPRESA
   AND (:LINHA = 0 OR O.ID_LINHA_PRODUCAO = :LINHA)
 ORDER BY L.SEQUENCIA, L.NUMERO_LOTE, L.ID_LOTE_ABATE
)sql";

// Move runs this twice for a trade, once for each batch.
constexpr const char* kSqlSequencia = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE SET SEQUENCIA = :SEQUENCIA WHERE ID_LOTE_ABATE = :LOTE
)sql";

// The server supplies both the time and the user, so the client's clock plays no part.
constexpr const char* kSqlEncerraPesagem = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE
   SET DATA_ENCERRAMENTO = SYSDATE, USUARIO_ENCERRAMENTO = USER, SITUACAO_LOTE = 'C'
 WHERE ID_LOTE_ABATE = :LOTE
)sql";

// Keeps the day without a time. It must run before kSqlLiberacaoOrdem, which reads the dates
// stored in the batches.
constexpr const char* kSqlLiberaFaturamento = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = TRUNC(SYSDATE) WHERE ID_LOTE_ABATE = :LOTE
)sql";

// The order is released to settlement while one of its lots is.
constexpr const char* kSqlLiberacaoOrdem = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO
   SET DATA_LIBERACAO_FAT = (SELECT MAX(L.DATA_LIBERACAO_FAT) FROM VORTA_PEC.LOTE_ABATE L
                              WHERE L.ID_ORDEM_COMPRA_GADO = ORDEM_COMPRA_GADO.ID_ORDEM_COMPRA_GADO)
 WHERE ID_ORDEM_COMPRA_GADO = (SELECT L.ID_ORDEM_COMPRA_GADO FROM VORTA_PEC.LOTE_ABATE L
                                WHERE L.ID_LOTE_ABATE = :LOTE)
)sql";

constexpr const char* kSqlDesfazLiberacao = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE
   SET DATA_LIBERACAO_FAT = NULL, DATA_LIBERACAO_FAT_WF = NULL
 WHERE ID_LOTE_ABATE = :LOTE
)sql";

// A Null PROPRIEDADE switches the property filter off, and species from every pen of the batch are
// listed.
constexpr const char* kSqlEspeciesCurrais = R"sql(
SELECT DISTINCT E.DESCRICAO TEXTO
  FROM VORTA_PEC.LOTE_ABATE_CURRAL C
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE C.ID_LOTE_ABATE = :LOTE
   AND (:PROPRIEDADE IS NULL OR R.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)
 ORDER BY E.DESCRICAO
)sql";

// The fallback of EspecieGado: the species ordered, not those penned.
constexpr const char* kSqlEspeciesItens = R"sql(
SELECT DISTINCT E.DESCRICAO TEXTO
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE I.ID_ORDEM_COMPRA_GADO = :ORDEM
 ORDER BY E.DESCRICAO
)sql";

constexpr const char* kSqlDescontoClassificacao = R"sql(
SELECT PERCENTUAL_DESCONTO
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_CLASSIFICACAO_PESAGEM = :CLASSIFICACAO
)sql";

constexpr const char* kSqlCifra = R"sql(
SELECT CIFRA FROM VORTA_FIN.INDICE WHERE CODIGO_INDICE = :INDICE
)sql";

// The discount percentage comes off the weight first, then the yield applies, then the fixed
// weight discount is taken. With PESO 500, DESCONTO 2, a yield of 52 and DESCONTO_PESO 3: (500 -
// 10) * 52 / 100 - 3 = 251.8. The EXISTS test leaves the rows alone when the batch has no
// negotiated yield; without it both columns would be overwritten with Null.
constexpr const char* kSqlRegeraPrecos = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE_PRECO
   SET PERCENTUAL_APROVEITAMENTO = (SELECT L.RENDIMENTO_NEGOCIADO FROM VORTA_PEC.LOTE_ABATE L
                                     WHERE L.ID_LOTE_ABATE = :LOTE),
       PESO_LIQUIDO = (PESO - PESO * NVL(DESCONTO, 0) / 100)
                      * (SELECT L.RENDIMENTO_NEGOCIADO FROM VORTA_PEC.LOTE_ABATE L
                          WHERE L.ID_LOTE_ABATE = :LOTE) / 100 - NVL(DESCONTO_PESO, 0)
 WHERE ID_LOTE_ABATE = :LOTE
   AND TIPO_PESO = 'V'
   AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE L
                WHERE L.ID_LOTE_ABATE = :LOTE AND L.RENDIMENTO_NEGOCIADO IS NOT NULL)
)sql";

// The TEXTO column of every row, joined; Null when there is none.
Variant Lista(Connection& c, const char* sql, BindValues binds, const std::string& separador) {
  // The separator is written only once there is text before it, and Null rows are skipped, so "A",
  // Null, "B" with " / " gives "A / B" with no doubled or trailing separator.
  std::string texto;
  for (Record r : Rows(c, sql, std::move(binds))) {
    const Variant& v = r["TEXTO"];
    if (v.IsNull()) continue;
    if (!texto.empty()) texto += separador;
    texto += v.AsString();
  }
  return texto.empty() ? Variant() : Variant(texto);
}

// Shared body of the lists that take one key. The statement passed in must name its bind CHAVE and
// its column TEXTO. A Null key gives Null without running a query. The nome argument serves only
// the argument-count check.
Variant PorChave(Connection& c, Args& args, const char* sql, const char* nome,
                 const char* separador) {
  CheckArity(args, 1, 1, nome);
  if (args[0].Value.IsNull()) return Variant();
  return Lista(c, sql, {{"CHAVE", args[0].Value}}, separador);
}

// The banded romaneio passes a second argument; the list is the same.
Variant Currais(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "CURRAIS");
  std::string texto;
  // Joins the rows itself because this query names its bind LOTE and its column CURRAL, which
  // Lista and PorChave do not use.
  for (Record r : Rows(c, kSqlCurrais, {{"LOTE", args[0].Value}})) {
    if (!texto.empty()) texto += ", ";
    texto += r["CURRAL"].AsString();
  }
  return texto.empty() ? Variant() : Variant(texto);
}

Variant PropriedadeRuralLote(Connection& c, Args& args) {
  return PorChave(c, args, kSqlPropriedadesLote, "PROPRIEDADE_RURAL_LOTE", " / ");
}
Variant PropriedadeRural(Connection& c, Args& args) {
  return PorChave(c, args, kSqlPropriedadesOrdem, "PROPRIEDADE_RURAL", " / ");
}
Variant NomePecuaristaLote(Connection& c, Args& args) {
  return PorChave(c, args, kSqlPecuaristasLote, "NOME_PECUARISTA_LOTE", " / ");
}
Variant NomePecuarista(Connection& c, Args& args) {
  return PorChave(c, args, kSqlPecuaristasOrdem, "NOME_PECUARISTA", " / ");
}
// Rows come in order of reception id, so the remarks follow that order and not the alphabet.
Variant ObservacaoCurrais(Connection& c, Args& args) {
  return PorChave(c, args, kSqlObservacaoCurrais, "OBSERVACAO_CURRAIS", "; ");
}

Variant QuantidadeGraxaria(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "QUANTIDADE_GRAXARIA");
  return One(c, kSqlGraxaria, {{"LOTE", args[0].Value}});
}

// The batch trades places with its neighbour `passo` positions away.
void Move(Connection& c, Args& args, int passo, const char* nome) {
  CheckArity(args, 4, 4, nome);
  std::vector<std::pair<Variant, double>> dia;
  // The query's sort order makes a position in this vector the batch's place in the day, even
  // where sequences tie. A Null line is bound as 0, since a Null would satisfy neither side of the
  // line filter and leave the list empty.
  for (Record r : Rows(c, kSqlEscalaDoDia,
                       {{"DATA", args[1].Value},
                        {"EMPRESA", args[2].Value},
                        {"LINHA", args[3].Value.IsNull() ? Variant(0.0) : args[3].Value}}))
    dia.push_back({r["ID_LOTE_ABATE"], r["SEQUENCIA"].IsNull() ? 0 : r["SEQUENCIA"].AsFloat()});
  for (size_t i = 0; i < dia.size(); ++i) {
    if (dia[i].first.AsFloat() != args[0].Value.AsFloat()) continue;
    // Signed arithmetic matters here: for the first batch and passo -1 the result is -1, whereas
    // size_t would wrap to a huge number and slip past the lower bound test below.
    const long long j = static_cast<long long>(i) + passo;
    // The batch is already first or last, so the call ends without an update or an error.
    if (j < 0 || j >= static_cast<long long>(dia.size())) return;
    // Batches sharing a sequence still trade places: the later one takes
    // the next number.
    double aqui = dia[i].second, ali = dia[static_cast<size_t>(j)].second;
    // With both on 5, passo -1 gives the batch 4 and passo 1 gives it 6, while the neighbour stays
    // on 5. Without this the swap would write equal numbers back and nothing would move.
    if (aqui == ali) ali = aqui + passo;
    // Both sequences were read into locals beforehand, so this first update cannot disturb the
    // value the second one writes.
    Exec(c, kSqlSequencia, {{"SEQUENCIA", Variant(ali)}, {"LOTE", dia[i].first}});
    Exec(c, kSqlSequencia,
         {{"SEQUENCIA", Variant(aqui)}, {"LOTE", dia[static_cast<size_t>(j)].first}});
    return;
  }
  // Reached only when the batch is not among those of the given date, company and line; a
  // completed trade or a batch at either end has returned already.
  AppError("Lote de Abate " + args[0].Value.AsString() + " não encontrado na escala do dia!");
}

// One place earlier in the day's list.
void AdiantaAbate(Connection& c, Args& args) { Move(c, args, -1, "ADIANTA_ABATE"); }
// One place later in the day's list.
void RetardaAbate(Connection& c, Args& args) { Move(c, args, 1, "RETARDA_ABATE"); }

// The second argument is required by the count check but not read; the batch id alone selects the
// row.
void EncerrarPesagem(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ENCERRAR_PESAGEM");
  Exec(c, kSqlEncerraPesagem, {{"LOTE", args[0].Value}});
}

// The batch goes first, because the order's date is the latest among its batches as stored at that
// moment. With batches released on days 3 and 5, the order shows day 5.
void LiberarFaturamento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "LIBERAR_FATURAMENTO");
  Exec(c, kSqlLiberaFaturamento, {{"LOTE", args[0].Value}});
  Exec(c, kSqlLiberacaoOrdem, {{"LOTE", args[0].Value}});
}

// The same sequence as the release. Undoing the batch of day 5 takes the order back to day 3, and
// once no batch has a date MAX gives Null, which clears the order too.
void DesfazerLiberacaoFaturamento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_LIBERACAO_FATURAMENTO");
  Exec(c, kSqlDesfazLiberacao, {{"LOTE", args[0].Value}});
  Exec(c, kSqlLiberacaoOrdem, {{"LOTE", args[0].Value}});
}

// Arguments are order, property and batch. The pens decide when a batch is given and they yield at
// least one species. With a Null batch, or when no penned item matches the property, the order's
// items answer instead.
Variant EspecieGado(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "ESPECIE_GADO");
  if (!args[2].Value.IsNull()) {
    Variant especies = Lista(c, kSqlEspeciesCurrais,
                             {{"LOTE", args[2].Value}, {"PROPRIEDADE", args[1].Value}}, ", ");
    if (!especies.IsNull()) return especies;
  }
  return Lista(c, kSqlEspeciesItens, {{"ORDEM", args[0].Value}}, ", ");
}

// Only the argument count is checked; the connection is not used and no row changes.
void AtualizaBonusTipificacao(Connection&, Args& args) {
  CheckArity(args, 2, 2, "ATUALIZA_BONUS_TIPIFICACAO");
}

// A Null discount becomes 0, so the caller gets a number. The optional second argument is accepted
// but has no effect on the result.
Variant ValorDescontoPorIndice(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "VALOR_DESCONTO_POR_INDICE");
  Variant valor = One(c, kSqlDescontoClassificacao, {{"CLASSIFICACAO", args[0].Value}});
  return valor.IsNull() ? Variant(0.0) : valor;
}

Variant CifraMoeda(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CIFRA_MOEDA");
  return One(c, kSqlCifra, {{"INDICE", args[0].Value}});
}

// One LOTE value fills all four places where the statement names it.
void GerarLoteAbatePrecoLote(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERAR_LOTE_ABATE_PRECO_LOTE");
  Exec(c, kSqlRegeraPrecos, {{"LOTE", args[0].Value}});
}

}  // namespace

// The declared result type has to agree with what the function returns: text lists are ftString,
// the count and the discount ftFloat. Procedures carry no result type.
void RegisterLivestockBatchPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_PEC.PKG_LOTE_ABATE.CURRAIS", ftString, Currais),
          Function("VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE", ftString,
                   PropriedadeRuralLote),
          Function("VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL", ftString, PropriedadeRural),
          Function("VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE", ftString, NomePecuaristaLote),
          Function("VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA", ftString, NomePecuarista),
          Function("VORTA_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS", ftString, ObservacaoCurrais),
          Function("VORTA_PEC.PKG_LOTE_ABATE.QUANTIDADE_GRAXARIA", ftFloat, QuantidadeGraxaria),
          Procedure("VORTA_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE", AdiantaAbate),
          Procedure("VORTA_PEC.PKG_LOTE_ABATE.RETARDA_ABATE", RetardaAbate),
          Procedure("VORTA_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM", EncerrarPesagem),
          Procedure("VORTA_PEC.PKG_LOTE_ABATE.LIBERAR_FATURAMENTO", LiberarFaturamento),
          Procedure("VORTA_PEC.PKG_LOTE_ABATE.DESFAZER_LIBERACAO_FATURAMENTO",
                    DesfazerLiberacaoFaturamento),
          Function("VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO", ftString, EspecieGado),
          Procedure("VORTA_PEC.PKG_CARCACA_PESAGEM.ATUALIZA_BONUS_TIPIFICACAO",
                    AtualizaBonusTipificacao),
          Function("VORTA_PEC.PKG_CLASSIFICACAO_PESAGEM.VALOR_DESCONTO_POR_INDICE", ftFloat,
                   ValorDescontoPorIndice),
          Function("VORTA_FIN.PKG_INDICE.CIFRA_MOEDA", ftString, CifraMoeda),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.GERAR_LOTE_ABATE_PRECO_LOTE",
                    GerarLoteAbatePrecoLote),
      });
}

}  // namespace vorta
