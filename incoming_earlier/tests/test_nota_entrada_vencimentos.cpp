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

// A title typed into the note's list starts from the note: its number (with
// the complement), its total, the supplier's commitment or, when the note
// delivers purchase orders, the one named by the request behind the first
// of them; the category's species while it is registered, else the
// company's default.
TEST_F(NotaEntradaVencimentosTest, ATitleTypedIntoTheListStartsFromTheNote) {
  db.exec("UPDATE VORTA_MAT.FORNECEDOR SET CODIGO_EMPENHO = 4100 WHERE CODIGO_FORNECEDOR = :F",
          {{"F", Variant(kBoiGordo)}});
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR) VALUES (7, 2024, 1, :F)",
      {{"F", Variant(kBoiGordo)}});
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, "
      "ID_ITEM_COMPRA) VALUES (7, 2024, 10, 71)");
  db.exec(
      "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, "
      "CODIGO_EMPENHO) VALUES (1, 71, 3200)");
  struct Caso {
    const char* nome;
    bool entregaOrdem;
    bool especieCadastrada;
    const char* complemento;
    const char* numero;
    int empenho;
    int especie;
  };
  const Caso casos[] = {
      {"no order: the supplier's commitment", false, true, "NULL", "101", 4100, 3},
      {"a delivered order: its request's commitment", true, true, "2", "101 a 2", 3200, 3},
      {"a species gone from the register: the company's", false, false, "NULL", "101", 4100, 9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE");
    if (c.entregaOrdem)
      db.exec(
          "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
          "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)");
    db.exec("DELETE FROM VORTA_FIN.ESPECIE_TITULO");
    if (c.especieCadastrada)
      db.exec(
          "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO) VALUES "
          "(3, 'DUPLICATA')");
    db.exec(std::string("UPDATE VORTA_MAT.NOTA_ENTRADA SET NUMERO_COMPLEMENTO = ") + c.complemento);
    NoFinanceiro([&](TF_Nota_Entrada_Detalhe& d) {
      TQuery* t = d.Q_Titulo_Pagar;
      t->Insert();
      EXPECT_EQ(t->FieldByName("NUMERO_TITULO")->AsString(), c.numero);
      EXPECT_EQ(t->FieldByName("NUMERO_TITULO_BANCO")->AsString(), "101");
      EXPECT_DOUBLE_EQ(t->FieldByName("VALOR")->AsFloat(), 100.01);
      EXPECT_EQ(t->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), kBoiGordo);
      EXPECT_DOUBLE_EQ(t->FieldByName("DATA_EMISSAO")->AsFloat(), kHoje);
      EXPECT_EQ(t->FieldByName("CODIGO_EMPENHO")->AsInteger(), c.empenho);
      EXPECT_EQ(t->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), c.especie);
      EXPECT_EQ(t->FieldByName("ORIGEM")->AsString(), "M");
      t->Cancel();
    });
  }
}

// Posted, the title keeps a company the user may work in and loses any
// other; applied, it is stored as a materials title whose charges left
// empty are zero.
TEST_F(NotaEntradaVencimentosTest, APostedTitleKeepsOnlyACompanyTheUserMayWorkIn) {
  NoFinanceiro([&](TF_Nota_Entrada_Detalhe& d) {
    TQuery* t = d.Q_Titulo_Pagar;
    t->Insert();
    t->FieldByName("CODIGO_EMPRESA")->SetValue(Variant(99));
    t->FieldByName("DATA_VENCIMENTO")->SetValue(Variant(kHoje + 30));
    t->Post();
    EXPECT_TRUE(t->FieldByName("CODIGO_EMPRESA")->IsNull());
    t->Edit();
    t->FieldByName("CODIGO_EMPRESA")->SetValue(Variant(1));
    t->Post();
    EXPECT_EQ(t->FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
    t->ApplyUpdates();
  });
  auto r = db.exec(
      "SELECT CODIGO_EMPRESA, ORIGEM, NUMERO_TITULO, VALOR, MULTA + MORA_DIARIA + DESCONTO + "
      "ABATIMENTO + DESPESAS + VALOR_PAGO, DATA_VENCIMENTO - DATA_EMISSAO FROM "
      "VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 1);
  EXPECT_EQ(r.Rows[0][1].AsString(), "M");
  EXPECT_EQ(r.Rows[0][2].AsString(), "101");
  EXPECT_DOUBLE_EQ(r.Rows[0][3].AsFloat(), 100.01);
  EXPECT_DOUBLE_EQ(r.Rows[0][4].AsFloat(), 0);
  EXPECT_EQ(r.Rows[0][5].AsInteger(), 30);
}

}  // namespace
