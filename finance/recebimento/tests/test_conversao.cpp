// Converting one client's titles into new ones: the new titles open with
// what is left to convert, OK needs both sides equal to the cent and
// records the conversion whole, Cancel deletes the new titles saved.
#include <gtest/gtest.h>

#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Conversao.h"
#include "finance/recebimento/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "finance/tests/FinanceTest.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/RotinasControles.h"
#include "frame/U_Preview.h"
#include "platform/db/Fields.h"
#include "platform/report/Preview.h"
#include "platform/report/TextDump.h"
#include "platform/ui/Keys.h"

using namespace vorta;

namespace {

class Conversao : public FinanceTest {
 protected:
  // Kind 5, of type V, is what sends a settlement to the conversion dialog, and title kind 2 (NPR)
  // is the one the new titles receive. The last UPDATE changes nothing unless account 4100 already
  // exists, and the titles below carry that account.
  Conversao() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (70, 'ACOUGUE')",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (71, 'MERCADO')",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (5, 'CONVERSAO EM PROMISSORIA', 'V', 1)",
             "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
             "DESCRICAO) VALUES (2, 'NPR', 'NOTA PROMISSORIA')",
             "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
             "(1, 'RECEITAS', 'R')",
             "UPDATE VORTA_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = 1 WHERE CODIGO_EMPENHO = 4100",
         })
      db.exec(sql);
    // Client 70 owes 600 + 400 = 1000, the sum the tests convert. Title 12 belongs to client 71
    // and serves the refusal of mixed clients.
    Titulo(10, 600, 70);
    Titulo(11, 400, 70);
    Titulo(12, 100, 71);
  }
  // The key also makes the title's number, so key 10 becomes NF10.
  void Titulo(int chave, double valor, int cliente) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_ESPECIE, DATA_VENCIMENTO, "
        "CODIGO_EMPENHO) VALUES (:C, :N, :V, 1, 1, :K, 'DUP', 45400, 4100)",
        {{"C", Variant(chave)},
         {"N", Variant("NF" + std::to_string(chave))},
         {"V", Variant(valor)},
         {"K", Variant(cliente)}});
  }
  // Works as the user would: the titles one at a time, then settlement kind 5, then the selection
  // of every listed row. Whether the clients agree is checked later, when the settlement is
  // started.
  TF_Recebimento_Titulo& Tela(std::initializer_list<int> chaves) {
    auto* f = make<TF_Recebimento_Titulo>(&Application(), "F_Recebimento_Titulo");
    f->Show();
    for (int c : chaves) f->Edit1->typeAndLeave(std::to_string(c));
    f->Edit3->typeAndLeave("5");
    for (int i = 0; i < f->Q_Titulo_Aberto->RecordCount(); ++i)
      f->DBGrid3DBTableView1->userClickRow(i, i == 0 ? ssNone : ssCtrl);
    return *f;
  }
  // A new title of `valor` (empty: as offered), due in a month.
  void NovoTitulo(TF_Recebimento_Titulo_Conversao& c, const std::string& valor,
                  double* oferecido = nullptr) {
    // Registered before the click on b_adiciona, which opens the dialog that this handler fills
    // and saves.
    ui.onModal<TF_Recebimento_Titulo_Conversao_Detalhe>(
        [&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
          // Taken before any typing, to see how much the dialog says is left to convert.
          if (oferecido) *oferecido = d.MainTable->FieldByName("VALOR")->AsFloat();
          d.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
          if (!valor.empty()) d.DBEdit_Valor->typeAndLeave(valor);
          d.B_Grava->userClick();
        });
    c.b_adiciona->userClick();
  }
};

TEST_F(Conversao, TwoTitlesBecomeTwoNewOnesAndAreWrittenOff) {
  TF_Recebimento_Titulo& f = Tela({10, 11});
  ui.onModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& c) {
    EXPECT_EQ(c.lbCliente->Caption, "70 - ACOUGUE");
    double primeiro = 0, segundo = 0;
    NovoTitulo(c, "600", &primeiro);
    // Nothing is converted yet, so the first new title is offered 600 + 400 = 1000. After 600 is
    // saved, the second is offered the remaining 400.
    EXPECT_DOUBLE_EQ(primeiro, 1000);
    EXPECT_EQ(c.Q_Titulo_Destino->FieldByName("CODIGO_ESPECIE")->AsString(), "NPR");
    // No bank number was typed, and the new title carries a single point in its place.
    EXPECT_EQ(c.Q_Titulo_Destino->FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
    NovoTitulo(c, "", &segundo);
    EXPECT_DOUBLE_EQ(segundo, 400);
    c.B_OK->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CONVERSAO_TITULO_RECEBER", "CODIGO_CLIENTE = 70"), 1);
  // Each item row names either a source title or a new one, so two old and two new titles make
  // four rows under one conversion.
  EXPECT_EQ(db.count("VORTA_FIN.ITEM_CONVERSAO_RECEBER", "SEQUENCIAL_TITULO_ORIGEM IS NOT NULL"),
            2);
  EXPECT_EQ(db.count("VORTA_FIN.ITEM_CONVERSAO_RECEBER", "SEQUENCIAL_TITULO_DESTINO IS NOT NULL"),
            2);
  // The old titles are closed with the conversion's own settlement kind.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER",
                     "SEQUENCIAL_TITULO_RECEBER IN (10, 11) AND DATA_BAIXA IS NOT NULL AND "
                     "CODIGO_TIPO_BAIXA = 5"),
            2);
  // The new titles stay open, are marked with origin D and use their own key, written as text, as
  // their number.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER",
                     "ORIGEM = 'D' AND CODIGO_CLIENTE = 70 AND DATA_BAIXA IS NULL AND "
                     "SEQUENCIAL_ESPECIE_TITULO = 2 AND NUMERO_TITULO = "
                     "TO_CHAR(SEQUENCIAL_TITULO_RECEBER)"),
            2);
}

// "Im&prime" shows the new title under the cursor as a promissory note.
TEST_F(Conversao, TheCurrentNewTitlePrintsAsAPromissoryNote) {
  TF_Recebimento_Titulo& f = Tela({10, 11});
  ui.onModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& c) {
    NovoTitulo(c, "600");
    // Adding the second title, of the remaining 400, leaves the cursor on it, so that is the note
    // to be printed.
    NovoTitulo(c, "");
    std::string texto;
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      // The text is taken while the preview is still open, as the pages belong to the report it is
      // showing.
      texto = DumpTextOnly(p.ppViewer1->Report()->Pages());
      p.B_Sair->userClick();
    });
    c.B_Imprime->userClick();
    EXPECT_NE(texto.find("R$400,00"), std::string::npos) << texto;
    // The other new title must not be printed, and the absence of a form feed below shows that the
    // note takes a single page.
    EXPECT_EQ(texto.find("R$600,00"), std::string::npos);
    EXPECT_EQ(texto.find('\f'), std::string::npos);
    c.B_OK->userClick();
  });
  f.b_baixar->userClick();
}

// The new title's code fields search (F3) and fill their names; the
// currency's mask shows the amounts, and a date needs its discount.
TEST_F(Conversao, TheNewTitlesFieldsSearchAndFillTheirNames) {
  db.exec("UPDATE VORTA_FIN.INDICE SET MASCARA = ',0.000' WHERE CODIGO_INDICE = 1");
  TF_Recebimento_Titulo& f = Tela({10, 11});
  ui.onModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& c) {
    ui.onModal<TF_Recebimento_Titulo_Conversao_Detalhe>(
        [&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
          // Three dialogs are nested here: the search opens over the new title, which is open over
          // the conversion. Each handler is set before the action that opens its dialog.
          ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            ASSERT_TRUE(p.Query->Locate("Código", Variant(341), 0));
            p.B_OK->userClick();
          });
          // The key goes to the control that has the focus, so the bank field must receive it
          // before F3 is pressed.
          FocaControle(d.DBEdit_Banco);
          pressKey(VK_F3);
          EXPECT_EQ(d.MainTable->FieldByName("CODIGO_BANCO")->AsInteger(), 341);
          EXPECT_EQ(d.Lb_Banco->Caption, "ITAU");
          d.DBEdit_Empresa->typeAndLeave("1");
          EXPECT_FALSE(d.Lb_Empresa->Caption.empty());
          d.DBEdit_Moeda->typeAndLeave("1");
          EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_INDICE")->AsString(), "REAL");
          // The mask's comma asks for thousands separators and its three zeros for three decimals,
          // which turns 1000 into 1.000,000 with Brazilian separators.
          EXPECT_EQ(d.MainTable->FieldByName("VALOR")->DisplayText(), "1.000,000");
          // No discount amount was typed, so the date is dropped and its field is left disabled.
          d.DBEdit_DataDesconto->typeAndLeave("10/04/2024");
          EXPECT_TRUE(d.MainTable->FieldByName("DATA_DESCONTO")->IsNull());
          EXPECT_FALSE(d.DBEdit_DataDesconto->Enabled());
          d.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
          d.B_Grava->userClick();
        });
    c.b_adiciona->userClick();
    c.B_OK->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "ORIGEM = 'D' AND CODIGO_BANCO = 341"), 1);
}

TEST_F(Conversao, UnequalSidesAreRefusedAndCancelDeletesTheNewTitles) {
  TF_Recebimento_Titulo& f = Tela({10, 11});
  ui.onModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& c) {
    NovoTitulo(c, "600");
    // 600 + 399,99 = 999,99 against 1000,00, one cent short, so OK must refuse.
    NovoTitulo(c, "399,99");
    ui.expectDlg(mtWarning,
                 "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
                 "Processamento Cancelado.");
    c.B_OK->userClick();
    // Each new title was stored when its own dialog saved it. The refusal leaves both there, and
    // Cancel has to delete them.
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 2);
    c.B_Cancela->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.CONVERSAO_TITULO_RECEBER"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NULL"), 3);
}

TEST_F(Conversao, TitlesOfTwoClientsAreRefused) {
  TF_Recebimento_Titulo& f = Tela({10, 12});
  // The message comes from starting the settlement, before any conversion dialog is opened, so no
  // handler is set for one.
  ui.expectDlg(mtError, "ATENÇÃO: Os titulos devem ser do mesmo cliente !");
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CONVERSAO_TITULO_RECEBER"), 0);
}

TEST_F(Conversao, TheConversionIsWholeOrNothing) {
  TF_Recebimento_Titulo& f = Tela({10, 11});
  ui.onModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& c) {
    // One new title for the full 1000 already makes the two sides equal.
    NovoTitulo(c, "1000");
    FaultedSave save;
    save.Name = "conversion";
    save.Save = [&] { c.B_OK->userClick(); };
    ExpectWholeOrNothing(save);
    // A save that went through has closed the dialog; OK is repeated only when it is still open,
    // so that exactly one conversion is recorded.
    if (c.Visible()) c.B_OK->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CONVERSAO_TITULO_RECEBER"), 1);
}

}  // namespace
