// The access key of a new NF-e on the earlier detail screen asked about at
// the tax authority as it is left, and what the save then refuses.
#include <cstdlib>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "incoming/tests/XmlDbLocal.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;
using edoc::ManagerEdocStandIn;

namespace {

class NotaEntradaChaveSefazTest : public EarlierTest {
 protected:
  NotaEntradaChaveSefazTest() {
    manager.AceitaConta({"11222333000181", "1", "xml", "s&gredo"});
    ::setenv("VORTA_XMLDB_HOST", xmldb.Url().c_str(), 1);
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, "
        "CONSULTA_CHAVE_ACESSO_SEFAZ) VALUES (1, 1)");
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
        "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR) VALUES (1, '127.0.0.1', :P, '1', 'xml', "
        "'s&gredo', '|')",
        {{"P", Variant(manager.Porta())}});
  }
  ~NotaEntradaChaveSefazTest() override { ::unsetenv("VORTA_XMLDB_HOST"); }

  // A new purchase note (model 55) of supplier 50, emitted on the 10th.
  void NovaNota(const std::function<void(TF_Nota_Entrada_Detalhe&)>& pessoa) {
    AbreAntiga();
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.DBEdit28->typeAndLeave("1");
      d.DBEdit1->typeAndLeave("50");
      d.DBDateEdit2->typeAndLeave("10/03/2024");
      pessoa(d);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Novo->userClick();
  }
  size_t Consultas() { return xmldb.Chamadas().size(); }

  const std::string chave = Chave(35, "2403", "44555666000199", 55, 1, 123);
  XmlDbLocal xmldb;
  ManagerEdocStandIn manager;
};

// The key is asked about once, for the note's period; leaving it unchanged
// asks nothing more.
TEST_F(NotaEntradaChaveSefazTest, AnAuthorisedKeyIsAskedOnce) {
  xmldb.Documentos = {{chave, "AUTORIZADA"}};
  NovaNota([&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    EXPECT_TRUE(d.PnConsultaChaveAcesso->Visible());
    EXPECT_TRUE(d.SBResultadoSefazOk->Visible());
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "N");
    d.DBEdit_ChaveAcessoNFe->SetFocus();
    d.DBEdit28->SetFocus();
  });
  ASSERT_EQ(Consultas(), 1u);
  EXPECT_EQ(xmldb.Chamadas()[0].Parametros.at("datainicial"), "10/03/2024");
  EXPECT_EQ(xmldb.Chamadas()[0].Parametros.at("datafinal"), "15/03/2024");
}

// A key the authority does not know is synchronised for once, reported,
// and the note with it is not saved.
TEST_F(NotaEntradaChaveSefazTest, AnUnfoundKeyIsReportedAndTheNoteNotSaved) {
  manager.Programa("nfe", "envia", ManagerEdocStandIn::Responder("137|Nenhum documento"));
  NovaNota([&](TF_Nota_Entrada_Detalhe& d) {
    ui.expectDlg(mtError,
                 "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram "
                 "sincronizados!\rPor favor, informe a Data de Entrada e Emissão da nota, "
                 "verifique clicando no botão\r\"Sincronizar com SEFAZ\" e repita a operação! ");
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    EXPECT_EQ(d.LblResultadoSefaz->Caption,
              "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
    EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
    EXPECT_FALSE(d.SBResultadoSefazOk->Visible());
    d.DBEdit4->typeAndLeave("123");
    d.DBEdit3->typeAndLeave("1");
    ui.expectDlg(mtError, "Não é permitido gravar essa Nota com a Chave de acesso " + chave +
                              " pois ela se encontra com a situação NÃO LOCALIZADA, na SEFAZ! "
                              "Por favor,verifique! ");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Consultas(), 2u);
  EXPECT_EQ(manager.Requisicoes("nfe", "envia").size(), 1u);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// The synchronisation button asks the document manager and tells what it
// answered; a company without its delimiter is told before anything is
// asked.
TEST_F(NotaEntradaChaveSefazTest, SynchronisingTellsWhatTheManagerAnswered) {
  xmldb.Documentos = {{chave, "AUTORIZADA"}};
  manager.Programa("nfe", "envia", ManagerEdocStandIn::Responder("656|Consumo indevido"));
  NovaNota([&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    d.SBConsultaSEFAZ->userClick();
    EXPECT_EQ(d.LblResultadoSefaz->Caption, "Consumo indevido, tente mais tarde.");
    EXPECT_EQ(d.LblResultadoSefaz->Font.Color, clRed);
    db.exec("UPDATE VORTA_NFE.PARAMETROS SET EDOC_DELIMITADOR = NULL");
    d.SBConsultaSEFAZ->userClick();
    EXPECT_EQ(d.LblResultadoSefaz->Caption, "Atenção! Delimitador não configurado!");
    const auto erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Raw, "Atenção! Host não configurado para CNPJ 11222333000181");
  });
  EXPECT_EQ(manager.Requisicoes("nfe", "envia").size(), 1u);
}

}  // namespace
