// The romaneio detail screen fills its items from outside files: the box
// weights of each order and the warehouse's reception file.
#include <gtest/gtest.h>

#include "frame/U_Datamodule_Library.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/os/Files.h"

namespace vorta {
namespace {

using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// A box line of order 30, product 9, in the columns the box files use.
std::string LinhaCaixa(const std::string& caixa1, const std::string& peso,
                       const std::string& pedido = "000030", const std::string& produto = "0009") {
  std::string l(75, ' ');
  auto poe = [&l](int posicao, const std::string& texto) {
    l.replace(posicao - 1, texto.size(), texto);
  };
  poe(1, pedido);
  poe(8, caixa1);
  poe(17, "001");
  poe(29, produto);
  poe(39, peso);
  poe(48, "  0,500");
  poe(56, "  1");
  poe(63, "20240315");
  poe(72, "10");
  poe(74, "30");
  return l;
}

class ImportacaoRomaneio : public InvoicingTest {
 protected:
  ImportacaoRomaneio() {
    ProdutoCarne();
    Romaneio(3, Estado::Pendente);
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, MODO_EMBARQUE = 'B'");
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
    // Where the weighing station leaves it, not a folder of this process.
    caixas_ = Folders::SystemTempFolder() + "000030.EXP";
  }
  ~ImportacaoRomaneio() override { DeleteFile(caixas_); }

  // Opens the detail screen of romaneio 3 and runs `acao` on it.
  // `pergunta`: the row is left with a change, so leaving asks to save it;
  // an import writes the items, not the romaneio.
  void NoDetalhe(const std::function<void(Detalhe&)>& acao, bool pergunta = false) {
    TF_Faturamento& f = Abre();
    Marca(f.grdRomaneioDBTableView1, 3);
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      if (pergunta)
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    f.b_fechamento->userClick();
  }

  double Valor(const std::string& sql) { return db.exec(sql).Rows.at(0).at(0).AsFloat(); }

  // Romaneio 3 shipped through warehouse 7, whose return layout reads the
  // order, the product and the weight, with its return note 800; and a
  // reception file of two lines of product 9 (codes with leading zeros, no
  // quantity field, so each line is one unit), whose path it answers.
  std::string Recepcao() {
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (70, 'ARMAZEM')");
    db.exec("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (71, 70)");
    db.exec(
        "INSERT INTO VORTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, ID_ENTIDADE, DESCRICAO, "
        "ID_LAYOUT_INTEGRACAO_RET_FAT) VALUES (7, 70, 'PORTO SECO', 5)");
    db.exec(
        "INSERT INTO VORTA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP) "
        "VALUES (50, 5)");
    int id = 0;
    for (auto [nome, posicao, tamanho] :
         {std::tuple{"SEQUENCIAL_PEDIDO", 1, 6}, {"CODIGO_PRODUTO", 7, 6}, {"PESO", 13, 8}})
      db.exec("INSERT INTO VORTA_VEN.LAYOUT_IMP_CAMPO VALUES (:I, 50, :N, :P, :T)",
              {{"I", Variant(++id)},
               {"N", Variant(nome)},
               {"P", Variant(posicao)},
               {"T", Variant(tamanho)}});
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
        "CODIGO_FORNECEDOR) VALUES (800, 8001, 71)");
    db.exec(
        "UPDATE VORTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A', ID_ARMAZEM_EXPORTACAO = 7, "
        "SEQUENCIAL_NOTA_ENTRADA = 800");
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 2");
    const std::string arquivo = Folders::TempFolder() + "recepcao.txt";
    WriteFileText(arquivo, "000030000009  10.500\n000030000009  11.250\n");
    return arquivo;
  }

  std::string caixas_;
};

TEST_F(ImportacaoRomaneio, BoxFileBecomesLotsAndShippedWeights) {
  WriteFileText(caixas_, LinhaCaixa("12345678", "  12,345") + "\r\n" +
                             LinhaCaixa("00000000", "  12,345") + "\r\n");
  NoDetalhe([this](Detalhe& d) {
    EXPECT_FALSE(d.btnImportarPesos->Enabled());
    d.chkImportarPesos->userClick();
    EXPECT_TRUE(d.btnImportarPesos->Enabled());
    EXPECT_FALSE(d.grdItensDBTableView1->OptionsData.Editing);
    ui.expectDlg(mtInformation, "Pesos importados: 2 caixa(s).");
    d.btnImportarPesos->userClick();
    // Pressed again, the same boxes are not stored twice.
    ui.expectDlg(mtInformation,
                 "Pesos importados: 0 caixa(s).\r2 caixa(s) já importada(s) anteriormente não "
                 "foram gravadas novamente.");
    d.btnImportarPesos->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  auto lotes = db.exec(
      "SELECT NUMERO_CAIXA, ID_LOTE, PESO, PESO_EMBALAGEM, SEQUENCIAL_ITEM_PEDIDO "
      "FROM VORTA_VEN.ITEM_PEDIDO_LOTE ORDER BY ID_ITEM_PEDIDO_LOTE");
  ASSERT_EQ(lotes.Rows.size(), 2u);
  EXPECT_EQ(lotes.Rows[0][0].AsString(), "12345678001");
  EXPECT_EQ(lotes.Rows[0][1].AsString(),
            "123456780010000000000009"
            "12,3"
            "5"
            "0"
            "240315");
  EXPECT_EQ(lotes.Rows[1][0].AsString(), "90009001234");  // no box number: product and weight
  EXPECT_DOUBLE_EQ(lotes.Rows[0][2].AsFloat(), 12.345);
  EXPECT_DOUBLE_EQ(lotes.Rows[0][3].AsFloat(), 0.5);
  EXPECT_EQ(lotes.Rows[0][4].AsInteger(), 30);
  EXPECT_DOUBLE_EQ(Valor("SELECT QUANTIDADE_PESO FROM VORTA_VEN.ITEM_PEDIDO"), 24.69);
  EXPECT_DOUBLE_EQ(Valor("SELECT EXPEDIDO FROM VORTA_VEN.ITEM_PEDIDO"), 1);
}

TEST_F(ImportacaoRomaneio, BadBoxFilesAreRefusedBeforeAnythingIsWritten) {
  struct Caso {
    const char* nome;
    std::string conteudo;  // empty: no file
    const char* mensagem;
  };
  const Caso casos[] = {
      {"sem arquivo", "", "Arquivo: (000030.EXP) para importação não Encontrado!!!"},
      {"peso ilegivel", LinhaCaixa("12345678", "  12,345") + "\n" + LinhaCaixa("1", "  ab,cde"),
       "Arquivo 000030.EXP, linha 2: "},
      {"produto fora do pedido", LinhaCaixa("12345678", "  12,345", "000030", "0777"),
       "Arquivo 000030.EXP, linha 1: produto 0777 não encontrado no pedido 30."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DeleteFile(caixas_);
    if (!c.conteudo.empty()) WriteFileText(caixas_, c.conteudo);
    const bool semArquivo = c.conteudo.empty();
    if (semArquivo) ui.expectDlg(mtError, c.mensagem);
    NoDetalhe([](Detalhe& d) {
      d.chkImportarPesos->userClick();
      d.btnImportarPesos->userClick();
    });
    auto erros = takeErrors();
    if (!semArquivo) {
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_NE(erros[0].Raw.find(c.mensagem), std::string::npos) << erros[0].Raw;
    }
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE"), 0);
    EXPECT_EQ(Valor("SELECT NVL(EXPEDIDO, 0) FROM VORTA_VEN.ITEM_PEDIDO"), 0);
    F_Faturamento->Free();
  }
}

TEST_F(ImportacaoRomaneio, ReceptionFileIsValidatedImportedAndUndone) {
  const std::string arquivo = Recepcao();
  const std::string ruim = Folders::TempFolder() + "recepcao_ruim.txt";
  WriteFileText(ruim, "000030000777  10.500\n");

  NoDetalhe(
      [&](Detalhe& d) {
        EXPECT_TRUE(d.tbsExpedicaoArmazem->TabVisible);
        d.PageControl1->SetActivePage(d.tbsExpedicaoArmazem);
        EXPECT_EQ(d.btnImportar->Caption, "&Importar");
        // A file with a line of another product keeps the file and its
        // inconsistencies, but nothing reaches the orders.
        ui.expectFileDialog("TOpenDialog").file(ruim);
        ui.expectDlg(mtInformation, "O Arquivo possui inconsistências. Por favor, verifique! ");
        d.btnImportar->userClick();
        EXPECT_EQ(d.btnImportar->Caption, "Desfazer &Importar");
        EXPECT_TRUE(d.tbsInconsistencias->TabVisible);
        EXPECT_FALSE(d.B_Detalhes->Enabled());
        EXPECT_FALSE(d.DBEdit_NotaRetorno->Enabled());
        EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_DIVERGENCIA", "TIPO = 'O'"), 2);
        EXPECT_EQ(Valor("SELECT NVL(EXPEDIDO, 0) FROM VORTA_VEN.ITEM_PEDIDO"), 0);

        d.btnImportar->userClick();  // undo, without choosing a file or confirming
        EXPECT_EQ(d.btnImportar->Caption, "&Importar");
        EXPECT_TRUE(d.DBEdit_NotaRetorno->Enabled());
        EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_DIVERGENCIA"), 0);

        ui.expectFileDialog("TOpenDialog").file(arquivo);
        ui.expectDlg(mtInformation, "Arquivo Importado com Sucesso! ");
        d.btnImportar->userClick();
        EXPECT_TRUE(d.B_Detalhes->Enabled());
        EXPECT_FALSE(d.tbsInconsistencias->TabVisible);
      },
      false);
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(Valor("SELECT QUANTIDADE_EXPEDIDO FROM VORTA_VEN.ITEM_PEDIDO"), 2);
  EXPECT_DOUBLE_EQ(Valor("SELECT QUANTIDADE_PESO FROM VORTA_VEN.ITEM_PEDIDO"), 21.75);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "ARQUIVO_IMPORTADO IS NOT NULL"), 1);
  DeleteFile(arquivo);
  DeleteFile(ruim);
}

TEST_F(ImportacaoRomaneio, ReceptionImportNeedsTheReturnNoteAndTheLayout) {
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A'");
  NoDetalhe(
      [&](Detalhe& d) {
        d.PageControl1->SetActivePage(d.tbsExpedicaoArmazem);
        ui.expectDlg(mtError, "É necessário informar a Nota de Retorno! ");
        d.btnImportar->userClick();
      },
      false);
  F_Faturamento->Free();
  // Shipped through a warehouse of its own ("M"), whose return note is not checked on saving.
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_NOTA_ENTRADA = 800, LOCAL_EXPEDICAO = 'M'");
  NoDetalhe(
      [&](Detalhe& d) {
        d.PageControl1->SetActivePage(d.tbsExpedicaoArmazem);
        ui.expectDlg(mtError,
                     "É necessário Configurar o Layout Arquivo Retorno Recepção Física no "
                     "Cadastro do Armazém ! ");
        d.btnImportar->userClick();
      },
      false);
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "ARQUIVO_IMPORTADO IS NOT NULL"), 0);
}

// The imports join a transaction their caller holds open: the caller's
// rollback takes their writes back, nothing having been committed behind it.
TEST_F(ImportacaoRomaneio, ImportsJoinATransactionTheCallerHoldsOpen) {
  const std::string recepcao = Recepcao();
  WriteFileText(caixas_, LinhaCaixa("12345678", "  12,345") + "\r\n");
  TDatabase& banco = *DataModule_Library->Database1;
  auto importado = [&] { return db.count("VORTA_VEN.ROMANEIO", "ARQUIVO_IMPORTADO IS NOT NULL"); };
  auto importaRecepcao = [&](Detalhe& d) {
    ui.expectFileDialog("TOpenDialog").file(recepcao);
    ui.expectDlg(mtInformation, "Arquivo Importado com Sucesso! ");
    d.btnImportar->userClick();
  };
  struct Caso {
    const char* nome;
    std::function<void(Detalhe&)> antes;  // outside the caller's transaction
    std::function<void(Detalhe&)> acao;   // inside it
    std::function<long long()> escrito;   // what the action changes
  };
  const Caso casos[] = {
      {"box weights", [](Detalhe& d) { d.chkImportarPesos->userClick(); },
       [this](Detalhe& d) {
         ui.expectDlg(mtInformation, "Pesos importados: 1 caixa(s).");
         d.btnImportarPesos->userClick();
       },
       [&] { return db.count("VORTA_VEN.ITEM_PEDIDO_LOTE"); }},
      {"reception file", [](Detalhe&) {}, importaRecepcao, importado},
      {"undoing the reception file", importaRecepcao,
       [](Detalhe& d) { d.btnImportar->userClick(); }, importado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoDetalhe(
        [&](Detalhe& d) {
          d.PageControl1->SetActivePage(d.tbsExpedicaoArmazem);
          // The row saved first: the screen's own save belongs to the frame.
          d.Grava();
          c.antes(d);
          const long long inicial = c.escrito();
          banco.StartTransaction();
          c.acao(d);
          EXPECT_TRUE(banco.InTransaction());
          EXPECT_NE(c.escrito(), inicial);
          banco.Rollback();
          EXPECT_EQ(c.escrito(), inicial);
        },
        false);
    EXPECT_TRUE(takeErrors().empty());
    F_Faturamento->Free();
  }
  DeleteFile(recepcao);
}

}  // namespace
}  // namespace vorta
