// The documents a note of the current mapping form settles or links:
// advances, orders, bulletins, contracts, cattle orders and remittances,
// the grid's checks and searches and the divergence report.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_Preview.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "incoming/tests/MapeamentoV3Test.h"
#include "platform/core/Format.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// The category confirmed decides which links the note asks for: a cattle
// order wins over a bulletin, a bulletin over a contract, and the financial
// rule of a return shows only from the day it came into force. A CT-e never
// takes purchase orders.
TEST_F(VinculosV3Test, TheCategoryShowsThePanelsOfTheLinksItAsksFor) {
  struct Caso {
    const char* nome;
    const char* especie;
    int boletim, contrato, animais;
    const char* inicioRegra;  // INICIO_NOVA_DEV_FINANCEIRA
    const char* paineis;
    int pedeBoletim, pedeContrato, pedeAnimais;
  };
  const Caso casos[] = {
      {"nothing asked", "NFE", 0, 0, 0, nullptr, "OC", 0, 0, 0},
      {"nothing asked of a CT-e", "CTE", 0, 0, 0, nullptr, "", 0, 0, 0},
      {"bulletin, no financial rule", "NFE", 1, 0, 0, nullptr, "BO", 1, 0, 0},
      {"bulletin, rule in force", "NFE", 1, 0, 0, "15/03/2024", "BO RF", 1, 0, 0},
      {"bulletin, rule not yet", "NFE", 1, 0, 0, "16/03/2024", "BO", 1, 0, 0},
      {"contract", "NFE", 0, 1, 0, nullptr, "CD", 0, 1, 0},
      {"bulletin over contract", "NFE", 1, 1, 0, nullptr, "BO", 1, 0, 0},
      {"cattle order over bulletin", "NFE", 1, 0, 1, "01/03/2024", "OCA", 0, 0, 1},
  };
  int codigo = 10;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++codigo;
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
        "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, "
        "SOLICITAR_BOLETIM_OCORRENCIA, CONTRATO_DESPESA, EXIGE_ORDEM_COMPRA_ANIMAIS) VALUES (:C, "
        "'VINCULOS', 1, 0, 1, 0, :B, :K, :A)",
        {{"C", Variant(codigo)},
         {"B", Variant(c.boletim)},
         {"K", Variant(c.contrato)},
         {"A", Variant(c.animais)}});
    db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = :D",
            {{"D", c.inicioRegra ? Variant(StrToDate(c.inicioRegra)) : Variant()}});
    auto& f = Abre(std::string(c.especie) == "CTE" ? CTe(190, "100.00") : nfe1, c.especie);
    f.edt_Data->typeAndLeave("15/03/2024");
    f.edt_CategoriaEntrada->typeAndLeave(std::to_string(codigo));
    std::string paineis;
    for (auto [painel, sigla] : {std::pair{f.gbOrdemCompra, "OC"},
                                 {f.gbBoletimOcorrencia, "BO"},
                                 {f.GRB_RegraFinanceira, "RF"},
                                 {f.gbContratoDespesas, "CD"},
                                 {f.gbOrdemCompraAnimais, "OCA"}})
      if (painel->Visible()) paineis += std::string(paineis.empty() ? "" : " ") + sigla;
    EXPECT_EQ(paineis, c.paineis);
    EXPECT_EQ(f.solicita_boletim_ocorrencia, c.pedeBoletim);
    EXPECT_EQ(f.contrato_despesa, c.pedeContrato);
    EXPECT_EQ(f.ordem_compra_animais, c.pedeAnimais);
    f.Free();
  }
}

// Automatic incoming tax applies from its start day on, whatever the hour it
// was switched on at: the entry date the clerk types moves the note across
// it, and the rules' codes are then not the clerk's to reach.
TEST_F(VinculosV3Test, TheEntryDateDecidesWhetherTheAutomaticTaxApplies) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D",
          {{"D", Variant(TDateTime(StrToDate("10/01/2024").Value + 0.625))}});  // 15:00
  auto& f = Abre(nfe1);
  TcxGridDBColumn* cfop = f.cxGrid1DBBandedTableView1->GetColumnByFieldName("CfopPara");
  for (auto [data, automatico] :
       {std::pair{"10/01/2024", true}, {"09/01/2024", false}, {"11/01/2024", true}}) {
    SCOPED_TRACE(data);
    f.edt_Data->typeAndLeave(data);
    EXPECT_EQ(f.vImpostoEntradaAutomatico, automatico);
    EXPECT_EQ(f.btnVisualizaRegrasImpostos->Visible(), automatico);
    EXPECT_EQ(cfop->Options.Focusing, !automatico);
  }
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  f.edt_Data->typeAndLeave("12/01/2024");
  EXPECT_FALSE(f.vImpostoEntradaAutomatico);
  EXPECT_FALSE(f.btnVisualizaRegrasImpostos->Visible());
}

// With several open advances the clerk picks them in the advance dialog:
// paid ones only, never more than the note, each once.
TEST_F(VinculosV3Test, SeveralAdvancesArePickedInTheDialogWithinTheNotesTotal) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ORIGEM, "
      "VALOR, CODIGO_EMPRESA, NUMERO_TITULO, DATA_VENCIMENTO, DATA_BAIXA, SITUACAO_APROVACAO) "
      "VALUES (901, 51, 'A', 200, 1, 'ADT-1', 45341, 45341, 'A'), "
      "(902, 51, 'A', 250, 1, 'ADT-2', 45342, 45342, NULL), "
      "(903, 51, 'T', 900, 1, 'ADT-3', 45343, 45343, NULL), "
      "(904, 51, 'A', 100, 1, 'ADT-4', 45344, NULL, NULL)");
  ui.expectDlg(mtConfirmation,
               "Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar "
               "os títulos para adicionar na Nota Entrada?")
      .reply(mrYes);
  using Dialogo = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;
  ui.onModal<Dialogo>([&](Dialogo& d) {
    TcxGridDBTableView* v = d.view_Titulo_Adiantamento;
    ASSERT_EQ(v->RowCount(), 4);
    auto escolhe = [&](std::initializer_list<int> linhas) {
      bool primeira = true;
      for (int l : linhas) {
        v->userClickRow(l, primeira ? ssNone : ssCtrl);
        primeira = false;
      }
    };
    // 250.00 and 900.00 are more than the note's 1,060.00.
    escolhe({1, 2});
    ui.expectDlg(mtWarning,
                 "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                 "superior ao valor total da nota!");
    d.btnAdicionaVencimento->userClick();
    // An advance not paid yet stops the walk down the list: the paid one
    // above it is added and leaves the list.
    escolhe({3, 0});
    ui.expectDlg(mtError,
                 "O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-4) "
                 "para poder inclui-lo nos Vencimentos desta Nota!");
    d.btnAdicionaVencimento->userClick();
    ASSERT_EQ(d.Titulos->RecordCount(), 1);
    d.Titulos->First();
    EXPECT_EQ(d.Titulos->FieldByName("NumeroDuplicata")->AsString(), "ADT-1");
    ASSERT_EQ(v->RowCount(), 3);
    escolhe({0});
    d.btnAdicionaVencimento->userClick();
    // The titles added leave the list.
    EXPECT_EQ(v->RowCount(), 2);
    d.B_Sair->userClick();
  });
  auto& f = Abre(nfe1);
  std::string titulos;
  TMemTable* t = f.RxMTitulos;
  for (t->First(); !t->Eof(); t->Next())
    titulos += t->FieldByName("NumeroDuplicata")->AsString() + ":" +
               t->FieldByName("Valor")->AsString() + ":" +
               t->FieldByName("Adiantamento")->AsString() + ":" +
               t->FieldByName("Aprovado")->AsString() + " ";
  // Each instalment carries half of the 450.00 advanced.
  EXPECT_EQ(titulos, "ADT-1:200:1:1 ADT-2:250:1:0 001:305:0:0 002:305:0:0 ");
}

TEST_F(VinculosV3Test, AnOrderIsLinkedByYearAndNumberAndSpreadsItsDirectMaterial) {
  InsereDePara(db, true);
  for (const char* sql : {
           // Order 15 of 2024 bought the labels for two requisitions; its
           // namesake of 2023 is another supplier's business.
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, NUMERO_PROCESSO, "
           "ANO_PROCESSO, VALOR_TOTAL, ENVIADA, APROVADO, DIRETA) VALUES "
           "(15, 2024, 1, 51, DATE '2024-03-01', 'OC-9', 5, 2024, 1000, 1, 'S', 0), "
           "(15, 2023, 1, 51, DATE '2023-03-01', 'OC-3', 6, 2023, 999, 1, 'S', 0)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, "
           "APROVADO, ID_ITEM_COMPRA) VALUES (15, 2024, 1002, 3, 0, 100, 300, 1, 1), "
           "(15, 2024, 1002, 7, 0, 100, 700, 1, 2), (15, 2023, 1002, 1, 0, 999, 999, 1, 3)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, NUMERO_PROCESSO, ANO_PROCESSO) "
           "VALUES (1, 1, 2, 7, 0, 1002, 5, 2024), (2, 2, 2, 8, 55, 1002, 5, 2024), "
           "(3, 3, 2, 9, 0, 1002, 6, 2023)",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(7, 'MANUTENCAO', 1), (8, 'OBRAS', 1), (9, 'OUTRO', 1)",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
           "(55, 'CALDEIRA', 1)",
           // The commitments are accounts of the company's chart.
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (107, 1, 7, 'CONTA MANUTENCAO'), (108, 1, 8, 'CONTA OBRAS')",
           "UPDATE VORTA_MAT.FORNECEDOR SET CGC = '77888999000100' WHERE CODIGO_FORNECEDOR = 51",
           // No quotation names the order's terms: its own instalment days do.
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA_PRAZO (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, DIAS) "
           "VALUES (15, 2024, 60), (15, 2024, 30)",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  ASSERT_TRUE(f.gbOrdemCompra->Visible());
  // Both years' order 15 still wait for goods; the pick is the year's.
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
    ASSERT_EQ(p.Query->RecordCount(), 2);
    ASSERT_TRUE(p.Query->Locate("Ordem Compra", Variant("2024/15")));
    EXPECT_EQ(p.Query->FieldByName("Documento")->AsString(), "OC-9");
    p.DBGrid1DblClick(p.DBGrid1);
  });
  f.b_add_ordem->userClick();
  EXPECT_EQ(f.Memo_OrdemCompra->Text(), "2024/15");
  ASSERT_EQ(f.RxMemoryOrdemCompra->RecordCount(), 1);
  EXPECT_EQ(f.RxMemoryOrdemCompra->FieldByName("CODIGO_EMPENHO")->AsString(), "");
  EXPECT_EQ(f.RxMemoryOrdemCompra->FieldByName("PRAZO_PAGAMENTO")->AsString(), "30/60 DIAS");
  EXPECT_EQ(f.BuscaNumeroOrdemCompra("2024/15"), "OC-9");

  // The labels are stocked, but this order bought them for requisitions of
  // type 2: chosen in the grid they become a direct application, spread as
  // the requisitions were valued (60.00 as 30% and 70%).
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("ET-7")));
  const int linha = f.RxMemoryData->RecNo() - 1;
  auto* coluna = f.cxGrid1DBBandedTableView1->GetColumnByFieldName("ProdutoPara");
  // The search offers the labels of the order and of the register.
  auto escolheEtiqueta = [&] {
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText("ETIQUETA");
      p.B_Localiza->userClick();
      ASSERT_EQ(p.Query->RecordCount(), 2);
      p.DBGrid1->userClickRow(1);
      p.DBGrid1DblClick(p.DBGrid1);
    });
    f.cxGrid1DBBandedTableView1->userClickCellButton(linha, coluna);
  };
  escolheEtiqueta();
  EXPECT_EQ(Grade(f, "ET-7", "ProdutoPara"), "1002");
  EXPECT_EQ(Grade(f, "ET-7", "AplicacaoDireta"), "1");
  auto distribuicao = [&] {
    std::string s;
    TMemTable* d = f.RxMDistribuicaoCusto;
    for (d->First(); !d->Eof(); d->Next())
      s += d->FieldByName("ProdutoPara")->AsString() + ":" +
           d->FieldByName("CodigoContaContabil")->AsString() + ":" +
           d->FieldByName("ContaContabil")->AsString() + ":" +
           d->FieldByName("CodigoObjetoCusto")->AsString() + ":" +
           d->FieldByName("Valor")->AsString() + " ";
    return s;
  };
  EXPECT_EQ(distribuicao(), "1002:7:MANUTENCAO::18 1002:8:OBRAS:55:42 ");
  // Chosen again, the material keeps the spread it has.
  escolheEtiqueta();
  EXPECT_EQ(distribuicao(), "1002:7:MANUTENCAO::18 1002:8:OBRAS:55:42 ");

  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA, ' ') FROM "
                  "VORTA_MAT.ORDEM_COMPRA_ENTREGUE"),
            "2024/15");
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || "
                  "IFNULL(CODIGO_OBJETO_CUSTO, '') || ':' || VALOR, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_EMPENHO)"),
            "1002:7::18 1002:8:55:42");
  // The labels brought are received on the order's lines, not on its
  // namesake of 2023.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ID_ITEM_COMPRA || ':' || NVL(QUANTIDADE_RECEBIDA, 0), ' ') "
                  "FROM (SELECT * FROM VORTA_MAT.ITEM_COMPRA ORDER BY ID_ITEM_COMPRA)"),
            "1:3 2:7 3:0");
}

// Linking an order reads every mapped material again: one blocked since
// the mapping is told and leaves its row; the others keep theirs.
TEST_F(VinculosV3Test, LinkingAnOrderLeavesARowWhoseMaterialWasBlockedSince) {
  InsereDePara(db, true);
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, VALOR_TOTAL, ENVIADA, "
           "APROVADO, DIRETA) VALUES (15, 2024, 1, 51, DATE '2024-03-01', 'OC-9', 300, 1, 'S', 0)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, "
           "APROVADO, ID_ITEM_COMPRA) VALUES (15, 2024, 1002, 3, 0, 100, 300, 1, 1)",
           "UPDATE VORTA_MAT.FORNECEDOR SET CGC = '77888999000100' WHERE CODIGO_FORNECEDOR = 51",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Mapeia(f);
  db.exec("UPDATE VORTA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 1001");
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
    ASSERT_TRUE(p.Query->Locate("Ordem Compra", Variant("2024/15")));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  ui.expectBox("Material não existe ou está bloqueado!");
  f.b_add_ordem->userClick();
  EXPECT_EQ(Grade(f, "CX-100", "ProdutoPara"), "");
  EXPECT_EQ(Grade(f, "CX-100", "DescricaoProdutoPara"), "");
  EXPECT_EQ(Grade(f, "ET-7", "ProdutoPara"), "1002");
  EXPECT_EQ(Grade(f, "ET-7", "DescricaoProdutoPara"), "ETIQUETA TERMICA");
}

TEST_F(VinculosV3Test, ABulletinOfTheIssuersClientIsAttachedAndTakenByTheNote) {
  CategoriaQueExige(4, "SOLICITAR_BOLETIM_OCORRENCIA");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-03-01'");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
      "(3, 'CARTAO', 'CT')");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ID_ESPECIE_COBRANCA) "
      "VALUES (3000, 1, 3)");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", 4);
  ASSERT_TRUE(f.gbBoletimOcorrencia->Visible());
  ASSERT_TRUE(f.GRB_RegraFinanceira->Visible());
  // The issuer is no client yet.
  ui.expectDlg(mtWarning, "Cliente não encontrado! ");
  f.btnAdicionaBO->userClick();
  EXPECT_TRUE(f.RxMemoryBO->IsEmpty());

  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) "
          "VALUES (61, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG')",
          "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
          "SEQUENCIAL_PEDIDO, OPERACAO, CODIGO_EMPRESA, DATA, CODIGO_CLIENTE, "
          "GERA_RECEPCAO_FISICA, NOTA_ENTRADA) VALUES "
          "(900, 3000, 'I', 1, DATE '2024-03-05', 61, 1, 0), (901, 3001, 'P', 1, DATE '2024-03-06', 61, 0, 0)",
          "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
          "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 900, 3000)",
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "CODIGO_EMPRESA) VALUES (8000, 4455, 3000, 1)",
      })
    db.exec(sql);
  // A bulletin without items is refused.
  Escolhe("901");
  ui.expectDlg(
      mtWarning,
      "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
  f.btnAdicionaBO->userClick();
  EXPECT_TRUE(f.RxMemoryBO->IsEmpty());
  // Each add appends, even of the same bulletin; a delete asks first.
  for (int i = 0; i < 2; ++i) {
    Escolhe("900");
    f.btnAdicionaBO->userClick();
  }
  ASSERT_EQ(f.RxMemoryBO->RecordCount(), 2);
  TMemTable* bo = f.RxMemoryBO;
  EXPECT_EQ(bo->FieldByName("NF")->AsString() + "|" +
                bo->FieldByName("TIPO_DEVOLUCAO")->AsString() + "|" +
                bo->FieldByName("DESC_RECEPCAO_FISICA")->AsString() + "|" +
                bo->FieldByName("SEQUENCIAL_PEDIDO")->AsString(),
            "4455|Integral|Sim|3000");
  ui.expectDlg(mtConfirmation, "Confirma exclusão do registro selecionado?").reply(mrNo);
  f.btnExcluiBO->userClick();
  ui.expectDlg(mtConfirmation, "Confirma exclusão do registro selecionado?").reply(mrYes);
  f.btnExcluiBO->userClick();
  EXPECT_EQ(f.RxMemoryBO->RecordCount(), 1);

  Mapeia(f);
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || (SEQUENCIAL_NOTA_ENTRADA = (SELECT "
                  "SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA)) FROM "
                  "VORTA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 900"),
            "1|1");
  // Under the new financial rule, the return of an order paid by card is
  // refunded.
  EXPECT_EQ(Texto("SELECT REGRA_FINANCEIRA_DEVOLUCAO FROM VORTA_MAT.NOTA_ENTRADA"), "R");
}

TEST_F(VinculosV3Test, TheContractAndItsInstalmentComeFromTheSuppliersOpenTitles) {
  CategoriaQueExige(5, "CONTRATO_DESPESA");
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO) VALUES (1, 'SERVICOS')",
          "INSERT INTO VORTA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, ID_TIPO_CONTRATO, "
          "CODIGO_FORNECEDOR) VALUES (30, 'MANUTENCAO PREDIAL', 1, 51)",
          "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
          "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ID_CONTRATO, DATA_BAIXA) "
          "VALUES (7001, 1, 51, 'CT30-1', DATE '2024-03-20', 1060, 30, NULL), "
          "(7002, 1, 51, 'CT30-2', DATE '2024-04-20', 1060, 30, NULL), "
          "(7003, 1, 51, 'CT30-0', DATE '2024-02-20', 1060, 30, DATE '2024-02-20')",
      })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", 5);
  ASSERT_TRUE(f.gbContratoDespesas->Visible());
  // A text that is no contract clears the area without a word.
  for (const char* texto : {"abc", "0"}) {
    f.txtContrato->Caption = "X";
    f.edtContrato->SetText(texto);
    f.edtContratoExit(f.edtContrato);
    EXPECT_EQ(f.edtContrato->Text(), "") << texto;
    EXPECT_EQ(f.txtContrato->Caption, "") << texto;
  }
  Escolhe("30");
  f.btnContrato->userClick();
  EXPECT_EQ(f.edtContrato->Text(), "30");
  EXPECT_EQ(f.txtContrato->Caption, "MANUTENCAO PREDIAL");
  Escolhe("CT30-1");
  f.btnParcela->userClick();
  EXPECT_EQ(f.NumeroTitulo, "CT30-1");
  EXPECT_EQ(f.SeqTituloPagar, 7001);
  EXPECT_EQ(f.edtDataVencimento->Text(), "20/03/2024");
  EXPECT_EQ(f.txtValor->Caption, "1.060,00");
  // The instalment may fall due on the entry day, not before.
  f.edtDataVencimento->SetText("15/03/2024");
  f.edtDataVencimentoExit(f.edtDataVencimento);
  f.edtDataVencimento->SetText("14/03/2024");
  ui.expectDlg(mtWarning,
               "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da "
               "parcela do título do contrato!");
  try {
    f.edtDataVencimentoExit(f.edtDataVencimento);
    ADD_FAILURE() << "accepted";
  } catch (const EAbort&) {
  }
  f.edtDataVencimento->SetText("20/03/2024");

  Mapeia(f);
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT ID_CONTRATO || '|' || VENCIMENTO_PARCELA FROM VORTA_MAT.NOTA_ENTRADA"),
            "30|20/03/2024");
}

TEST_F(VinculosV3Test, ACattleOrderOfValueIsAttachedAndLinkedToTheNote) {
  CategoriaQueExige(6, "EXIGE_ORDEM_COMPRA_ANIMAIS");
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (80, 150)",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
           "ID_PECUARISTA) VALUES (81, 150, 'FAZENDA BOA VISTA', 80)",
           "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
           "VALOR_TOTAL, DATA_EMISSAO) VALUES (500, 81, 15000, DATE '2024-03-01'), "
           "(501, 81, 0, DATE '2024-03-02')",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", 6);
  ASSERT_TRUE(f.gbOrdemCompraAnimais->Visible());
  // The seller's order of value 0 is not offered, so the search is left
  // with one row.
  Escolhe("FRIGORIFICO");
  f.btnAdicionaOcAnimais->userClick();
  ASSERT_EQ(f.RxMemoryOcAnimais->RecordCount(), 1);
  TMemTable* o = f.RxMemoryOcAnimais;
  EXPECT_EQ(o->FieldByName("ID_ORDEM_COMPRA_GADO")->AsString() + "|" +
                o->FieldByName("PECUARISTA")->AsString() + "|" +
                o->FieldByName("PROPRIEDADE")->AsString() + "|" +
                o->FieldByName("VALOR_TOTAL")->AsString(),
            "500|FRIGORIFICO BOI GORDO|FAZENDA BOA VISTA|15000");
  Mapeia(f);
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ID_ORDEM_COMPRA_GADO) FROM "
                  "VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"),
            "500");
}

TEST_F(VinculosV3Test, ARemittanceNoteMustBeTheSuppliersStorageRemittanceOfTheMaterial) {
  InsereDePara(db, true);
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) "
          "VALUES (61, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG')",
          "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
          "REMESSA_ARMAZENAGEM) VALUES (9, 'REMESSA PARA ARMAZENAGEM', 1), (10, 'VENDA', 0)",
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
          "SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES "
          "(8100, 7788, 1, 'I', 61, 9), (8101, 7789, 1, 'I', 61, 10), (8102, 7790, 1, 'C', 61, 9), "
          "(8103, 7791, 1, 'I', 60, 9)",
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
          "CODIGO_MATERIAL) VALUES (1, 1, 'CAIXA', 1001)",
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
          "SEQUENCIAL_PRODUTO) VALUES (1, 8100, 1), (2, 8101, 1), (3, 8102, 1), (4, 8103, 1)",
      })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Mapeia(f);
  struct Caso {
    const char *de, *nota, *sequencial;
  };
  for (const Caso& c : {Caso{"CX-100", "7788", "8100"},
                        {"ET-7", "7788", nullptr},    // another material
                        {"CX-100", "7789", nullptr},  // not a storage remittance
                        {"CX-100", "7790", nullptr},  // cancelled
                        {"CX-100", "7791", nullptr},  // another client's
                        {"CX-100", "9999", nullptr}}) {
    SCOPED_TRACE(std::string(c.de) + " " + c.nota);
    TMemTable* r = f.RxMemoryData;
    ASSERT_TRUE(r->Locate("ProdutoDe", Variant(c.de)));
    r->Edit();
    r->FieldByName("NotaRemessa")->SetAsString(c.nota);
    if (c.sequencial) {
      r->Post();
      EXPECT_EQ(Grade(f, c.de, "SequencialNotaSaida"), c.sequencial);
    } else {
      try {
        r->Post();
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Nota Remessa inválido ou não localizada.");
      }
      EXPECT_TRUE(r->FieldByName("SequencialNotaSaida")->IsNull());
      r->Cancel();
    }
  }
  // Emptied, the row forgets its remittance.
  Corrige(f, "CX-100", {{"NotaRemessa", ""}});
  EXPECT_EQ(Grade(f, "CX-100", "SequencialNotaSaida"), "");
  // The column is shown for a category that returns storage remittances.
  TcxGridDBColumn* remessa = f.cxGrid1DBBandedTableView1->GetColumnByFieldName("NotaRemessa");
  EXPECT_FALSE(remessa->Visible);
  CategoriaQueExige(5, "REALIZAR_APONTAMENTO_RET_REM");
  Categoria(f, "15/03/2024", 5);
  EXPECT_TRUE(remessa->Visible);
}

// What the clerk types in the grid is checked cell by cell; the searches
// of the columns fill them.
TEST_F(VinculosV3Test, TheGridChecksWhatIsTypedAndItsColumnsSearch) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
      "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('020', 1, 0)");
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
      "CODIGO_TIPO_TRIBUTACAO, OPERACAO, ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO, "
      "ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) VALUES "
      "('51', 1, 'E', 1.65, 0.65, NULL, 3), ('52', 1, 'E', NULL, NULL, NULL, NULL)");
  db.exec(
      "UPDATE VORTA_FIS.SITUACAO_TRIBUTARIA_IPI SET DESCRICAO = 'ENTRADA ISENTA' WHERE "
      "CODIGO_SITUACAO_IPI = '003'");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  TcxGridDBTableView* grade = f.cxGrid1DBBandedTableView1;
  auto coluna = [&](const char* campo) { return grade->GetColumnByFieldName(campo); };
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("CX-100")));
  const int linha = f.RxMemoryData->RecNo() - 1;
  auto digita = [&](const char* campo, const std::string& texto) {
    grade->userTypeCell(linha, coluna(campo), texto);
    if (f.RxMemoryData->State() != dsBrowse) f.RxMemoryData->Cancel();
  };

  // Entry CFOPs: one of the operation's direction passes; one of the other
  // direction says so; an unknown one is refused.
  struct Cfop {
    const char* digitado;
    const char* erro;
  };
  for (const Cfop& c :
       {Cfop{"2101",
             " - O CFOP informado 2101 está inválido para esta operação! Somente é permitido "
             "gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
        {"1999", "CFOP Inválido, ou não cadastrado!"},
        {"1101", nullptr}}) {
    SCOPED_TRACE(c.digitado);
    digita("CfopPara", c.digitado);
    const auto erros = takeErrors();
    if (c.erro) {
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].Shown, c.erro);
      EXPECT_EQ(Grade(f, "CX-100", "CfopPara"), "1101");  // the mapped one stays
    } else {
      EXPECT_TRUE(erros.empty());
    }
  }

  // "% Redução" only for an ICMS situation that reduces its base. The column
  // is on the screen when the document's own situation reduces; this
  // document's does not, so it is shown as for one that does.
  coluna("ReducaoIcms")->Visible = true;
  struct Reducao {
    const char* icms;
    const char* erro;
  };
  for (const Reducao& c :
       {Reducao{"",
                "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"},
        {"000", "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"},
        {"020", nullptr}}) {
    SCOPED_TRACE(c.icms);
    Corrige(f, "CX-100", {{"IcmsPara", c.icms}, {"ReducaoIcms", ""}});
    if (c.erro) ui.expectDlg(mtError, c.erro);
    digita("ReducaoIcms", "10");
    EXPECT_EQ(Grade(f, "CX-100", "ReducaoIcms"), c.erro ? "" : "10");
  }

  // A PIS/COFINS situation brings its default rates (non-cumulative first)
  // and, for a rate above 0, the item's net value as base; without rates
  // the row keeps its own.
  digita("CofinsPara", "51");
  EXPECT_EQ(Grade(f, "CX-100", "AliquotaPis") + "|" + Grade(f, "CX-100", "AliquotaCofins"),
            "1,65|3");
  digita("CofinsPara", "52");
  EXPECT_EQ(Grade(f, "CX-100", "AliquotaPis") + "|" + Grade(f, "CX-100", "AliquotaCofins"),
            "1,65|3");

  // A factor typed over the material's: 2.5 on 10 boxes.
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  Corrige(f, "CX-100", {{"FatorConversao", "2,5"}});
  EXPECT_EQ(
      Grade(f, "CX-100", "QuantidadeConvertida") + "|" + Grade(f, "CX-100", "QuantidadeCompra"),
      "25|10");

  // F3 runs the focused column's search; a column without one does nothing.
  Word f3 = 114;
  grade->SetFocusedColumn(coluna("IpiPara"));
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    p.Word_Search->typeText("ISENT");
    p.B_Localiza->userClick();
  });
  f.cxGrid1DBBandedTableView1EditKeyDown(f.cxGrid1, f3, ssNone);
  EXPECT_EQ(Grade(f, "CX-100", "IpiPara"), "003");
  grade->SetFocusedColumn(coluna("ProdutoDescricao"));
  f.cxGrid1DBBandedTableView1EditKeyDown(f.cxGrid1, f3, ssNone);
}

// The hidden "&Imprimir Divergencias" previews today's divergences of the
// form's company alone.
TEST_F(VinculosV3Test, TheDivergenceReportListsTodaysDivergencesOfTheCompany) {
  const TDateTime hoje = DateOf(Date());
  db.exec("INSERT INTO VORTA_MAT.DIVERGENCIAS_SEFAZ VALUES (301, 'IRREGULARIDADE FISCAL')");
  db.exec(
      "INSERT INTO VORTA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, DATA_IMPORTACAO, "
      "USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) VALUES "
      "(1, :HOJE, 'ANA', 'K1', 1, 301), (2, :ONTEM, 'ANA', 'K2', 1, 301), "
      "(3, :HOJE, 'ANA', 'K3', 2, 301)",
      {{"HOJE", Variant(TDateTime(hoje.Value + 0.5))},
       {"ONTEM", Variant(TDateTime(hoje.Value - 0.5))}});
  auto& f = Abre(nfe1);
  EXPECT_FALSE(f.B_Novo->Visible());
  std::vector<std::string> linhas;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    TBandedReport* r = p.ppViewer1->Report();
    EXPECT_EQ(r->Name, "ppRDivergencia");
    auto* dados = dynamic_cast<TDataSetPipeline*>(r->DataPipeline);
    ASSERT_NE(dados, nullptr);
    for (dados->First(); !dados->Eof(); dados->Next())
      linhas.push_back(dados->FieldText("CHAVE_NFE") + ":" + dados->FieldText("DESCRICAO_SEFAZ"));
    p.B_Sair->userClick();
  });
  f.B_NovoClick(f.B_Novo);
  EXPECT_EQ(linhas, std::vector<std::string>{"K1:IRREGULARIDADE FISCAL"});
}

}  // namespace

}  // namespace vorta
