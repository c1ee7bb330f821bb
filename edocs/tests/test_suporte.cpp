// The console's small routines that the document kinds share: lookups of
// one question, the communication panel, the authority's stoppages, the
// manager's settings and technical-note dates.
#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasClausulaIn.h"

namespace vorta {

namespace {

class Suporte : public EdocsTest {
 protected:
  TF_eDoc& Console() {
    F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    return *F_eDoc;
  }
};

TEST_F(Suporte, LookupsAnswerForTheirNoteOrNothing) {
  std::vector<int> notas = Fatura(1, 2);
  TF_eDoc& f = Console();
  // A return occurrence on the first note's order.
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
      "SEQUENCIAL_PEDIDO) VALUES (1, 101)");
  EXPECT_TRUE(f.VerificaBO(notas[0]));
  EXPECT_FALSE(f.VerificaBO(notas[1]));
  EXPECT_FALSE(f.VerificaBO(999));
  // Receivables of the notes under key 9: none listed, none open.
  EXPECT_TRUE(f.titulosReceberBaixados());
  InsereClausulaIn(9, db.value("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA"));
  EXPECT_FALSE(f.titulosReceberBaixados());
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_BAIXA = 45366");
  EXPECT_TRUE(f.titulosReceberBaixados());
  // MDF-e company and model; "58" when the model is not recorded.
  db.exec("INSERT INTO VORTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA) VALUES (7, 1)");
  double empresa = -1;
  std::string modelo = "x";
  EXPECT_TRUE(f.buscarEmpresaModeloMDFe(7, empresa, modelo));
  EXPECT_EQ(empresa, 1);
  EXPECT_EQ(modelo, "58");
  EXPECT_FALSE(f.buscarEmpresaModeloMDFe(8, empresa, modelo));
  EXPECT_EQ(empresa, 0);
  EXPECT_EQ(modelo, "");
  // The note's company, 0 for no note.
  EXPECT_EQ(f.empresaNotaFiscal(notas[0]), 1);
  EXPECT_EQ(f.empresaNotaFiscal(999), 0);
  // The intermediary of the note's category, empty without one.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET CATEGORIA = 1");
  EXPECT_EQ(f.cnpjIntermediadorNFe(notas[0]), "");
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET CNPJ_INTERMEDIADOR = '12345678000199', "
      "IDENTIFICACAO_PERFIL = 'loja-1'");
  EXPECT_EQ(f.cnpjIntermediadorNFe(notas[0]), "12345678000199");
  EXPECT_EQ(f.perfilIntermediadorNFe(notas[0]), "loja-1");
  EXPECT_EQ(f.perfilIntermediadorNFe(999), "");
}

TEST_F(Suporte, TheCommunicationPanelAndTheAuthoritysStoppages) {
  TF_eDoc& f = Console();
  f.exibirFalhaComunicacao(true, std::string(99, 'a'));
  EXPECT_EQ(f.MemoMensagemFalhaComunicacao->Text(), "\r\n\r\n" + std::string(99, 'a'));
  EXPECT_EQ(f.MemoMensagemFalhaComunicacao->Tag, 12);
  // It covers the manager group only; the buttons and the log stay.
  EXPECT_FALSE(f.GroupGerenciador->Visible());
  EXPECT_TRUE(f.btnEnvia->Enabled());
  EXPECT_TRUE(f.GroupProgresso->Visible());
  f.exibirFalhaComunicacao(true, std::string(100, 'a'));
  EXPECT_EQ(f.MemoMensagemFalhaComunicacao->Text(), std::string(100, 'a'));
  EXPECT_EQ(f.MemoMensagemFalhaComunicacao->Tag, 8);
  f.exibirFalhaComunicacao(false, "");
  EXPECT_TRUE(f.btnEnvia->Enabled());
  EXPECT_TRUE(f.GroupGerenciador->Visible());

  struct Caso {
    std::string resposta, log;
  } casos[] = {
      {"108 - Serviço Paralisado Momentaneamente", "SEFAZ: Serviço paralizado Momentaneamente"},
      {"109 - Serviço Paralisado sem Previsão", "SEFAZ: Serviço paralizado sem Previsão"},
      {"107 - Serviço em Operação", ""},
      {"108 - Lote recebido", ""}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    f.limparLog();
    EXPECT_EQ(f.verificarServicoParalisado(caso.resposta), !caso.log.empty());
    EXPECT_EQ(Log(f, clRed),
              caso.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{caso.log});
  }
}

TEST_F(Suporte, TheManagersSettingsAndTechnicalNoteDates) {
  Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_EQ(f.consultarNumeracaoAutomatica("NFE"), "0");
    manager.NumeracaoAutomatica("nfe", true);
    EXPECT_EQ(f.consultarNumeracaoAutomatica("nfe"), "1");
    EXPECT_EQ(f.consultarNumeracaoAutomatica("NFSE"), "");

    // A technical note of an MDF-e's company is in force from its date, in
    // the console's environment.
    db.exec(
        "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, MODELO_CODIGO_DOCUMENTO) VALUES "
        "(7, 1, '58')");
    EXPECT_EQ(f.ambienteAtual(), "H");
    EXPECT_EQ(f.dataVigenciaNotaTecnica("2021.001", "1.01", 7), EncodeDate(2021, 1, 1));
    EXPECT_FALSE(f.notaTecnicaVigente("2021.001", "1.01", 7));
    db.exec(
        "INSERT INTO VORTA_NFE.VIGENCIA_NOTA_TECNICA (CODIGO, VERSAO, MODELO, AMBIENTE, "
        "DATA_VIGENCIA) VALUES ('2021.001', '1.01', '58', 'H', 45300)");
    EXPECT_TRUE(f.notaTecnicaVigente("2021.001", "1.01", 7));
    // The company's own date wins over the general one.
    db.exec(
        "INSERT INTO VORTA_NFE.VIGENCIA_NOTA_TECNICA (CODIGO, VERSAO, MODELO, AMBIENTE, "
        "CODIGO_EMPRESA, DATA_VIGENCIA) VALUES ('2021.001', '1.01', '58', 'H', 1, 45400)");
    EXPECT_FALSE(f.notaTecnicaVigente("2021.001", "1.01", 7));
    EXPECT_FALSE(f.notaTecnicaVigente("2021.001", "1.01", 8));
  });
}

TEST_F(Suporte, AnInstallationOfTheCountryWithoutStatusNeverAsksIt) {
  Fatura(1);
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860");
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnAtualiza->userClick();
    EXPECT_TRUE(manager.Requisicoes("nfe", "status").empty());
  });
}

}  // namespace

}  // namespace vorta
