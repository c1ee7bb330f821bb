// The database routines against a fresh test database.
#include <gtest/gtest.h>

#include "database/TestDatabase.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

TEST(RotinasBD, SessionUserClockAndCompany) {
  TestDatabase db({.User = "JOAO", .Uid = 42, .Sysdate = [] { return 45000.5; }});
  EXPECT_EQ(UsuarioAtual(), "JOAO");
  EXPECT_DOUBLE_EQ(DataHoraServidor().Value, 45000.5);
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(3); END;");
  EXPECT_EQ(EmpresaAtual().AsInteger(), 3);
  EXPECT_EQ(EmpresaAtual().Type(), VarType::Int);
}

TEST(RotinasBD, NomeEmpresa) {
  TestDatabase db;
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Sul')");
  EXPECT_EQ(NomeEmpresa(0), "<Todas>");
  EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
  EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO SUL");
  EXPECT_EQ(NomeEmpresa(2), "");
}

}  // namespace
}  // namespace vorta
