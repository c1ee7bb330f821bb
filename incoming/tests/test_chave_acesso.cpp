// The access-key consultation of a new NF-e: the XML-database service asked
// by SOAP, the document manager asked to synchronise when the key is not
// found, and the outcome the save reads; and the SOAP client itself.
#include <cstdlib>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/WS_MDE.h"
#include "incoming/tests/IncomingTest.h"
#include "incoming/tests/XmlDbLocal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;
using edoc::ManagerEdocStandIn;

namespace {

// Checks what happens when the clerk leaves the access-key field of a new note: the key is looked
// up by SOAP, the document manager is asked to synchronise if it is missing, and the outcome shows
// on the screen and governs the save. Two local servers answer for those services, and the
// constructor points the environment and the parameter tables at them. A test sets their answers
// before the key is typed, since leaving the field starts the consultation, and afterwards reads
// the calls they recorded.
class ChaveAcessoTest : public IncomingTest {
 protected:
  ChaveAcessoTest() {
    // The account has to agree with the XML_ columns stored below, because the program logs in
    // with what it reads from that table.
    manager.AceitaConta({"11222333000181", "1", "xml", "s&gredo"});
    ::setenv("VORTA_XMLDB_HOST", xmldb.Url().c_str(), 1);
    // Turns the consultation on for company 1.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, "
        "CONSULTA_CHAVE_ACESSO_SEFAZ) VALUES (1, 1)");
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
        "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR) VALUES (1, '127.0.0.1', :P, '1', 'xml', "
        "'s&gredo', '|')",
        {{"P", Variant(manager.Porta())}});
  }
  // The variable belongs to the whole process and would otherwise send later tests to a server
  // that is gone.
  ~ChaveAcessoTest() override { ::unsetenv("VORTA_XMLDB_HOST"); }

  // A new note of category 1 (model 55) from supplier 50, emitted on the
  // 10th, on which `pessoa` types the key and does the rest.
  void NovaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& pessoa) {
    AbreLista();
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      d.DBEdit28->typeAndLeave("1");
      d.DBEdit1->typeAndLeave("50");
      d.dbDataEmissao->typeAndLeave("10/03/2024");
      pessoa(d);
      // A note that was not saved makes the exit ask about the changes, and the answer no discards
      // it.
      if (d.Nota()->State() == dsInsert)
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    lista->B_Novo->userClick();
  }
  // Both counts add up over the whole test, so a test with several notes has to compare before and
  // after.
  size_t Consultas() { return xmldb.Chamadas().size(); }
  size_t Sincronismos() { return manager.Requisicoes("nfe", "envia").size(); }

  const std::string chave = Chave(35, "2403", "44555666000199", 55, 1, 123);
  // The lines are broken by a lone carriage return, and the dialog text is compared with them
  // included.
  const std::string naoLocalizada =
      "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram "
      "sincronizados!\rPor favor, informe a Data de Entrada e Emissão da nota, verifique "
      "clicando no botão\r\"Sincronizar com SEFAZ\" e repita a operação! ";
  // The servers are members, so they exist before the constructor's body asks for their address
  // and port.
  XmlDbLocal xmldb;
  ManagerEdocStandIn manager;
};

TEST_F(ChaveAcessoTest, AnAuthorisedKeyIsAskedOnceForTheNotesPeriod) {
  xmldb.Documentos = {{chave, "AUTORIZADA"}};
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_TRUE(d.PnConsultaChaveAcesso->Visible());
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    EXPECT_TRUE(d.SBResultadoSefazOk->Visible());
    EXPECT_FALSE(d.SBResultadoSefazErro->Visible());
    // N means that no problem was found. In the other outcomes the field holds the situation that
    // the save reports.
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "N");
    // Leaving the same key again asks nothing.
    d.DBEdit_ChaveAcessoNFe->SetFocus();
    // Moving the focus in and out leaves the field with its value unchanged, and the count stays
    // at 1.
    d.DBEdit28->SetFocus();
    EXPECT_EQ(Consultas(), 1u);
  });
  ASSERT_EQ(Consultas(), 1u);
  const XmlDbLocal::Chamada c = xmldb.Chamadas()[0];
  EXPECT_EQ(c.Caminho, "/XmlDbWS.dll/soap/ISDM");
  EXPECT_EQ(c.SoapAction, "\"urn:U_SDM-ISDM#ConsultaNotasDestinadas\"");
  EXPECT_EQ(c.Parametros.at("grupo"), "1");
  EXPECT_EQ(c.Parametros.at("cnpj"), "11222333000181");
  // The period runs from the typed emission date, the 10th, to today, the 15th.
  EXPECT_EQ(c.Parametros.at("datainicial"), "10/03/2024");
  EXPECT_EQ(c.Parametros.at("datafinal"), "15/03/2024");
  EXPECT_EQ(c.Parametros.at("limit"), "50");
  EXPECT_EQ(c.Parametros.at("customwhere"), " chave like '" + chave + "'");
  EXPECT_EQ(Sincronismos(), 0u);
}

// Any situation but authorised is shown as a cancelled note with its own
// situation in the dialog; a cancelled one cannot be saved.
TEST_F(ChaveAcessoTest, AKeyNotAuthorisedIsShownAndACancelledOneCannotBeSaved) {
  for (const char* situacao : {"DENEGADA", "CANCELADA"}) {
    SCOPED_TRACE(situacao);
    xmldb.Documentos = {{chave, situacao}};
    NovaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      // Queued before the key is typed, because the message comes on leaving the field and not on
      // saving.
      ui.expectDlg(mtError, std::string("Não é permitido gravar essa Nota pois ela se encontra ") +
                                situacao + " na SEFAZ! Por favor, verifique!");
      d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
      EXPECT_EQ(d.LblResultadoSefaz->Caption, "Nota Cancelada na SEFAZ!");
      EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
      EXPECT_EQ(d.ErroChaveAcessoSefaz, situacao);
    });
    lista->Free();
  }
  // The service still holds the key as CANCELADA from the loop's last pass.
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ui.expectDlg(mtError,
                 "Não é permitido gravar essa Nota pois ela se encontra CANCELADA na "
                 "SEFAZ! Por favor, verifique!");
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    d.DBEdit4->typeAndLeave("123");
    // The save refuses a second time with a message of its own, which quotes the key.
    ui.expectDlg(mtError, "Não é permitido gravar essa Nota com a Chave de acesso " + chave +
                              " pois ela se encontra com a situação CANCELADA, na SEFAZ! Por "
                              "favor,verifique! ");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// Not found: the manager is asked to synchronise (its login in the cookie
// only), the service asked again, and the clerk told once.
TEST_F(ChaveAcessoTest, AnUnfoundKeySynchronisesOnceAndThenReports) {
  manager.Programa("nfe", "envia", ManagerEdocStandIn::Responder("137|Nenhum documento"));
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ui.expectDlg(mtError, naoLocalizada);
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    EXPECT_EQ(d.sincronizouSefaz, 0);
    EXPECT_EQ(d.LblResultadoSefaz->Caption,
              "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
  });
  // The service holds no document here, so it is asked once before the synchronisation and once
  // after, while the clerk sees a single message.
  EXPECT_EQ(Consultas(), 2u);
  auto pedidos = manager.Requisicoes("nfe", "envia");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campos.at("arquivo"), "Documento=dfe");
  EXPECT_TRUE(pedidos[0].Autenticada);
  // Looks for the end of the password only, the part after the ampersand, which reads the same
  // however the ampersand is encoded.
  EXPECT_EQ(pedidos[0].Corpo.find("gredo"), std::string::npos);
}

TEST_F(ChaveAcessoTest, TheManagersAnswerDecidesWhetherToAskAgain) {
  struct Caso {
    std::string resposta;
    std::string rotulo;
    TColor cor;
    size_t consultas;
  };
  const Caso casos[] = {
      {"138|Mais documentos", "Existem mais documentos, por favor repita a operação.", clRed, 1},
      {"137|Fim", "Sincronismo OK. Não existem mais documentos para sincronizar.", clBlue, 1},
      {"656|Consumo indevido", "Consumo indevido, tente mais tarde.", clRed, 0},
      {"999|Falha|no servidor", "999\r\nFalha\r\nno servidor", clRed, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    manager.Programa("nfe", "envia", ManagerEdocStandIn::Responder(c.resposta));
    // The key is found when typed, so no synchronisation has run before the button is clicked and
    // the answer under test is the first one used.
    xmldb.Documentos = {{chave, "AUTORIZADA"}};
    NovaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
      // Taken after the typing, so the difference counts only what the button caused.
      const size_t antes = Consultas();
      d.SBConsultaSEFAZ->userClick();
      EXPECT_EQ(d.LblResultadoSefaz->Font.Color, c.cor);
      EXPECT_EQ(Consultas() - antes, c.consultas);
      // Without a consultation after it the key stays unconfirmed.
      EXPECT_EQ(d.ErroChaveAcessoSefaz, c.consultas ? "N" : "NÃO LOCALIZADA");
      if (!c.consultas) {
        // With a consultation the label is written again by its result, so the manager's own text
        // can be read only without one.
        EXPECT_EQ(d.LblResultadoSefaz->Caption, c.rotulo);
      }
    });
    lista->Free();
  }
}

TEST_F(ChaveAcessoTest, WithoutTheXmlServerTheConsultationStops) {
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET XML_SENHA = NULL");
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    EXPECT_EQ(d.LblResultadoSefaz->Caption, "Atenção! Senha não configurada!");
    EXPECT_EQ(d.LblResultadoSefaz->Color, clRed);
  });
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  // The error names the host and the CNPJ, while the label on the screen speaks of the password.
  EXPECT_EQ(erros[0].Raw, "Atenção! Host não configurado para CNPJ 11222333000181");
  EXPECT_EQ(Consultas(), 0u);
}

TEST_F(ChaveAcessoTest, TheSoapClientSpeaksTheServicesOperations) {
  // The second document shows that the filter on the key is applied, since one result is expected
  // out of two.
  xmldb.Documentos = {{chave, "AUTORIZADA"}, {"outra", "CANCELADA"}};
  EXPECT_EQ(EnderecoPadraoISDM(false), xmldb.Url() + "/XmlDbWS.dll/soap/ISDM");
  EXPECT_EQ(EnderecoPadraoISDM(true), xmldb.Url() + "/XmlDbWS.dll/wsdl/ISDM");
  for (bool wsdl : {false, true}) {
    SCOPED_TRACE(wsdl);
    std::shared_ptr<ISDM> servico = GetISDM(wsdl, "");
    NFeStructArray r = servico->ConsultaNotasDestinadas(
        "1", "11222333000181", "01/03/2024", "15/03/2024", 50, " chave like '" + chave + "'");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->chave, chave);
    EXPECT_EQ(r[0]->situacao, "AUTORIZADA");
    // Even when built from the WSDL address, the client has to send the call to the soap path.
    EXPECT_EQ(xmldb.Chamadas().back().Caminho, "/XmlDbWS.dll/soap/ISDM");
  }
  // A fault of the service raises its text.
  try {
    // The local service does not know this operation and answers with a fault, whose text must
    // become the exception's message.
    GetISDM(false, "")->XmlArmazenado("1", chave);
    // Without this line a call that raised nothing would pass unnoticed.
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Operação desconhecida");
  }
}

}  // namespace
