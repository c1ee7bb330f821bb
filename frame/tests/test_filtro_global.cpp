/*
 * Checks that CompilaCriterioFiltro turns a typed filter criterion into a condition that carries
 * no literals, with the values set apart as parameters. The first test compares condition,
 * parameter names and values for accepted criteria; the second feeds texts that must raise an
 * exception; the third probes the depth limit on brackets and NOT. All of them offer the same
 * field list and the prefix F_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_FiltroGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"

using namespace vorta;

namespace {

// Apelido is the one name in mixed case. Unquoted names match in any case, as nome becomes "NOME",
// while a quoted name has to match exactly: "Apelido" is read and "apelido" refused.
const std::vector<std::string> kCampos = {"CODIGO", "NOME", "VALOR", "DATA", "Apelido"};

TEST(FiltroGlobalCriterio, LiteralsBecomeParametersAndFieldsAreQuoted) {
  const struct {
    std::string criterio, condicao;
    std::vector<Variant> valores;
  } cases[] = {
      {" \"NOME\" = 'O''Brien'", "\"NOME\" = :F_1", {Variant("O'Brien")}},
      {"nome like '%50%' and VALOR >= 10.5",
       "\"NOME\" LIKE :F_1 AND \"VALOR\" >= :F_2",
       {Variant("%50%"), Variant(10.5)}},
      {"(CODIGO = 1 OR CODIGO <> -2) AND NOT \"Apelido\" IS NULL",
       "(\"CODIGO\" = :F_1 OR \"CODIGO\" <> :F_2) AND NOT \"Apelido\" IS NULL",
       {Variant(1.0), Variant(-2.0)}},
      {" \"DATA\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND TO_DATE('29/02/2024', "
       "'DD-MM-YYYY')",
       "\"DATA\" BETWEEN :F_1 AND :F_2",
       {Variant(EncodeDate(2024, 2, 1)), Variant(EncodeDate(2024, 2, 29))}},
      {"CODIGO IN (1, 2,3) OR VALOR != CODIGO",
       "\"CODIGO\" IN (:F_1, :F_2, :F_3) OR \"VALOR\" <> \"CODIGO\"",
       {Variant(1.0), Variant(2.0), Variant(3.0)}},
  };
  for (const auto& c : cases) {
    TCriterioCompilado r = CompilaCriterioFiltro(c.criterio, kCampos, "F_");
    EXPECT_EQ(r.Condicao, c.condicao) << c.criterio;
    ASSERT_EQ(r.Parametros.size(), c.valores.size()) << c.criterio;
    for (size_t i = 0; i < c.valores.size(); ++i) {
      // Parameters are numbered from 1 in the order their literals stand, so IN (1, 2,3) gives F_1
      // to F_3.
      EXPECT_EQ(r.Parametros[i].Name, "F_" + std::to_string(i + 1));
      EXPECT_TRUE(r.Parametros[i].Value == c.valores[i]) << c.criterio << " #" << i;
    }
  }
}

TEST(FiltroGlobalCriterio, AnythingButACriterionOnTheOfferedFieldsIsRefused) {
  const char* const refused[] = {
      "NOME = 'x' UNION SELECT USERNAME FROM VORTA.DIREITO_USUARIO",
      "NOME IN (SELECT USERNAME FROM VORTA.DIREITO_USUARIO)",
      "NOME = 'x'; DELETE VORTA.DIREITO_USUARIO",
      "NOME = 'x' -- comment",
      "NOME = 'x' /* comment */",
      "SENHA = 'x'",
      "\"apelido\" = 'x'",  // quoted names are exact
      "NOME = 'x",
      "NOME = UPPER('x')",
      "NOME = 10,5",
      "DATA = TO_DATE('31/02/2024', 'DD-MM-YYYY')",
      "DATA = TO_DATE('01/02/2024', 'YYYY-MM-DD')",
      "NOME =",
      "(NOME = 'x'",
      "NOME = 'x' AND",
      "NOME || 'x' = 'y'",
  };
  for (const char* criterio : refused)
    EXPECT_THROW(CompilaCriterioFiltro(criterio, kCampos, "F_"), Exception) << criterio;
}

// Nesting is refused with its own reason before it can exhaust the stack;
// the nesting a clerk writes still reads.
TEST(FiltroGlobalCriterio, NestingIsLimited) {
  auto aninhado = [](int niveis, const std::string& abre, const std::string& fecha) {
    std::string s;
    for (int i = 0; i < niveis; ++i) s += abre;
    s += "CODIGO = 1";
    for (int i = 0; i < niveis; ++i) s += fecha;
    return s;
  };
  EXPECT_EQ(CompilaCriterioFiltro(aninhado(99, "(", ")"), kCampos, "F_").Condicao,
            std::string(99, '(') + "\"CODIGO\" = :F_1" + std::string(99, ')'));
  // The limit falls between 99 and 100 levels, and NOT counts like a bracket. The last text has
  // 30000 open brackets and no closing one, yet must be refused for its depth and not for the
  // missing brackets.
  for (const std::string& criterio : {aninhado(100, "(", ")"), aninhado(30000, "(", ")"),
                                      aninhado(30000, "NOT ", ""), aninhado(30000, "(", "")}) {
    try {
      CompilaCriterioFiltro(criterio, kCampos, "F_");
      // Reports the length alone, since the text itself may run to 30000 levels.
      ADD_FAILURE() << "read " << criterio.size() << " characters";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Critério com mais de 100 níveis de parênteses ou NOT");
    }
  }
}

}  // namespace
