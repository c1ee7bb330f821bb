/*
 * Answers which tax rule applies to an incoming item by letting the database rank the candidates
 * and keeping the top row. The three Busca functions bind the item's keys to the statement of
 * their tax and hand over to PrimeiraRegra, which turns the first row into a vector read by
 * position. That makes the column order of each SELECT part of the interface. The two
 * configuration functions take no part in the lookups, so a caller has to check the start date
 * itself.
 */
#include "incoming/xml/U_RegraImpostoEntrada.h"

#include "frame/RotinasBD.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kConfiguracao = R"sql(
SELECT inicio_imposto_entrada_auto
  FROM vorta.config_vorta
)sql";

// Each rule the category (and, for ICMS, the pair of states) holds on the
// entry date, ranked by how closely its keys fit the item: a key column
// equal to the argument fits better than one left open (null or 0), and a
// rule whose informed key differs from the argument takes no rank at all.
// The first row is the rule; ties go to the oldest rule.
constexpr const char* kRegraICMS = R"sql(
SELECT id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino,
       natureza_estabelecimento, enquadramento_estabelecimento, data_inicial, data_final,
       codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
       perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao,
       data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal,
       aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota,
       formato_icms_st_retido, aliquota_origem, aliquota_icms_interno
  FROM (SELECT r.*,
               CASE
                 WHEN r.natureza_estabelecimento = :natureza_estabelecimento
                  AND r.enquadramento_estabelecimento = :enquadramento_estabelecimento
                  AND r.id_classificacao_fiscal = :id_classificacao_fiscal THEN 1
                 WHEN r.natureza_estabelecimento = :natureza_estabelecimento
                  AND r.enquadramento_estabelecimento = :enquadramento_estabelecimento
                  AND NVL(r.id_classificacao_fiscal, 0) = 0 THEN 2
                 WHEN r.natureza_estabelecimento = :natureza_estabelecimento
                  AND NVL(r.enquadramento_estabelecimento, 0) = 0
                  AND r.id_classificacao_fiscal = :id_classificacao_fiscal THEN 3
                 WHEN NVL(r.natureza_estabelecimento, 0) = 0
                  AND r.enquadramento_estabelecimento = :enquadramento_estabelecimento
                  AND r.id_classificacao_fiscal = :id_classificacao_fiscal THEN 4
                 WHEN r.natureza_estabelecimento = :natureza_estabelecimento
                  AND NVL(r.enquadramento_estabelecimento, 0) = 0
                  AND NVL(r.id_classificacao_fiscal, 0) = 0 THEN 5
                 WHEN NVL(r.natureza_estabelecimento, 0) = 0
                  AND NVL(r.enquadramento_estabelecimento, 0) = 0
                  AND r.id_classificacao_fiscal = :id_classificacao_fiscal THEN 6
                 WHEN NVL(r.natureza_estabelecimento, 0) = 0
                  AND r.enquadramento_estabelecimento = :enquadramento_estabelecimento
                  AND NVL(r.id_classificacao_fiscal, 0) = 0 THEN 7
                 WHEN NVL(r.natureza_estabelecimento, 0) = 0
                  AND NVL(r.enquadramento_estabelecimento, 0) = 0
                  AND NVL(r.id_classificacao_fiscal, 0) = 0 THEN 8
               END prioridade
          FROM vorta_fis.parametro_imp_ent_icms r
         WHERE r.sequencial_categoria_entrada = :sequencial_categoria_entrada
           AND r.uf_origem = :uf_origem
           AND r.uf_destino = :uf_destino
           AND (r.data_inicial IS NULL OR TRUNC(:Data_entrada) >= TRUNC(r.data_inicial))
           AND (r.data_final IS NULL OR TRUNC(:Data_entrada) <= TRUNC(r.data_final))) regras
 WHERE prioridade IS NOT NULL
 ORDER BY prioridade, id_parametro_imp_ent_icms
)sql";

// prioridade is computed in the inner query because a WHERE clause cannot use an alias of its own
// SELECT; the outer one drops unranked rows and sorts. For classification 55 and supplier 300, a
// rule for 55 and 300 ranks 1, one for 55 with no supplier ranks 2, one with no classification
// ranks 3, and one for classification 60 gets null and falls out. TRUNC on both sides makes the
// limits whole days, so a rule still holds late on its final day; a null limit is open.
constexpr const char* kRegraIPI = R"sql(
SELECT id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial,
       data_final, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao,
       usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_ipi, debita_ipi
  FROM (SELECT r.*,
               CASE
                 WHEN r.id_classificacao_fiscal = :id_classificacao_fiscal
                  AND r.id_entidade = :id_entidade THEN 1
                 WHEN r.id_classificacao_fiscal = :id_classificacao_fiscal THEN 2
                 WHEN NVL(r.id_classificacao_fiscal, 0) = 0 THEN 3
               END prioridade
          FROM vorta_fis.parametro_imp_ent_ipi r
         WHERE r.sequencial_categoria_entrada = :sequencial_categoria_entrada
           AND (r.data_inicial IS NULL OR TRUNC(:Data_entrada) >= TRUNC(r.data_inicial))
           AND (r.data_final IS NULL OR TRUNC(:Data_entrada) <= TRUNC(r.data_final))) regras
 WHERE prioridade IS NOT NULL
 ORDER BY prioridade, id_parametro_imp_ent_ipi
)sql";

// The enquadramento and the supplier of a PIS/COFINS rule count null as 0
// where they are compared with the item's.
constexpr const char* kRegraPISCOFINS = R"sql(
SELECT id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
       enquadramento_estabelecimento, id_entidade, data_inicial, data_final,
       codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis,
       aliquota_cofins, credito_presumido, usuario_criacao, data_criacao, usuario_alteracao,
       data_alteracao, id_classificacao_fiscal, credita_pis, credita_cofins
  FROM (SELECT r.*,
               CASE
                 WHEN r.id_classificacao_fiscal = :id_classificacao_fiscal
                  AND NVL(r.enquadramento_estabelecimento, 0) = NVL(:enquadramento_estabelecimento, 0)
                  AND NVL(r.id_entidade, 0) = NVL(:id_entidade, 0) THEN 1
                 WHEN r.id_classificacao_fiscal = :id_classificacao_fiscal
                  AND NVL(r.enquadramento_estabelecimento, 0) = NVL(:enquadramento_estabelecimento, 0)
                  AND NVL(r.id_entidade, 0) = 0 THEN 2
                 WHEN r.id_classificacao_fiscal = :id_classificacao_fiscal
                  AND NVL(r.enquadramento_estabelecimento, 0) = 0
                  AND r.id_entidade = :id_entidade THEN 3
                 WHEN r.id_classificacao_fiscal = :id_classificacao_fiscal THEN 4
                 WHEN NVL(r.id_classificacao_fiscal, 0) = 0 THEN 5
               END prioridade
          FROM vorta_fis.parametro_imp_ent_piscofins r
         WHERE r.sequencial_categoria_entrada = :sequencial_categoria_entrada
           AND (r.data_inicial IS NULL OR TRUNC(:Data_entrada) >= TRUNC(r.data_inicial))
           AND (r.data_final IS NULL OR TRUNC(:Data_entrada) <= TRUNC(r.data_final))) regras
 WHERE prioridade IS NOT NULL
 ORDER BY prioridade, id_parametro_imp_ent_piscofins
)sql";

// Runs a ranked statement and returns its first row as values. The outer SELECT writes its columns
// out, so prioridade stays out of the result and positions do not shift when the table gains a
// column.
TRetornaRegra PrimeiraRegra(const char* SQL,
                            const std::vector<std::pair<std::string, Variant>>& Parametros) {
  auto Q = AbreQuery(SQL, Parametros);
  // No rule is told by a one-element vector, not an empty one, so element 0 can be read in either
  // case. Reading a higher position needs that check first.
  if (Q->IsEmpty()) return {Variant(0)};
  TRetornaRegra regra;
  regra.reserve(static_cast<size_t>(Q->FieldCount()));
  for (int i = 0; i < Q->FieldCount(); ++i) regra.push_back(Q->Fields(i)->Value());
  return regra;
}

}  // namespace

// False in two cases: no configuration row, or a row whose date is null. It does not compare the
// date with today or with a note.
bool ImpostoEntradaAutomaticoAtivo() {
  auto Q = AbreQuery(kConfiguracao);
  // IsEmpty goes first so that the field is read only when a row exists.
  return !Q->IsEmpty() && !Q->Fields(0)->IsNull();
}

// Null can mean a missing row or an empty column. A caller that must not compare against Null can
// ask ImpostoEntradaAutomaticoAtivo first, at the price of a second query.
Variant InicioImpostoEntradaAutomatico() {
  auto Q = AbreQuery(kConfiguracao);
  return Q->IsEmpty() ? Variant::Null() : Q->Fields(0)->Value();
}

// The category and both states are matched by plain equality, so a rule with a null state is not
// found. Rank decides before age: for natureza 2, enquadramento 1 and classification 55, a rule
// naming just natureza 2 ranks 5 and one naming just classification 55 ranks 6, so the first wins
// even with the higher id. A rule for natureza 3 gets no rank.
TRetornaRegra BuscaRegraImpostoEntradaICMS(int Categoria, const std::string& UFOrigem,
                                           const std::string& UFDestino, int Natureza,
                                           int Enquadramento, int IdClassificacaoFiscal,
                                           TDateTime DataEntrada) {
  // Each value is given once although the statement repeats some placeholders; the names must
  // match those in the SQL.
  return PrimeiraRegra(kRegraICMS, {{"sequencial_categoria_entrada", Categoria},
                                    {"uf_origem", UFOrigem},
                                    {"uf_destino", UFDestino},
                                    {"natureza_estabelecimento", Natureza},
                                    {"enquadramento_estabelecimento", Enquadramento},
                                    {"id_classificacao_fiscal", IdClassificacaoFiscal},
                                    {"Data_entrada", DataEntrada}});
}

// The classification comes second here but last among the integers of the ICMS lookup. As the keys
// are plain ints, a swapped pair compiles and silently looks up something else.
TRetornaRegra BuscaRegraImpostoEntradaIPI(int Categoria, int IdClassificacaoFiscal, int IdEntidade,
                                          TDateTime DataEntrada) {
  return PrimeiraRegra(kRegraIPI, {{"sequencial_categoria_entrada", Categoria},
                                   {"id_classificacao_fiscal", IdClassificacaoFiscal},
                                   {"id_entidade", IdEntidade},
                                   {"Data_entrada", DataEntrada}});
}

// With classification 55, enquadramento 1 and supplier 300, a rule for 55 and enquadramento 1 with
// no supplier ranks 2, while one for 55 and supplier 300 with no enquadramento ranks 3: the
// enquadramento outweighs the supplier. A supplier passed as 0 equals a null one, so the first of
// these would then rank 1.
TRetornaRegra BuscaRegraImpostoEntradaPISCOFINS(int Categoria, int IdClassificacaoFiscal,
                                                int Enquadramento, int IdEntidade,
                                                TDateTime DataEntrada) {
  return PrimeiraRegra(kRegraPISCOFINS, {{"sequencial_categoria_entrada", Categoria},
                                         {"id_classificacao_fiscal", IdClassificacaoFiscal},
                                         {"enquadramento_estabelecimento", Enquadramento},
                                         {"id_entidade", IdEntidade},
                                         {"Data_entrada", DataEntrada}});
}

}  // namespace vorta
