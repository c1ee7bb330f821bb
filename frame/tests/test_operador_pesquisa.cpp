// A search box's operator as the statements write it and the value they
// bind with it: patterns search with LIKE and wildcards, comparisons keep
// the value, and nothing outside the list reaches the statement.
#include <gtest/gtest.h>

#include "frame/RotinasOperadorPesquisa.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

TEST(OperadorPesquisa, EachOperatorIsWrittenAndBoundAsTheSearchMeansIt) {
  struct CasoOperador {
    const char* operador;
    bool padrao;
    const char* sql;
    const char* valor;
  };
  const CasoOperador casos[] = {
      {"Contendo", true, "LIKE", "%BOI%"},
      {"Iniciado", true, "LIKE", "BOI%"},
      {"Finalizado", true, "LIKE", "%BOI"},
      {"=", false, "=", "BOI"},
      {"<", false, "<", "BOI"},
      {"<=", false, "<=", "BOI"},
      {">", false, ">", "BOI"},
      {">=", false, ">=", "BOI"},
      {"<>", false, "<>", "BOI"},
  };
  for (const CasoOperador& c : casos) {
    SCOPED_TRACE(c.operador);
    EXPECT_EQ(OperadorDePadrao(c.operador), c.padrao);
    EXPECT_EQ(OperadorSQL(c.operador), c.sql);
    EXPECT_EQ(ValorDoOperador(c.operador, "BOI"), c.valor);
  }
}

TEST(OperadorPesquisa, AnOperatorOutsideTheListNeverReachesTheStatement) {
  for (const char* operador : {"", "contendo", "= 1 OR 1 =", "LIKE"}) {
    SCOPED_TRACE(operador);
    EXPECT_FALSE(OperadorDePadrao(operador));
    try {
      OperadorSQL(operador);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Operador de pesquisa inválido: ") + operador);
    }
  }
}

}  // namespace
}  // namespace vorta
