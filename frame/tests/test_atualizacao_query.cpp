// A screen's editable query built by the frame: the clerk's new, changed and
// deleted rows wait in the cache and reach the table when the screen applies
// them, each through its own statement.
#include <gtest/gtest.h>

#include "database/TestDatabase.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

const char* const kSqlLista = R"sql(
SELECT CODIGO, NOME FROM VORTA.TESTE_ATUALIZACAO ORDER BY CODIGO
)sql";

const char* const kSqlInsere = R"sql(
INSERT INTO VORTA.TESTE_ATUALIZACAO (CODIGO, NOME) VALUES (:CODIGO, :NOME)
)sql";

const char* const kSqlAltera = R"sql(
UPDATE VORTA.TESTE_ATUALIZACAO SET NOME = :NOME WHERE CODIGO = :OLD_CODIGO
)sql";

const char* const kSqlExclui = R"sql(
DELETE FROM VORTA.TESTE_ATUALIZACAO WHERE CODIGO = :OLD_CODIGO
)sql";

class AtualizacaoQuery : public ::testing::Test {
 protected:
  AtualizacaoQuery() {
    db.exec(
        "CREATE TABLE VORTA.TESTE_ATUALIZACAO (CODIGO NUMBER NOT NULL PRIMARY KEY, "
        "NOME VARCHAR2(40))");
    db.exec("INSERT INTO VORTA.TESTE_ATUALIZACAO (CODIGO, NOME) VALUES (1, 'ALTERAR')");
    db.exec("INSERT INTO VORTA.TESTE_ATUALIZACAO (CODIGO, NOME) VALUES (2, 'EXCLUIR')");
  }

  std::string nome(int codigo) {
    return db.value("SELECT NOME FROM VORTA.TESTE_ATUALIZACAO WHERE CODIGO = :C", {{"C", codigo}})
        .AsString();
  }
  long long linhas() { return db.count("VORTA.TESTE_ATUALIZACAO"); }

  void altera(int codigo, const char* novo) {
    ASSERT_TRUE(Lista->Locate("CODIGO", Variant(codigo)));
    Lista->Edit();
    Lista->FieldByName("NOME")->SetAsString(novo);
    Lista->Post();
  }

  TestDatabase db;
  Owned<TComponent> tela = Create<TComponent>();
  TQuery* Lista = QueryDaTela(tela.get(), "Q_Lista", kSqlLista);
};

TEST_F(AtualizacaoQuery, EachKindOfChangeWaitsInTheCacheAndReachesTheTableByItsStatement) {
  TUpdateSQL* upd = AtualizacaoDaQuery(
      tela.get(), "Upd_Lista", Lista,
      {.InsertSQL = kSqlInsere, .ModifySQL = kSqlAltera, .DeleteSQL = kSqlExclui});
  EXPECT_EQ(tela->FindComponent("Upd_Lista"), upd);
  EXPECT_EQ(Lista->UpdateObject, upd);

  Lista->Open();
  Lista->Append();
  Lista->FieldByName("CODIGO")->SetValue(Variant(3));
  Lista->FieldByName("NOME")->SetAsString("NOVO");
  Lista->Post();
  altera(1, "ALTERADO");
  ASSERT_TRUE(Lista->Locate("CODIGO", Variant(2)));
  Lista->Delete();

  // Nothing is written until the screen applies its cache.
  EXPECT_EQ(nome(1), "ALTERAR");
  EXPECT_EQ(linhas(), 2);
  ASSERT_TRUE(Lista->UpdatesPending());

  Lista->ApplyUpdates();
  Lista->CommitUpdates();
  EXPECT_EQ(nome(3), "NOVO");
  EXPECT_EQ(nome(1), "ALTERADO");
  EXPECT_TRUE(db.value("SELECT NOME FROM VORTA.TESTE_ATUALIZACAO WHERE CODIGO = 2").IsNull());
  EXPECT_EQ(linhas(), 2);
  EXPECT_FALSE(Lista->UpdatesPending());
}

// Most screens only change rows: the statement they leave out must not be
// filled by another, so a row the clerk could add is refused, not written.
TEST_F(AtualizacaoQuery, AStatementLeftOutRefusesItsKindOfChange) {
  AtualizacaoDaQuery(tela.get(), "Upd_Lista", Lista, {.ModifySQL = kSqlAltera});
  Lista->Open();
  altera(1, "ALTERADO");
  Lista->ApplyUpdates();
  Lista->CommitUpdates();
  EXPECT_EQ(nome(1), "ALTERADO");

  Lista->Append();
  Lista->FieldByName("CODIGO")->SetValue(Variant(3));
  Lista->FieldByName("NOME")->SetAsString("NOVO");
  Lista->Post();
  EXPECT_THROW(Lista->ApplyUpdates(), Exception);
  EXPECT_EQ(linhas(), 2);
}

}  // namespace
}  // namespace vorta
