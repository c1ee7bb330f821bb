// The purchase side of a note on the earlier detail screen: the purchase
// commission or freight closing of the supplier's entity the note settles,
// the dates a printed return keeps once bulletins are linked, and the
// financial rule a return must choose before it is closed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaFechamentoCompraTest : public EarlierTest {
 protected:
  NotaEntradaFechamentoCompraTest() {
    for (const char* sql : {
             // Closings count from 01/01/2024 at noon.
             "UPDATE VORTA.CONFIG_VORTA SET INI_FECHAMENTO_COMISSAO_COMPRA = 45292.5",
             "UPDATE VORTA_VEN.ENTIDADE SET FANTASIA = NOME",
             // Supplier 52 is a second registration of entity 150.
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
             "UF, SITUACAO) VALUES (52, 150, 'BOI GORDO FILIAL', '44.555.666/0002-70', 'SP', 'A')",
             "INSERT INTO VORTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, GERAR_TITULO) VALUES "
             "(1, 0), (2, 1)",
             // 800 open; 801 of the start's day before noon; 802 of a kind that makes its own
             // payable; 803 settled by note 2; 804 of the other supplier's entity; 805 a
             // freight closing; 806 typed by hand; 807 already paid.
             "INSERT INTO VORTA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, "
             "ID_ENTIDADE, TIPO, VALOR, ID_ESPECIE_COMISSAO, DATA_CRIACAO, "
             "ID_HISTORICO_COMISSAO_ENTIDADE, ORIGEM, SEQUENCIAL_TITULO_PAGAR) VALUES "
             "(800, 150, 'CG', 120, 1, 45323, 1, NULL, NULL), "
             "(801, 150, 'CG', 90, 1, 45292.25, 1, NULL, NULL), "
             "(802, 150, 'CG', 70, 2, 45323, 1, NULL, NULL), "
             "(803, 150, 'CG', 60, 1, 45323, 1, NULL, NULL), "
             "(804, 151, 'CG', 50, 1, 45323, 1, NULL, NULL), "
             "(805, 150, 'FG', 40, 1, 45323, 1, NULL, NULL), "
             "(806, 150, 'CG', 30, 1, 45323, NULL, 'E', NULL), "
             "(807, 150, 'CG', 20, 1, 45323, 1, NULL, 77)",
         })
      db.exec(sql);
    InsereNota(
        {2, 102, "F", kHoje, kBoiGordo, 1, kCompra, {{"ID_CONTA_CORRENTE_ENTIDADE", "803"}}});
  }
  void ValidaCategoria(const char* coluna) {
    db.exec(std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + coluna +
            " = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  }
  // The search lists `oferecidos` closing ids; `escolhido` is picked.
  void Escolhe(const std::set<int>& oferecidos, int escolhido) {
    ui.onModal<TF_PesquisaGlobal5>([=](TF_PesquisaGlobal5& p) {
      std::set<int> lidos;
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        lidos.insert(p.Query->FieldByName("Código Fechamento Comissão")->AsInteger());
      EXPECT_EQ(lidos, oferecidos);
      ASSERT_TRUE(p.Query->Locate("Código Fechamento Comissão", Variant(escolhido)));
      p.B_OK->userClick();
    });
  }
  static std::string NaoLocalizado(const char* verifique, const char* processo) {
    return std::string("Código de Fechamento não Localizado!\rVerifique se ") + verifique +
           "\rSe este fechamento já foi relacionado a um outra Nota Entrada ou \rSe está setado a "
           "Data de Início do Processo de Fechamento de " +
           processo +
           " no Config do Sistema ou \rSe a Espécie de Comissão de Fechamento está configurada "
           "para gerar título a pagar!";
  }
  static Variant Fechamento(TF_Nota_Entrada_Detalhe& d) {
    return d.MainTable->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Value();
  }
};

// The search offers the open closings of the supplier's entity; what the
// clerk types must be one of them, counted from the start's time of day.
TEST_F(NotaEntradaFechamentoCompraTest, APurchaseCommissionClosingMustBeOpenAndTheSuppliers) {
  ValidaCategoria("VALIDA_COMISSAO_COMPRA");
  InsereNota({1, 101});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.Pnl_FechamentoComissaEntidade->Visible());
    EXPECT_FALSE(d.GrbComissao->Visible());
    EXPECT_EQ(d.lbFechamentoComissaoEntidade->Caption, "Fechamento Comissão Compra");

    Escolhe({800, 801, 806}, 800);
    d.b_comissaoentidade->userClick();
    EXPECT_EQ(Fechamento(d), Variant(800));

    // F3 searches too; a closing of the start's day made before its time is
    // offered but not accepted.
    Escolhe({800, 801, 806}, 801);
    ui.expectDlg(mtWarning,
                 NaoLocalizado("a Comissão Compra foi fechada ou ", "Comissão de Compra"));
    d.DBE_ComissaoEntidade->SetFocus();
    d.pressKey(VK_F3);
    EXPECT_TRUE(Fechamento(d).IsNull());

    for (const char* recusado : {"802", "803", "805", "807"}) {
      SCOPED_TRACE(recusado);
      ui.expectDlg(mtWarning,
                   NaoLocalizado("a Comissão Compra foi fechada ou ", "Comissão de Compra"));
      d.DBE_ComissaoEntidade->typeAndLeave(recusado);
      EXPECT_TRUE(Fechamento(d).IsNull());
      EXPECT_TRUE(d.DBE_ComissaoEntidade->Focused());
    }
    ui.expectDlg(mtWarning,
                 "Fornecedor informado na nota diferente da entidade informada no fechamento da "
                 "comissão!");
    d.DBE_ComissaoEntidade->typeAndLeave("804");
    EXPECT_TRUE(Fechamento(d).IsNull());
    d.DBE_ComissaoEntidade->typeAndLeave("806");
    EXPECT_EQ(Fechamento(d), Variant(806));

    // Another supplier lets go of the closing taken for the last one.
    d.DBEdit1->typeAndLeave("51");
    EXPECT_TRUE(Fechamento(d).IsNull());
    d.DBEdit1->typeAndLeave("");
    ui.expectDlg(mtWarning, "Informe o Fornecedor!");
    d.b_comissaoentidade->userClick();
  });
  ui.verifyAllConsumed();
}

// The note's supplier may be any registration of the closing's entity.
TEST_F(NotaEntradaFechamentoCompraTest, AClosingIsTheNotesForEverySupplierOfItsEntity) {
  ValidaCategoria("VALIDA_COMISSAO_COMPRA");
  InsereNota({1, 101, "A", kHoje, 52});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBE_ComissaoEntidade->typeAndLeave("800");
    EXPECT_EQ(Fechamento(d), Variant(800));
  });
  ui.verifyAllConsumed();
}

// A freight category settles freight closings only, and says so.
TEST_F(NotaEntradaFechamentoCompraTest, AFreightCategorySettlesFreightClosings) {
  ValidaCategoria("VALIDA_FECHAMENTO_FRETE_COMPRA");
  InsereNota({1, 101});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.Pnl_FechamentoComissaEntidade->Visible());
    EXPECT_EQ(d.lbFechamentoComissaoEntidade->Caption, "Fechamento Frete Compra");
    Escolhe({805}, 805);
    d.b_comissaoentidade->userClick();
    EXPECT_EQ(Fechamento(d), Variant(805));
    ui.expectDlg(mtWarning, NaoLocalizado("o Frete Compra foi fechado ou ", "Frete Compra"));
    d.DBE_ComissaoEntidade->typeAndLeave("800");
    EXPECT_TRUE(Fechamento(d).IsNull());
  });
  ui.verifyAllConsumed();
}

// The sales commission wins the header: no purchase closing beside it.
TEST_F(NotaEntradaFechamentoCompraTest, ASalesCommissionCategoryShowsNoPurchaseClosing) {
  ValidaCategoria("VALIDA_COMISSAO");
  ValidaCategoria("VALIDA_COMISSAO_COMPRA");
  InsereNota({1, 101});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_TRUE(d.GrbComissao->Visible());
    EXPECT_FALSE(d.Pnl_FechamentoComissaEntidade->Visible());
  });
}

class NotaEntradaDevolucaoBoletinsTest : public EarlierTest {
 protected:
  NotaEntradaDevolucaoBoletinsTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 2",
             "UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-03-01'",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kAcougue, 1, kDevolucao});
  }
  // Bulletin 70 of the customer, linked to note 1.
  void BoletimVinculado() {
    db.exec(
        "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_CLIENTE, "
        "CODIGO_EMPRESA, NOTA_ENTRADA, OPERACAO, DATA, SEQUENCIAL_NOTA_ENTRADA) VALUES (70, 60, 1, "
        "1, 'I', 45360, 1)");
  }
  std::string Situacao() {
    return db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1")
        .AsString();
  }
};

// A printed return keeps the dates its bulletins gave; one that is not
// printed, or has no bulletin yet, lets them be typed.
TEST_F(NotaEntradaDevolucaoBoletinsTest, APrintedReturnWithBulletinsKeepsItsDates) {
  struct Caso {
    const char* nome;
    int imprime;
    bool boletim;
    bool travadas;
  };
  const Caso casos[] = {{"printed, with a bulletin", 1, true, true},
                        {"printed, no bulletin yet", 1, false, false},
                        {"not printed, with a bulletin", 0, true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(
        "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = :I WHERE "
        "SEQUENCIAL_CATEGORIA_ENTRADA = 2",
        {{"I", Variant(c.imprime)}});
    db.exec("DELETE FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV");
    if (c.boletim) BoletimVinculado();
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      for (auto [data, nome] : {std::pair<TCustomEdit*, const char*>{d.DBDateEdit1, "Entrada"},
                                {d.DBDateEdit2, "Emissão"}}) {
        // Left read-only by the last entry.
        data->ReadOnly = !c.travadas;
        if (c.travadas)
          ui.expectDlg(mtWarning, std::string("Não é possível alterar a \"Data de ") + nome +
                                      "\", pois existe Boletim de Ocorrencia vinculado na Nota de "
                                      "Entrada ");
        data->userClick();
        EXPECT_EQ(data->ReadOnly, c.travadas) << nome;
      }
    });
    ui.verifyAllConsumed();
  }
}

// From the configured day on a return with bulletins is closed only with
// its financial rule chosen; an earlier entry date does not ask for one.
TEST_F(NotaEntradaDevolucaoBoletinsTest, ClosingAReturnWaitsForItsFinancialRule) {
  BoletimVinculado();
  ItemConferido(1, 100);
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.GRB_RegraFinanceira->Visible());
    ui.expectDlg(mtWarning, "Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
    d.b_conferir_nota->userClick();
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Fechar Nota");

    d.DBDateEdit1->typeAndLeave("29/02/2024");
    EXPECT_FALSE(d.GRB_RegraFinanceira->Visible());
    d.DBDateEdit1->typeAndLeave("01/03/2024");
    EXPECT_TRUE(d.GRB_RegraFinanceira->Visible());
    d.cxDB_RegraFinanceira->userSelect("Compensação");
    d.b_conferir_nota->userClick();
    SaiSemGravar(d, d.MainTable);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(Situacao(), "F");
  EXPECT_EQ(db.value("SELECT REGRA_FINANCEIRA_DEVOLUCAO FROM VORTA_MAT.NOTA_ENTRADA").AsString(),
            "C");

  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'A', REGRA_FINANCEIRA_DEVOLUCAO = NULL, "
      "DATA_ENTRADA = DATE '2024-02-29'");
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_FALSE(d.GRB_RegraFinanceira->Visible());
    d.b_conferir_nota->userClick();
    SaiSemGravar(d, d.MainTable);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(Situacao(), "F");
}

}  // namespace
