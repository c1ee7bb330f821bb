#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/tests/OracleDb.h"

namespace vorta::oracle {
namespace {

using testing::FakeCatalog;
using testing::OracleDb;
using testing::Row;

std::string Join(const std::vector<Row>& rows) {
  std::string s;
  for (const Row& r : rows) {
    if (!s.empty()) s += ";";
    for (size_t i = 0; i < r.size(); ++i) s += (i ? "|" : "") + r[i];
  }
  return s;
}

TEST(Params, NumberedByDistinctNameInFirstOccurrenceOrder) {
  struct Case {
    const char* sql;
    std::vector<std::string> names;
    const char* engineSql;
  } cases[] = {
      {"select * from t where a = :Seq or b = :SEQ or c = :outro",
       {"SEQ", "OUTRO"},
       "SELECT * FROM T WHERE A = ?1 OR B = ?1 OR C = ?2"},
      {"select ':x', \":y\" from t /* :z */ where a = :1 -- :w",
       {"1"},
       "SELECT ':x' AS \"':x'\", \":y\" AS \":y\" FROM T WHERE A = ?1"},
      {"update t set a = :A where id = :OLD_ID",
       {"A", "OLD_ID"},
       "UPDATE T SET A = ?1 WHERE ID = ?2"},
  };
  testing::FakeCatalog catalog;
  for (const Case& c : cases) {
    Translation t = Translate(c.sql, catalog);
    EXPECT_EQ(t.ParamNames, c.names) << c.sql;
    EXPECT_EQ(t.Sql, c.engineSql) << c.sql;
  }
  // The query object lists names as first written; "::" is a colon, not a name.
  EXPECT_EQ(
      ParseParamNames("select a from t where x = :Nome and y = :NOME and z = '::q' and w = ::p"
                      " and v = :1 /*C(R) and k = ::kk C(R)*/"),
      (std::vector<std::string>{"Nome", "1"}));
  // Names stay readable while the text is half edited.
  EXPECT_EQ(ParseParamNames("select a from t where x = :a /*C(I)"), std::vector<std::string>{"a"});
}

// A database link is an attached database: a table, a sequence or a
// function written name@LINK reaches it, and so does every name of a
// statement a routine called through the link runs (the default link).
TEST(DatabaseLinks, NamesReachTheLinksDatabase) {
  struct Case {
    const char* sql;
    const char* defaultLink;
    const char* engineSql;
  } cases[] = {
      {"select p.situacao from vorta_ven.pedido@master p where p.sequencial_pedido = :p", "",
       "SELECT P.SITUACAO AS \"SITUACAO\" FROM \"dblink_MASTER\".\"VORTA_VEN.PEDIDO\" P WHERE "
       "P.SEQUENCIAL_PEDIDO = ?1"},
      {"DELETE vorta_ven.item_pedido_lote@MASTER WHERE id_item_pedido_lote = :id", "",
       "DELETE FROM \"dblink_MASTER\".\"VORTA_VEN.ITEM_PEDIDO_LOTE\" WHERE ID_ITEM_PEDIDO_LOTE "
       "= ?1"},
      {"insert into vorta_ven.lote@master (id) select vorta_ven.sq_lote.nextval@master from dual",
       "",
       "INSERT INTO \"dblink_MASTER\".\"VORTA_VEN.LOTE\" (ID) SELECT "
       "ORA_NEXTVAL('VORTA_VEN.SQ_LOTE@MASTER') AS \"NEXTVAL\" FROM \"VORTA.DUAL\""},
      // Behind a link: names without one are the link's; one of its own wins.
      {"update vorta_ven.item_pedido set expedido = 1 where id = :id", "MASTER",
       "UPDATE \"dblink_MASTER\".\"VORTA_VEN.ITEM_PEDIDO\" SET EXPEDIDO = 1 WHERE ID = ?1"},
      {"select vorta_ven.sq_lote.nextval n from vorta.dual", "MASTER",
       "SELECT ORA_NEXTVAL('VORTA_VEN.SQ_LOTE@MASTER') AS \"N\" FROM \"VORTA.DUAL\""},
      {"select vorta.pkg_vorta.get_empresa@master e from dual", "",
       "SELECT ORA_VIA_LINK('MASTER','VORTA.PKG_VORTA.GET_EMPRESA') AS \"E\" FROM \"VORTA.DUAL\""},
      // An e-mail in a literal is no link.
      {"select 'a@b' x from dual", "", "SELECT 'a@b' AS \"X\" FROM \"VORTA.DUAL\""},
  };
  FakeCatalog catalog;
  catalog.Links = {"MASTER"};
  for (const Case& c : cases) {
    catalog.Default = c.defaultLink;
    EXPECT_EQ(Translate(c.sql, catalog).Sql, c.engineSql) << c.sql;
  }
  catalog.Default.clear();
  // A link nobody defined is refused by name, before the engine sees it.
  try {
    Translate("select 1 from vorta_ven.pedido@filial2", catalog);
    ADD_FAILURE() << "translated";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 2019);
  }
  Translation link = Translate("CREATE DATABASE LINK filial USING 'file:plant2.db'", catalog);
  EXPECT_EQ(link.Kind, StatementKind::Ddl);
  EXPECT_EQ(link.LinkName, "FILIAL");
  EXPECT_EQ(link.LinkTarget, "file:plant2.db");
  EXPECT_THROW(Translate("CREATE DATABASE LINK filial", catalog), EDatabaseError);
}

class TranslatorRows : public ::testing::Test {
 protected:
  void SetUp() override {
    db.catalog.Columns["VORTA_VEN.ROMANEIO.DATA"] = ftDateTime;
    for (const char* ddl :
         {"CREATE TABLE VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO NUMBER(10) PRIMARY KEY, "
          "SITUACAO VARCHAR2(1), DATA DATE, PESO NUMBER(15,2), CODIGO_CLIENTE NUMBER(10))",
          "CREATE TABLE vorta_ven.cliente (codigo_cliente NUMBER(10), nome VARCHAR2(40))",
          "CREATE TABLE VORTA_VEN.ENDERECO (CODIGO_CLIENTE NUMBER(10), TIPO CHAR(1), "
          "CIDADE VARCHAR2(40))",
          "create unique index vorta_ven.ix_cliente on vorta_ven.cliente (codigo_cliente)"})
      db.Run(ddl);
    for (const char* dml :
         {"insert into vorta_ven.romaneio values (1, 'A', 44999, 10.5, 1)",
          "insert into vorta_ven.romaneio values (2, 'A', 44990, 20, 2)",
          "insert into vorta_ven.romaneio values (3, 'F', 44998.75, 30, 3)",
          "insert into vorta_ven.romaneio (sequencial_romaneio, situacao) values (4, '')",
          "insert into vorta_ven.cliente values (1, 'Ana')",
          "insert into vorta_ven.cliente values (2, 'Bia')",
          "insert into vorta_ven.cliente values (3, 'Caio')",
          "insert into vorta_ven.endereco values (1, 'E', 'Lins')",
          "insert into vorta_ven.endereco values (1, 'C', 'Bauru')",
          "insert into vorta_ven.endereco values (2, 'C', 'Marilia')"})
      db.Run(dml);
  }
  OracleDb db;
};

TEST_F(TranslatorRows, StatementsGiveOracleResults) {
  struct Case {
    const char* sql;
    const char* rows;
  } cases[] = {
      // names, aliases, the schema-qualified table, DUAL
      {"select r.sequencial_romaneio from vorta_ven.romaneio r where r.situacao = 'A' order by 1",
       "1;2"},
      {"select romaneio.situacao from vorta_ven.romaneio where sequencial_romaneio = 3", "F"},
      {"select vorta_ven.romaneio.situacao from vorta_ven.romaneio where sequencial_romaneio = 3",
       "F"},
      {"SELECT /*PRG#4760*/ * FROM DUAL", "X"},
      {"select dummy from vorta.dual", "X"},
      // '' is NULL, also in a row written with ''
      {"select count(*) from vorta_ven.romaneio where situacao = ''", "0"},
      {"select count(*) from vorta_ven.romaneio where situacao is null", "1"},
      {"select nvl('', 'vazio') from dual", "vazio"},
      // || takes NULL as '', and '' || NULL stays NULL
      {"select 'a' || null || 'b' from dual", "ab"},
      {"select null || '' from dual", "<null>"},
      {"select 'Em ' || sysdate || ', ' || r.data from vorta_ven.romaneio r "
       "where r.sequencial_romaneio = 2",
       "Em 15/03/2023, 05/03/2023"},
      {"select c.nome || ' (' || r.situacao || ')' from vorta_ven.romaneio r, vorta_ven.cliente c "
       "where c.codigo_cliente = r.codigo_cliente and r.sequencial_romaneio = 1",
       "Ana (A)"},
      {"select count(*) from vorta_ven.cliente where upper(nome) like ('%'||upper('i')||'%')", "2"},
      // dates as day numbers; BETWEEN ... AND inside an AND list
      {"select trunc(sysdate) - 3 from dual", "44997"},
      {"SELECT COUNT(1) FROM vorta_ven.romaneio P WHERE P.DATA BETWEEN trunc(SYSDATE) - 3 AND "
       "trunc(SYSDATE) AND P.SITUACAO = 'A'",
       "1"},
      // pseudo-columns
      {"select user \"USER\", uid \"CODIGO_USER\", TRIM(User) from dual", "CLERK|42|CLERK"},
      {"select count(*) from vorta_ven.romaneio where rowid = 1", "1"},
      // stored-package functions, with and without arguments
      {"select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual", "7"},
      {"SELECT NVL(vorta.pkg_vorta.get_empresa,0) + 1 X from DUAL", "8"},
      // NUMBER division never truncates, whatever the operands hold
      {"select 10 / 4, 7 - 6 / 4 * 2, 3 / 2 / 2 from dual", "2.5|4.0|0.75"},
      {"select sequencial_romaneio / 2 from vorta_ven.romaneio where sequencial_romaneio = 3",
       "1.5"},
      // a NULL operand gives NULL before a zero divisor is looked at, as
      // an average over no rows does
      {"select null / 0, 0 / null, 2 * null / 0 from dual", "<null>|<null>|<null>"},
      {"select sum(peso) / count(*) from vorta_ven.romaneio where situacao = 'X'", "<null>"},
      // DECODE, as CASE, works out only the result its search chose
      {"select decode(0, 0, 0, 1 / 0), decode(null, null, 'n', 'x'), decode(2, 1, 'a', 2, 'b') "
       "from dual",
       "0|n|b"},
      {"select -peso / 2 + 1, (peso - 10) / (peso + 20) * 8 from vorta_ven.romaneio "
       "where sequencial_romaneio = 2",
       "-9.0|2.0"},
      {"select /*PRG#4370*/ vorta_mat.cnpj('1') \"valido\" from dual", "S"},
      // set operators
      {"select codigo_cliente from vorta_ven.cliente minus select codigo_cliente from "
       "vorta_ven.endereco",
       "3"},
      {"select 1 from dual union all select 2 from dual order by 1 desc", "2;1"},
      // DECODE and CASE in a select list
      {"select decode(situacao, 'A', 'Aberto', 'F', 'Fechado', 'Outro') from vorta_ven.romaneio "
       "order by sequencial_romaneio",
       "Aberto;Aberto;Fechado;Outro"},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(Join(db.Run(c.sql)), c.rows) << c.sql;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.sql << ": " << e.what();
    }
  }
}

TEST_F(TranslatorRows, OuterJoinMarksBecomeLeftJoins) {
  struct Case {
    const char* sql;
    const char* rows;
  } cases[] = {
      // one condition; a client without address keeps its row
      {"select c.nome, e.cidade from vorta_ven.cliente c, vorta_ven.endereco e "
       "where c.codigo_cliente = e.codigo_cliente(+) and e.tipo(+) = 'E' order by c.nome",
       "Ana|Lins;Bia|<null>;Caio|<null>"},
      // the mark on the left side, a filter on the outer table staying in WHERE
      {"select c.nome from vorta_ven.cliente c, vorta_ven.endereco e "
       "where e.codigo_cliente (+) = c.codigo_cliente and e.cidade is null order by 1",
       "Caio"},
      // an inner join and an outer join on the same query, outer table listed first
      {"select r.sequencial_romaneio, c.nome, e.cidade from vorta_ven.endereco e, "
       "vorta_ven.romaneio r, vorta_ven.cliente c where r.codigo_cliente = c.codigo_cliente "
       "and e.codigo_cliente(+) = c.codigo_cliente and e.tipo(+) = 'C' and r.situacao = 'A' "
       "order by 1",
       "1|Ana|Bauru;2|Bia|Marilia"},
      // a chain: the second outer table hangs on the first
      {"select c.nome, e.cidade, r.sequencial_romaneio from vorta_ven.cliente c, "
       "vorta_ven.romaneio r, vorta_ven.endereco e where c.codigo_cliente = r.codigo_cliente(+) "
       "and r.codigo_cliente = e.codigo_cliente(+) and e.tipo(+) = 'E' and c.codigo_cliente < 3 "
       "order by 1",
       "Ana|Lins|1;Bia|<null>|2"},
      // inside a subquery
      {"select count(*) from (select c.nome from vorta_ven.cliente c, vorta_ven.endereco e "
       "where c.codigo_cliente = e.codigo_cliente(+))",
       "4"},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(Join(db.Run(c.sql)), c.rows) << c.sql;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.sql << ": " << e.what();
    }
  }
}

TEST_F(TranslatorRows, RownumLimitsAndNumbers) {
  struct Case {
    const char* sql;
    const char* rows;
  } cases[] = {
      {"select count(*) from (select 1 from vorta_ven.romaneio where rownum <= 2)", "2"},
      {"select count(*) from (select 1 from vorta_ven.romaneio where situacao = 'A' and rownum = "
       "1)",
       "1"},
      {"select count(*) from (select 1 from vorta_ven.romaneio where rownum < :n)", "2"},
      {"select count(*) from (select 1 from vorta_ven.romaneio where 3 >= rownum)", "3"},
      {"select rownum, nome from vorta_ven.cliente where codigo_cliente > 1", "1|Bia;2|Caio"},
      {"select n from (select nome, rownum reg, rownum n from vorta_ven.cliente) where reg = 2",
       "2"},
      // the limit counts the rows read, before they are aggregated or grouped
      {"select count(*) from vorta_ven.romaneio r where r.situacao = 'A' and rownum = 1", "1"},
      {"select sum(x.c) from (select codigo_cliente c from vorta_ven.cliente order by 1 desc) x "
       "where rownum <= 2",
       "5"},
      {"select count(distinct situacao) from vorta_ven.romaneio where rownum < 3", "1"},
      {"select count(*) from vorta_ven.romaneio where rownum <= 2 group by 'x'", "2"},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(Join(db.Run(c.sql, {{"N", Variant(3)}})), c.rows) << c.sql;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.sql << ": " << e.what();
    }
  }
  // A bound too large to count in 64 bits is left to the engine.
  EXPECT_EQ(Translate("select a from t where rownum < 99999999999999999999", db.catalog).Sql,
            "SELECT A AS \"A\" FROM T LIMIT (99999999999999999999) - 1");
}

// Where a statement takes one value of a subquery, a second row is Oracle's
// ORA-01427, never one of the rows picked by the engine's order. Client 1
// has two addresses, client 2 one, client 3 none.
TEST_F(TranslatorRows, AScalarSubqueryOfSeveralRowsIsRefused) {
  const char* kTooMany = "ORA-01427: single-row subquery returns more than one row";
  struct Case {
    const char* sql;
    const char* rows;  // nullptr: refused with ORA-01427
  } cases[] = {
      // a select list, plain and correlated
      {"select (select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 1) from dual",
       nullptr},
      {"select (select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 2) v, "
       "(select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 3) w from dual",
       "Marilia|<null>"},
      {"select c.nome, (select e.cidade from vorta_ven.endereco e "
       "where e.codigo_cliente = c.codigo_cliente) from vorta_ven.cliente c order by 1",
       nullptr},
      {"select c.nome, (select e.cidade from vorta_ven.endereco e "
       "where e.codigo_cliente = c.codigo_cliente and e.tipo = 'C') from vorta_ven.cliente c "
       "order by 1",
       "Ana|Bauru;Bia|Marilia;Caio|<null>"},
      // inside an expression, a function, a CASE
      {"select nvl((select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 1), '-') "
       "from dual",
       nullptr},
      {"select 'em ' || (select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 2) "
       "from dual",
       "em Marilia"},
      {"select case when (select e.tipo from vorta_ven.endereco e where e.codigo_cliente = 1) = "
       "'C' then 1 else 0 end from dual",
       nullptr},
      // a WHERE comparison, on either side
      {"select c.nome from vorta_ven.cliente c where (select e.cidade from vorta_ven.endereco e "
       "where e.codigo_cliente = c.codigo_cliente) = 'Lins'",
       nullptr},
      {"select c.nome from vorta_ven.cliente c where 'Marilia' = (select e.cidade from "
       "vorta_ven.endereco e where e.codigo_cliente = c.codigo_cliente and e.tipo = 'C')",
       "Bia"},
      // the value compares as its column's: a text read as a number
      {"select count(*) from dual where '02' = (select c.codigo_cliente from vorta_ven.cliente c "
       "where c.codigo_cliente = 2)",
       "1"},
      // a subquery of its own named queries
      {"select (with x as (select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 1) "
       "select cidade from x) from dual",
       nullptr},
      {"select (with x as (select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 2) "
       "select cidade from x) from dual",
       "Marilia"},
      // several rows by a union or by groups
      {"select (select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 2 "
       "union all select 'x' from dual) from dual",
       nullptr},
      {"select (select count(*) from vorta_ven.endereco e group by e.codigo_cliente) from dual",
       nullptr},
      // one row whatever the tables hold: an aggregate, ROWNUM = 1, DUAL
      {"select (select max(e.cidade) from vorta_ven.endereco e where e.codigo_cliente = 1), "
       "(select count(*) from vorta_ven.endereco e where e.codigo_cliente = 1) from dual",
       "Lins|2"},
      {"select (select e.cidade from vorta_ven.endereco e where e.codigo_cliente = 1 "
       "and rownum = 1) from dual",
       "Lins"},
      {"select (select e.cidade from vorta_ven.endereco e where rownum < 2 and "
       "e.codigo_cliente = 1) from dual",
       "Lins"},
      {"select (select 'x' from dual) from dual", "x"},
      // EXISTS, IN and a subquery in FROM take every row
      {"select c.nome from vorta_ven.cliente c where exists (select 1 from vorta_ven.endereco e "
       "where e.codigo_cliente = c.codigo_cliente) order by 1",
       "Ana;Bia"},
      {"select c.nome from vorta_ven.cliente c where c.codigo_cliente not in "
       "(select e.codigo_cliente from vorta_ven.endereco e)",
       "Caio"},
      {"select count(*) from (select e.cidade from vorta_ven.endereco e)", "3"},
  };
  for (const Case& c : cases) {
    try {
      const std::string rows = Join(db.Run(c.sql));
      if (c.rows)
        EXPECT_EQ(rows, c.rows) << c.sql;
      else
        ADD_FAILURE() << "not refused: " << c.sql << " gave " << rows;
    } catch (const std::exception& e) {
      if (c.rows)
        ADD_FAILURE() << c.sql << ": " << e.what();
      else
        EXPECT_EQ(std::string(e.what()).rfind(kTooMany, 0), 0u) << c.sql << ": " << e.what();
    }
  }

  // A SET refuses the statement: no row is changed.
  EXPECT_THROW(db.Run("update vorta_ven.cliente c set nome = (select e.cidade from "
                      "vorta_ven.endereco e where e.codigo_cliente = c.codigo_cliente)"),
               std::runtime_error);
  EXPECT_EQ(Join(db.Run("select nome from vorta_ven.cliente order by codigo_cliente")),
            "Ana;Bia;Caio");
  db.Run(
      "update vorta_ven.cliente c set nome = (select e.cidade from vorta_ven.endereco e "
      "where e.codigo_cliente = c.codigo_cliente and e.tipo = 'C')");
  EXPECT_EQ(Join(db.Run("select nvl(nome, '-') from vorta_ven.cliente order by codigo_cliente")),
            "Bauru;Marilia;-");
}

// Knowing there is a second row takes no more than two rows, however many
// the subquery's conditions find.
TEST_F(TranslatorRows, AScalarSubqueryIsReadNoFurtherThanItsSecondRow) {
  int read = 0;
  sqlite3_create_function(
      db.Handle(), "LIDO", 1, SQLITE_UTF8, &read,
      [](sqlite3_context* c, int, sqlite3_value** a) {
        ++*static_cast<int*>(sqlite3_user_data(c));
        sqlite3_result_value(c, a[0]);
      },
      nullptr, nullptr);
  for (int k = 0; k < 50; ++k) db.Run("insert into vorta_ven.endereco values (9, 'E', 'Lins')");
  EXPECT_THROW(db.Run("select (select lido(e.cidade) from vorta_ven.endereco e "
                      "where e.codigo_cliente = 9) from dual"),
               std::runtime_error);
  EXPECT_LE(read, 2);
}

TEST_F(TranslatorRows, DmlAndSequences) {
  db.Run("delete vorta_ven.endereco where cidade = :c", {{"C", Variant("Lins")}});
  EXPECT_EQ(db.Value("select count(*) from vorta_ven.endereco"), "2");
  db.Run("update vorta_ven.romaneio r set r.peso = r.peso * 2 where r.sequencial_romaneio = 1");
  EXPECT_EQ(db.Value("select peso from vorta_ven.romaneio where sequencial_romaneio = 1"), "21");
  db.Run("UPDATE DUAL SET DUMMY = DUMMY");
  db.Run(
      "insert into vorta_ven.cliente (codigo_cliente, nome) values "
      "(VORTA.SQ_CLIENTE.NEXTVAL + 10, 'Davi')");
  EXPECT_EQ(db.Value("SELECT vorta.sq_cliente.NEXTVAL SEQUENCIAL FROM DUAL"), "2");
  EXPECT_EQ(db.Value("select nome from vorta_ven.cliente where codigo_cliente = 11"), "Davi");
  EXPECT_NE(Translate("select s.nextval from dual", db.catalog).Sql.find("ORA_NEXTVAL('S')"),
            std::string::npos);
  EXPECT_NE(Translate("select VORTA.Sq_X.currval from dual", db.catalog)
                .Sql.find("ORA_CURRVAL('VORTA.SQ_X')"),
            std::string::npos);
}

TEST_F(TranslatorRows, MergeUpdatesMatchedRowsAndInsertsTheOthers) {
  const char* merge =
      "MERGE INTO vorta_ven.cliente c USING (select :id id, :nome nome from dual) s "
      "ON (c.codigo_cliente = s.id) "
      "WHEN MATCHED THEN UPDATE SET c.nome = s.nome "
      "WHEN NOT MATCHED THEN INSERT (c.codigo_cliente, nome) VALUES (s.id, s.nome)";
  EXPECT_EQ(Translate(merge, db.catalog).MoreSql.size(), 1u);
  db.Run(merge, {{"ID", Variant(9)}, {"NOME", Variant("Eva")}});
  db.Run(merge, {{"ID", Variant(1)}, {"NOME", Variant("Ana Maria")}});
  EXPECT_EQ(Join(db.Run("select codigo_cliente, nome from vorta_ven.cliente where codigo_cliente "
                        "in (1, 9) order by 1")),
            "1|Ana Maria;9|Eva");
  // Only the insert branch: existing rows are left as they are.
  db.Run(
      "merge into vorta_ven.endereco e using vorta_ven.cliente c "
      "on (e.codigo_cliente = c.codigo_cliente) "
      "when not matched then insert (codigo_cliente, tipo) values (c.codigo_cliente, 'N')");
  EXPECT_EQ(
      Join(db.Run("select codigo_cliente from vorta_ven.endereco where tipo = 'N' order by 1")),
      "3;9");
}

TEST_F(TranslatorRows, ResultColumnsAreNamedAsOracleNamesThem) {
  std::vector<std::string> columns;
  db.Run(
      "SELECT SYSDATE \"Data\", nome, c.codigo_cliente, count(*), nvl(nome, 'x') apelido "
      "from vorta_ven.cliente c group by nome, c.codigo_cliente",
      {}, &columns);
  EXPECT_EQ(columns,
            (std::vector<std::string>{"Data", "NOME", "CODIGO_CLIENTE", "COUNT(*)", "APELIDO"}));
}

TEST(Ddl, TablesSequencesAndTemporaryTables) {
  OracleDb db;
  db.Run(
      "create table vorta.valores (valor number(15,2) default 0, nome varchar2(40), "
      "quando date default sysdate, texto clob, dados blob)");
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db.Handle(), "select type from pragma_table_info('VORTA.VALORES')", -1, &st,
                     nullptr);
  std::vector<std::string> types;
  while (sqlite3_step(st) == SQLITE_ROW)
    types.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  EXPECT_EQ(types,
            (std::vector<std::string>{"NUMBER(15,2)", "VARCHAR2(40)", "DATE", "CLOB", "BLOB"}));
  db.Run("insert into vorta.valores (nome) values ('a')");
  // A column added later keeps its declared type; a list of two is refused.
  db.Run("ALTER TABLE vorta.valores ADD (revisao NUMBER DEFAULT 0)");
  db.Run("alter table vorta.valores add motivo VARCHAR2(60)");
  EXPECT_EQ(db.Value("select count(*) from vorta.valores where revisao = 0 and motivo is null"),
            "1");
  EXPECT_THROW(db.Run("ALTER TABLE vorta.valores ADD (a NUMBER, b NUMBER)"), EDatabaseError);
  EXPECT_EQ(db.Value("select count(*) from vorta.valores where quando > 45000 and valor = 0"), "1");
  // A renamed column keeps its values; the old name is gone.
  db.Run("ALTER TABLE vorta.valores RENAME COLUMN motivo TO motivo_revisao");
  EXPECT_EQ(db.Value("select count(*) from vorta.valores where motivo_revisao is null"), "1");
  EXPECT_ANY_THROW(db.Run("select motivo from vorta.valores"));
  EXPECT_THROW(db.Run("ALTER TABLE vorta.valores RENAME motivo TO outro"), EDatabaseError);

  Translation seq = Translate(
      "CREATE SEQUENCE vorta.sq_preferencia_usuario START WITH 100 "
      "INCREMENT BY 5 NOCACHE",
      db.catalog);
  EXPECT_EQ(seq.Kind, StatementKind::Ddl);
  EXPECT_TRUE(seq.Sql.empty());
  EXPECT_EQ(seq.SequenceName, "VORTA.SQ_PREFERENCIA_USUARIO");
  EXPECT_EQ(seq.SequenceStart, 100);
  EXPECT_EQ(seq.SequenceIncrement, 5);

  Translation temp = Translate(
      "CREATE GLOBAL TEMPORARY TABLE vorta.tmp (a NUMBER) "
      "ON COMMIT PRESERVE ROWS",
      db.catalog);
  EXPECT_TRUE(temp.Temporary);
  db.Run("CREATE GLOBAL TEMPORARY TABLE vorta.tmp (a NUMBER) ON COMMIT PRESERVE ROWS");
  EXPECT_EQ(db.Value("select count(*) from sqlite_temp_master where name = 'VORTA.TMP'"), "1");
}

TEST(Kinds, StatementsWithoutEngineWork) {
  testing::FakeCatalog catalog;
  struct Case {
    const char* sql;
    StatementKind kind;
    std::vector<std::string> params;
  } cases[] = {
      {"/* inserido para permitir alterar */", StatementKind::Other, {}},
      {"SET ROLE VORTA_USER IDENTIFIED BY segredo", StatementKind::SetRole, {}},
      {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", StatementKind::Block, {"EMPRESA"}},
      {"declare x number; begin null; end;", StatementKind::Block, {}},
  };
  for (const Case& c : cases) {
    Translation t = Translate(c.sql, catalog);
    EXPECT_EQ(t.Kind, c.kind) << c.sql;
    EXPECT_TRUE(t.Sql.empty()) << c.sql;
    EXPECT_EQ(t.ParamNames, c.params) << c.sql;
  }
}

// A number column "> 0" among a WHERE's conditions is tested on the rows
// the others find, not sought through its index: it keeps them all.
TEST(Conditions, ANumberAboveZeroIsNoIndexTerm) {
  testing::FakeCatalog catalog;
  catalog.Columns = {{"VORTA_VEN.ROMANEIO.SEQUENCIAL_ROMANEIO", ftFloat},
                     {"VORTA_VEN.ROMANEIO.SITUACAO", ftString}};
  const struct {
    const char* sql;
    const char* engine;  // what the WHERE becomes
  } cases[] = {
      {"SELECT 1 FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO > 0 AND R.DATA = :D",
       "WHERE + R.SEQUENCIAL_ROMANEIO > 0 AND R.DATA = ?1"},
      {"SELECT 1 FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO >= 0",
       "WHERE + SEQUENCIAL_ROMANEIO >= 0"},
      // a text column compares otherwise without its affinity: as written
      {"SELECT 1 FROM VORTA_VEN.ROMANEIO R WHERE R.SITUACAO > 0", "WHERE R.SITUACAO > 0"},
      {"SELECT 1 FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO > 1",
       "WHERE R.SEQUENCIAL_ROMANEIO > 1"},
  };
  for (const auto& c : cases) {
    std::string sql = Translate(c.sql, catalog).Sql;
    EXPECT_NE(sql.find(c.engine), std::string::npos) << sql;
  }
}

// A list sorted by its first table's columns, searched by that table's
// columns alone, is read from it (CROSS JOIN keeps the engine to the order
// written); any other shape leaves the planner its choice.
TEST(JoinOrder, AListSortedAndSoughtByItsFirstTableIsReadFromIt) {
  testing::FakeCatalog catalog;
  const char* lista =
      "SELECT N.X FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P "
      "WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND P.ID_PAIS = E.ID_PAIS "
      "AND (N.DATA_ENTRADA BETWEEN :A AND :B) %s ORDER BY N.DATA_ENTRADA DESC, N.SEQ DESC";
  const struct {
    const char* where;  // more of the WHERE, or a text replacing the statement
    bool kept;
  } cases[] = {
      {"", true},
      {"AND N.ORIGEM IN ('M', 'D') AND (NVL(E.ATIVA, 0) = 0 OR E.X IS NULL)", true},
      // another inner table sought by its own column: it may lead
      {"AND P.SIGLA = 'BR'", false},
      {"AND E.CODIGO_EMPRESA = :EMPRESA", false},
      {"AND (E.CGC = :CGC OR E.CGC_MATRIZ = (SELECT MAX(F.CGC) FROM F WHERE F.CGC = :CGC))", false},
      // no order the first table's index could give
      {"SELECT N.X FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA "
       "= N.CODIGO_EMPRESA AND N.DATA_ENTRADA = :A ORDER BY E.NOME, N.SEQ",
       false},
      // the second table joins only a table written after it
      {"SELECT N.X FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.PAIS P, VORTA_FIS.EMPRESA E "
       "WHERE P.ID_PAIS = E.ID_PAIS AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND N.DATA_ENTRADA "
       "= :A ORDER BY N.SEQ",
       false},
      // nothing seeks the first table
      {"SELECT N.X FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA "
       "= N.CODIGO_EMPRESA ORDER BY N.SEQ",
       false},
      {"SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.EMPRESA E WHERE "
       "E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND N.DATA_ENTRADA = :A GROUP BY N.SEQ ORDER BY N.SEQ",
       false},
  };
  for (const auto& c : cases) {
    std::string oracle = c.where;
    if (oracle.rfind("SELECT", 0) != 0) {
      oracle = lista;
      oracle.replace(oracle.find("%s"), 2, c.where);
    }
    std::string sql = Translate(oracle, catalog).Sql;
    EXPECT_EQ(sql.find("CROSS JOIN") != std::string::npos, c.kept) << sql;
  }
}

// A subquery in FROM whose column a subquery of its own computes, and
// that the query around mentions more than once, is read once per row.
TEST_F(TranslatorRows, SubqueriesInFromAreReadOncePerRowWhereTheirColumnsAreMentionedAgain) {
  const std::string contados =
      "SELECT X.*, CASE WHEN X.N > 1 THEN 'V' WHEN X.N = 1 THEN 'U' ELSE 'N' END T FROM "
      "(SELECT C.CODIGO_CLIENTE, (SELECT COUNT(*) FROM VORTA_VEN.ENDERECO E WHERE "
      "E.CODIGO_CLIENTE = C.CODIGO_CLIENTE) N FROM VORTA_VEN.CLIENTE C) X WHERE X.N >= 0 "
      "ORDER BY 1";
  EXPECT_NE(Translate(contados, db.catalog).Sql.find("LIMIT -1 OFFSET 0)"), std::string::npos);
  EXPECT_EQ(db.Run(contados),
            (std::vector<Row>{{"1", "2", "V"}, {"2", "1", "U"}, {"3", "0", "N"}}));
  for (const char* uma :
       {"SELECT X.* FROM (SELECT C.CODIGO_CLIENTE, (SELECT COUNT(*) FROM VORTA_VEN.ENDERECO E "
        "WHERE E.CODIGO_CLIENTE = C.CODIGO_CLIENTE) N FROM VORTA_VEN.CLIENTE C) X",
        "SELECT X.N, X.CODIGO_CLIENTE FROM (SELECT C.CODIGO_CLIENTE, C.NOME N FROM "
        "VORTA_VEN.CLIENTE C) X WHERE X.N = 'Ana' AND X.N IS NOT NULL"})
    EXPECT_EQ(Translate(uma, db.catalog).Sql.find("OFFSET"), std::string::npos) << uma;
}

TEST(Types, ExpressionColumnsGetTheirType) {
  testing::FakeCatalog catalog;
  catalog.Columns = {{"VORTA_VEN.ROMANEIO.DATA", ftDateTime},
                     {"VORTA_VEN.ROMANEIO.PESO", ftFloat},
                     {"VORTA_VEN.ROMANEIO.SITUACAO", ftString}};
  struct Case {
    const char* sql;
    std::vector<TFieldType> types;
  } cases[] = {
      {"SELECT SYSDATE \"Data\", 0 SELECIONADO, 'x' c, rpad(' ', 30) CAMPO FROM DUAL",
       {ftDateTime, ftFloat, ftString, ftString}},
      {"select r.data, nvl(r.data, sysdate) d, nvl(r.peso, 0) p, decode(r.situacao, 'A', r.data) x "
       "from vorta_ven.romaneio r",
       {ftDateTime, ftDateTime, ftFloat, ftDateTime}},
      {"select data + 1, data - 1, sysdate - data, trunc(data), trunc(peso), data - sysdate + 2 "
       "from vorta_ven.romaneio",
       {ftDateTime, ftDateTime, ftFloat, ftDateTime, ftFloat, ftFloat}},
      {"select VORTA.PKG_VORTA.Get_Empresa EMPRESA, vorta_mat.cnpj(:c) v, to_date(:d, "
       "'DD/MM/YYYY') "
       "from dual",
       {ftFloat, ftString, ftDateTime}},
      {"select situacao || 'x', greatest(r.data, sysdate), case when 1 = 1 then r.peso end "
       "from vorta_ven.romaneio r",
       {ftString, ftDateTime, ftFloat}},
      // a date minus a date is days, whether the other date's type is known or only
      // implied; a side of unknown type is left to the value
      {"select sysdate - x.d, trunc(sysdate) - trunc(x.d), x.d - sysdate, x.d - x.e, "
       "x.d + 1, 1 + sysdate, sysdate + x.d, trunc(x.d) "
       "from (select d, e from outra_tabela) x",
       {ftUnknown, ftUnknown, ftFloat, ftUnknown, ftUnknown, ftDateTime, ftDateTime, ftUnknown}},
      // a subquery's columns carry the types its own list settles, qualified or not,
      // through joins and nested subqueries
      {"select x.d + 1, x.d - x.e, sysdate - d, x.p * 2, x.s, x.d, x.n "
       "from (select r.data d, trunc(data) - 1 e, peso p, situacao || 'x' s, 0 n "
       "      from vorta_ven.romaneio r) x",
       {ftDateTime, ftFloat, ftFloat, ftFloat, ftString, ftDateTime, ftFloat}},
      {"select y.d + 1, y.w "
       "from (select x.d, x.d - sysdate w from (select data + 2 d from vorta_ven.romaneio) x) y",
       {ftDateTime, ftFloat}},
      {"select x.d + 1 from dual, (select r.data as d from vorta_ven.romaneio r "
       "join vorta_ven.romaneio q on q.peso = r.peso union select sysdate from dual) x",
       {ftDateTime}},
      {"select greatest(0, trunc(sysdate) - trunc(r.data)), nvl(sysdate - r.data, 0), "
       "nvl(r.data - 1, sysdate), trunc(sysdate) - trunc(r.data) - 1, r.data - (sysdate - 1) "
       "from vorta_ven.romaneio r",
       {ftFloat, ftFloat, ftDateTime, ftFloat, ftFloat}},
      // a star stands for its columns; items around it keep their types
      {"select r.*, sysdate from vorta_ven.romaneio r", {ftUnknown, ftDateTime}},
      {"select 0 sel, r.*, trunc(r.data) d from vorta_ven.romaneio r",
       {ftFloat, ftUnknown, ftDateTime}},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.sql, catalog).ColumnTypes, c.types) << c.sql;
}

TEST(Errors, UntranslatableStatementsNameTheConstruct) {
  testing::FakeCatalog catalog;
  struct Case {
    const char* sql;
    int code;
    const char* construct;
  } cases[] = {
      {"select empno from emp start with mgr is null connect by prior empno = mgr", 900,
       "CONNECT BY"},
      {"select a from t where rownum > 5", 900, "ROWNUM"},
      {"select a from t where a = 1 or rownum < 3", 900, "ROWNUM"},
      {"select count(*) from a, b where a.x = b.y and rownum = 1", 900, "several tables"},
      {"select a.x from a, b where a.x(+) = b.y(+)", 900, "two tables"},
      {"select a.x from a, b where a.x = b.y(+) or a.z = 1", 900, "(+)"},
      {"select x from a where x(+) = 1", 900, "unqualified"},
      {"grant select on a to b", 900, "GRANT"},
      {"select vorta.pkg_nada.f(:segredo) from dual", 904, "VORTA.PKG_NADA.F"},
      {"select 'abc from dual", 900, "unterminated"},
      // a truncated statement: the error points at the end, never past it
      {"SELECT 1 FROM A,", 900, "a table reference at the end of the text"},
      {"SELECT 1 FROM A JOIN", 900, "a table reference at the end of the text"},
      {"INSERT INTO", 900, "a table reference at the end of the text"},
      {"select 1 from dual union", 900, "a query at the end of the text"},
      {"select 1 from a, where x = :segredo", 900, "a table reference near 'where'"},
      // an unbalanced CASE is a syntax error, never an endless rewrite
      {"SELECT (CASE) FROM DUAL", 905, "CASE without END"},
      {"select case when a = 1 then 'x' from t", 905, "CASE without END"},
      {"select (case when a = :segredo then 1) from t", 905, "CASE without END"},
      {"select 1 from t where a in (1, 2", 907, "missing right parenthesis"},
      // a target that is no table, a number past 64 bits
      {"INSERT INTO (SELECT a FROM t) VALUES (1)", 900, "INSERT INTO a subquery"},
      {"CREATE INDEX ix ON (a)", 900, "CREATE INDEX"},
      {"CREATE SEQUENCE s START WITH 99999999999999999999", 900, "CREATE SEQUENCE option"},
      {"CREATE SEQUENCE s INCREMENT BY .5", 900, "CREATE SEQUENCE option"},
      // a WHERE after the query's ordering or grouping ends the command there
      {"select a from t order by a /* Clausula WHERE */ where a = :segredo", 933,
       "not properly ended"},
      {"select a, count(*) from t group by a where a = 1", 933, "not properly ended"},
      {"select a from t group by a having count(*) > 1 where a = 1", 933, "not properly ended"},
  };
  for (const Case& c : cases) {
    try {
      Translate(c.sql, catalog);
      ADD_FAILURE() << "translated: " << c.sql;
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), c.code) << c.sql;
      EXPECT_NE(e.Message().find(c.construct), std::string::npos) << e.Message();
      EXPECT_EQ(e.Message().find("segredo"), std::string::npos) << e.Message();
    }
  }
}

// Each level of parentheses or CASE is a level of the rewriter: a limit far
// above any screen's statement stops a statement built to exhaust the stack.
TEST(Errors, NestingIsLimited) {
  auto nested = [](int depth, const char* open, const char* inner, const char* close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  FakeCatalog catalog;
  EXPECT_NO_THROW(
      Translate("select " + nested(kMaxNesting - 1, "(", "1", ")") + " from dual", catalog));
  EXPECT_NO_THROW(Translate(
      "select " + nested(kMaxNesting - 1, "case when 1 = 1 then ", "2", " end") + " from dual",
      catalog));
  for (const std::string& sql :
       {"select " + nested(kMaxNesting + 1, "(", "1", ")") + " from dual",
        "select " + nested(30000, "(", "1", ")") + " from dual",
        "select 1 from dual where " +
            nested(30000, "exists (select 1 from dual where ", "1 = 1", ")"),
        "select " + nested(30000, "case when 1 = 1 then ", "2", " end") + " from dual"}) {
    try {
      Translate(sql, catalog);
      ADD_FAILURE() << "translated " << sql.size() << " characters";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), 900);
      EXPECT_NE(e.Message().find("nested more than 200 deep"), std::string::npos) << e.Message();
    }
  }
  // Signs in a row are no nesting: they cost the rewriter no depth.
  EXPECT_EQ(
      Translate("select " + nested(100000, "- ", "1", "") + " from dual", catalog).ColumnTypes,
      std::vector<TFieldType>{ftFloat});
}

TEST(Cache, SameTextGivesTheSameTranslation) {
  testing::FakeCatalog catalog;
  TranslationCache cache(catalog);
  const Translation& a = cache.Get("select nome from t where id = :id");
  for (int i = 0; i < 100; ++i) cache.Get("select " + std::to_string(i) + " from dual");
  const Translation& b = cache.Get(std::string("select nome from t where id = :id"));
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(b.ParamNames, std::vector<std::string>{"ID"});
  EXPECT_THROW(cache.Get("select a from t where rownum > 1"), EDatabaseError);
}

}  // namespace
}  // namespace vorta::oracle
