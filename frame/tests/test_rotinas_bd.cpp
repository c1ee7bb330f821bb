// The database routines against a fresh test database.
#include <gtest/gtest.h>

#include <functional>

#include "database/TestDatabase.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasDireitos.h"
#include "frame/RotinasMarcas.h"
#include "frame/RotinasMensagemErro.h"
#include "frame/RotinasPreferencias.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

TestDatabaseOptions Usuario(const std::string& nome) {
  TestDatabaseOptions options;
  options.User = nome;
  return options;
}

// Names written into SQL text: up to schema.table.column, nothing that
// could end the name and start other SQL.
TEST(RotinasBD, OnlyPlainNamesPassAsIdentifiers) {
  const std::pair<const char*, bool> casos[] = {
      {"CODIGO", true},         {"_X1", true},          {"VORTA_VEN.PEDIDO", true},
      {"VORTA.T.C$#9", true},   {"", false},            {"1ABC", false},
      {"A.B.C.D", false},       {"A.", false},          {".A", false},
      {"A..B", false},          {"A B", false},         {"A;DROP", false},
      {"A'--", false},          {"A.1B", false},        {"Ç", false}};
  for (const auto& [nome, valido] : casos) EXPECT_EQ(IdentificadorValido(nome), valido) << nome;
}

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

TEST(RotinasBD, ConfigurationReadsNullWhenEmptyAndTypedValuesOtherwise) {
  TestDatabase db;
  EXPECT_TRUE(ValorConfiguracao("ativa_log_auditoria").IsNull());
  db.exec(
      "INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA, CALCULO_FATURAMENTO) VALUES (0, "
      "'PESO')");
  Variant ativa = ValorConfiguracao("ativa_log_auditoria");
  EXPECT_TRUE(ativa.IsNumeric());
  EXPECT_EQ(ativa.AsInteger(), 0);
  EXPECT_EQ(ValorConfiguracao("CALCULO_FATURAMENTO").AsString(), "PESO");
}

TEST(RotinasBD, NamesConcatenatedIntoSqlMustBeIdentifiers) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA) VALUES (1)");
  const std::vector<std::string> ruins = {
      "1 FROM DUAL; DELETE VORTA.CONFIG_VORTA --", "a b", "x)", "A,", "*", "", "A.B.C.D", "nome'"};
  for (const auto& nome : ruins) {
    SCOPED_TRACE(nome);
    EXPECT_THROW(ValorConfiguracao(nome), Exception);
    EXPECT_THROW(BuscaValorCampo(nome, "CODIGO_EMPRESA", "CODIGO_EMPRESA", 1), Exception);
    if (nome != "*") {
      EXPECT_THROW(BuscaRegistro("VORTA_FIS.EMPRESA", "*", nome, 1), Exception);
      EXPECT_THROW(BuscaValorCampo("VORTA_FIS.EMPRESA", nome, "CODIGO_EMPRESA", 1), Exception);
    }
  }
  EXPECT_EQ(db.count("VORTA.CONFIG_VORTA"), 1);
}

// A lookup over two tables joined by its condition, as the country of a
// company is read; each name of the list must still be a plain name.
TEST(RotinasBD, LookupOverATableListJoinsThemByItsCondition) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS) VALUES (7, 55)");
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, ID_PAIS) VALUES (3, 7)");
  EXPECT_EQ(BuscaValorCampo("vorta_fis.pais, vorta_fis.empresa", "pais.codigo_pais",
                            "empresa.codigo_empresa", 3, "pais.id_pais = empresa.id_pais")
                .AsFloat(),
            55);
  EXPECT_THROW(BuscaValorCampo("vorta_fis.pais, x y", "pais.codigo_pais", "empresa.codigo_empresa",
                               3, "pais.id_pais = empresa.id_pais"),
               Exception);
}

TEST(RotinasBD, LookupByKeyBindsTheKeyValue) {
  TestDatabase db;
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, "
      "'UM', 'FRIG')");
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'O''DOIS')");
  EXPECT_EQ(BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 2).AsString(),
            "O'DOIS");
  EXPECT_EQ(
      BuscaValorCampo("VORTA_FIS.EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL", "O'DOIS").AsInteger(),
      2);
  EXPECT_TRUE(BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 3).IsNull());
  EXPECT_TRUE(BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1,
                              "RAMO_ATIVIDADE IS NULL")
                  .IsNull());
  EXPECT_EQ(RamoAtividadeEmpresa(1), "FRIG");
  EXPECT_EQ(RamoAtividadeEmpresa(9), "");

  auto registro =
      BuscaRegistro("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL, RAMO_ATIVIDADE", "CODIGO_EMPRESA", 2);
  ASSERT_NE(registro, nullptr);
  EXPECT_EQ(registro->Count(), 2);
  registro = BuscaRegistro("VORTA_FIS.EMPRESA", "*", "CODIGO_EMPRESA", 2);
  ASSERT_NE(registro, nullptr);
  EXPECT_EQ(registro->ParamByName("RAZAO_SOCIAL").AsString(), "O'DOIS");
  EXPECT_EQ(registro->ParamByName("RAMO_ATIVIDADE").AsString(), "");
  EXPECT_EQ(registro->ParamByName("CODIGO_EMPRESA").ParamType(), ptInputOutput);
  EXPECT_EQ(BuscaRegistro("VORTA_FIS.EMPRESA", "*", "CODIGO_EMPRESA", 5), nullptr);
}

TEST(RotinasBD, SequenceNamesAreTrimmedAndFailuresNamed) {
  TestDatabase db;
  EXPECT_EQ(ProximoSequencial("  VORTA.SQ_PREFERENCIA_USUARIO "), 1);
  EXPECT_EQ(ProximoSequencial("VORTA.SQ_PREFERENCIA_USUARIO"), 2);
  for (std::string nome : {" VORTA.SQ_NAO_HA ", "DUAL; DROP"}) {
    try {
      ProximoSequencial(nome);
      ADD_FAILURE() << nome;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Sequence " + Trim(nome) + " não existe!");
    }
  }
}

TEST(RotinasBD, HandOverListTakesEachKindIntoItsColumn) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, 99)");
  LimpaClausulaIn(7);
  InsereClausulaIn(7, 12);
  InsereClausulaIn(7, 1.5);
  InsereClausulaIn(7, Currency::FromDouble(2.25));
  InsereClausulaIn(7, TDateTime(45000));
  InsereClausulaIn(7, "ABC");
  InsereClausulaIn(8, 1);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 7"), 5);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 7 AND NUMERO IN (12, 1.5, 2.25)"), 3);
  EXPECT_EQ(
      db.count("VORTA.CLAUSULA_IN", "CHAVE = 7 AND DATA = TO_DATE('15/03/2023','DD/MM/YYYY')"), 1);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 7 AND CARACTER = 'ABC'"), 1);
  for (const Variant& ruim : {Variant(true), Variant(), Variant(Bytes{1, 2})}) {
    try {
      InsereClausulaIn(9, ruim);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Tipo de dado inválido!");
    }
  }
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 9"), 0);
  LimpaClausulaIn(7);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN"), 1);
}

TEST(RotinasBD, CriteriaBlocksSwitchOnAndOff) {
  const std::string inativo =
      "SELECT * FROM T WHERE 1=1\n/*FILTRO_A(R) AND A = ::A FILTRO_A(R)*/\n"
      "/*FILTRO_B(R) AND B = ::B FILTRO_B(R)*/";
  const std::string ativoA =
      "SELECT * FROM T WHERE 1=1\n/*FILTRO_A(I)*/ AND A = :A /*FILTRO_A(F)*/\n"
      "/*FILTRO_B(R) AND B = ::B FILTRO_B(R)*/";
  struct Caso {
    std::string de;
    std::vector<std::string> nomes;
    bool ativa;
    std::string para;
  };
  const Caso casos[] = {
      {inativo, {"FILTRO_A"}, true, ativoA},
      {ativoA, {"FILTRO_A"}, false, inativo},
      {ativoA, {"FILTRO_A"}, true, ativoA},
      {inativo, {"FILTRO_A"}, false, inativo},
      {inativo, {"NENHUM"}, true, inativo},
      {"/*X(R) ::P X(R)*/ /*X(R) ::Q X(R)*/",
       {"X"},
       true,
       "/*X(I)*/ :P /*X(F)*/ /*X(I)*/ :Q /*X(F)*/"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.de);
    EXPECT_EQ(AtivaCriterioTexto(c.de, c.nomes, c.ativa), c.para);
  }

  TestDatabase db;
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM')");
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'DOIS')");
  auto q = Create<TQuery>();
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(
      "SELECT CODIGO_EMPRESA FROM VORTA_FIS.EMPRESA WHERE 1=1\n"
      "/*EMP(R) AND CODIGO_EMPRESA = ::EMP EMP(R)*/");
  q->Open();
  EXPECT_EQ(q->RecordCount(), 2);
  q->Close();
  AtivaCriterio(q.get(), {"EMP"}, true);
  q->ParamByName("EMP").SetAsInteger(2);
  q->Open();
  EXPECT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->Fields(0)->AsInteger(), 2);

  SubstituiNoSQL(q.get(), "CODIGO_EMPRESA =", "CODIGO_EMPRESA <>");
  q->ParamByName("EMP").SetAsInteger(2);
  q->Open();
  EXPECT_EQ(q->Fields(0)->AsInteger(), 1);
}

struct LogCaso {
  Variant ativa;
  bool permite;
  std::string usuario;
  bool grava;
};

TEST(RotinasBD, AuditLineOnlyWhenConfiguredAllowedAndNotTheOwner) {
  const LogCaso casos[] = {
      {0, true, "JOAO", true},   {1, true, "JOAO", false},  {Variant(), true, "JOAO", false},
      {0, false, "JOAO", false}, {0, true, "VORTA", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ativa.AsString() + " " + c.usuario + (c.permite ? " permite" : ""));
    TestDatabase db(Usuario(c.usuario));
    if (!c.ativa.IsNull())
      db.exec("INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA) VALUES (:1)", {{"1", c.ativa}});
    PermiteLogAuditoria = c.permite;
    GravaLogAuditoria("Pedido 10 alterado", "ALTERAR", "F_Pedido");
    PermiteLogAuditoria = false;
    EXPECT_EQ(db.count("VORTA.LOG_VORTA"), c.grava ? 1 : 0);
  }
}

TEST(RotinasBD, AuditLineLivesAndDiesWithTheCallersSave) {
  TestDatabase db(Usuario("JOAO"));
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
  PermiteLogAuditoria = true;
  TDatabase& base = db.database();

  base.StartTransaction();
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (5, 'CINCO')");
  GravaLogAuditoria("Empresa 5 incluída", "INCLUIR", "F_Empresa");
  base.Rollback();
  EXPECT_EQ(db.count("VORTA.LOG_VORTA"), 0);
  EXPECT_EQ(db.count("VORTA_FIS.EMPRESA"), 0);

  base.StartTransaction();
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (6, 'SEIS')");
  GravaLogAuditoria("Empresa 6 incluída", "INCLUIR", "F_Empresa");
  EXPECT_TRUE(base.InTransaction()) << "the caller's transaction stays open";
  base.Commit();
  PermiteLogAuditoria = false;
  EXPECT_EQ(db.count("VORTA.LOG_VORTA",
                     "USUARIO = 'JOAO' AND FORM = 'F_Empresa' AND ACTION = 'INCLUIR' AND "
                     "OBSERVACAO = 'Empresa 6 incluída'"),
            1);
  EXPECT_EQ(db.count("VORTA_FIS.EMPRESA"), 1);
}

// The caller opened a transaction and wrote a row; each routine joins it,
// so the caller's rollback takes back the routine's writes with its own,
// and the transaction is still the caller's when the routine returns.
TEST(RotinasBD, ACallersOpenTransactionSurvivesEveryRoutineThatJoinsIt) {
  TestDatabase db(Usuario("JOAO"));
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (8, 80)");
  PermiteLogAuditoria = true;
  ScopeExit semLog([] { PermiteLogAuditoria = false; });
  TDatabase& base = db.database();
  auto form = Create<TForm>();
  auto* grupo = make<TGroupBox>(form.get(), "GB_Opcoes", form.get());
  make<TCheckBox>(form.get(), "CB_A", grupo)->SetChecked(true);

  struct Caso {
    const char* rotina;
    const char* tabela;  // where the routine writes
    std::function<void()> chama;
  };
  const Caso casos[] = {
      {"NaTransacao", "VORTA.CLAUSULA_IN",
       [&] {
         NaTransacao(base, [&] {
           db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 90)");
         });
       }},
      {"GravaLogAuditoria", "VORTA.LOG_VORTA",
       [] { GravaLogAuditoria("Empresa 5 incluída", "INCLUIR", "F_Empresa"); }},
      {"InsereClausulaIn", "VORTA.CLAUSULA_IN", [] { InsereClausulaIn(9, Variant(91.0)); }},
      {"LimpaClausulaIn", "VORTA.CLAUSULA_IN", [] { LimpaClausulaIn(8); }},
      {"GravaPreferenciaUsuario", "VORTA.PREFERENCIA_USUARIO",
       [&] { GravaPreferenciaUsuario("F_Empresa", grupo); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotina);
    const long long antes = db.count(c.tabela);
    base.StartTransaction();
    db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (5, 'CINCO')");
    c.chama();
    EXPECT_NE(db.count(c.tabela), antes) << "the routine wrote nothing";
    const bool aberta = base.InTransaction();
    EXPECT_TRUE(aberta) << "the caller's transaction was ended";
    if (aberta) base.Rollback();
    EXPECT_EQ(db.count("VORTA_FIS.EMPRESA"), 0);
    EXPECT_EQ(db.count(c.tabela), antes);
  }
}

TEST(RotinasBD, NaTransacaoEndsOnlyTheTransactionItOpened) {
  TestDatabase db;
  TDatabase& base = db.database();
  auto grava = [&](int numero) {
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)", {{"N", numero}});
  };
  auto falha = [] { throw Exception("falhou"); };

  NaTransacao(base, [&] { grava(1); });  // its own: committed
  EXPECT_FALSE(base.InTransaction());
  EXPECT_THROW(NaTransacao(base, [&] { grava(2), falha(); }), Exception);  // its own: undone
  EXPECT_FALSE(base.InTransaction());
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN"), 1);

  // Failing inside the caller's transaction leaves it to the caller, who
  // may still keep what came before.
  base.StartTransaction();
  grava(3);
  EXPECT_THROW(NaTransacao(base, falha), Exception);
  ASSERT_TRUE(base.InTransaction());
  base.Commit();
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN"), 2);
}

TEST(RotinasBD, MarkingAListKeepsTheCurrentRow) {
  TMemTable lista;
  lista.FieldDefs.Add("CHECK", ftInteger);
  lista.CreateDataSet();
  for (int marca : {0, 1, 0}) {
    lista.Append();
    lista.FieldByName("CHECK")->SetValue(marca);
    lista.Post();
  }
  auto marcas = [&] {
    std::string texto;
    for (lista.First(); !lista.Eof(); lista.Next()) texto += lista.FieldByName("CHECK")->AsString();
    return texto;
  };
  lista.SetRecNo(2);
  InverteMarcas(&lista, "CHECK");
  EXPECT_EQ(lista.RecNo(), 2);
  EXPECT_EQ(marcas(), "101");
  lista.SetRecNo(3);
  MarcaRegistros(&lista, "CHECK", 1);
  EXPECT_EQ(lista.RecNo(), 3);
  EXPECT_EQ(marcas(), "111");
}

TEST(RotinasBD, ReplicationIsLeftAsFoundWhateverTheWriteDoes) {
  TestDatabase db;
  auto modo = [&] {
    return db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger();
  };
  auto falha = [] { throw Exception("falhou"); };
  for (int achado : {0, 1}) {
    SCOPED_TRACE(achado);
    achado ? HabilitaReplicacao() : DesabilitaReplicacao();
    ComReplicacaoComoEstava([] { HabilitaReplicacao(); });
    EXPECT_EQ(modo(), achado);
    ComReplicacaoComoEstava([] { DesabilitaReplicacao(); });
    EXPECT_EQ(modo(), achado);
    EXPECT_THROW(ComReplicacaoComoEstava([&] { HabilitaReplicacao(), falha(); }), Exception);
    EXPECT_EQ(modo(), achado);
  }
}

TEST(RotinasBD, PreferencesRoundTripPerUserAndForm) {
  TestDatabase db(Usuario("JOAO"));
  auto form = Create<TForm>();
  auto* grupo = make<TGroupBox>(form.get(), "GB_Opcoes", form.get());
  auto* painel = make<TPanel>(form.get(), "P_Interno", grupo);
  auto* a = make<TCheckBox>(form.get(), "CB_A", grupo);
  auto* b = make<TCheckBox>(form.get(), "CB_B", painel);
  auto* fora = make<TCheckBox>(form.get(), "CB_Fora", form.get());

  // Never saved: design states stay.
  b->SetChecked(true);
  CarregaPreferenciaUsuario("F_Teste", grupo);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());

  a->SetChecked(true);
  b->SetChecked(false);
  GravaPreferenciaUsuario("F_Teste", grupo);
  a->SetChecked(false);
  b->SetChecked(false);
  GravaPreferenciaUsuario("F_Teste", grupo);  // the second save updates the same row
  EXPECT_EQ(db.count("VORTA.PREFERENCIA_USUARIO", "USERNAME = 'JOAO' AND FORM = 'F_Teste'"), 1);

  a->SetChecked(true);
  b->SetChecked(true);
  fora->SetChecked(true);
  CarregaPreferenciaUsuario("F_Teste", grupo);
  EXPECT_FALSE(a->Checked());
  EXPECT_FALSE(b->Checked());
  EXPECT_TRUE(fora->Checked());
  CarregaPreferenciaUsuario("F_Outro", grupo);
  EXPECT_FALSE(a->Checked());

  // A value that is not a Boolean text leaves its box alone.
  db.exec("UPDATE VORTA.PREFERENCIA_USUARIO SET PREFERENCIA = :1",
          {{"1", Variant(Bytes{'[', 'C', 'B', '_', 'A', ']',  '\n', 'C', 'h', 'e', 'c', 'k', 'e',
                               'd', '=', 's', 'i', 'm', '\n', '[',  'c', 'b', '_', 'b', ']', '\n',
                               'C', 'h', 'e', 'c', 'k', 'e',  'd',  '=', 'T', 'R', 'U', 'E'})}});
  a->SetChecked(true);
  b->SetChecked(false);
  CarregaPreferenciaUsuario("F_Teste", grupo);
  EXPECT_TRUE(a->Checked());
  EXPECT_TRUE(b->Checked());
}

TEST(RotinasBD, RegistroAlteradoSeesEditsInsertsAndBlobs) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM')");
  auto q = Create<TQuery>();
  q->DatabaseName = "Data_Base";
  q->CachedUpdates = true;
  q->SQL.SetText("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM VORTA_FIS.EMPRESA");
  EXPECT_FALSE(RegistroAlterado(nullptr));
  EXPECT_FALSE(RegistroAlterado(q.get()));
  q->Open();
  EXPECT_FALSE(RegistroAlterado(q.get()));
  q->Edit();
  EXPECT_FALSE(RegistroAlterado(q.get()));
  q->FieldByName("RAZAO_SOCIAL")->SetAsString("UM");
  EXPECT_FALSE(RegistroAlterado(q.get())) << "same text";
  q->FieldByName("RAZAO_SOCIAL")->SetAsString("OUTRO");
  EXPECT_TRUE(RegistroAlterado(q.get()));
  q->Cancel();
  q->Edit();
  q->FieldByName("LOGOTIPO")->SetAsBytes(Bytes{1});
  EXPECT_TRUE(RegistroAlterado(q.get()));
  q->Cancel();
  q->Append();
  EXPECT_FALSE(RegistroAlterado(q.get()));
  q->FieldByName("CODIGO_EMPRESA")->SetAsInteger(2);
  EXPECT_TRUE(RegistroAlterado(q.get()));
}

TEST(RotinasBD, SmallLookups) {
  TestDatabaseOptions options = Usuario("JOAO");
  options.Uid = 42;
  TestDatabase db(options);
  EXPECT_EQ(CodigoUsuario(), 42);
  db.exec("INSERT INTO VORTA.PARAMETERS (NAME) VALUES ('frigosul')");
  EXPECT_EQ(BuscaNomeInstalacao(), "FRIGOSUL");
  EXPECT_EQ(TraduzMensagemErro("texto qualquer"), "texto qualquer");
  EXPECT_TRUE(TemPermissao("IMPRIMIR", "F_Qualquer"));

  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'Serviço "
      "Frete Online', 'http://x')");
  db.exec("INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (2, 'Sem URL')");
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
      "NOME_RECURSO) VALUES (1, 1, 'COTACAO')");
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
      "NOME_RECURSO) VALUES (2, 2, 'COTACAO')");
  EXPECT_TRUE(IntegracaoAtiva("frete", "cotacao"));
  EXPECT_FALSE(IntegracaoAtiva("frete", "outro"));
  EXPECT_FALSE(IntegracaoAtiva("sem", "cotacao"));

  auto q =
      AbreQuery("SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C", {{"C", 1}});
  EXPECT_TRUE(q->Active());
  EXPECT_TRUE(q->IsEmpty());
}

}  // namespace
}  // namespace vorta
