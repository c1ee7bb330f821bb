// The checks the areas' corpus and plan tests stand on: which literals are
// statements, what a statement that does not prepare reports, and which
// plans read a large table whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/StatementCheck.h"
#include "database/TestDatabase.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

TEST(SqlConstants, StatementsAreTheLiteralsThatStartWithAStatementWord) {
  std::string tmpl = (fs::temp_directory_path() / "vorta-sql-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  fs::path dir = tmpl;
  fs::create_directories(dir / "U_Tela");
  fs::create_directories(dir / "tests");
  std::ofstream(dir / "U_Tela" / "Lista.cpp") << R"src(// a screen's part
constexpr const char* kLista = R"sql(
  /* the day's romaneios */
  SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
)sql";
const char* const kFiltro = R"sql(AND R.DATA > :DATA)sql";
const std::string kContagem = R"sql((SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P))sql";
const std::string kCabeca = std::string(R"sql(SELECT X.*,)sql") + kContagem + R"sql( N)sql";
constexpr const char* kBusca = R"sql(SELECT A FROM T WHERE B = )sql";
constexpr const char* kModelo = R"sql(SELECT A FROM T WHERE B IN (TIPOS))sql";
void f() { q->SQL.SetText(R"sql(DELETE FROM VORTA.LOG_VORTA)sql"); }
)src";
  std::ofstream(dir / "U_Tela" / "Busca.cpp") << R"src(
void g() { Abre(kBusca + codigo); Abre(StringReplace(kModelo, "TIPOS", tipos, true, false)); }
std::string h() { return R"sql(SELECT 1 FROM T WHERE C = )sql" + FloatToStr(c); }
)src";
  std::ofstream(dir / "tests" / "test_tela.cpp") << "auto x = R\"sql(SELECT 1 FROM DUAL)sql\";\n";

  std::vector<SqlConstant> found = SqlConstants(dir);
  fs::remove_all(dir);
  struct Esperado {
    const char* name;
    const char* file;
    int line;
    bool statement;
  } esperados[] = {{"U_Tela/Busca.cpp:3", "U_Tela/Busca.cpp", 3, false},
                   {"kLista", "U_Tela/Lista.cpp", 2, true},
                   {"kFiltro", "U_Tela/Lista.cpp", 6, false},
                   {"kContagem", "U_Tela/Lista.cpp", 7, false},
                   {"kCabeca", "U_Tela/Lista.cpp", 8, false},
                   {"U_Tela/Lista.cpp:8", "U_Tela/Lista.cpp", 8, false},
                   {"kBusca", "U_Tela/Lista.cpp", 9, false},
                   {"kModelo", "U_Tela/Lista.cpp", 10, false},
                   {"U_Tela/Lista.cpp:11", "U_Tela/Lista.cpp", 11, true}};
  ASSERT_EQ(found.size(), std::size(esperados));
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].Name, esperados[i].name);
    EXPECT_EQ(found[i].File, esperados[i].file);
    EXPECT_EQ(found[i].Line, esperados[i].line) << found[i].Name;
    EXPECT_EQ(found[i].Statement, esperados[i].statement) << found[i].Name;
  }
  EXPECT_EQ(found[4].Text, "SELECT X.*,");
}

TEST(PrepareStatement, PreparesWithoutRunningAndNamesWhatFails) {
  TestDatabase db;
  auto engine = PrepareStatement(db.connection(),
                                 "DELETE FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R");
  ASSERT_EQ(engine.size(), 1u);
  EXPECT_NE(engine[0].find("DELETE FROM \"VORTA_VEN.ROMANEIO\""), std::string::npos);
  EXPECT_TRUE(
      PrepareStatement(db.connection(), "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:E); END;").empty());

  const struct {
    const char* sql;
    const char* message;
  } falhas[] = {
      {"SELECT R.COLUNA_QUE_NAO_HA FROM VORTA_VEN.ROMANEIO R", "R.COLUNA_QUE_NAO_HA"},
      {"SELECT 1 FROM VORTA_VEN.TABELA_QUE_NAO_HA", "VORTA_VEN.TABELA_QUE_NAO_HA"},
      {"SELECT LEVEL FROM DUAL CONNECT BY LEVEL < 3", "CONNECT BY"},
      {"BEGIN IF THEN END;", ""},
  };
  for (const auto& f : falhas) {
    try {
      PrepareStatement(db.connection(), f.sql);
      ADD_FAILURE() << "prepared: " << f.sql;
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(f.message), std::string::npos) << e.Message();
    }
  }
  // Nothing ran.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
}

class PlanCheck : public ::testing::Test {
 protected:
  PlanCheck()
      : grandes(LoadPlantStatistics(db.connection(),
                                    fs::path(VORTA_SOURCE_DIR) / "database" / "plant_stat1.tsv")) {}
  std::vector<std::string> Scans(const std::string& oracleSql) {
    std::vector<std::string> found;
    for (const std::string& sql : PrepareStatement(db.connection(), oracleSql))
      for (const std::string& s : FullScans(db.connection(), sql, grandes)) found.push_back(s);
    return found;
  }
  TestDatabase db;
  std::set<std::string> grandes;
};

TEST_F(PlanCheck, LargeTablesAreThoseOfAPlantsStatistics) {
  EXPECT_TRUE(grandes.count("vorta_ven.romaneio"));
  EXPECT_TRUE(grandes.count("vorta_mat.nota_saida"));
  EXPECT_FALSE(grandes.count("vorta_ven.produto"));
}

TEST_F(PlanCheck, FullScansOfLargeTablesAreFoundWhereTheyRun) {
  const struct {
    const char* sql;
    std::vector<std::string> scans;
  } casos[] = {
      // seeks only
      {"SELECT R.SEQUENCIAL_ROMANEIO, (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P WHERE "
       "P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) FROM VORTA_VEN.ROMANEIO R WHERE R.DATA "
       "BETWEEN :A AND :B",
       {}},
      // a column no index has, compared once per romaneio
      {"SELECT R.SEQUENCIAL_ROMANEIO, (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P WHERE "
       "P.OBSERVACAO_NOTA = R.OBSERVACOES) FROM VORTA_VEN.ROMANEIO R WHERE R.DATA BETWEEN :A "
       "AND :B",
       {"SCAN P (vorta_ven.pedido) in a correlated subquery"}},
      {"SELECT 1 FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.PEDIDO P WHERE R.SEQUENCIAL_ROMANEIO = :R "
       "AND P.OBSERVACAO_NOTA = R.OBSERVACOES",
       {"SCAN P (vorta_ven.pedido) as the inner table of a join"}},
      {"SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE OBSERVACOES LIKE '%x%'",
       {"SCAN VORTA_VEN.ROMANEIO (vorta_ven.romaneio) as the statement's own table"}},
      // small tables may be read whole
      {"SELECT COUNT(*) FROM VORTA_VEN.PRODUTO WHERE DESCRICAO LIKE '%x%'", {}},
  };
  for (const auto& c : casos) EXPECT_EQ(Scans(c.sql), c.scans) << c.sql;
}

// A search through an index reads the table whole when its terms take most
// of the plant's rows; an OR with a bound flag beside a column keeps the
// engine from that column's index.
TEST_F(PlanCheck, SearchesThatTakeMostOfATableAreFoundToo) {
  const struct {
    const char* sql;
    std::vector<std::string> scans;
  } casos[] = {
      // the whole key, by a bound written in
      {"SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA >= 1",
       {"SEARCH N USING COVERING INDEX sqlite_autoindex_VORTA_MAT.NOTA_ENTRADA_1 "
        "(SEQUENCIAL_NOTA_ENTRADA>?) (vorta_mat.nota_entrada) as the statement's own table, its "
        "bounds taking 100% of the table"}},
      // the one company of the plant
      {"SELECT COUNT(*) FROM VORTA_FIS.CTE C WHERE C.CODIGO_EMPRESA = :E",
       {"SEARCH C USING COVERING INDEX VORTA_FIS.IX_CTE_CODIGO_EMPRESA (CODIGO_EMPRESA=?) "
        "(vorta_fis.cte) as the statement's own table, its bounds taking 100% of the table"}},
      // a month of the company's notes, or bounds not known before the run
      {"SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_EMPRESA = 1 AND "
       "N.DATA_ENTRADA BETWEEN 45000 AND 45030",
       {}},
      {"SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA > :S", {}},
      // a note by its number, through an index one of whose keys is an expression
      {"SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_EMPRESA = :E AND "
       "UPPER(N.ESPECIE) = UPPER(:S) AND N.SERIE = :SE AND N.ORIGEM = :O AND N.NOTA_ENTRADA = :N",
       {}},
      // the series' highest number is its last key; counting the series reads half the notes
      {"SELECT MAX(S.NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA S WHERE S.CODIGO_EMPRESA = :E AND "
       "UPPER(S.ESPECIE) = UPPER(:S) AND S.SERIE = :SE",
       {}},
      {"SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA S WHERE S.CODIGO_EMPRESA = :E AND "
       "UPPER(S.ESPECIE) = UPPER(:S) AND S.SERIE = :SE",
       {"SEARCH S USING INDEX VORTA_MAT.IX_NOTA_SAIDA_NUMERACAO (CODIGO_EMPRESA=? AND <expr>=? AND "
        "SERIE=?) (vorta_mat.nota_saida) as the statement's own table, its bounds taking 50% of "
        "the table"}},
      // a column the plant fills in one CT-e of all: its index keeps that one
      {"SELECT COUNT(*) FROM VORTA_FIS.CTE C WHERE C.REMETENTE_ID_ENTIDADE = :E", {}},
      // an index that keeps only the few pending CT-e
      {"SELECT C.ID_CTE FROM VORTA_FIS.CTE C WHERE C.CODIGO_EMPRESA = :E AND "
       "NVL(C.FECHADO, 0) = 1 AND C.SITUACAO IN ('D', 'P') ORDER BY C.ID_CTE",
       {}},
      // a flag the statement carries as written
      {"SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE (N.CHAVE_ACESSO_NFE = :C OR :C = '0')",
       {"SCAN N (vorta_mat.nota_entrada) as the statement's own table",
        "OR WITH A BOUND FLAG (vorta_mat.nota_entrada): the engine cannot seek through "
        "\"N.CHAVE_ACESSO_NFE = ?1 OR ?1 = '0'\""}},
  };
  for (const auto& c : casos) EXPECT_EQ(Scans(c.sql), c.scans) << c.sql;

  // The values a statement ran with tell how much its search reads: every
  // note, a few, or none for a NULL company.
  const std::string notas =
      "SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA > :S";
  const std::string empresa = "SELECT COUNT(*) FROM VORTA_FIS.CTE C WHERE C.CODIGO_EMPRESA = :E";
  const struct {
    std::string sql;
    Variant valor;
    size_t achadas;
  } rodadas[] = {{notas, Variant(0), 1}, {notas, Variant(55000), 0}, {empresa, Variant(), 0}};
  for (const auto& r : rodadas)
    EXPECT_EQ(FullScansWhile(db.connection(), grandes, {},
                             [&] {
                               db.exec(r.sql, {{r.sql == notas ? "S" : "E", r.valor}});
                             })
                  .size(),
              r.achadas)
        << r.sql << " " << r.valor.AsString();
}

TEST_F(PlanCheck, AcceptedScansAreLeftOutAndWhatRanIsRecordedOnce) {
  const std::string lista = "SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO R WHERE R.OBSERVACOES = :O";
  auto trabalho = [&] {
    for (int i = 0; i < 2; ++i) db.exec(lista, {{"O", Variant("x")}});
  };
  std::vector<std::string> achadas = FullScansWhile(db.connection(), grandes, {}, trabalho);
  ASSERT_EQ(achadas.size(), 1u);
  EXPECT_EQ(achadas[0].rfind("SCAN R (vorta_ven.romaneio) as the statement's own table", 0), 0u)
      << achadas[0];
  EXPECT_TRUE(FullScansWhile(db.connection(), grandes,
                             {{"R.OBSERVACOES = ?1", "vorta_ven.romaneio", "the clerk's words"}},
                             trabalho)
                  .empty());
}

}  // namespace
}  // namespace vorta
