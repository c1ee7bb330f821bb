// A bank's bar-code types: one default per bank, the fields of a type
// naming the payment modality's columns, deleting a type with its fields
// and copying a type to another bank.
#include <gtest/gtest.h>

#include <string>

#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "finance/bancos/U_Config_Boleto.h"
#include "finance/bancos/U_Copia_Config_Boleto.h"
#include "finance/bancos/U_TipoCodBar.h"
#include "frame/tests/FaultInjection.h"
#include "frame/tests/FrameTest.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// Rows go in by SQL and the tests then act through the screens, so a check can look at what the
// form shows and at what reached the tables. Bank 1 is the one NoBanco opens; bank 341 is the
// destination of the copy.
class TipoCodBar : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')");
    db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'BANCO ITAU')");
  }
  // padrao is stored as given, 1 for the default and 0 for not. The insert does not pass through
  // the type's dialog, whose refusal of a second default is under test, so the caller picks the
  // starting state.
  void Tipo(int id, const char* descricao, int padrao, int banco = 1) {
    db.exec(
        "INSERT INTO VORTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, "
        "CODIGO_BARRA_PADRAO) VALUES (" +
        std::to_string(id) + ", " + std::to_string(banco) + ", '" + descricao + "', " +
        std::to_string(padrao) + ")");
  }
  // kind goes to TIPO: 0 is a field of the bar code, 1 a field of the digitable line. nome fills
  // both DESCRICAO and NOME_CAMPO, while POSICAO and TAMANHO are fixed at 1 and 3.
  void Campo(int seq, int tipo, int ordem, const char* nome, int kind) {
    db.exec(
        "INSERT INTO VORTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, "
        "ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (" +
        std::to_string(seq) + ", " + std::to_string(tipo) + ", " + std::to_string(ordem) + ", '" +
        nome + "', '" + nome + "', 1, 3, " + std::to_string(kind) + ")");
  }
  // The bank's detail on its bar-code types' tab.
  void NoBanco(const std::function<void(TF_Banco_Detalhe&)>& passos) {
    auto* lista = make<TF_Banco>(&Application(), "F_Banco");
    lista->Show();
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", Variant(1)));
    // The handler has to be in place before B_Altera is clicked below, because that click opens
    // the detail and the steps run while it is modal. The B_Sair click at the end lets it return.
    ui.onModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetTipoCodBar);
      passos(d);
      d.B_Sair->userClick();
    });
    lista->B_Altera->userClick();
  }
  // Reads the table and not the form's dataset, so it shows what was saved; at(0) throws when no
  // type has this id.
  double Padrao(int id) {
    return db.connection()
        .Run("SELECT CODIGO_BARRA_PADRAO FROM VORTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = " +
             std::to_string(id))
        .Rows.at(0)
        .at(0)
        .AsFloat();
  }
};

const char* const kOutroPadrao =
    "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.";

}  // namespace

TEST_F(TipoCodBar, ABankKeepsOneDefaultType) {
  Tipo(1, "FEBRABAN", 1);
  Tipo(2, "CONCESSIONARIA", 0);
  NoBanco([&](TF_Banco_Detalhe& d) {
    auto altera = [&](int id, bool marca, bool recusa) {
      ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", Variant(id)));
      ui.onModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
        // A click flips the flag, so it is clicked only when its state differs from the one
        // wanted.
        if (t.dbPadrao->Checked() != marca) t.dbPadrao->userClick();
        if (recusa) {
          ui.expectBox(kOutroPadrao).withCaption(".:: Informação ::.").reply(IDOK);
          t.B_Grava->userClick();
          // After the refusal the dialog is still open with the flag marked; taking the mark off
          // lets the second save pass and the dialog close.
          t.dbPadrao->userClick();
        }
        t.B_Grava->userClick();
      });
      d.bt_ModificaTpCodBar->userClick();
    };
    altera(2, true, true);   // the bank has its default
    altera(1, true, false);  // the default itself saved again
    // Clearing the flag on type 1 leaves the bank with no default, which is what lets type 2 take
    // it next.
    altera(1, false, false);
    altera(2, true, false);
  });
  EXPECT_EQ(Padrao(1), 0);
  EXPECT_EQ(Padrao(2), 1);
}

// A new field starts in the bar code after the type's last one there, and
// takes a column only as the catalogue spells it.
TEST_F(TipoCodBar, ANewFieldFollowsTheBarCodesLastAndNamesAModalityColumn) {
  Tipo(1, "FEBRABAN", 1);
  Campo(10, 1, 1, "CODIGO_BANCO", 0);
  Campo(11, 1, 2, "MOEDA", 0);
  // Order 7 belongs to the digitable line and order 9 below to another type. The new field must
  // pass over both and get 2 + 1 = 3, not 8 or 10.
  Campo(12, 1, 7, "CAMPO_LIVRE", 1);
  Tipo(2, "OUTRO", 0);
  Campo(13, 2, 9, "MOEDA", 0);
  NoBanco([&](TF_Banco_Detalhe& d) {
    ui.onModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
      EXPECT_EQ(t.DBTVCfgBoleto->DataRecNos().size(), 3u);
      ui.onModal<TF_Config_Boleto>([&](TF_Config_Boleto& c) {
        EXPECT_EQ(c.MainTable->FieldByName("ORDEM")->AsFloat(), 3);
        EXPECT_EQ(c.MainTable->FieldByName("TIPO")->AsFloat(), 0);
        c.DBRadioGroup1->userSelect("Linha Digitável");
        ui.expectDlg(mtError, "Nome de Campo Inválido!");
        c.DBEdit2->typeAndLeave("valor_documento");
        // The lower-case name stays in the edit after the first refusal, and the save has to
        // refuse it again.
        ui.expectDlg(mtError, "Nome de Campo Inválido!");
        c.B_Grava->userClick();
        c.DBEdit2->typeAndLeave("VALOR_DOCUMENTO");
        c.DBEdit4->typeAndLeave("10");
        c.DBEdit5->typeAndLeave("10");
        c.B_Grava->userClick();
      });
      t.bt_Adiciona->userClick();
      EXPECT_EQ(t.Q_CfgBoleto->RecordCount(), 4);
      t.B_Grava->userClick();
    });
    ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", Variant(1)));
    d.bt_ModificaTpCodBar->userClick();
  });
  const auto linha = db.connection()
                         .Run(
                             "SELECT ORDEM, TIPO, DESCRICAO, ID_TIPO_CODBAR FROM "
                             "VORTA_FIN.CONFIG_BOLETO WHERE NOME_CAMPO = 'VALOR_DOCUMENTO'")
                         .Rows;
  ASSERT_EQ(linha.size(), 1u);
  // The order was given while the field was still one of the bar code, and it stays 3 after the
  // move to the digitable line, whose last is 7.
  EXPECT_EQ(linha[0][0].AsFloat(), 3);
  EXPECT_EQ(linha[0][1].AsFloat(), 1);
  EXPECT_EQ(linha[0][2].AsString(), "VALOR_DOCUMENTO");
  EXPECT_EQ(linha[0][3].AsFloat(), 1);
}

TEST_F(TipoCodBar, DeletingATypeAsksForItsFieldsFirst) {
  Tipo(1, "FEBRABAN", 0);
  for (int i = 0; i < 3; ++i) Campo(10 + i, 1, i + 1, "MOEDA", 0);
  NoBanco([&](TF_Banco_Detalhe& d) {
    ui.expectBox(
          "Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles "
          "para poder continuar?")
        .withCaption(".:: Confirmação ::.")
        .reply(IDNO);
    d.bt_ExcluirTpCodBar->userClick();
    EXPECT_EQ(db.count("VORTA_FIN.CONFIG_BOLETO"), 3);
    // Yes removes the three fields and leads to a second question, about the type itself.
    // Answering No there keeps the type but does not bring the fields back: 0 fields and 1 type at
    // the end.
    ui.expectBox(
          "Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles "
          "para poder continuar?")
        .reply(IDYES);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
    d.bt_ExcluirTpCodBar->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.CONFIG_BOLETO"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TIPO_CODBAR"), 1);
}

TEST_F(TipoCodBar, WithoutTypesNothingIsDeletedOrCopied) {
  NoBanco([&](TF_Banco_Detalhe& d) {
    ui.expectBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!")
        .withCaption(".:: Advertência ::.");
    d.bt_ExcluirTpCodBar->userClick();
    ui.expectBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!")
        .withCaption(".:: Advertência ::.");
    d.b_copiaTpCodBar->userClick();
  });
}

// The copy is a type of the destination's own, never its default, with one
// row per field of the source; an unknown destination keeps the dialog.
TEST_F(TipoCodBar, ACopiedTypeIsTheDestinationsOwnAndWholeOrNothing) {
  // The rows there took their numbers from the sequences.
  for (const char* s : {"VORTA_FIN.SQ_TIPO_CODBAR", "VORTA_FIN.SQ_CONFIG_BOLETO",
                        "VORTA_FIN.SQ_CONFIG_BOLETO", "VORTA_FIN.SQ_CONFIG_BOLETO"})
    db.connection().Run(std::string("SELECT ") + s + ".NEXTVAL FROM DUAL");
  // Id 1 for the type and ids 1 to 3 for its fields match the draws above, one from the type's
  // sequence and three from the fields', so the copy's new ids do not meet these.
  Tipo(1, "FEBRABAN", 1);
  Campo(1, 1, 1, "CODIGO_BANCO", 0);
  Campo(2, 1, 2, "MOEDA", 0);
  Campo(3, 1, 1, "CAMPO_LIVRE", 1);
  NoBanco([&](TF_Banco_Detalhe& d) {
    ui.onModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& c) {
      EXPECT_EQ(c.L_BancoOrigem->Caption, "1 - BANCO UM");
      EXPECT_EQ(c.L_TipoCodBarOrigem->Caption, "1 - FEBRABAN");
      c.edtBanco->typeAndLeave("999");
      ui.expectBox("Banco Destino informado (999) não encontrado !\nInforme um Banco válido!")
          .withCaption(".:: Advertência ::.");
      c.B_OK->userClick();
      ASSERT_TRUE(c.Visible());
      c.edtBanco->typeAndLeave("341");
      EXPECT_EQ(c.L_BancoDestino->Caption, "BANCO ITAU");
      FaultedSave save;
      save.Name = "bar-code type copy";
      save.Save = [&] { c.B_OK->userClick(); };
      ExpectWholeOrNothing(save);
      // The dialog may still be open when the check returns; one more click then finishes the
      // copy, which the row counts below need.
      if (c.Visible()) c.B_OK->userClick();
    });
    d.b_copiaTpCodBar->userClick();
    EXPECT_EQ(d.Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsFloat(), 1);
  });
  const auto tipo = db.connection()
                        .Run(
                            "SELECT ID_TIPO_CODBAR, DESCRICAO, CODIGO_BARRA_PADRAO FROM "
                            "VORTA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341")
                        .Rows;
  ASSERT_EQ(tipo.size(), 1u);
  EXPECT_EQ(tipo[0][1].AsString(), "FEBRABAN");
  EXPECT_EQ(tipo[0][2].AsFloat(), 0);
  const std::string novo = tipo[0][0].AsString();
  // The source has two fields of kind 0 and one of kind 1, so the copy is counted as 2 and 1 under
  // its new id, and the source must still have its own 3.
  EXPECT_EQ(db.count("VORTA_FIN.CONFIG_BOLETO",
                     "CODIGO_BANCO = 341 AND ID_TIPO_CODBAR = " + novo + " AND TIPO = 0"),
            2);
  EXPECT_EQ(db.count("VORTA_FIN.CONFIG_BOLETO",
                     "CODIGO_BANCO = 341 AND ID_TIPO_CODBAR = " + novo +
                         " AND TIPO = 1 AND NOME_CAMPO = 'CAMPO_LIVRE' AND ORDEM = 1"),
            1);
  EXPECT_EQ(db.count("VORTA_FIN.CONFIG_BOLETO", "ID_TIPO_CODBAR = 1"), 3);
}

}  // namespace vorta
