#include <string>
#include <vector>

#include "frame/tests/FrameTest.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Database.h"

namespace vorta {
namespace {

// Romaneio 500 of 15/03/2024 (freight paid by the sender, truck "VOLVO"
// ABC1234/SP) of company 1, registered as entity 20, on which the invoicing
// screen stands, with order 70: note 501 (items of 100 and 50 kg, 3 units)
// and cancelled note 502 (40 kg). Freight price 3 is the
// company's, price 4 another company's; nature 2; carrier 4 accepts being
// named in an observation, carrier 5 does not.
class GerarFreteTest : public FrameTest {
 protected:
  GerarFreteTest() {
    db.exec(
        "INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA, CONTROLA_FORMULARIO, "
        "FORMA_FATURAMENTO, FATURAMENTO_MANUAL, EXPORTACAO_FRETE) VALUES (1, 1, 'P', 0, 1)");
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, CGC) "
        "VALUES (1, 'Frigorífico', 'OUTR', '11222333000181')");
    db.exec(
        "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE, CALCULA_FRETE_AUTOMATICO, "
        "OBSERVACAO_CTRC) VALUES (1, '1', 0, 'CARGA REFRIGERADA')");
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA) "
        "VALUES (1, 'VORTA', 1)");
    // The client is entity 30 in Campinas (by its postcode); the company is
    // entity 20 in Dourados (by its town's name).
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, ID_ENTIDADE) "
        "VALUES (7, 'Açougue Central Ltda', 'Campinas', 'SP', 30)");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CNPJ_CPF, CIDADE, UF) "
        "VALUES (20, 'Frigorífico', '11222333000181', 'Dourados', 'MS')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ENDERECO, NUMERO, CIDADE, UF, CEP) "
        "VALUES (30, 'Açougue Central Ltda', 'Rua das Flores', '12', 'Campinas', 'SP', "
        "'13010-000')");
    db.exec(
        "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (5003702, 'Dourados', "
        "'MS'), (3509502, 'Campinas', 'SP')");
    db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('13010-000', 3509502)");
    db.exec(
        "INSERT INTO VORTA_VEN.NATUREZA_OPERACAO_FRETE (UF_REMETENTE, UF_DESTINATARIO, "
        "CODIGO_NATUREZA_OPERACAO) VALUES ('MS', 'SP', 6353)");
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, FRETE, "
        "MARCA_VEICULO, PLACA_VEICULO, UF_PLACA, SEQUENCIAL_TRANSPORTADORA) "
        "VALUES (500, 1, 45366, 'E', 'VOLVO', 'ABC1234', 'SP', 4)");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SITUACAO, VALOR_FRETE) "
        "VALUES (70, 7000, 1, 7, 500, 'F', 300)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR) VALUES (71, 70, 150, 150)");
    for (auto [chave, numero, situacao] :
         {std::tuple{11, 501, "G"}, std::tuple{12, 502, "C"}, std::tuple{13, 503, "G"}})
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
          "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SERIE, SITUACAO, SEQUENCIAL_ROMANEIO, "
          "CODIGO_CLIENTE, VALOR_TOTAL, ORIGEM) VALUES (:1, :2, 70, 1, '1', :3, 500, 7, 10, 'A')",
          {{"1", chave}, {"2", numero}, {"3", situacao}});
    for (auto [item, nota, peso, quantidade] :
         {std::tuple{1, 11, 100.0, 2.0}, std::tuple{2, 11, 50.0, 1.0},
          std::tuple{3, 12, 40.0, 1.0}})
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
          "SEQUENCIAL_NOTA_SAIDA, PESO, QUANTIDADE) VALUES (:1, :2, :3, :4)",
          {{"1", item}, {"2", nota}, {"3", peso}, {"4", quantidade}});
    db.exec(
        "INSERT INTO VORTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, COMPLEMENTO_CIDADE, "
        "TIPO_FRETE, VALOR_FRETE) VALUES (3, 1, 'CAMPINAS', 1, 85.5), (4, 2, 'SANTOS', 2, 90)");
    db.exec(
        "INSERT INTO VORTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO) "
        "VALUES (2, 'CARNE RESFRIADA', 'A')");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, "
        "ACEITA_OBS_SUBCONTRATO) VALUES (4, 'Rápido Sul', 1), (5, 'Lento Norte', 0)");

    FaturamentoNoRomaneio(500);
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
    F_Nota_Faturada->Show();
  }
  ~GerarFreteTest() override { F_Faturamento = nullptr; }

  // Selects the notes with these numbers, in this order.
  void Seleciona(std::vector<int> numeros) {
    TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
    auto* view = F_Nota_Faturada->cxGrid1DBTableView1;
    for (int numero : numeros) {
      int linha = 0;
      for (int recNo : view->DataRecNos()) {
        if (q->RowValue(recNo, q->FieldByName("NOTA_SAIDA")->Index()).AsInteger() == numero) break;
        ++linha;
      }
      view->userClickRow(linha, ssCtrl);
    }
  }

  std::string Frete(const std::string& colunas) {
    return db
        .value("SELECT " + colunas + " FROM VORTA_PEC.FRETE_CTRC WHERE SEQUENCIAL_NOTA_SAIDA = 11")
        .AsString();
  }
};

TEST_F(GerarFreteTest, ManualFreightIsGeneratedForTheSelectedNotes) {
  auto* botao = F_Nota_Faturada->b_Exportacao_Frete;
  ASSERT_TRUE(botao->Visible());
  EXPECT_EQ(botao->Caption, "Gerar CTRC");
  Seleciona({502, 501});  // the cancelled note is not the current one
  ui.onModal<TF_GerarFrete>([&](TF_GerarFrete& f) {
    // Cancelled notes weigh nothing; the company sends and pays.
    EXPECT_EQ(f.NumEdit4->Text(), "150,000");
    EXPECT_EQ(f.NumEdit5->Text(), "150,000");
    EXPECT_EQ(f.NumEdit7->Text(), "3,000");
    EXPECT_FALSE(f.GroupBox4->Visible());
    EXPECT_EQ(f.Height, 536 - 85);
    EXPECT_EQ(f.RuzaviRadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(f.NumEdit1->Text(), "20");
    EXPECT_EQ(f.Label1->Caption, "Frigorífico");
    EXPECT_FALSE(f.NumEdit1->Enabled());

    ui.expectDlg(mtError, "Código preço frete inválido!");
    f.NumEdit2->typeAndLeave("4");  // another company's price
    EXPECT_EQ(f.ActiveControl(), f.NumEdit2);
    f.NumEdit2->typeAndLeave("3");
    EXPECT_EQ(f.Label2->Caption, "CAMPINAS");
    EXPECT_EQ(f.Label9->Caption, "CARNE");
    EXPECT_EQ(f.NumEdit6->Text(), "85,50");
    f.NumEdit3->typeAndLeave("2");
    EXPECT_EQ(f.Label3->Caption, "CARNE RESFRIADA");
    f.NumEdit5->typeAndLeave("140");

    f.Memo1->typeText("texto velho");
    f.Memo1->SetFocus();
    f.pressKey(VK_F8);  // the standard text replaces what was typed
    ui.expectDlg(mtInformation, "Observação não permitida para esta Transportadora! ");
    f.Edit1->typeAndLeave("5");
    f.SpeedButton2->userClick();
    f.Edit1->typeAndLeave("4");
    EXPECT_EQ(f.Label16->Caption, "Rápido Sul");
    f.SpeedButton2->userClick();
    EXPECT_EQ(f.Memo1->Text(),
              "CARGA REFRIGERADATRANSPORTE SUBCONTRATADO COM Rápido Sul, PROPRIETARIA DO "
              "VEICULO MARCA VOLVO, PLACA ABC1234, UF SP");
    f.SpeedButton1->userClick();
  });
  // The list of documents follows, on the company's documents of the day,
  // the new ones among them.
  ui.onModal<TF_Fretes_CTRC>([](TF_Fretes_CTRC& l) {
    EXPECT_FALSE(l.editar_frete);
    EXPECT_EQ(l.Q_Fretes->RecordCount(), 2);
    l.Close();
  });
  botao->userClick();
  EXPECT_EQ(F_GerarFrete, nullptr);

  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 2);  // both notes handed over
  EXPECT_EQ(Frete("ID_ENTIDADE_REMETENTE || '/' || ID_PRECO_FRETE "
                  "|| '/' || ID_NATUREZA_CARGA || '/' || QUEMPAGA || '/' || "
                  "TRANSPORTADORA || '/' || PESO_FRETE || '/' || PESO_FATURA || '/' || "
                  "TIPO_PRECO || '/' || VALOR_TOTAL || '/' || SITUACAO"),
            "20/3/2/0/4/140/150/1/11,97/P");
  // The note's client receives it at its address; picked up in the
  // company's town and delivered in the client's, under their CFOP.
  EXPECT_EQ(Frete("ID_ENTIDADE_DESTINATARIO || '/' || ENDERECO_DESTINATARIO || '/' || "
                  "CIDADE_DESTINATARIO || '/' || UF_DESTINATARIO || '/' || ID_CIDADE_COLETA || "
                  "'/' || ID_CIDADE_ENTREGA || '/' || CODIGO_NATUREZA_OPERACAO || '/' || "
                  "NOTA_SAIDA_TRANSPORTADA || '/' || NOTAS_MANIFESTO"),
            "30/Rua das Flores 12/Campinas/SP/5003702/3509502/6353/501/501");
  // Note 503 still has no document.
  EXPECT_EQ(botao->Caption, "Gerar CTRC");
}

TEST_F(GerarFreteTest, NothingSelectedOnlyTellsTheClerk) {
  ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  F_Nota_Faturada->b_Exportacao_Frete->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 0);
}

// Without a carrier the number conversion stops the generation: the notes
// are handed over, nothing is generated and the screen stays.
TEST_F(GerarFreteTest, GeneratingWithoutCarrierGeneratesNothing) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_CTRC = NULL");
  Seleciona({501});
  ui.onModal<TF_GerarFrete>([&](TF_GerarFrete& f) {
    ui.expectDlg(mtError, "Observação não cadastrada");
    f.B_InsereObservacao->userClick();
    ui.expectDlg(mtWarning, "Informe a Transportadora!");
    f.SpeedButton2->userClick();
    f.SpeedButton1->userClick();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_TRUE(f.Visible());
    f.B_Sair->userClick();
  });
  F_Nota_Faturada->b_Exportacao_Frete->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 0);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 1"), 1);
}

// Weights and value from the orders of the selected notes: batch lines with
// their entry tare or the packaging tare ('CCO' products none), items without
// batch lines with the tare per unit invoiced; each order counted once.
TEST_F(GerarFreteTest, AutomaticFreightComesFromTheOrdersWithTare) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1");
  db.exec("INSERT INTO VORTA_VEN.EMBALAGEM (ID_EMBALAGEM, PESO) VALUES (1, 0.5)");
  // Packaging tare: 0.1 x 10 + 0.5 + 0.25 = 1.75.
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, TIPO_CLASSIFICACAO, "
      "ID_EMBALAGEM, EMBALAGEM_INDIVIDUAL, QUANTIDADE_EMBALAGEM, TARA_PRODUCAO) "
      "VALUES (9, 9, 'CXA', 1, 0.1, 10, 0.25), (8, 8, 'CCO', 1, 0.1, 10, 0.25)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE_PESO, QUANTIDADE_FATURAR) "
      "VALUES (1, 70, 9, 0, 0), (2, 70, 9, 30, 4), (3, 70, 8, 10, 4)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
      "SEQUENCIAL_PRODUTO, PESO) VALUES (1, 1, 9, 20), (2, 1, 9, 25), (3, 1, 8, 5)");
  db.exec(
      "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, TARA_TOTAL) "
      "VALUES (1, 1, 2)");
  Seleciona({501, 503});  // two notes of the same order
  ui.onModal<TF_GerarFrete>([&](TF_GerarFrete& f) {
    // 20 + 2, 25 + 1.75, 5, 30 + 4 x 1.75, 10.
    EXPECT_EQ(f.NumEdit4->Text(), "100,750");
    EXPECT_EQ(f.NumEdit5->Text(), "100,750");
    EXPECT_EQ(f.NumEdit6->Text(), "300,00");
    EXPECT_EQ(f.NumEdit7->Text(), "3,000");  // from the notes
    EXPECT_EQ(f.Edit1->Text(), "4");
    EXPECT_EQ(f.Label16->Caption, "Rápido Sul");
    EXPECT_FALSE(f.GroupBox3->Visible());
    EXPECT_EQ(f.Height, 536 - 218);
    f.cxRadioGroup1->userSelect(2);
    f.NumEdit9->typeAndLeave("2");
    EXPECT_EQ(f.Label22->Caption, "CARNE RESFRIADA");
    f.SpeedButton1->userClick();
  });
  ui.onModal<TF_Fretes_CTRC>([](TF_Fretes_CTRC& l) { l.Close(); });
  F_Nota_Faturada->b_Exportacao_Frete->userClick();
  // Without a price the freight is the orders' freight value.
  EXPECT_EQ(Frete("ID_NATUREZA_CARGA || '/' || TIPO_PRECO || '/' || ID_PRECO_FRETE || '/' || "
                  "VALOR_TOTAL"),
            "2/3/0/300");
}

// Once every valid note has its document the button offers the options.
TEST_F(GerarFreteTest, OptionsGenerateAnotherDocumentOrEditTheRomaneios) {
  db.exec(
      "INSERT INTO VORTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, SEQUENCIAL_NOTA_SAIDA, "
      "CODIGO_EMPRESA, SITUACAO, DATA_EMISSAO) VALUES (90, 1, 11, 1, 'I', TRUNC(SYSDATE) - 3), "
      "(91, 2, 13, 1, 'I', TRUNC(SYSDATE))");
  F_Nota_Faturada->Ativa_Query(500);
  F_Nota_Faturada->Show();
  auto* botao = F_Nota_Faturada->b_Exportacao_Frete;
  ASSERT_EQ(botao->Caption, "CTRC");
  Seleciona({501});
  ui.onModal<TF_Nota_Faturada_CTRC>([&](TF_Nota_Faturada_CTRC& d) {
    EXPECT_EQ(d.cxRadioGroup1->ItemIndex(), 0);
    // "Editar CTRC": the list narrowed to the shipment, from its first document's day.
    ui.onModal<TF_Fretes_CTRC>([](TF_Fretes_CTRC& l) {
      EXPECT_TRUE(l.editar_frete);
      EXPECT_NE(l.Q_Fretes->SQL.Text().find("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                std::string::npos);
      EXPECT_EQ(l.Q_Fretes->ParamByName("SEQUENCIAL_ROMANEIO").Value().AsFloat(), 500);
      EXPECT_EQ(l.Empresa(), 1);
      EXPECT_TRUE(l.cbPendentes->Checked() && l.cbImpressos->Checked() &&
                  l.cbCancelados->Checked());
      l.Close();
    });
    d.SpeedButton2->userClick();
    EXPECT_EQ(d.Q_FreteCTRC->RecordCount(), 2);
  });
  botao->userClick();

  ui.onModal<TF_Nota_Faturada_CTRC>([&](TF_Nota_Faturada_CTRC& d) {
    d.cxRadioGroup1->userSelect(1);
    ui.onModal<TF_GerarFrete>([](TF_GerarFrete& f) { f.B_Sair->userClick(); });
    d.SpeedButton2->userClick();
  });
  botao->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 2);
}

}  // namespace
}  // namespace vorta
