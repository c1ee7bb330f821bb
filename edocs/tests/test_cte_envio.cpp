// Sending CT-e from the console's CT-e page to the document manager,
// reading the authority's answers, resolving and the service's mode.
#include "edocs/console/U_eDoc.h"
#include "edocs/tests/CTeTest.h"
#include "platform/ui/DBGrids.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

class EnvioCTe : public CTeTest {
 protected:
  static bool Contem(const std::vector<std::string>& linhas, const std::string& parte) {
    for (const std::string& l : linhas)
      if (l.find(parte) != std::string::npos) return true;
    return false;
  }
};

TEST_F(EnvioCTe, LoteAutorizadoGuardaProtocoloDataEXml) {
  NovoCTe(7);
  NovoCTe(8);
  std::vector<std::string> log;
  CTes({7, 8}, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    log = Log(f);
    EXPECT_EQ(f.Q_Cte->FieldByName("SITUACAO_NOTA")->AsString(), "Autorizada");
  });
  for (int id : {7, 8}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ValorCTe(id, "SITUACAO").AsString(), "A");
    EXPECT_EQ(ValorCTe(id, "USUARIO_TRANSMISSAO").AsString(), "VORTA");
    EXPECT_EQ(ValorCTe(id, "FORMA_EMISSAO").AsInteger(), 1);
    EXPECT_EQ(ValorCTe(id, "DATA_AUTORIZACAO").AsFloat(), kInicio);
    auto doc = manager.Busca(ChaveCTe(id));
    ASSERT_TRUE(doc);
    EXPECT_EQ(ValorCTe(id, "NUMERO_PROTOCOLO").AsString(), doc->Protocolo);
    EXPECT_NE(ValorCTe(id, "ARQUIVO_CTE").AsString().find("<chCTe>" + ChaveCTe(id) + "</chCTe>"),
              std::string::npos);
  }
  // One request: the batch header, the format and both texts in order.
  auto envios = manager.Requisicoes("cte", "envia");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Campos["arquivo"],
            "incluirenviCTe\r\nidLote=1\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\n" +
                ValorCTe(7, "ARQUIVO_TX2").AsString() + ValorCTe(8, "ARQUIVO_TX2").AsString());
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Montando lote de envio CTe...", "CTe 7 adicionado ao lote.",
                     "CTe 8 adicionado ao lote.", "Enviando Lote...aguardando retorno da SEFAZ",
                     "CTe: 7 : Resultado: 100  Autorizado o uso do CT-e",
                     "CTe: 8 : Resultado: 100  Autorizado o uso do CT-e", ""}));
}

// A vehicle's plate state is one of the country's codes, written whole; a
// letter or a run of letters found inside the list of codes is refused
// before anything is sent.
TEST_F(EnvioCTe, APlateStateOutsideTheCodesKeepsTheCTeBack) {
  struct Caso {
    const char* uf;
    bool aceita;
  } casos[] = {{"FN", true},  {"mg", true}, {"SS", false}, {"GR", false},
               {"JR", false}, {"S", false}};
  int id = 20;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.uf);
    ++id;
    NovoCTe(id);
    db.exec("UPDATE VORTA_FIS.CTE_VEICULO SET UF = :UF WHERE ID_CTE = :ID",
            {{"UF", Variant(c.uf)}, {"ID", Variant(id)}});
    std::vector<std::string> vermelhos;
    CTes({id}, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      vermelhos = Log(f, clRed);
    });
    EXPECT_EQ(Contem(vermelhos, ".O campo UF Placa do Veículo ABC1D23 está incorreto."), !c.aceita);
    EXPECT_EQ(ValorCTe(id, "SITUACAO").AsString(), c.aceita ? "A" : "D");
  }
}

TEST_F(EnvioCTe, LayoutQuatroEnviaUmCTePorRequisicaoSemCabecalho) {
  ParametroNFe("VERSAO_CTE_MODAL", "'4.00'");
  NovoCTe(7, "4.00");
  NovoCTe(8, "4.00");
  CTes({7, 8}, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  auto envios = manager.Requisicoes("cte", "envia");
  ASSERT_EQ(envios.size(), 2u);
  EXPECT_EQ(envios[0].Campos["arquivo"], "Formato=tx2\r\n" + ValorCTe(7, "ARQUIVO_TX2").AsString());
  EXPECT_EQ(envios[1].Campos["arquivo"], "Formato=tx2\r\n" + ValorCTe(8, "ARQUIVO_TX2").AsString());
  for (int id : {7, 8}) EXPECT_EQ(ValorCTe(id, "SITUACAO").AsString(), "A");
}

// An XML request answered with an error leaves the CT-e waiting, reported,
// rather than authorised with blanks for its document.
TEST_F(EnvioCTe, XmlRecusadoDeixaOCTeEmProcessamentoEAvisa) {
  ParametroNFe("VERSAO_CTE_MODAL", "'4.00'");
  NovoCTe(7, "4.00");
  manager.Programa("cte", "xml", Manager::Recusar("XML indisponível no momento"));
  std::vector<std::string> vermelhas;
  CTes({7}, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    vermelhas = Log(f, clRed);
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "P");
  EXPECT_TRUE(ValorCTe(7, "ARQUIVO_CTE").IsNull());
  EXPECT_TRUE(Contem(vermelhas, "Falha ao obter o XML do CTe!"));
  EXPECT_TRUE(Contem(vermelhas, "XML indisponível no momento"));
}

TEST_F(EnvioCTe, DenegadoEncerraOCTeNoNegocio) {
  NovoCTe(7);
  manager.DesfechoSefaz(ChaveCTe(7), Manager::Desfecho::Denegar);
  std::vector<std::string> vermelhas;
  CTes({7}, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    vermelhas = Log(f, clRed);
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "G");
  EXPECT_EQ(ValorCTe(7, "DATA_CANCELAMENTO").AsFloat(), kInicio);
  // The denied document is kept, fetched from the manager.
  EXPECT_NE(ValorCTe(7, "ARQUIVO_CTE").AsString().find("<chCTe>" + ChaveCTe(7) + "</chCTe>"),
            std::string::npos);
  EXPECT_EQ(vermelhas, (std::vector<std::string>{
                           "CTe: 7 : Resultado: 302  Uso Denegado: Irregularidade fiscal do "
                           "destinatário"}));
}

TEST_F(EnvioCTe, RejeitadoFicaEmProcessamentoAteResolverQueODescarta) {
  NovoCTe(7);
  manager.DesfechoSefaz(ChaveCTe(7), Manager::Desfecho::Rejeitar, "539",
                        "Rejeição: Duplicidade de CT-e com diferença na Chave de Acesso");
  CTes({7}, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "P");
    // The rejection's motive names a duplicate: still processing.
    manager.DesfechoSefaz(ChaveCTe(7), Manager::Desfecho::Rejeitar, "225",
                          "Rejeição: Falha no Schema XML do CT-e");
    manager.Guarda([&] {
      auto doc = *manager.Busca(ChaveCTe(7));
      doc.Situacao = "REJEITADA";
      doc.CStat = "225";
      doc.Motivo = "Rejeição: Falha no Schema XML do CT-e";
      return doc;
    }());
    f.btnResolve->userClick();
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "D");
  EXPECT_EQ(manager.Requisicoes("cte", "descarta").size(), 1u);
  EXPECT_FALSE(manager.Busca(ChaveCTe(7)));
}

TEST_F(EnvioCTe, ResolveDeCTeDesconhecidoVoltaADigitacaoSemDescartar) {
  NovoCTe(7);
  ColunaCTe(7, "SITUACAO", "'P'");
  CTes({7}, [&](TF_eDoc& f) { f.btnResolve->userClick(); });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "D");
  EXPECT_EQ(manager.Requisicoes("cte", "resolve").size(), 1u);
  EXPECT_TRUE(manager.Requisicoes("cte", "descarta").empty());
}

TEST_F(EnvioCTe, ResolveDeCTeAutorizadoAplicaAConsultaSemPedirResolve) {
  NovoCTe(7);
  CTes({7}, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    // Taken back to processing by someone else meanwhile.
    ColunaCTe(7, "SITUACAO", "'P'");
    f.Q_Cte->Close();
    f.Q_Cte->Open();
    f.btnResolve->userClick();
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "A");
  EXPECT_TRUE(manager.Requisicoes("cte", "resolve").empty());
}

TEST_F(EnvioCTe, ChecagensRecusamAntesDeEnviar) {
  NovoCTe(7);
  NovoCTe(8);
  ColunaCTe(8, "SITUACAO", "'A'");
  CTes({7, 8}, [&](TF_eDoc& f) {
    // Nothing ticked.
    f.marcarTodos(false);
    ui.expectDlg(mtWarning, "Atenção! Selecione um CTe para prosseguir! ");
    f.btnEnvia->userClick();
    // An authorised CT-e among the ticked ones.
    f.marcarTodos(true);
    ui.expectDlg(mtWarning,
                 "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o "
                 "botão resolver caso tenha CTe em Processamento.");
    f.btnEnvia->userClick();
    // Resolve only in the normal mode, before any check.
    f.comboModo->SetItemIndex(1);
    ui.expectDlg(mtWarning, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    f.btnResolve->userClick();
  });
  EXPECT_TRUE(manager.Requisicoes("cte", "envia").empty());
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "D");
}

TEST_F(EnvioCTe, StatusEModoDoServicoCTe) {
  NovoCTe(7);
  CTes({7}, [&](TF_eDoc& f) {
    EXPECT_EQ(f.comboModo->Items.Count(), 4);
    EXPECT_EQ(f.comboModo->Items[3], "SVC-SP");
    EXPECT_EQ(f.lblAmbiente->Caption, "Homologação");
    EXPECT_EQ(f.lblSefaz->Caption, "Serviço em Operação");
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrYes);
    ui.expectDlg(mtInformation, "Modo de Emissão alterado com sucesso para SVC-SP");
    f.comboModo->userSelect("SVC-SP");
    EXPECT_EQ(manager.Modo("cte"), "SVCSP");
    EXPECT_EQ(f.comboModo->ItemIndex(), 3);
  });
  EXPECT_EQ(manager.Modo("nfe"), "Normal");
}

// A change the manager refuses leaves the box on the manager's mode, so no
// CT-e goes out stamped with it; one the clerk declines asks nothing.
TEST_F(EnvioCTe, TrocaDeModoRecusadaOuDesistidaVoltaAoModoDoManager) {
  NovoCTe(7);
  CTes({7}, [&](TF_eDoc& f) {
    manager.Programa("cte", "modo",
                     edoc::ManagerEdocStandIn::Recusar("Modo não permitido", "EspdManModoException"));
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrYes);
    ui.expectDlg(mtError,
                 "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                 "Progresso!\rEspdManModoException Modo não permitido");
    f.comboModo->userSelect("FS-DA");
    EXPECT_EQ(f.comboModo->ItemIndex(), 0);
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrNo);
    f.comboModo->userSelect("SVC-SP");
    EXPECT_EQ(f.comboModo->ItemIndex(), 0);
  });
  EXPECT_EQ(manager.Modo("cte"), "Normal");
}

// A CT-e service found in FS-DA when the console opens puts the mode box
// in contingency with its reason, without asking the status.
TEST_F(EnvioCTe, ServicoEmContingenciaAoAbrirMostraOModoEOMotivo) {
  NovoCTe(7);
  manager.Modo("cte", "FSDA");
  CTes({7}, [&](TF_eDoc& f) {
    EXPECT_EQ(f.comboModo->ItemIndex(), 1);
    EXPECT_TRUE(f.GroupMotivoContingencia->Visible());
    EXPECT_EQ(f.lblAmbiente->Caption, "Homologação");
  });
  EXPECT_TRUE(manager.Requisicoes("cte", "status").empty());
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// Ticking a row sets the buttons by the species of the last CT-e ticked: a
// manual conhecimento ("CT") only prints and previews.
TEST_F(EnvioCTe, MarcarUmConhecimentoManualDeixaSoImprimirEVisualizar) {
  NovoCTe(7);
  NovoCTe(8);
  db.exec(
      "INSERT INTO VORTA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) "
      "VALUES (2, 'CONHECIMENTO MANUAL', 1)");
  ColunaCTe(8, "ESPECIE", "'CT'");
  ColunaCTe(8, "ID_CATEGORIA_CTE", "2");
  CTes({7, 8}, [&](TF_eDoc& f) {
    TcxGridDBColumn* sel = f.cxGridDBTCTeAvulso->Columns(0);
    // 7 is ticked already (typed); ticking the manual 8 too.
    f.cxGridDBTCTeAvulso->userToggleCell(1, sel);
    EXPECT_FALSE(f.btnEnvia->Enabled());
    EXPECT_FALSE(f.btnCancela->Enabled());
    EXPECT_FALSE(f.btnReenviaEmail->Enabled());
    EXPECT_TRUE(f.btnImprime->Enabled());
    EXPECT_TRUE(f.btnPreview->Enabled());
    // Unticking it leaves 7, an electronic one: everything again.
    f.cxGridDBTCTeAvulso->userToggleCell(1, sel);
    EXPECT_TRUE(f.btnEnvia->Enabled());
    EXPECT_TRUE(f.btnCancela->Enabled());
  });
}

// The shipment's console lists beside its notes the CT-e of the trips the
// shipment travels on: the trip's own and those of trip orders carrying its
// notes; turned to, the trip page works as a CT-e page.
TEST_F(EnvioCTe, RomaneioMostraOsCTeDaSuaViagemNaPaginaViagem) {
  std::vector<int> notas = Fatura(1, 2);
  Fatura(2);
  NovoCTe(7);
  NovoCTe(8);
  NovoCTe(9);
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES "
      "(1, 7, 1)");
  // 8 was made from a trip order that carries the shipment's second note.
  db.exec("INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM) VALUES (3)");
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, "
      "SEQUENCIAL_NOTA_SAIDA) SELECT 5, 3, NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS "
      "WHERE NS.ID_NOTA_FISCAL = :NOTA",
      {{"NOTA", Variant(notas[1])}});
  ColunaCTe(8, "ID_CTE_VIAGEM_PEDIDO", "5");
  // 9 travels with another shipment.
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES "
      "(2, 9, 99)");
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");

  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetRomaneio);
    ASSERT_TRUE(f.TabSheetViagem->TabVisible);
    f.PageControl1->userSelect(f.TabSheetViagem);
    EXPECT_EQ(f.LblDanfeDacte->Caption, "DACTE");
    EXPECT_FALSE(f.btnComprovante->Visible());
    EXPECT_FALSE(f.btnEncerra->Visible());
    EXPECT_FALSE(f.btnExportaRomaneioExcel->Visible());
    EXPECT_TRUE(f.btnDocumentos->Visible());
    EXPECT_EQ(f.comboModo->Items.Count(), 4);
    std::vector<int> listados;
    for (f.Q_Viagem->First(); !f.Q_Viagem->Eof(); f.Q_Viagem->Next())
      listados.push_back(f.Q_Viagem->FieldByName("ID_CTE")->AsInteger());
    EXPECT_EQ(listados, (std::vector<int>{7, 8}));
    f.btnEnvia->userClick();
    EXPECT_EQ(f.Q_Viagem->FieldByName("SITUACAO_NOTA")->AsString(), "Autorizada");
    // Back on the notes, the page is the shipment's again.
    f.PageControl1->userSelect(f.TabSheetRomaneio);
    EXPECT_EQ(f.LblDanfeDacte->Caption, "DAMDFE");
    EXPECT_TRUE(f.btnExportaRomaneioExcel->Visible());
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "A");
  EXPECT_EQ(ValorCTe(8, "SITUACAO").AsString(), "A");
  EXPECT_EQ(ValorCTe(9, "SITUACAO").AsString(), "D");
  // A shipment without a trip shows no trip page.
  Romaneio(2, [&](TF_eDoc& f) { EXPECT_FALSE(f.TabSheetViagem->TabVisible); });
}

}  // namespace
}  // namespace vorta
