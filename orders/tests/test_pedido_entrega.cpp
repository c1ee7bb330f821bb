// The order's delivery address, between the client's main address and one
// of its delivery addresses, the client of a remittance note, the export
// port, the return note and the delivery date.
#include <cmath>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "orders/tests/PedidoItemFixture.h"

namespace {

using namespace vorta;

// Client 10 lives on RUA A and takes goods also at two other addresses;
// client 11 is no client of representative 20.
class EntregaTest : public PedidoItemTest {
 protected:
  EntregaTest() {
    for (const char* sql : {
             "UPDATE VORTA_FIN.CLIENTE SET ENDERECO = 'RUA A', NUMERO = '1', BAIRRO = 'CENTRO', "
             "CIDADE = 'CAMPO GRANDE' WHERE CODIGO_CLIENTE = 10",
             "INSERT INTO VORTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, "
             "ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF) VALUES (501, 10, 'RUA B', '20', 'VILA', "
             "'DOURADOS', '79800000', 'MS'), (502, 10, 'RUA C', '30', 'JARDIM', 'CORUMBA', "
             "'79300000', 'MS')",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
             "(3, 130, 'MERCADO OUTRO', 1)",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (11, 3)",
             "UPDATE VORTA_VEN.ENTIDADE SET NOME = 'ACOUGUE BOI' WHERE ID_ENTIDADE = 1",
         })
      db.exec(sql);
  }

  static std::string Rotulos(TF_DigitacaoPedidoDetalhe& d) {
    return d.lblBairroEntrega->Caption + "|" + d.lblCidadeEntrega->Caption + "|" +
           d.lblCepEntrega->Caption + "|" + d.lblUfEntrega->Caption;
  }

  void Grava(TF_DigitacaoPedidoDetalhe& d) {
    ui.expectDlg(mtConfirmation, "Fechar o pedido?").reply(mrNo);
    d.B_Grava->userClick();
  }
};

// A re-delivered order shows its history beside the address: each bulletin
// that sent it back with the romaneio of the delivery; an order that is not
// re-delivered, or has no history yet, shows only the address.
TEST_F(EntregaTest, AReDeliveredOrderShowsItsHistoryBesideTheAddress) {
  auto historico = [&](TF_DigitacaoPedidoDetalhe& d) {
    std::vector<std::string> linhas;
    TcxGridDBTableView* v = d.cxGridHistoricoReentregaDBTV;
    for (int i = 0; i < v->RowCount(); ++i) {
      std::string linha;
      for (int c = 0; c < v->ColumnCount(); ++c)
        linha += (c ? "|" : "") + v->CellText(i, v->Columns(c));
      linhas.push_back(linha);
    }
    return linhas;
  };
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
      "SEQUENCIAL_PEDIDO, OPERACAO, DATA) VALUES (90, 7, 'R', :D), (91, 7, 'D', :D), "
      "(92, 8, 'R', :D)",
      {{"D", Variant(TDateTime(45366))}});
  db.exec(
      "INSERT INTO VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) VALUES (1, 7, 600, 'F'), "
      "(2, 8, 601, 'F')");
  for (int reentrega : {0, 1}) {
    db.exec("UPDATE VORTA_VEN.PEDIDO SET REENTREGA = :R", {{"R", Variant(reentrega)}});
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      d.PageControl1->userSelect(d.tabEntrega);
      EXPECT_EQ(d.pgcEntrega->ActivePage(), d.tabLocal);
      ASSERT_EQ(d.tabHistoricoReentrega->TabVisible, reentrega == 1) << reentrega;
      if (!reentrega) return;
      d.pgcEntrega->userSelect(d.tabHistoricoReentrega);
      EXPECT_TRUE(d.cxGridHistoricoReentrega->Enabled());
      EXPECT_EQ(historico(d), (std::vector<std::string>{"90|15/03/2024|600|F"}));
    });
  }
  db.exec("DELETE FROM VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS WHERE SEQUENCIAL_PEDIDO = 7");
  NoDetalhe(
      [&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_FALSE(d.tabHistoricoReentrega->TabVisible); });
}

// The box follows the order's address; choosing another address shows it
// and stores it; going back to the main address takes it away again.
TEST_F(EntregaTest, TheOrderGoesToTheAddressTheBoxShows) {
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabEntrega);
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    EXPECT_FALSE(d.check_outro->Checked());
    EXPECT_FALSE(d.DBLookupComboBox2->Enabled());
    EXPECT_EQ(d.lblEnderecoCliente->Caption, "Endereço: RUA A, 1");
    EXPECT_EQ(d.lblCidadeCliente->Caption, "Cidade: CAMPO GRANDE");
    EXPECT_EQ(Rotulos(d), "|||");
    d.check_enderecoprincipal->userClick();
    EXPECT_TRUE(d.check_outro->Checked());
    EXPECT_FALSE(d.check_enderecoprincipal->Checked());
    ASSERT_TRUE(d.DBLookupComboBox2->Enabled());
    EXPECT_EQ(d.DBLookupComboBox2->ListTexts(),
              (std::vector<std::string>{"Endereço: RUA B, 20", "Endereço: RUA C, 30"}));
    d.DBLookupComboBox2->userSelect("Endereço: RUA C, 30");
    EXPECT_EQ(Rotulos(d), "Bairro: JARDIM|Cidade: CORUMBA|Cep: 79300000|UF: MS");
    Grava(d);
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_LOCAL_ENTREGA = 502"), 1);

  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabEntrega);
    EXPECT_TRUE(d.check_outro->Checked());
    EXPECT_EQ(Rotulos(d), "Bairro: JARDIM|Cidade: CORUMBA|Cep: 79300000|UF: MS");
    d.check_outro->userClick();
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    EXPECT_FALSE(d.DBLookupComboBox2->Enabled());
    EXPECT_EQ(Rotulos(d), "|||");
    Grava(d);
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_LOCAL_ENTREGA IS NULL"), 1);
}

// The remittance client must be a live client of the order's representative:
// its name is shown, another code is refused and cleared.
TEST_F(EntregaTest, TheRemittanceClientIsALiveClientOfTheRepresentative) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.tabRemessa->TabVisible);
    d.PageControl1->userSelect(d.tabRemessa);
    d.DBEdit15->typeAndLeave("10");
    EXPECT_EQ(d.DBEditRazaoClienteRemessa->Text(), "ACOUGUE BOI");
    ui.expectDlg(mtError, "Cliente não Encontrado").reply(mrOk);
    d.DBEdit15->typeAndLeave("11");
    EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("RAZAO_CLIENTE_REMESSA")->IsNull());
  });
}

// The search dialog as the library opens it; `escolhe` picks in it.
class PesquisaTest : public EntregaTest {
 protected:
  PesquisaTest() {
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  ~PesquisaTest() override { delete F_PesquisaGlobal5; }

  // The codes the dialog lists, in its order, then the row of `chave` chosen.
  std::vector<int> Escolhe(TF_PesquisaGlobal5& p, int chave) {
    std::vector<int> codigos;
    for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
      codigos.push_back(p.Query->Fields(0)->AsInteger());
    EXPECT_TRUE(p.Query->Locate(p.Query->Fields(0)->FieldName(), Variant(chave)));
    p.B_OK->userClick();
    return codigos;
  }
};

// The port of an export order: typed, its name shown (none for an unknown
// code); F3 searches the ports by name and the chosen one is stored.
TEST_F(PesquisaTest, AnExportOrderLeavesFromThePortItNames) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP'");
  db.exec(
      "INSERT INTO VORTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES "
      "(1, 'SANTOS', 'SP'), (2, 'PARANAGUA', 'PR')");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.Tab_Exp->TabVisible);
    d.PageControl1->userSelect(d.Tab_Exp);
    d.DBEdit14->typeAndLeave("2");
    EXPECT_EQ(d.DBEditDescricaoPorto->Text(), "PARANAGUA");
    d.DBEdit14->typeAndLeave("9");
    EXPECT_EQ(d.DBEditDescricaoPorto->Text(), "");
    std::vector<int> listados;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.ComboBox1->Text(), "Descrição");
      EXPECT_EQ(p.ComboBox2->Text(), "Iniciado");
      listados = Escolhe(p, 1);
    });
    d.DBEdit14->SetFocus();
    pressKey(114);
    EXPECT_EQ(listados, (std::vector<int>{2, 1}));
    EXPECT_EQ(d.DBEditDescricaoPorto->Text(), "SANTOS");
    Grava(d);
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PORTO = 1"), 1);
}

// On a new order the client search lists the representative's clients by
// trade name and, where orders are typed by team, the team search the
// clerk's teams by description; each takes the code chosen.
TEST_F(PesquisaTest, TheClientAndTeamSearchesListByNameAndTakeTheChosenCode) {
  for (const char* sql : {
           "UPDATE VORTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'",
           "UPDATE VORTA_VEN.ENTIDADE SET FANTASIA = 'BOI GORDO' WHERE ID_ENTIDADE = 1",
           "UPDATE VORTA_VEN.ENTIDADE SET FANTASIA = 'ALFA CARNES' WHERE ID_ENTIDADE = 3",
           "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
           "VALUES (11, 20)",
           "INSERT INTO VORTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) "
           "VALUES (1, 7, 'SUL'), (2, 5, 'NORTE')",
           "INSERT INTO VORTA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES "
           "(1, 'VORTA'), (2, 'VORTA')",
       })
    db.exec(sql);
  NoDetalhe(
      [&](TF_DigitacaoPedidoDetalhe& d) {
        // The screen opens on the agent's field; the clerk goes to the
        // client's, and the agent is there as its own search would have put it.
        d.DBEdit4->SetFocus();
        d.MainTable->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsString("120");
        d.MainTable->FieldByName("CODIGO_REPRESENTANTE")->SetValue(Variant(20));
        std::vector<int> clientes, equipes;
        ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) { clientes = Escolhe(p, 110); });
        d.B_Cliente->userClick();
        EXPECT_EQ(clientes, (std::vector<int>{130, 110}));
        EXPECT_EQ(d.MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsString(), "110");
        ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) { equipes = Escolhe(p, 7); });
        d.b_EquipeVenda->userClick();
        EXPECT_EQ(equipes, (std::vector<int>{5, 7}));
        EXPECT_EQ(d.MainTable->FieldByName("CODIGO_EQUIPE_VENDA")->AsString(), "7");
        for (const ShownError& e : takeErrors()) ADD_FAILURE() << e.Raw;
      },
      true);
}

// The return note: the search offers the company's open notes that ask for
// a bulletin, newest first, whoever their client; the exit takes only the
// order's client's, and says so of another's.
TEST_F(PesquisaTest, TheReturnNoteIsAnOpenNoteOfTheOrdersClient) {
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
      "DESCRICAO, SOLICITAR_BOLETIM_OCORRENCIA) VALUES (1, 'DEVOLUCAO', 1), (2, 'COMPRA', 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
      "NOTA_ENTRADA, SERIE, DATA_ENTRADA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
      "SITUACAO) VALUES "
      "(900, 1, 5500, '1', 46000, 10, 1, 'A'), (901, 1, 5501, '1', 46001, 11, 1, 'A'), "
      "(902, 1, 5502, '1', 46002, 10, 1, 'F'), (903, 2, 5503, '1', 46003, 10, 1, 'A'), "
      "(904, 1, 5504, '1', 46004, 10, 2, 'A'), (905, 1, 5505, '2', 45999, 10, 1, NULL)");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET NOTA_DEVOLUCAO = 905");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.pnlNotaDevolucao->Visible());
    std::vector<int> listados;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.ComboBox1->Text(), "Documento");
      EXPECT_EQ(p.ComboBox2->Text(), "Contendo");
      listados = Escolhe(p, 901);
    });
    ui.expectDlg(mtError,
                 "Atenção! Nota de Devolução não está aberta ou não pertence ao cliente "
                 "informado neste pedido! Por favor Verifique!")
        .reply(mrOk);
    d.b_nota_dev->userClick();
    EXPECT_EQ(listados, (std::vector<int>{901, 900, 905}));
    EXPECT_FALSE(d.NotaDevolucao_Ok);
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) { Escolhe(p, 900); });
    d.DBNotaDevolucao->SetFocus();
    pressKey(114);
    EXPECT_TRUE(d.NotaDevolucao_Ok);
    EXPECT_EQ(d.DBEditDescNotaDev->Text(), "Nota: 5500 Série: 1");
  });
}

// An order derived from another opens the whole date panel; with "Data
// Entrega" unticked the editor takes no date and the order counts as dateless.
TEST_F(EntregaTest, AnUntickedDeliveryDateTakesNoDate) {
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO_ORIGEM = 6");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_FALSE(d.CheckBox1->Checked());
    ASSERT_TRUE(d.RuzaviDBDateTimeEdit1->Enabled());
    d.RuzaviDBDateTimeEdit1->typeAndLeave("20/12/2026");
    EXPECT_FALSE(d.RuzaviDBDateTimeEdit1->Enabled());
    EXPECT_TRUE(d.MainTable->FieldByName("DATA_ENTREGA")->IsNull());
    EXPECT_FALSE(d.DataEntrega_OK);
  });
}

// An order derived from another is not closed here: a new delivery date is
// saved as it is typed. Any other order keeps it for the clerk's save.
// The reserved invoice number is asked for only in companies of country
// 5860, for the categories that reserve one.
TEST_F(EntregaTest, TheReservedNoteNumberIsAskedForTheCategoriesThatReserveIt) {
  struct Caso {
    int pais, reserva;
    bool mostra;
  } casos[] = {{5860, 1, true}, {5860, 0, false}, {1058, 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.pais) + "/" + std::to_string(c.reserva));
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = :P", {{"P", Variant(c.pais)}});
    db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET UTILIZA_NUMERACAO_NF_RESERVADA = :R",
            {{"R", Variant(c.reserva)}});
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      EXPECT_EQ(d.pnlNumeroReservado->Visible(), c.mostra);
    });
  }
}

// A derived order's purchase-order number reaches the stored order as the
// clerk leaves the field, as typed, until its note's NF-e is authorised; an
// order of its own keeps it for the save.
TEST_F(EntregaTest, ADerivedOrdersPurchaseOrderIsWrittenAsItIsTyped) {
  struct Caso {
    const char* nome;
    const char* origem;
    const char* nfe;  // situation of the NF-e of the order's note, "" without a note
    const char* gravado;
  } casos[] = {
      {"derived", "6", "", "ab-12X"},
      {"derived, its NF-e being typed", "6", "D", "ab-12X"},
      {"derived, its NF-e authorised", "6", "A", "PC-1"},
      {"an order of its own", "NULL", "", "PC-1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(std::string("UPDATE VORTA_VEN.PEDIDO SET PEDIDO_CLIENTE = 'PC-1', "
                        "SEQUENCIAL_PEDIDO_ORIGEM = ") +
            c.origem);
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA");
    db.exec("DELETE FROM VORTA_NFE.NOTA_FISCAL");
    if (*c.nfe) {
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "CODIGO_EMPRESA, SITUACAO) VALUES (40, 7, 1, 'G')");
      db.exec(
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
          "SEQUENCIAL_NOTA, TIPO_DOCUMENTO) VALUES (41, 1, :S, 40, 1)",
          {{"S", Variant(c.nfe)}});
    }
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      d.PageControl1->userSelect(d.tabEntrega);
      d.DBEdit12->typeAndLeave("ab-12X");
    });
    EXPECT_EQ(db.value("SELECT PEDIDO_CLIENTE FROM VORTA_VEN.PEDIDO").AsString(), c.gravado);
  }
}

TEST_F(EntregaTest, ADerivedOrdersNewDeliveryDateIsSavedAtOnce) {
  struct Caso {
    const char* origem;
    bool salva;
  } casos[] = {{"6", true}, {"NULL", false}};
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 30");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origem);
    db.exec(std::string("UPDATE VORTA_VEN.PEDIDO SET DATA_ENTREGA = :D, "
                        "SEQUENCIAL_PEDIDO_ORIGEM = ") +
                c.origem,
            {{"D", Variant(TDateTime(kInicio + 1))}});
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      ASSERT_TRUE(d.CheckBox1->Checked());
      ASSERT_EQ(d.B_FecharPedido->Enabled(), !c.salva);
      d.RuzaviDBDateTimeEdit1->typeAndLeave(DateToStr(TDateTime(kInicio + 5)));
    });
    // A typed date has no time of day.
    EXPECT_EQ(db.value("SELECT DATA_ENTREGA FROM VORTA_VEN.PEDIDO").AsFloat(),
              c.salva ? std::floor(kInicio + 5) : kInicio + 1);
  }
}

}  // namespace
