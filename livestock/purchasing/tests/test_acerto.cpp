// The settlement statement of an order's batches: which batches the detail
// hands it, its layouts, and the e-mail it queues for the rancher.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/U_Preview.h"
#include "frame/tests/PdfText.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

std::vector<int> Numeros(const std::string& sql) {
  std::vector<int> n;
  auto q = AbreQuery(sql, {});
  for (q->First(); !q->Eof(); q->Next()) n.push_back(q->Fields(0)->AsInteger());
  return n;
}

}  // namespace

// Order 1 with batches 7, 8 and 9 (ids 501..503): a settlement holds 7 and
// 8, a cancelled one 7 and 9. Batch 7, started with the order's two heads in
// its pen (a started batch of a dead-weight order without heads is not
// listed), is priced: two heavy carcasses of 582 kg at 300 per arroba.
class Acerto : public PurchasingTest {
 protected:
  Acerto() {
    InsereOrdem({.numero = 1, .situacao = "AP"});
    InsereLote(501, 1, 7, {{"DATA_INICIO", "TO_DATE('15/03/2024 06:30', 'DD/MM/YYYY HH24:MI')"}});
    InsereLote(502, 1, 8);
    InsereLote(503, 1, 9);
    for (
        const char* sql : {
            "UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = 'A', DESCRICAO_FUNRURAL = "
            "'Funrural'",
            "UPDATE VORTA_FIS.EMPRESA SET NOME_FANTASIA = 'FRIGOMODELO', CIDADE = 'UBERABA', "
            "E_MAIL_COMPRADOR = 'compras@frigomodelo.com.br'",
            "UPDATE VORTA_VEN.ENTIDADE SET E_MAIL = 'antonio@boavista.com.br' WHERE ID_ENTIDADE "
            "= 180",
            "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, "
            "VALOR_ADIANTAMENTO) VALUES (1, 1, 0, 1000)",
            "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, "
            "VALOR_ADIANTAMENTO) VALUES (2, 1, 1, 5000)",
            "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
            "ID_ENTIDADE, ID_PROPRIEDADE_RURAL) VALUES (61, 1, 180, 10)",
            "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
            "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (62, 61, 1, 2)",
            "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
            "ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE) VALUES (63, 501, 62, 2)",
            "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 501)",
            "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 502)",
            "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2, 501)",
            "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2, 503)",
            "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
            "ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES (11, 1, 'PESADO', 270, "
            "999)",
            "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
            "(21, 'NORMAL')",
            "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
            "TIPO_PESO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, QUANTIDADE, PESO, "
            "PESO_LIQUIDO, VALOR_UNITARIO, ESPECIE_PAUTA) VALUES (41, 501, 'M', 11, 21, 2, 582, "
            "582, 300, 1)",
            "INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, "
            "REMETENTE_DEFAULT) VALUES (8, 'Acerto', NULL)",
            "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, "
            "MENSAGEM) VALUES (1, 8, 'Acerto <NOME_FANTASIA_EMPRESA> - <CIDADE_EMPRESA>/<UF_EMPRESA>', "
            "'Prezado <NOME_PECUARISTA>, segue o acerto de <NOME_FANTASIA_EMPRESA>.')",
        })
      db.exec(sql);
  }

  // Runs `acao` on the statement the detail's "Imprimir Acerto" opens.
  void NoAcerto(bool reciboUnico, const std::vector<int>& linhas,
                const std::function<void(TF_OrdemCompraDetalheRelAdiantamento&)>& acao) {
    if (!lista) AbreLista();
    NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->SetActivePage(d.TabSheet12);
      d.cbxReciboUnico->SetChecked(reciboUnico);
      for (size_t i = 0; i < linhas.size(); ++i)
        d.cxGrid2DBTableView1->userClickRow(linhas[i], i == 0 ? ssNone : ssCtrl);
      bool aberto = false;
      ui.onModal<TF_OrdemCompraDetalheRelAdiantamento>(
          [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
            aberto = true;
            acao(r);
            r.B_Sair->userClick();
          });
      d.SpeedButton5->userClick();
      EXPECT_TRUE(aberto);
      SaiSemGravar(d);
    });
  }

  std::vector<int> LotesListados() {
    return Numeros("SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO");
  }
};

// The batches handed to the statement: the chosen ones, each with the
// batches a standing settlement holds with it.
TEST_F(Acerto, TheStatementTakesTheChosenBatchesWithTheirSettlementCompanions) {
  struct Caso {
    const char* nome;
    bool unico;
    std::vector<int> linhas;
    std::vector<int> lotes;
  };
  const std::vector<Caso> casos = {
      // the cancelled settlement does not bring batch 9 in
      {"the current batch", false, {}, {501, 502}},
      // every batch, each with its companions: 7 and 8 twice
      {"a single receipt of the whole order", true, {}, {501, 501, 502, 502, 503}},
      {"a single receipt of one chosen row", true, {2}, {501, 501, 502, 502, 503}},
      // batch 8 brings 7 in; batch 9, settled only by the cancelled one, stands alone
      {"a single receipt of the chosen rows", true, {2, 1}, {501, 502, 503}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<int> lotes;
    double unico = -1;
    NoAcerto(c.unico, c.linhas, [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
      lotes = LotesListados();
      unico = r.vIMPRIME_RECIBO_UNICO;
      EXPECT_EQ(r.vORDEM_COMPRA, 1);
      EXPECT_EQ(r.vFILTRA_LOTE_ABATE, 1);
    });
    EXPECT_EQ(lotes, c.lotes);
    EXPECT_EQ(unico, c.unico ? 1 : 0);
  }
}

// With the single receipt of chosen rows, the batches grid comes back to the
// batch first clicked, whichever the walk through the rows ended on.
TEST_F(Acerto, TheChosenRowsLeaveTheGridOnTheBatchFirstClicked) {
  double atual = 0;
  NoAcerto(true, {2, 1}, [&](TF_OrdemCompraDetalheRelAdiantamento&) {
    atual = F_OrdemCompraDetalhe->Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsFloat();
  });
  EXPECT_EQ(atual, 503);
}

// What the clerk typed on the batch is stored before the statement opens.
TEST_F(Acerto, TheStatementOpensOnTheBatchsStoredEdit) {
  AbreLista();
  NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->SetActivePage(d.TabSheet12);
    d.DBMemoObservacoesAcerto->typeText("Pago em duas vezes");
    int guardadas = -1;
    ui.onModal<TF_OrdemCompraDetalheRelAdiantamento>([&](TF_OrdemCompraDetalheRelAdiantamento& r) {
      guardadas = db.count("VORTA_PEC.LOTE_ABATE",
                           "ID_LOTE_ABATE = 501 AND OBSERVACOES_ACERTO = 'Pago em duas vezes'");
      r.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
    EXPECT_EQ(guardadas, 1);
    SaiSemGravar(d);
  });
}

// "&Envia" queues one e-mail from the process's sender (else the company's
// purchasing address) to the rancher, with the statement as a PDF and, when
// asked, one text romaneio per batch; the romaneio files are not kept.
TEST_F(Acerto, SendingQueuesTheStatementAndTheRomaneiosForTheRancher) {
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, "
      "CARCACA2, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA) VALUES "
      "(1001, 501, 1, 140.5, 2, 139.5, 1, 11, 21)");
  const auto pasta = std::filesystem::temp_directory_path() / "vorta-acerto";
  std::filesystem::create_directories(pasta);
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(pasta);
  NoAcerto(false, {}, [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
    // the typed advance starts as what the standing settlements advanced
    EXPECT_EQ(r.edtValorAdiantamento->Text(), "1.000,00");
    r.chkRomaneioDoAbate->SetChecked(true);
    ui.expectBox("Deseja enviar o acerto para o email do Pecuarista?").reply(IDNO);
    r.B_Envia->userClick();
    EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
    ui.expectBox("Deseja enviar o acerto para o email do Pecuarista?").reply(IDYES);
    r.B_Envia->userClick();
  });
  std::filesystem::current_path(antes);

  ASSERT_EQ(db.count("VORTA.NOTIFICACAO"), 1);
  EXPECT_EQ(db.value("SELECT REMETENTE FROM VORTA.NOTIFICACAO").AsString(),
            "compras@frigomodelo.com.br");
  EXPECT_EQ(db.value("SELECT DESTINATARIO FROM VORTA.NOTIFICACAO").AsString(),
            "antonio@boavista.com.br");
  EXPECT_EQ(db.value("SELECT ASSUNTO FROM VORTA.NOTIFICACAO").AsString(),
            "Acerto FRIGOMODELO - UBERABA/MG");
  EXPECT_EQ(db.value("SELECT MENSAGEM FROM VORTA.NOTIFICACAO").AsString(),
            "Prezado ANTONIO DA BOA VISTA, segue o acerto de FRIGOMODELO.");
  EXPECT_EQ(db.value("SELECT TABELA || '/' || CHAVE || '/' || ENVIADO || '/' || TIPO FROM "
                     "VORTA.NOTIFICACAO")
                .AsString(),
            "VORTA_PEC.LOTE_ABATE/0/0/E");
  EXPECT_EQ(Numeros("SELECT COUNT(*) FROM VORTA.NOTIFICACAO_ANEXO"), std::vector<int>{3});
  // The statement: the priced class, the totals and the advance taken off.
  const std::string acerto = PdfText(
      db.value("SELECT ANEXO FROM VORTA.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO = 'ACERTO_OC1.PDF'")
          .AsString());
  for (const char* t : {"Acerto", "ANTONIO DA BOA VISTA", "PESADO", "582,00", "11.640,00",
                        "Adiantamento", "1.000,00"})
    EXPECT_NE(acerto.find(t), std::string::npos) << t << "\n" << acerto;
  // Batches 7 and 8: two romaneios, each its own file; only the statement stays.
  const std::string romaneio =
      db.value(
            "SELECT ANEXO FROM VORTA.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO = "
            "'ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_501.txt'")
          .AsString();
  EXPECT_NE(romaneio.find("0001    140,50"), std::string::npos) << romaneio;
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO_ANEXO",
                     "NOME_ARQUIVO = 'ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_502.txt'"),
            1);
  EXPECT_TRUE(std::filesystem::exists(pasta / "ACERTO_OC1.PDF"));
  EXPECT_FALSE(std::filesystem::exists(pasta / "ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_501.txt"));
  std::filesystem::remove_all(pasta);
}

// The process's own sender goes before the company's; a rancher without an
// entity e-mail is written to at his personal addresses; without the
// romaneio box only the statement goes, and with the banded romaneio
// configured the romaneio goes as one PDF that is not kept.
TEST_F(Acerto, TheSenderTheAddressesAndTheRomaneioBoxShapeTheQueuedMail) {
  for (
      const char* sql : {
          "UPDATE VORTA.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = 'acertos@frigomodelo.com.br'",
          "UPDATE VORTA_VEN.ENTIDADE SET E_MAIL = NULL WHERE ID_ENTIDADE = 180",
          "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
          "VALUES (1, 180, 'PE', 'antonio@casa.com.br')",
          "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
          "VALUES (2, 180, 'CO', 'financeiro@boavista.com.br')",
          "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
          "VALUES (3, 180, 'PE', 'antonio@boavista.com.br')",
          "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
          "PESO1, CARCACA2, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, "
          "ID_QUALIDADE_CARCACA) VALUES (1001, 501, 1, 140.5, 2, 139.5, 1, 11, 21)",
      })
    db.exec(sql);
  const auto pasta = std::filesystem::temp_directory_path() / "vorta-acerto-caixa";
  std::filesystem::create_directories(pasta);
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(pasta);
  struct Caso {
    const char* nome;
    const char* layout;
    bool romaneio;
    std::vector<std::string> anexos;
  };
  const std::vector<Caso> casos = {
      {"no romaneio asked", "", false, {"ACERTO_OC1.PDF"}},
      {"the banded romaneio",
       "LAYOUT_H",
       true,
       {"ACERTO_OC1.PDF", "ROMANEIO_DE_ABATE_ACERTO_OC1.PDF"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA.NOTIFICACAO_ANEXO");
    db.exec("DELETE FROM VORTA.NOTIFICACAO");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = :L",
            {{"L", *c.layout ? Variant(c.layout) : Variant()}});
    NoAcerto(false, {}, [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
      r.chkRomaneioDoAbate->SetChecked(c.romaneio);
      ui.expectBox("Deseja enviar o acerto para o email do Pecuarista?").reply(IDYES);
      r.B_Envia->userClick();
    });
    ASSERT_EQ(db.count("VORTA.NOTIFICACAO"), 1);
    EXPECT_EQ(
        db.value("SELECT REMETENTE || ' > ' || DESTINATARIO FROM VORTA.NOTIFICACAO").AsString(),
        "acertos@frigomodelo.com.br > antonio@boavista.com.br;antonio@casa.com.br");
    std::vector<std::string> anexos;
    auto q = AbreQuery(
        "SELECT A.NOME_ARQUIVO FROM VORTA.NOTIFICACAO_ANEXO A JOIN VORTA.NOTIFICACAO N ON "
        "N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY A.NOME_ARQUIVO",
        {});
    for (q->First(); !q->Eof(); q->Next()) anexos.push_back(q->Fields(0)->AsString());
    EXPECT_EQ(anexos, c.anexos);
    EXPECT_TRUE(std::filesystem::exists(pasta / "ACERTO_OC1.PDF"));
    EXPECT_FALSE(std::filesystem::exists(pasta / "ROMANEIO_DE_ABATE_ACERTO_OC1.PDF"));
  }
  const std::string romaneio =
      PdfText(db.value("SELECT ANEXO FROM VORTA.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO = "
                       "'ROMANEIO_DE_ABATE_ACERTO_OC1.PDF'")
                  .AsString());
  EXPECT_NE(romaneio.find("Romaneo de Faena"), std::string::npos) << romaneio;
  std::filesystem::current_path(antes);
  std::filesystem::remove_all(pasta);
}

// Without a sender or a rancher's address nothing is queued.
TEST_F(Acerto, SendingWithoutAddressesQueuesNothing) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET E_MAIL = NULL WHERE ID_ENTIDADE = 180");
  NoAcerto(false, {}, [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
    ui.expectBox("Deseja enviar o acerto para o email do Pecuarista?").reply(IDYES);
    ui.expectDlg(mtError,
                 "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail "
                 "configurado\nnos Dados Gerais da Entidade ou então e-mail do tipo \"Pessoal\" "
                 "na relação de e-mails\ncadastrados.");
    r.B_Envia->userClick();
    db.exec("UPDATE VORTA_FIS.EMPRESA SET E_MAIL_COMPRADOR = NULL");
    ui.expectBox("Deseja enviar o acerto para o email do Pecuarista?").reply(IDYES);
    ui.expectDlg(mtError,
                 "É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> "
                 "Parâmetros Internet ->  E-Mail Setor Compras)");
    r.B_Envia->userClick();
  });
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
}

// A mail whose queue row cannot be written is told and takes no attachment
// with it.
TEST_F(Acerto, AMailThatCannotBeQueuedStoresNoAttachment) {
  db.exec("DROP TABLE VORTA.NOTIFICACAO");
  const auto pasta = std::filesystem::temp_directory_path() / "vorta-acerto-falha";
  std::filesystem::create_directories(pasta);
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(pasta);
  NoAcerto(false, {}, [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
    r.chkRomaneioDoAbate->SetChecked(true);
    ui.expectBox("Deseja enviar o acerto para o email do Pecuarista?").reply(IDYES);
    ui.expectDlg(mtError, "Erro ao gerar Notificação. Erro: ").containing();
    r.B_Envia->userClick();
  });
  std::filesystem::current_path(antes);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO_ANEXO"), 0);
  std::filesystem::remove_all(pasta);
}

// Layout B: a page group per batch sequence with its sums, and the net
// amount after the advance; the preview shows it.
TEST_F(Acerto, LayoutBPreviewsOnePageGroupPerBatchSequence) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = 'B'");
  std::vector<std::string> textos;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
      for (const PageItem& item : pagina.Items)
        if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
    p.B_Sair->userClick();
  });
  NoAcerto(false, {}, [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
    r.edtValorAdiantamento->SetText("640,00");
    r.B_Visualiza->userClick();
  });
  auto tem = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
  EXPECT_EQ(tem("Lote / Sequencia:"), 1);
  EXPECT_EQ(tem("7 / 7"), 1);
  EXPECT_EQ(tem("38,80"), 2);      // 582 kg in arrobas: the row and the group's sum
  EXPECT_EQ(tem("11.640,00"), 2);  // the row's value and the group's
  EXPECT_EQ(tem("11.000,00"), 1);  // less the typed advance
}

}  // namespace vorta
