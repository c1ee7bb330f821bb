// The payable titles of a note on the earlier detail screen's financial
// tab: the carrier's freight instalments made at once and removed together,
// and the checks that come before a title is added.
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaVencimentosTest : public EarlierTest {
 protected:
  NotaEntradaVencimentosTest() {
    const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
    for (const std::string& sql : {
             std::string("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"),
             std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1, "
                         "SEQUENCIAL_ESPECIE_TITULO = 3 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"),
             std::string("INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, "
                         "USUARIO) VALUES (3, '") +
                 usuario + "')",
             std::string("INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
                         "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 9)"),
             // The supplier of the note is a carrier paid in 30/30/40.
             std::string("INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, "
                         "CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, "
                         "ID_TRANSP_PARAMETROS_REGRAS) VALUES (1, 1, 150, 'FRIGORIFICO BOI "
                         "GORDO', 7)"),
             std::string("INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS "
                         "(ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, "
                         "PERCENTUAL, DIAS_VENCIMENTO) VALUES (1, 7, 1, 30, 10), (2, 7, 2, 30, "
                         "40), (3, 7, 3, 40, 70)"),
         })
      db.exec(sql);
    InsereNota({1, 101});
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100.01, TOTAL_PRODUTOS = 100.01");
  }

  void NoFinanceiro(const std::function<void(TF_Nota_Entrada_Detalhe&)>& acao) {
    NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetCusto);
      acao(d);
      SaiSemGravar(d, d.MainTable);
    });
  }

  // "número/dias/centavos" of the note's titles, by due date.
  std::vector<std::string> Titulos() {
    std::vector<std::string> r;
    auto q = db.exec(
        "SELECT NUMERO_TITULO, DATA_VENCIMENTO - DATA_EMISSAO, ROUND(VALOR * 100) FROM "
        "VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1 ORDER BY DATA_VENCIMENTO");
    for (const auto& l : q.Rows)
      r.push_back(l[0].AsString() + "/" + l[1].AsString() + "/" + l[2].AsString());
    return r;
  }
};

// The rule's shares of what is left to pay, the rounding in the last; and
// deleting any of them takes them all, an advance linked to the note only
// losing its link.
TEST_F(NotaEntradaVencimentosTest, TheCarriersInstalmentsComeAndGoTogether) {
  NoFinanceiro([&](TF_Nota_Entrada_Detalhe& d) {
    d.b_add_vencimento->userClick();
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 3);
    EXPECT_TRUE(d.b_exclui_vencimento->Enabled());
  });
  EXPECT_EQ(Titulos(),
            (std::vector<std::string>{"101/1/10/3000", "101/2/40/3000", "101/3/70/4001"}));

  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_EMPRESA, VALOR, ORIGEM, DATA_VENCIMENTO) VALUES (90, 1, 1, 5, 'A', 45000)");
  db.exec(
      "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
      "VALOR_PAGO) VALUES (1, 90, 5)");
  NoFinanceiro([&](TF_Nota_Entrada_Detalhe& d) {
    d.DBGrid2->userClickRow(2);
    d.b_exclui_vencimento->userClick();
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 0);
  });
  EXPECT_TRUE(Titulos().empty());
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = "
                     "90 AND SEQUENCIAL_NOTA_ENTRADA IS NULL")
                .AsInteger(),
            1);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.VENCIMENTOS_NOTA").AsInteger(), 0);
}

// Without a carrier rule the title is proposed on the payables screens with
// the note's values; leaving them without saving stores nothing.
TEST_F(NotaEntradaVencimentosTest, AnyOtherNoteProposesItsTitleOnThePayables) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0");
  bool proposto = false;
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
    proposto = true;
    TQuery* titulo = t.Titulo();
    EXPECT_EQ(titulo->State(), dsInsert);
    EXPECT_DOUBLE_EQ(titulo->FieldByName("VALOR")->AsFloat(), 100.01);
    EXPECT_EQ(titulo->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), kBoiGordo);
    EXPECT_EQ(titulo->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 1);
    // No order proposes a due date: the clerk types it.
    EXPECT_TRUE(titulo->FieldByName("DATA_VENCIMENTO")->IsNull());
    EXPECT_DOUBLE_EQ(titulo->FieldByName("DATA_EMISSAO")->AsFloat(), kHoje);
    EXPECT_FALSE(t.B_Novo->Visible());
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    t.B_Sair->userClick();
  });
  NoFinanceiro([&](TF_Nota_Entrada_Detalhe& d) {
    d.b_add_vencimento->userClick();
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 0);
  });
  EXPECT_TRUE(proposto);
  EXPECT_TRUE(Titulos().empty());
}

TEST_F(NotaEntradaVencimentosTest, AddingATitleIsRefusedWhenNothingIsLeftToPay) {
  struct Caso {
    const char* nome;
    double total;
    double vinculado;  // what an advance linked to the note already pays
    std::string mensagem;
  };
  const Caso casos[] = {
      {"a note worth nothing", 0, 0,
       "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"},
      {"links above the note's total", 100.01, 150,
       "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao "
       "valor total da nota!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA");
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :V", {{"V", Variant(c.total)}});
    if (c.vinculado > 0) {
      db.exec(
          "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, "
          "ORIGEM, DATA_VENCIMENTO) VALUES (90, 1, :V, 'A', 45000)",
          {{"V", Variant(c.vinculado)}});
      db.exec(
          "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
          "SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (1, 90, :V)",
          {{"V", Variant(c.vinculado)}});
    }
    NoFinanceiro([&](TF_Nota_Entrada_Detalhe& d) {
      ui.expectDlg(mtWarning, c.mensagem);
      d.b_add_vencimento->userClick();
    });
    EXPECT_TRUE(Titulos().empty());
    ui.verifyAllConsumed();
  }
}

}  // namespace
