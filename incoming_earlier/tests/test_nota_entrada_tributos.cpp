// The taxes tab of the earlier detail screen: the lines the database makes
// from the items, the ones the clerk types, and the checks of an other tax.
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaTributosTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Outra = TF_Nota_Entrada_Detalhe_Outra_Tributacao;

  NotaEntradaTributosTest() {
    for (const char* sql : {
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, "
             "TIPO_NATUREZA, OPERACAO) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'FE', 'E')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
             "(10, 'SAL GROSSO', 'KG')",
             "INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, "
             "RETENCAO_FONTE, BASE_CALCULO_CUMULATIVA, INCLUIR_DIRF) VALUES "
             "(11, 'ISS', 1, 0, 0, 0), (6, 'INSS', 1, 1, 1, 0), (7, 'CSLL', 1, 1, 0, 0)",
             "INSERT INTO VORTA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES "
             "(1, 11), (1, 6), (1, 7)",
         })
      db.exec(sql);
    InsereNota({1, 101});
    // One taxed item of 100 at 12% ICMS, with 5% ISS on it.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
        "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, "
        "VALOR_ICMS_NFE, ALIQUOTA_ISS, BASE_CALCULO_ISS, VALOR_ISS) VALUES (1, 1, 10, 1, 100, "
        "100, 100, 2102, '000', 12, 100, 12, 5, 100, 5)");
  }

  void Linhas(const std::string& valores) {
    db.exec(
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
        "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES " +
        valores);
  }

  // "tipo/tributação/base/origem" of the note's stored lines.
  std::vector<std::string> Gravadas() {
    std::vector<std::string> linhas;
    auto q = db.exec(
        "SELECT CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ORIGEM FROM "
        "VORTA_MAT.TRIBUTACAO_ENTRADA ORDER BY CODIGO_TIPO_IMPOSTO, BASE_CALCULO");
    for (const auto& r : q.Rows)
      linhas.push_back(r[0].AsString() + "/" + r[1].AsString() + "/" + r[2].AsString() + "/" +
                       r[3].AsString());
    return linhas;
  }
};

// The database makes the lines the first time a note without any is shown
// on the tab; any line, even a typed other tax, means it was done.
TEST_F(NotaEntradaTributosTest, EnteringTheTabMakesTheLinesOfANoteWithoutAny) {
  NaNotaAntiga(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetImpostos);
    EXPECT_EQ(d.Edit1->Text(), "2102");
    EXPECT_EQ(d.Label32->Caption, "COMPRA FORA DO ESTADO");
    EXPECT_TRUE(d.b_gera_tributacao->Enabled());
    EXPECT_EQ(d.Q_Grid_Tributacao->RecordCount(), 2);  // ICMS and ISS
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1/1/100/A", "11/1/100/A"}));

  db.exec("DELETE FROM VORTA_MAT.TRIBUTACAO_ENTRADA");
  Linhas("(92, 1, 7, 1, 2102, 40, 1, 0.4, 'M')");
  NaNotaAntiga(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetImpostos);
    EXPECT_EQ(d.Q_Outra_Tributacao->RecordCount(), 1);
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"7/1/40/M"}));
}

TEST_F(NotaEntradaTributosTest, ProcessarMakesTheLinesAgainAndKeepsTheTypedOnes) {
  Linhas("(90, 1, 1, 1, 2102, 999, 12, 119.88, 'A'), (91, 1, 1, 2, 2102, 30, 0, 0, 'M')");
  NaNotaAntiga(101, [&](Detalhe& d) {
    d.DBEdit9->typeAndLeave("0");  // a change of the header, stored first
    d.PageControl1->userSelect(d.TabSheetImpostos);
    d.b_gera_tributacao->userClick();
    EXPECT_EQ(d.Q_Grid_Tributacao->RecordCount(), 3);
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1/2/30/M", "1/1/100/A", "11/1/100/A"}));
}

// A line the database made goes only with "Processar"; a typed one is
// deleted from the grid with its key, the buttons being hidden.
TEST_F(NotaEntradaTributosTest, OnlyATypedLineIsDeletedFromTheGrid) {
  Linhas("(90, 1, 1, 1, 2102, 100, 12, 12, 'A'), (91, 1, 2, 2, 2102, 30, 0, 0, 'M')");
  NaNotaAntiga(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetImpostos);
    ASSERT_TRUE(d.Q_Grid_Tributacao->Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(90)));
    EXPECT_FALSE(d.MenuItem3->Enabled);
    ASSERT_TRUE(d.Q_Grid_Tributacao->Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(91)));
    EXPECT_TRUE(d.MenuItem3->Enabled);
    d.DBGrid4->userFocus();
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.pressKey(VK_DELETE, ssCtrl);
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1/1/100/A"}));
}

// The nature typed in the box must exist and fit the states of the company
// (MG) and the supplier (SP); the search offers those from outside the
// state.
TEST_F(NotaEntradaTributosTest, TheNatureMustFitTheStatesOfTheNote) {
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, "
      "OPERACAO) VALUES ('1102', 'COMPRA DENTRO DO ESTADO', 'DE', 'E')");
  NaNotaAntiga(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetImpostos);
    // What the clerk types in the box, then a click on the grid.
    auto digita = [&](const char* natureza) {
      d.Edit1->userFocus();
      d.Edit1->SetText(natureza);
      d.DBGrid4->userClickRow(1);
    };
    ui.expectDlg(mtError, "CFOP inexistente !");
    digita("9999");
    EXPECT_TRUE(d.Edit1->Focused());
    ui.expectDlg(mtError, "Não pode utilizar esta CFOP, pois não é Fora do Estado!");
    digita("1102");
    EXPECT_TRUE(d.Edit1->Focused());
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      EXPECT_EQ(p.Query->RecordCount(), 1);
      p.B_OK->userClick();
    });
    d.SpeedButton1->userClick();
    EXPECT_EQ(d.Edit1->Text(), "2102");
    EXPECT_EQ(d.Label32->Caption, "COMPRA FORA DO ESTADO");
    SaiSemGravar(d, d.MainTable);
  });
  ui.verifyAllConsumed();
}

// An other tax typed on "Detalhes Imposto": the note's category and country
// decide which taxes are allowed, and its base cannot pass the note's total
// unless the tax adds up over notes.
TEST_F(NotaEntradaTributosTest, AnOtherTaxIsCheckedWhenSaved) {
  struct Caso {
    const char* nome;
    const char* tipo;
    const char* base;
    TMsgDlgType dlg;
    std::string mensagem;  // empty: stored
  };
  const Caso casos[] = {
      {"ISS on an ordinary note", "11", "10,00", mtError, "Tipo imposto inválido !"},
      {"CSLL one cent over the total", "7", "100,01", mtWarning,
       "ATENÇÃO: a base de cálculo informada (100,01) está maior que o total da nota (100,00)"},
      {"CSLL at the note's total", "7", "100,00", mtInformation, ""},
      {"INSS over the total, cumulative", "6", "250,00", mtInformation, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NaNotaAntiga(101, [&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetImpostos);
      ui.onModal<Outra>([&](Outra& o) {
        o.edtCodigoImposto->typeAndLeave(c.tipo);
        o.edtBaseCalculo->typeAndLeave(c.base);
        if (!c.mensagem.empty()) ui.expectDlg(c.dlg, c.mensagem);
        o.B_Grava->userClick();
        if (!c.mensagem.empty()) {
          EXPECT_TRUE(o.Visible());
          SaiSemGravar(o, o.MainTable);
        }
      });
      d.b_add_tributacao->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    const std::string onde = "ORIGEM = 'M' AND CODIGO_TIPO_IMPOSTO = " + std::string(c.tipo);
    EXPECT_EQ(
        db.value("SELECT COUNT(*) FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE " + onde).AsInteger(),
        c.mensagem.empty() ? 1 : 0);
    if (c.mensagem.empty()) {
      // Both taxes are withheld at source: not shown on the note.
      EXPECT_EQ(
          db.value("SELECT DESTACADO FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE " + onde).AsInteger(),
          0);
    }
  }
  // The database's lines were made again with each stored tax.
  EXPECT_EQ(
      db.value("SELECT COUNT(*) FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE ORIGEM = 'A'").AsInteger(),
      2);
}

}  // namespace
