#include <gtest/gtest.h>

#include "platform/db/oracle/tests/OracleDb.h"

namespace vorta::oracle {
namespace {

using testing::OracleDb;

// Each expression runs as SELECT <expression> FROM DUAL; SYSDATE is
// 45000.5 (15/03/2023 12:00:00). Dates are shown as TO_CHAR texts where
// the day number itself is not the point.
TEST(OracleFunctions, EdgeValuesBehaveAsInOracle) {
  OracleDb db;
  struct Case {
    const char* expr;
    const char* value;
  } cases[] = {
      // NULL and ''
      {"nvl(null, 'a')", "a"},
      {"nvl2('', 'tem', 'vazio')", "vazio"},
      {"length('')", "<null>"},
      {"length('ação')", "4"},
      {"concat(null, null)", "<null>"},
      {"concat('a', null)", "a"},
      {"'x' || 1.5 || null", "x1,5"},
      {"trim('   ')", "<null>"},
      {"replace('a-b-c', '-')", "abc"},
      // DECODE: NULL matches NULL, numbers compare as numbers
      {"decode(null, null, 'nulo', 'outro')", "nulo"},
      {"decode(1, '1', 'um', 'outro')", "um"},
      {"decode('x', 'a', 1)", "<null>"},
      // SUBSTR and INSTR positions
      {"substr('abcdef', 0, 2)", "ab"},
      {"substr('abcdef', -3)", "def"},
      {"substr('abcdef', -3, 2)", "de"},
      {"substr('abc', 5)", "<null>"},
      {"substr('ação', 2, 2)", "çã"},
      {"instr('a,b,c', ',', 1, 2)", "4"},
      {"instr('a,b,c', ',', -1)", "4"},
      {"instr('abc', 'z')", "0"},
      // padding counts characters
      {"lpad('7', 3, '0')", "007"},
      {"rpad('ção', 5, '.')", "ção.."},
      {"lpad('abcdef', 3)", "abc"},
      {"rpad('x', 0)", "<null>"},
      // case of accented letters
      {"upper('ação é')", "AÇÃO É"},
      {"lower('ÁRVORE')", "árvore"},
      // numbers
      {"trunc(12.789, 2)", "12.78"},
      {"trunc(0.29 * 100)", "29"},
      {"trunc(-2.7)", "-2"},
      {"round(2.675, 2)", "2.68"},
      {"round(-2.5)", "-3"},
      {"mod(7, 0)", "7"},
      {"mod(-7, 3)", "-1"},
      {"greatest(1, 3, 2)", "3"},
      {"least('b', 'a')", "a"},
      {"greatest(1, null)", "<null>"},
      {"to_number('1.234,56')", "1234.56"},
      {"to_number('12.5')", "12.5"},
      // dates
      {"to_char(sysdate, 'DD/MM/YYYY HH24:MI:SS')", "15/03/2023 12:00:00"},
      {"to_char(trunc(sysdate), 'DD/MM/YYYY HH24:MI:SS')", "15/03/2023 00:00:00"},
      {"to_char(trunc(sysdate, 'MM'), 'YYYYMMDD')", "20230301"},
      {"to_char(trunc(sysdate, 'YYYY'), 'DD/MM/YYYY')", "01/01/2023"},
      {"to_char(sysdate, 'MM')", "03"},
      {"to_char(sysdate, 'YYYY')", "2023"},
      {"to_char(sysdate, 'DD \"de\" fmMonth')", "15 de Março"},
      {"to_char(sysdate)", "15/03/2023"},
      {"to_date('31/01/2024', 'DD/MM/YYYY')", "45322.0"},
      {"to_date('31-01-2024', 'DD/MM/YYYY')", "45322.0"},
      {"to_char(to_date('20240229', 'YYYYMMDD'), 'DD/MM/YYYY')", "29/02/2024"},
      {"to_char(to_date('01/02/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI:SS')",
       "13:45:10"},
      {"to_char(add_months(to_date('31/01/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY')", "29/02/2024"},
      {"to_char(add_months(to_date('29/02/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY')", "31/03/2024"},
      {"to_char(last_day(sysdate), 'DD/MM/YYYY')", "31/03/2023"},
      {"months_between(to_date('31/03/2024','DD/MM/YYYY'), to_date('29/02/2024','DD/MM/YYYY'))",
       "1"},
      {"months_between(to_date('15/03/2024','DD/MM/YYYY'), to_date('01/03/2024','DD/MM/YYYY'))",
       "0.451612903225806"},
      // number formats
      {"to_char(1234567.891, 'FM999G999G990D00')", "1.234.567,89"},
      {"to_char(0.5, 'FM999G990D00')", "0,50"},
      {"to_char(-12.3, 'FM999G990D00')", "-12,30"},
      {"to_char(1.5, 'FM990D99')", "1,5"},
      {"to_char(42, '00000')", " 00042"},
      {"to_char(123456, '999')", "####"},
      // Oracle's LIKE is case-sensitive
      {"case when 'Abc' like 'a%' then 1 else 0 end", "0"},
      {"case when 'a_c' like 'a\\_c' escape '\\' then 1 else 0 end", "1"},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(db.Value(std::string("select ") + c.expr + " from dual"), c.value) << c.expr;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.expr << ": " << e.what();
    }
  }
}

TEST(OracleFunctions, BadInputRaisesOracleErrors) {
  OracleDb db;
  struct Case {
    const char* expr;
    const char* error;
  } cases[] = {
      {"to_number('abc')", "ORA-01722"},
      {"to_date('32/01/2024', 'DD/MM/YYYY')", "ORA-01847"},
      {"to_date('01/13/2024', 'DD/MM/YYYY')", "ORA-01843"},
      {"to_date('01/01/2024 10:00', 'DD/MM/YYYY')", "ORA-01830"},
      {"to_date('xx/01/2024', 'DD/MM/YYYY')", "ORA-01858"},
  };
  for (const Case& c : cases) {
    try {
      db.Value(std::string("select ") + c.expr + " from dual");
      ADD_FAILURE() << "no error: " << c.expr;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vorta::oracle
