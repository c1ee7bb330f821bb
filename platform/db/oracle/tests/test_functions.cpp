#include <gtest/gtest.h>

#include "platform/db/oracle/tests/OracleDb.h"

namespace vorta::oracle {
namespace {

using testing::OracleDb;

// The single value of `sql` is `expected`; a failure to run it fails the case.
void ExpectValue(OracleDb& db, const std::string& sql, const std::string& expected,
                 const std::string& what) {
  try {
    EXPECT_EQ(db.Value(sql), expected) << what;
  } catch (const std::exception& e) {
    ADD_FAILURE() << what << ": " << e.what();
  }
}

// `sql` fails with a message holding `error`.
void ExpectError(OracleDb& db, const std::string& sql, const std::string& error) {
  try {
    db.Value(sql);
    ADD_FAILURE() << "no error: " << sql;
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
  }
}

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
      // TRANSLATE maps character by character and drops those past the target
      {"translate('12.345.678/0001-99', '0123456789.-/', '0123456789')", "12345678000199"},
      {"translate('ação', 'çã', 'ca')", "acao"},
      {"translate('./-', '0123456789.-/', '0123456789')", "<null>"},
      // padding counts characters
      {"lpad('7', 3, '0')", "007"},
      {"rpad('ção', 5, '.')", "ção.."},
      {"lpad('abcdef', 3)", "abc"},
      {"rpad('x', 0)", "<null>"},
      // case of accented letters
      {"upper('ação é')", "AÇÃO É"},
      {"lower('ÁRVORE')", "árvore"},
      // INITCAP: words split by anything not a letter or digit
      {"initcap('SÃO JOSÉ DOS CAMPOS')", "São José Dos Campos"},
      {"initcap('sant''ana do livramento')", "Sant'Ana Do Livramento"},
      {"initcap('mogi-guaçu')", "Mogi-Guaçu"},
      {"initcap('3A VIA  rua.ABC')", "3a Via  Rua.Abc"},
      {"initcap('')", "<null>"},
      // numbers
      {"trunc(12.789, 2)", "12.78"},
      {"trunc(0.29 * 100)", "29"},
      {"trunc(-2.7)", "-2"},
      {"round(2.675, 2)", "2.68"},
      // large amounts keep their cents: no allowance reaches a cent
      {"round(383906.84472, 2)", "383906.84"},
      {"trunc(383906.8499, 2)", "383906.84"},
      {"round(1234567.125, 2)", "1234567.13"},
      {"round(-2.5)", "-3"},
      // digits past a double's reach keep the number, or leave nothing of it
      {"round(1.5, 2152004215)", "1.5"},
      {"trunc(12.34, '-2152004215')", "0"},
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
  for (const Case& c : cases)
    ExpectValue(db, std::string("select ") + c.expr + " from dual", c.value, c.expr);
}

// A whole number reads as all its digits wherever it becomes text (a box
// label of 16 or 18 digits cut to its first 15); an integer the engine keeps
// is exact, a double past 2^53 gives the digits that name it.
TEST(OracleFunctions, WholeNumbersBecomeTextWithAllTheirDigits) {
  OracleDb db;
  struct Case {
    const char* expr;
    const char* value;
  } cases[] = {
      {"to_char(123456789012345)", "123456789012345"},
      {"to_char(1234567890123456)", "1234567890123456"},
      {"to_char(1234567890123456 * 1.0)", "1234567890123456"},
      {"substr(1234567890123456, 1, 15)", "123456789012345"},
      {"substr(1234567890123456 * 1.0, 1, 15)", "123456789012345"},
      {"to_char(123456789012345678)", "123456789012345678"},
      {"'caixa ' || 123456789012345678", "caixa 123456789012345678"},
      {"to_char(-1234567890123456)", "-1234567890123456"},
      {"to_char(-1234567890123456 * 1.0)", "-1234567890123456"},
      {"to_char(-123456789012345678)", "-123456789012345678"},
      // past 2^53 a double holds every second number, then every fourth ...
      {"to_char(9007199254740993 * 1.0)", "9007199254740992"},
      {"to_char(123456789012345678 * 1.0)", "123456789012345680"},
      {"to_char(1e20)", "100000000000000000000"},
      // fractions as before
      {"to_char(1234.5)", "1234,5"},
      {"to_char(-0.25)", "-,25"},
      {"to_char(12345678901234.5)", "12345678901234,5"},
      {"'x' || 1.5", "x1,5"},
  };
  for (const Case& c : cases)
    ExpectValue(db, std::string("select ") + c.expr + " from dual", c.value, c.expr);
}

TEST(OracleFunctions, BadInputRaisesOracleErrors) {
  OracleDb db;
  struct Case {
    const char* expr;
    const char* error;
  } cases[] = {
      {"to_number('abc')", "ORA-01722"},
      // the engine alone would answer NULL for these
      {"1 / 0", "ORA-01476"},
      {"7 - 6 / (3 - 3) * 2", "ORA-01476"},
      {"nvl(1 / decode(1, 1, 0), 5)", "ORA-01476"},
      {"10 / '0,0'", "ORA-01476"},
      {"to_date('32/01/2024', 'DD/MM/YYYY')", "ORA-01847"},
      {"to_date('01/13/2024', 'DD/MM/YYYY')", "ORA-01843"},
      {"to_date('01/01/2024 10:00', 'DD/MM/YYYY')", "ORA-01830"},
      {"to_date('xx/01/2024', 'DD/MM/YYYY')", "ORA-01858"},
  };
  for (const Case& c : cases)
    ExpectError(db, std::string("select ") + c.expr + " from dual", c.error);
}

// Friday 18/12/2026 07:40:05, day 352 of the year, ISO week 51; and Friday
// 01/01/2027 15:04:09, which ISO counts in week 53 of 2026.
constexpr const char* kFriday = "to_date('18/12/2026 07:40:05', 'DD/MM/YYYY HH24:MI:SS')";
constexpr const char* kNewYear = "to_date('01/01/2027 15:04:09', 'DD/MM/YYYY HH24:MI:SS')";

struct FormatCase {
  const char* date;
  const char* format;
  const char* text;
};

TEST(OracleDateFormats, EveryElementPrintsAsOracle) {
  OracleDb db;
  const FormatCase cases[] = {
      // days and their names, padded to the longest name unless FM
      {kFriday, "DAY", "SEXTA-FEIRA  "},
      {kFriday, "Day", "Sexta-Feira  "},
      {kFriday, "fmday", "sexta-feira"},
      {kFriday, "DY", "SEX"},
      {kFriday, "Dy", "Sex"},
      {kFriday, "D", "6"},
      {kFriday, "DD", "18"},
      {kFriday, "DDD", "352"},
      {kNewYear, "DDD", "001"},
      {kNewYear, "fmDDD", "1"},
      {kFriday, "J", "2461393"},
      // months
      {kFriday, "MONTH", "DEZEMBRO "},
      {kFriday, "fmMonth", "Dezembro"},
      {kFriday, "MON", "DEZ"},
      {kFriday, "mon", "dez"},
      {kFriday, "MM", "12"},
      {kFriday, "RM", "XII "},
      {kFriday, "fmrm", "xii"},
      {kFriday, "Q", "4"},
      // weeks: of the month, of the year, ISO
      {kFriday, "W", "3"},
      {kFriday, "WW", "51"},
      {kFriday, "IW", "51"},
      {kNewYear, "WW", "01"},
      {kNewYear, "IYYY-IW", "2026-53"},
      {kNewYear, "IYY IY I", "026 26 6"},
      // years and centuries
      {kFriday, "YYYY YYY YY Y", "2026 026 26 6"},
      {kFriday, "Y,YYY", "2,026"},
      {kFriday, "SYYYY", " 2026"},
      {kFriday, "RR RRRR", "26 2026"},
      {kFriday, "CC SCC", "21  21"},
      {kFriday, "YEAR", "TWENTY TWENTY-SIX"},
      {kFriday, "Year", "Twenty Twenty-Six"},
      {"to_date('2005', 'YYYY')", "YEAR", "TWO THOUSAND FIVE"},
      {kFriday, "AD A.D. bc", "AD A.D. ad"},
      // time of day
      {kFriday, "HH HH12 HH24 MI SS", "07 07 07 40 05"},
      {kNewYear, "HH:MI:SS PM", "03:04:09 PM"},
      {kNewYear, "fmHH12 a.m.", "3 p.m."},
      {kFriday, "SSSSS", "27605"},
      {kFriday, "HH24:MI:SSXFF3", "07:40:05,000"},
      // the territory's long and short date and time
      {kFriday, "DL", "Sexta-Feira, 18 de Dezembro de 2026"},
      {kFriday, "DS", "18/12/2026"},
      {kFriday, "TS", "07:40:05"},
      // suffixes, FM toggling, literals
      {kFriday, "DDTH", "18TH"},
      {kNewYear, "DDth", "01st"},
      {kFriday, "DDSP", "EIGHTEEN"},
      {kFriday, "DdSpTH", "Eighteenth"},
      {kNewYear, "fmddspth", "first"},
      {kNewYear, "fmDD/MM/fmYYYY", "1/1/2027"},
      {kFriday, "\"dia\" DD \"de\" fmMonth", "dia 18 de Dezembro"},
  };
  for (const FormatCase& c : cases)
    ExpectValue(db, std::string("select to_char(") + c.date + ", '" + c.format + "') from dual",
                c.text, c.format);
}

// SYSDATE is 15/03/2023 12:00: a text that leaves the year or the month out
// takes the current ones, the day 1 and midnight.
TEST(OracleDateFormats, TextsReadBackIntoDates) {
  OracleDb db;
  const FormatCase cases[] = {
      {"18-12-2026", "DD/MM/YYYY", "18/12/2026 00:00:00"},
      {"18122026", "DDMMYYYY", "18/12/2026 00:00:00"},
      {"2026", "YYYY", "01/03/2026 00:00:00"},
      {"18 DEZ 26", "DD MON YY", "18/12/2026 00:00:00"},
      {"18/dez/2026", "DD/MM/YYYY", "18/12/2026 00:00:00"},
      {"18 Dec 2026", "DD MON YYYY", "18/12/2026 00:00:00"},
      {"18 de dezembro de 2026", "DD \"de\" MONTH \"de\" YYYY", "18/12/2026 00:00:00"},
      {"sexta-feira, 18 de dezembro de 2026", "DL", "18/12/2026 00:00:00"},
      {"99", "RR", "01/03/1999 00:00:00"},
      {"99", "YY", "01/03/2099 00:00:00"},
      {"1999", "RR", "01/03/1999 00:00:00"},
      {"352 2026", "DDD YYYY", "18/12/2026 00:00:00"},
      {"2461393", "J", "18/12/2026 00:00:00"},
      {"XII/2026", "RM/YYYY", "01/12/2026 00:00:00"},
      {"2,026", "Y,YYY", "01/03/2026 00:00:00"},
      {"18/12/2026 03:04:09 PM", "DD/MM/YYYY HH:MI:SS AM", "18/12/2026 15:04:09"},
      {"18/12/2026 12:30 a.m.", "DD/MM/YYYY HH12:MI P.M.", "18/12/2026 00:30:00"},
      {"27605", "SSSSS", "01/03/2023 07:40:05"},
      {"18/12/2026", "DD/MM/YYYY HH24:MI:SS", "18/12/2026 00:00:00"},
      {"SEX 18/12/2026", "DY DD/MM/YYYY", "18/12/2026 00:00:00"},
  };
  for (const FormatCase& c : cases)
    ExpectValue(db,
                std::string("select to_char(to_date('") + c.date + "', '" + c.format +
                    "'), 'DD/MM/YYYY HH24:MI:SS') from dual",
                c.text, std::string(c.date) + " as " + c.format);
  EXPECT_EQ(db.Value("select to_char(to_date('31/01/2024 10:00:00,25', 'DD/MM/YYYY "
                     "HH24:MI:SSXFF'), 'FF3') from dual"),
            "250");
}

TEST(OracleDateFormats, TruncRoundAndNextDayLandOnOraclesDays) {
  OracleDb db;
  struct Case {
    const char* expr;
    const char* day;
  } cases[] = {
      {"trunc(%s, 'CC')", "01/01/2001 00:00:00"},
      {"trunc(%s, 'YYYY')", "01/01/2026 00:00:00"},
      {"trunc(%s, 'IYYY')", "29/12/2025 00:00:00"},
      {"trunc(%s, 'Q')", "01/10/2026 00:00:00"},
      {"trunc(%s, 'MONTH')", "01/12/2026 00:00:00"},
      {"trunc(%s, 'WW')", "17/12/2026 00:00:00"},
      {"trunc(%s, 'IW')", "14/12/2026 00:00:00"},
      {"trunc(%s, 'W')", "15/12/2026 00:00:00"},
      {"trunc(%s, 'DAY')", "13/12/2026 00:00:00"},
      {"trunc(%s)", "18/12/2026 00:00:00"},
      {"trunc(%s, 'HH24')", "18/12/2026 07:00:00"},
      {"trunc(%s, 'MI')", "18/12/2026 07:40:00"},
      {"round(%s, 'CC')", "01/01/2001 00:00:00"},
      {"round(%s, 'YEAR')", "01/01/2027 00:00:00"},
      {"round(%s, 'Q')", "01/01/2027 00:00:00"},
      {"round(%s, 'MM')", "01/01/2027 00:00:00"},
      {"round(%s, 'DAY')", "20/12/2026 00:00:00"},
      {"round(%s, 'DD')", "18/12/2026 00:00:00"},
      {"round(%s, 'HH')", "18/12/2026 08:00:00"},
      {"round(%s, 'MI')", "18/12/2026 07:40:00"},
      {"next_day(%s, 'SEGUNDA')", "21/12/2026 07:40:05"},
      {"next_day(%s, 'sexta-feira')", "25/12/2026 07:40:05"},
      {"next_day(%s, 'SAT')", "19/12/2026 07:40:05"},
  };
  for (const Case& c : cases) {
    std::string call = c.expr;
    call.replace(call.find("%s"), 2, kFriday);
    ExpectValue(db, "select to_char(" + call + ", 'DD/MM/YYYY HH24:MI:SS') from dual", c.day,
                c.expr);
  }
}

// A time just before midnight keeps its day, and a midnight reached by
// arithmetic (a few units in the last place off) is that midnight: the
// allowance that makes 0.29 * 100 truncate to 29 must not reach seconds.
TEST(OracleDateFormats, TruncAndRoundNearMidnightKeepTheDay) {
  OracleDb db;
  const std::string day = "to_date('15/03/2024', 'DD/MM/YYYY')";
  auto at = [](const char* time) {
    return "to_date('15/03/2024 " + std::string(time) + "', 'DD/MM/YYYY HH24:MI:SS')";
  };
  std::string hours = day;  // 24 times an hour: 8 units in the last place short
  for (int i = 0; i < 24; ++i) hours = "(" + hours + " + 1 / 24)";
  struct Case {
    std::string expr, day;
  } cases[] = {
      {"trunc(" + at("23:59:59") + ")", "15/03/2024 00:00:00"},
      {"trunc(" + at("23:59:57") + ")", "15/03/2024 00:00:00"},
      {"trunc(" + at("23:59:59") + ", 'DD')", "15/03/2024 00:00:00"},
      {"trunc(" + day + " + 86399.999 / 86400)", "15/03/2024 00:00:00"},
      {"trunc(" + at("00:00:00") + ")", "15/03/2024 00:00:00"},
      {"trunc(" + at("00:00:01") + ")", "15/03/2024 00:00:00"},
      {"trunc(" + day + " + 1)", "16/03/2024 00:00:00"},
      {"trunc(" + hours + ")", "16/03/2024 00:00:00"},
      {"trunc(" + day + " + 16 / 24 + 8 / 24)", "16/03/2024 00:00:00"},
      {"round(" + at("11:59:59") + ")", "15/03/2024 00:00:00"},
      {"round(" + at("11:59:57") + ")", "15/03/2024 00:00:00"},
      {"round(" + at("12:00:00") + ")", "16/03/2024 00:00:00"},
      {"round(" + at("23:59:59") + ")", "16/03/2024 00:00:00"},
  };
  for (const Case& c : cases)
    ExpectValue(db, "select to_char(" + c.expr + ", 'DD/MM/YYYY HH24:MI:SS') from dual", c.day,
                c.expr);
  // The same allowance on plain numbers.
  ExpectValue(db, "select trunc(45366.99999) from dual", "45366", "trunc(45366.99999)");
  ExpectValue(db, "select round(45366.49999) from dual", "45366", "round(45366.49999)");
}

TEST(OracleDateFormats, WhatCannotBeReadNamesTheFault) {
  OracleDb db;
  struct Case {
    const char* expr;
    const char* error;
  } cases[] = {
      {"to_date('30/02/2024', 'DD/MM/YYYY')", "ORA-01839"},
      {"to_date('13:00 PM', 'HH24:MI PM')", "ORA-01818"},
      {"to_date('13', 'HH')", "ORA-01849"},
      {"to_date('10:75', 'HH24:MI')", "ORA-01851"},
      {"to_date('2026 51', 'YYYY WW')", "ORA-01820"},
      {"to_date('01/01/2024 2024', 'DD/MM/YYYY YYYY')", "ORA-01810"},
      {"to_date('01/01/2024 24', 'DD/MM/YYYY YY')", "ORA-01812"},
      {"to_date('17/12/2026 SEX', 'DD/MM/YYYY DY')", "ORA-01835"},
      {"to_date('18-12-2026', 'FXDD/MM/YYYY')", "ORA-01861"},
      {"to_date('8/1/2024', 'FXDD/MM/YYYY')", "ORA-01862"},
      {"to_date('367 2024', 'DDD YYYY')", "ORA-01848"},
      {"to_date('18/13/2026', 'DD/MM/YYYY')", "ORA-01843"},
      {"to_char(sysdate, 'DD T')", "ORA-01821: date format not recognized: \"T\""},
      {"to_char(sysdate, 'HH24:MI TZR')", "TZR is not supported"},
      {"to_char(sysdate, 'EE')", "EE is not supported"},
      {"trunc(sysdate, 'ZZ')", "ORA-01821"},
      {"next_day(sysdate, 'DIA')", "ORA-01846"},
      // A day number past any calendar, as an overflowing sum gives.
      {"to_char(sysdate + 1e18, 'DD/MM/YYYY')", "ORA-01841"},
      {"to_char(sysdate + 3000000, 'YYYY')", "ORA-01841"},
      {"trunc(sysdate - 1e18, 'MM')", "ORA-01841"},
      {"round(sysdate + 1e18, 'YYYY')", "ORA-01841"},
      {"next_day(sysdate + 1e18, 'SEG')", "ORA-01841"},
      {"add_months(sysdate, 1e12)", "ORA-01841"},
      {"add_months(sysdate, -2023 * 12)", "ORA-01841"},
      {"last_day(sysdate - 1e6)", "ORA-01841"},
      {"months_between(sysdate, 1e18)", "ORA-01841"},
  };
  for (const Case& c : cases)
    ExpectError(db, std::string("select ") + c.expr + " from dual", c.error);
}

// SYSDATE keeps whole seconds; SYSTIMESTAMP the fraction.
TEST(OracleFunctions, SystimestampKeepsTheFractionOfTheSecond) {
  OracleDb db;
  db.sysdate = 45000.5 + 1.25 / 86400;
  EXPECT_EQ(db.Value("select to_char(sysdate, 'HH24:MI:SSXFF2') from dual"), "12:00:01,00");
  EXPECT_EQ(db.Value("select to_char(systimestamp, 'HH24:MI:SSXFF2') from dual"), "12:00:01,25");
  EXPECT_EQ(db.Value("select to_char(current_date, 'DD/MM/YYYY') from dual"), "15/03/2023");
}

TEST(OracleFunctions, ListaggJoinsTheGroupInItsOrder) {
  OracleDb db;
  db.Exec("CREATE TABLE \"vorta_ven.item\" (PEDIDO NUMBER, PRODUTO VARCHAR2(20), ORDEM NUMBER)");
  db.Exec(
      "INSERT INTO \"vorta_ven.item\" VALUES (1, 'costela', 2), (1, 'traseiro', 1), "
      "(1, NULL, 3), (1, 'dianteiro', NULL), (1, 'costela', 4), (2, 'cupim', 1)");
  struct Case {
    const char* call;
    const char* list;
  } cases[] = {
      {"listagg(produto, ', ') within group (order by ordem)",
       "traseiro, costela, costela, dianteiro"},
      {"listagg(produto, ', ') within group (order by ordem desc)",
       "dianteiro, costela, costela, traseiro"},
      {"listagg(produto, ', ') within group (order by ordem desc nulls last)",
       "costela, costela, traseiro, dianteiro"},
      {"listagg(distinct produto, '/') within group (order by produto)",
       "costela/dianteiro/traseiro"},
      {"listagg(produto) within group (order by produto)", "costelacosteladianteirotraseiro"},
  };
  for (const Case& c : cases)
    ExpectValue(
        db,
        std::string("select ") + c.call + " from vorta_ven.item where pedido = 1 group by pedido",
        c.list, c.call);
  ExpectError(db,
              "select listagg(produto, ',') within group (order by produto) over (partition by "
              "pedido) from vorta_ven.item",
              "LISTAGG ... OVER (LISTAGG as an analytic function) is not supported");
}

TEST(OracleFunctions, AllTabColumnsListsATablesColumnsInOraclesTerms) {
  OracleDb db;
  db.Exec(
      "CREATE TABLE \"vorta_ven.romaneio\" (SEQUENCIAL_ROMANEIO NUMBER(10) NOT NULL, PLACA "
      "VARCHAR2(8), VALOR_FRETE NUMBER(15, 2), DATA DATE, PESO NUMBER)");
  std::vector<testing::Row> rows = db.Run(
      "select column_name, data_type, data_length, nvl(to_char(data_precision), '-'), "
      "nvl(to_char(data_scale), '-'), nullable, column_id from sys.all_tab_columns "
      "where owner = 'VORTA_VEN' and table_name = 'ROMANEIO' order by column_id");
  std::vector<testing::Row> expected = {
      {"SEQUENCIAL_ROMANEIO", "NUMBER", "22", "10", "0", "N", "1"},
      {"PLACA", "VARCHAR2", "8", "-", "-", "Y", "2"},
      {"VALOR_FRETE", "NUMBER", "22", "15", "2", "Y", "3"},
      {"DATA", "DATE", "7", "-", "-", "Y", "4"},
      {"PESO", "NUMBER", "22", "-", "-", "Y", "5"},
  };
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace vorta::oracle
