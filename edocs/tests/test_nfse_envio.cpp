// The clerk sends, resolves and mails service notes from the console's
// NFS-e page.
#include <gtest/gtest.h>

#include <filesystem>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "edocs/tests/NFSeTest.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

class NFSeEnvio : public NFSeTest {
 protected:
  // Opens the console on note 900; `pessoa` works it while it is shown.
  TF_eDoc& Console(const std::function<void(TF_eDoc&)>& pessoa,
                   const std::vector<int>& notas = {900}) {
    // The console is held in a global; a second Console call in the same test frees the earlier
    // form before a new one takes its place.
    if (F_eDoc) F_eDoc->Free();
    F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    // The handler has to be registered before gerenciarNFSe shows the form. `pessoa` is captured
    // by value, so the handler holds its own copy of the steps.
    ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
      pessoa(f);
      // Closes the page only when the steps left it open, so a step that already set a modal
      // result keeps it.
      if (f.Modal() && f.ModalResult() == mrNone) f.Close();
    });
    // The list is emptied first; otherwise the ids of an earlier call would join this one's.
    // gerenciarNFSe receives the same list number, 10.
    LimpaClausulaIn(10);
    for (int nota : notas) InsereClausulaIn(10, Variant(nota));
    F_eDoc->gerenciarNFSe(10);
    return *F_eDoc;
  }
  // The key dialog, left by the clerk without a key.
  void ChaveNaoInformada(int vezes = 1) {
    // One handler is queued for each dialog expected, so a batch that asks twice needs `vezes` =
    // 2.
    for (int i = 0; i < vezes; ++i)
      ui.onModal<TF_eDocSetaChaveNFSe>([this](TF_eDocSetaChaveNFSe& d) {
        // Keeps the RPS number the dialog showed; with several dialogs only the last number
        // remains here.
        rpsDoDialogo = d.edNFSe->Text();
        d.Close();
      });
  }
  // Note 900 kept at the manager already, in `situacao`.
  void NoManager(const std::string& situacao, const std::string& handle) {
    Manager::Documento doc;
    doc.Tipo = "nfse";
    // The manager's key is the note's id as text, not the number 55 shown to the clerk;
    // Busca("900") finds the document by this same value.
    doc.Chave = "900";
    doc.Numero = "55";
    doc.Serie = "A1";
    doc.Handle = handle;
    doc.Cnpj = "11222333000181";
    doc.Situacao = situacao;
    // Only an authorised document gets a protocol and an authorisation date; a PENDENTE one keeps
    // the defaults of both fields.
    if (situacao == "AUTORIZADA") {
      doc.Protocolo = "135240000000900";
      doc.DataAutorizacao = "15/03/2024 09:00:00";
    }
    manager.Guarda(doc);
  }
  std::string rpsDoDialogo;
};

// One click covers the whole path: the tx2 file is sent, the key dialog is left empty, the note is
// resolved at the manager and its row ends in A.
TEST_F(NFSeEnvio, LoteEnviadoResolvidoPelaCidadeDosParametrosEAutorizado) {
  ChaveNaoInformada();
  std::vector<std::string> verdes;
  TF_eDoc& f = Console([&](TF_eDoc& c) {
    c.btnEnvia->userClick();
    verdes = Log(c, clGreen);
  });
  EXPECT_EQ(Situacao(900), "A");
  EXPECT_FALSE(Coluna(900, "NUMERO_PROTOCOLO").IsNull());
  EXPECT_EQ(rpsDoDialogo, "55");
  const auto envio = manager.Requisicoes("nfse", "envia").at(0);
  // rfind with position 0 can match only at the start, so a result of 0 means the file begins with
  // exactly these four header lines.
  EXPECT_EQ(envio.Campos.at("arquivo").rfind(
                "formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=UBERABA\r\nINCLUIRRPS\r\n", 0),
            0u);
  const auto pedidos = manager.PedidosNFSe();
  // The assertion stops the test here when the list is empty, before pedidos[0] is read.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Verbo, "resolve");
  // The resolve request spells the city UberabaMG, while the file sent above says UBERABA; the two
  // spellings are not interchangeable.
  EXPECT_EQ(pedidos[0].NomeCidade, "UberabaMG");
  EXPECT_EQ(verdes, std::vector<std::string>{"NFS-e: 55 : NFS-e autorizada pela prefeitura"});
  EXPECT_EQ(f.comboModo->Items.Count(), 1);
}

// Each accepted RPS of a batch asks for its own key: the dialog names the
// RPS whose rows the key is written on.
TEST_F(NFSeEnvio, CadaRPSAceitoPedeAChaveComOSeuNumero) {
  // Note 901 takes its company, series, species and issue date from note 900 but has number 56 and
  // starts in D. Its sale row points back through ID_NOTA_FISCAL, and its single service item
  // hangs on that sale row.
  for (const char* sql : {
           "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
           "NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO) SELECT 901, CODIGO_EMPRESA, 'D', 56, "
           "SERIE, ESPECIE, DATA_EMISSAO FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 900",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
           "ESPECIE, SERIE, CODIGO_CLIENTE, ID_NOTA_FISCAL, CODIGO_ATIVIDADE_SERVICO, SITUACAO) "
           "VALUES (901, 56, 1, 'NFS', 'A1', 10, 901, '0107', 'I')",
           "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
           "DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, "
           "CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ISSQN_NFE) VALUES (3, 901, 'DESOSSA', 1, 80, "
           "80, '5933', 5)",
       })
    db.exec(sql);
  std::vector<std::string> rps;
  // Both numbers matter here and ChaveNaoInformada would keep only the last, so these handlers
  // collect them in a list.
  for (int i = 0; i < 2; ++i)
    ui.onModal<TF_eDocSetaChaveNFSe>([&rps](TF_eDocSetaChaveNFSe& d) {
      rps.push_back(d.edNFSe->Text());
      d.Close();
    });
  Console([](TF_eDoc& c) { c.btnEnvia->userClick(); }, {900, 901});
  // The dialogs follow the order of the notes: 55 for note 900, then 56 for note 901.
  EXPECT_EQ(rps, (std::vector<std::string>{"55", "56"}));
  EXPECT_EQ(Situacao(900), "A");
  EXPECT_EQ(Situacao(901), "A");
}

// With TARVELO as the company's town, the header goes straight from formato to nomecidade, with no
// padrao line between them.
TEST_F(NFSeEnvio, MunicipioProprioNaoDizOPadrao) {
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'TARVELO'");
  ChaveNaoInformada();
  Console([](TF_eDoc& c) { c.btnEnvia->userClick(); });
  EXPECT_EQ(manager.Requisicoes("nfse", "envia")
                .at(0)
                .Campos.at("arquivo")
                .rfind("formato=tx2\r\nnomecidade=TARVELO\r\nINCLUIRRPS\r\n", 0),
            0u);
}

// No key dialog is queued, because the manager already holds a document under key 900; the note
// takes its state from that document.
TEST_F(NFSeEnvio, RPSQueOManagerJaTemEConsultadoPeloNumeroSemDialogo) {
  NoManager("AUTORIZADA", "77");
  Console([](TF_eDoc& c) { c.btnEnvia->userClick(); });
  EXPECT_EQ(Situacao(900), "A");
  // This is the protocol NoManager stored, which shows that the value came from the manager's
  // copy.
  EXPECT_EQ(Coluna(900, "NUMERO_PROTOCOLO").AsString(), "135240000000900");
  EXPECT_TRUE(manager.PedidosNFSe().empty());
}

TEST_F(NFSeEnvio, ResolveDeNotaQueOManagerNaoConheceVoltaParaDigitacao) {
  // The note is put in processing with nothing stored at the manager, which is the case where
  // resolving finds no document.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 900");
  std::vector<std::string> log;
  Console([&](TF_eDoc& c) {
    c.btnResolve->userClick();
    log = Log(c);
  });
  EXPECT_EQ(Situacao(900), "D");
  // Log without a colour gives lines of all colours, and std::find compares whole lines, so the
  // two leading spaces are part of the expected text.
  EXPECT_NE(std::find(log.begin(), log.end(), "  NFSe não localizada, envie-a novamente..."),
            log.end());
}

TEST_F(NFSeEnvio, PendenteNoManagerEDescartadoComACidadeDeDescarte) {
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 900");
  NoManager("PENDENTE", "78");
  Console([](TF_eDoc& c) { c.btnResolve->userClick(); });
  EXPECT_EQ(Situacao(900), "D");
  ASSERT_EQ(manager.PedidosNFSe().size(), 1u);
  EXPECT_EQ(manager.PedidosNFSe()[0].Verbo, "descarta");
  // The discard names the city as plain Uberaba, unlike the resolve request, which uses UberabaMG.
  EXPECT_EQ(manager.PedidosNFSe()[0].NomeCidade, "Uberaba");
  // Besides returning the row to D, the discard removes the manager's copy, so nothing is left
  // under key 900.
  EXPECT_FALSE(manager.Busca("900"));
}

// A company that prints its notes on forms gets only the print panel: no
// send, resolve or status buttons to reach the manager with.
TEST_F(NFSeEnvio, EmpresaQueImprimeEmFormularioSoVeOPainelDeImpressao) {
  ParametroVendas("UTILIZA_NFE", "0");
  Console([](TF_eDoc& f) {
    EXPECT_TRUE(f.Pnl_Impressao->Visible());
    EXPECT_FALSE(f.Panel_ToolBar->Visible());
    EXPECT_FALSE(f.BtnCancelaFormulario->Enabled());
  });
  // The parameter is flipped and the console opened anew, because the panels are checked on a
  // fresh form each time.
  ParametroVendas("UTILIZA_NFE", "1");
  Console([](TF_eDoc& f) {
    EXPECT_FALSE(f.Pnl_Impressao->Visible());
    EXPECT_TRUE(f.Panel_ToolBar->Visible());
  });
}

// The list names each note's model (its own, else its order category's),
// category, creator and first receivable title.
TEST_F(NFSeEnvio, ListaComModeloCategoriaECriacaoDaNota) {
  // Two models tell the sources apart: 99 is reached only through category 61, SE only through the
  // note's own column.
  db.exec(
      "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES "
      "(31, 'SE'), (32, '99')");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD) VALUES (61, 'SERVICOS DE DESOSSA', 32)");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 61");
  // A TDateTime counts days, so adding 0.5 sets the creation twelve hours after kInicio.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET USUARIO_CRIACAO = 'FATURISTA', DATA_CRIACAO = :D",
          {{"D", Variant(TDateTime(kInicio + 0.5))}});
  // Each call opens a new console, so the query picks up rows changed since the previous call.
  auto linha = [&](const char* campo) {
    std::string valor;
    Console([&](TF_eDoc& f) { valor = f.Q_NFSe->FieldByName(campo)->AsString(); });
    return valor;
  };
  EXPECT_EQ(linha("MODELO"), "99");
  // Once the note has its own model, SE replaces the category's 99, although the category is still
  // set.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET ID_MODELO_DOCUMENTO_EFD = 31");
  EXPECT_EQ(linha("MODELO"), "SE");
  EXPECT_EQ(linha("CATEGORIA"), "SERVICOS DE DESOSSA");
  EXPECT_EQ(linha("CRIACAO"),
            "FATURISTA - " + FormatDateTime("dd/mm/yyyy hh:nn:ss", kInicio + 0.5));
  EXPECT_EQ(linha("SEQUENCIAL_TITULO_RECEBER"), "71");
  Console([](TF_eDoc& f) {
    TcxGridDBColumn* c = f.cxGridNFSeDBTb->GetColumnByFieldName("USUARIO_CRIACAO");
    // Inside a lambda ASSERT_NE leaves only the lambda; the null column is not dereferenced and
    // the console still closes.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Caption, "Usuário Criação");
    EXPECT_TRUE(c->Visible);
    EXPECT_EQ(f.Q_NFSe->FieldByName("USUARIO_CRIACAO")->AsString(), "FATURISTA");
  });
}

TEST_F(NFSeEnvio, EmailSoDeNotaAutorizada) {
  // Note 900 has not been sent yet, so the click must end in this warning and no request may reach
  // the manager.
  ui.expectDlg(mtWarning,
               "Para a(s) NFSe(s) 55 selecionada(s) não é permitido envio de email! Somente é "
               "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! ");
  Console([](TF_eDoc& c) { c.btnReenviaEmail->userClick(); });
  EXPECT_TRUE(manager.PedidosNFSe().empty());

  ChaveNaoInformada();
  ui.expectDlg(mtConfirmation, "Deseja reenviar o email da NFS-e?").reply(mrYes);
  Console([](TF_eDoc& c) {
    c.btnEnvia->userClick();
    c.marcarTodos(true);
    c.btnReenviaEmail->userClick();
  });
  const auto pedidos = manager.PedidosNFSe();
  // The first request comes from the send, which resolves the note; the second is the e-mail and
  // is the one examined below.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].EmailTomador, "fiscal@boibom.com.br");
  EXPECT_EQ(pedidos[1].Assunto, "Envio de Nota de Serviço Eletronica - 55");
}

// The manager exports an authorised NFS-e by its issue date, with the number
// range and city the company's NFS-e parameters name (its own number and
// city otherwise); the file it serves is kept in the chosen folder under the
// note's number, as plain UTF-8 text.
TEST_F(NFSeEnvio, XmlExportadoComOsParametrosDaEmpresaNaPastaEscolhida) {
  struct Caso {
    const char* nome;
    const char* parametros;  // the company's export columns, as SQL
    const char* numero;
    const char* cidade;
  } casos[] = {
      {"com faixa e cidade", "'24323941', '24323941', 'TARVELO'", "24323941", "TARVELO"},
      {"sem parâmetros", "NULL, NULL, NULL", "55", "UBERABA"},
  };
  NoManager("AUTORIZADA", "7");
  Manager::Documento doc = *manager.Busca("900");
  // The stored text supplies the issue date: 2024-03-15 here becomes 15/03/2024 in both date
  // fields of the export request.
  doc.Tx2 = "INCLUIRRPS\r\nDataEmissao=2024-03-15\r\nSALVARRPS\r\n";
  manager.Guarda(doc);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 900");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // `parametros` is pasted in as the SELECT list, so its literals carry their own quotes and
    // NULL stays bare. Its three values fill the first number, last number and city, in that
    // order.
    db.exec(std::string("UPDATE VORTA_NFE.PARAMETROS_NFSE SET (NUMERO_INICIAL_EXPORTACAO, "
                        "NUMERO_FINAL_EXPORTACAO, NOME_CIDADE_EXPORTACAO) = (SELECT ") +
            caso.parametros + " FROM DUAL)");
    const std::string pasta = ::testing::TempDir() + "nfse_xml";
    // Both cases write 55.xml, so the folder is wiped first; a file left by the first case could
    // otherwise satisfy the second.
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    // The manager keeps the requests of earlier cases, so the check is on one more than before: 1
    // after the first case, 2 after the second.
    const size_t antes = manager.Requisicoes("nfse", "exportaxml").size();
    Console([&](TF_eDoc& c) {
      // The tick goes through the dataset, and Post ends the edit before the export button is
      // clicked.
      c.Q_NFSe->Edit();  // the clerk ticks the authorised note
      c.Q_NFSe->FieldByName("SEL")->SetValue(Variant(1));
      c.Q_NFSe->Post();
      ui.expectDlg(mtConfirmation, "Deseja realmente Exportar o XML?").reply(mrYes);
      ui.expectFileDialog("TFolderDialog").file(pasta);
      c.btnExportaXML->userClick();
      EXPECT_EQ(Log(c, clRed), std::vector<std::string>{});
    });
    auto pedidos = manager.Requisicoes("nfse", "exportaxml");
    ASSERT_EQ(pedidos.size(), antes + 1);
    // operator[] on the map yields an empty string for an absent field, so a missing field fails
    // its comparison below instead of throwing.
    auto& campos = pedidos.back().Campos;
    EXPECT_EQ(campos["DtInicial"], "15/03/2024");
    EXPECT_EQ(campos["DtFinal"], "15/03/2024");
    EXPECT_EQ(campos["NInicial"], caso.numero);
    EXPECT_EQ(campos["NFinal"], caso.numero);
    EXPECT_EQ(campos["NomeCidade"], caso.cidade);
    EXPECT_EQ(campos["Tipo"], "EMISSAO");
    EXPECT_EQ(campos["URL"], "1");
    EXPECT_EQ(campos["CNPJ"], "11222333000181");
    ASSERT_TRUE(FileExists(pasta + "/55.xml"));
    // A default-constructed directory_iterator is the end marker, so the distance counts the
    // folder's entries: one file and nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta),
                            std::filesystem::directory_iterator()),
              1);
    const std::string xml = ReadFileText(pasta + "/55.xml");
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // The accented words are compared byte by byte, so a file kept in another encoding would not
    // match.
    EXPECT_NE(xml.find("<Municipio>" + std::string(caso.cidade) +
                       "</Municipio><Discriminacao>Serviço de desossa e congelação"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace vorta
