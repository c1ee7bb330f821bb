// The client registry checks before a shipment is invoiced or loaded.
#include "edocs/lookups/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "edocs/lookups/U_FaturamentoConsultaClienteSefaz.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"

namespace vorta {
namespace {

// Checks the registry query made for the clients of a shipment's orders, at invoicing and at
// expedition. A test scripts the registry's answers by tax number, with a cSit of 0 for a disabled
// client and 1 for an enabled one, and adds orders to shipment 7. The form then writes one result
// line per order and marks the order, and LiberaOperacao turns the outcome into a yes or no. The
// result window is modal, so its handler has to be queued before the call.
std::string Cadastro(const std::string& csit) {
  return "<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com "
         "uma ocorrencia</xMotivo><infCad><IE>1</IE><cSit>" +
         csit + "</cSit><xNome>X</xNome><UF>SP</UF></infCad></infCons></retConsCad>";
}

class ConsultaClienteSefazTest : public EdocsTest {
 protected:
  // Client 10 comes from the base fixture and is only turned into a company here. Client 11 is a
  // person, and client 12 a company whose trade name is too long for the report's column.
  ConsultaClienteSefazTest() {
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET CGC = '33.444.555/0001-81', UF = 'SP', TIPO_PESSOA = "
        "'J', NOME_FANTAZIA = 'BOI BOM' WHERE CODIGO_CLIENTE = 10");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, UF, "
        "TIPO_PESSOA) VALUES (11, 'JOAO', 'JOAO DA SILVA', '123.456.789-09', 'SP', 'F')");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, UF, "
        "TIPO_PESSOA) VALUES (12, 'ATACADO', 'ATACADO CENTRAL DE CARNES DO BRASIL', "
        "'44.555.666/0001-00', 'SP', 'J')");
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
        "LOCAL_EXPEDICAO) VALUES (7, 1, 'L')");
  }
  // The order falls in category 1, whose CONSULTA_SIT_CLIENTE_SEFAZ setting decides whether the
  // client is checked at all.
  void Pedido(int pedido, int cliente) {
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (:P, 1, :C, 1, "
        "'A', 7)",
        {{"P", Variant(pedido)}, {"C", Variant(cliente)}});
  }
  // Invoicing and expedition mark different columns, so the caller names one. It is joined into
  // the SQL because a column name cannot be a bound parameter.
  std::string Situacao(int pedido, const char* coluna) {
    return db
        .exec(
            std::string("SELECT ") + coluna + " FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
            {{"P", Variant(pedido)}})
        .Rows.at(0)
        .at(0)
        .AsString();
  }
  long long Conta(const std::string& sql) { return db.exec(sql).Rows.at(0).at(0).AsInteger(); }
  std::vector<std::string> Log(TConsultaClienteSefaz& f) {
    std::vector<std::string> l;
    for (int i = 0; i < f.redtResultado->Lines.Count(); ++i) l.push_back(f.redtResultado->Lines[i]);
    return l;
  }
};

TEST_F(ConsultaClienteSefazTest, InvoicingBlocksTheDisabledClientAndEnablesTheOthers) {
  manager.Contribuinte("33.444.555/0001-81", "SP", Cadastro("0"));
  manager.Contribuinte("44.555.666/0001-00", "SP", Cadastro("1"));
  Pedido(701, 10);
  Pedido(702, 11);
  Pedido(703, 12);
  auto f = make<TF_FaturamentoConsultaClienteSefaz>(&Application(), "F_Consulta");
  std::vector<std::string> log;
  ui.onModal<TF_FaturamentoConsultaClienteSefaz>([&](TF_FaturamentoConsultaClienteSefaz& t) {
    log = Log(t);
    t.Close();
  });
  f->gerenciaConsultaClienteSefaz(7);

  EXPECT_TRUE(f->bloqueado);
  EXPECT_EQ(f->sMsg, "10");
  EXPECT_EQ(f->qtdeNaoConsultado, 0);
  // Three heading lines, one line for each of the three orders and one closing line make 7, so the
  // orders start at index 3.
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[3], "|     701|      10-BOI BOM               | BLOQUEADO       |     SIM    |");
  EXPECT_EQ(log[4], "|     702|      11-JOAO DA SILVA         | HABILITADO      |     NAO    |");
  // The name is cut to 22 characters, here from 35, and shorter names are padded to the same
  // width, so spaces count in these comparisons.
  EXPECT_EQ(log[5], "|     703|      12-ATACADO CENTRAL DE CAR| HABILITADO      |     NÃO    |");
  EXPECT_EQ(f->redtResultado->LineAttributes(3).Color, clRed);
  EXPECT_EQ(Situacao(701, "SITUACAO_SEFAZ_FATURAMENTO"), "B");
  EXPECT_EQ(Situacao(702, "SITUACAO_SEFAZ_FATURAMENTO"), "H");
  EXPECT_EQ(Situacao(703, "SITUACAO_SEFAZ_FATURAMENTO"), "H");
  // Occurrences carry the registry's answer for the two companies; the
  // person was not asked.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.OCORRENCIA_CLIENTE WHERE TIPO_CONSULTA = 'Z' "
                  "AND HISTORICO = 'Consulta Automática Sefaz' AND ARQUIVO LIKE '%<cSit>%'"),
            2);
  // The file name is the tax number without punctuation, 33444555000181, followed by day, month
  // and year, 15032024.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 10 "
                  "AND NOME_ARQUIVO = '3344455500018115032024.xml'"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE "
                  "CODIGO_CLIENTE = 10 AND TIPO = 'B' AND TIPO_MOTIVO = 7 AND MOTIVO = "
                  "'NEGATIVADO - INATIVO NA SEFAZ'"),
            1);

  // The next check of the blocked client does not ask the registry again.
  const size_t consultas = manager.Requisicoes("nfe", "conscad").size();
  // With the cache emptied, an answer kept from the first check cannot stand in for a request, so
  // the count shows which clients are really asked.
  db.exec("DELETE FROM VORTA.CACHE_CADASTRO");
  f->executaConsultaSefaz();
  EXPECT_EQ(manager.Requisicoes("nfe", "conscad").size(), consultas + 1);  // client 12 only
  // The second check appends to the same box: after the 7 lines of the first come three headings,
  // which puts order 701 at 7 + 3 = 10. It still reads SIM, as the earlier block is kept.
  EXPECT_EQ(Log(*f)[10],
            "|     701|      10-BOI BOM               | NAO CONSULTADO  |     SIM    |");
}

// No answer is scripted for client 10, so the registry does not know it. That releases the
// shipment and marks the order H, in the expedition column alone.
TEST_F(ConsultaClienteSefazTest, ExpeditionMarksItsOwnColumnAndUnknownClientsAreExempt) {
  Pedido(701, 10);
  auto f = make<TF_ExpedicaoNovoConsultaClienteSefaz>(&Application(), "F_Consulta");
  ui.onModal<TF_ExpedicaoNovoConsultaClienteSefaz>(
      [](TF_ExpedicaoNovoConsultaClienteSefaz& t) { t.Close(); });
  EXPECT_TRUE(f->LiberaOperacao(7));
  EXPECT_FALSE(f->bloqueado);
  EXPECT_EQ(Log(*f)[3],
            "|     701|      10-BOI BOM               | ISENTO          |     NÃO    |");
  EXPECT_EQ(Situacao(701, "SITUACAO_SEFAZ_EXPEDICAO"), "H");
  EXPECT_TRUE(
      db.exec("SELECT SITUACAO_SEFAZ_FATURAMENTO FROM VORTA_VEN.PEDIDO").Rows[0][0].IsNull());
}

// No modal handler is queued, because with the setting off the answer is yes without a result
// window or a request.
TEST_F(ConsultaClienteSefazTest, CategoriesWithoutTheCheckShowNothing) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
  Pedido(701, 10);
  auto f = make<TF_FaturamentoConsultaClienteSefaz>(&Application(), "F_Consulta");
  EXPECT_TRUE(f->LiberaOperacao(7));
  EXPECT_FALSE(f->bloqueado);
  EXPECT_TRUE(manager.Requisicoes("nfe", "conscad").empty());
}

TEST_F(ConsultaClienteSefazTest, CallerRefusesWithTheBlockedClientsCodes) {
  manager.Contribuinte("33.444.555/0001-81", "SP", Cadastro("0"));
  manager.Contribuinte("44.555.666/0001-00", "SP", Cadastro("0"));
  Pedido(701, 10);
  Pedido(703, 12);
  auto f = make<TF_FaturamentoConsultaClienteSefaz>(&Application(), "F_Consulta");
  // One call meets two windows: the result form, closed by this handler, and the error dialog,
  // which lists each blocked client's code after a carriage return.
  ui.onModal<TF_FaturamentoConsultaClienteSefaz>(
      [](TF_FaturamentoConsultaClienteSefaz& t) { t.Close(); });
  ui.expectDlg(mtError,
               "OPERAÇÃO NÃO PERMITIDA! O Romaneio (7) possui Cliente(s) Bloqueado(s). \r10\r12");
  EXPECT_FALSE(f->LiberaOperacao(7));
}

TEST_F(ConsultaClienteSefazTest, ReleaseNeedsTheUsersPermission) {
  auto f = make<TF_ExpedicaoNovoConsultaClienteSefaz>(&Application(), "F_Consulta");
  bool pediuLogin = false;
  // Replaces the supervisor's login: the assignment records that it was asked and, being true,
  // also grants it.
  f->LoginSupervisor = [&] { return pediuLogin = true; };
  // The user's permission is tested before the login is asked for, so the refusal ends in EAbort
  // with pediuLogin still false.
  ui.expectDlg(mtWarning, "Usuário sem permissão para Liberar Romaneio");
  EXPECT_THROW(f->validarPedidosSemConsulta(), EAbort);
  EXPECT_FALSE(pediuLogin);
  // There is no WHERE, so the permission reaches whichever employee the session runs under.
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1");
  EXPECT_TRUE(f->validarPedidosSemConsulta());
  EXPECT_TRUE(pediuLogin);
}

}  // namespace
}  // namespace vorta
