// The social-security retention of a service item: its base from the item's
// values, the tax type's rates (the gross-revenue one for a provider that
// contributes on it), the retentions the database computes, released values
// the clerk types, and what suspension processes spare, all saved with the
// item or not at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Seeds a service with the fiscal rows it refers to, two tax types, and two suspensions of one
// process, then gives the tests two notes that differ in their provider. NovoItem enters the same
// item on either note and hands the open form to the test, which checks the computed fields
// through Campo and the stored rows through Conta. AdicionaProcesso fills the form of suspension
// processes that the item form opens.
class ItemRetencaoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;
  using Processos = TF_Nota_Entrada_Detalhe_Item_Processos;

  // Tax types 7 and 8 carry the same rates, 11 in general, 3.5 on gross revenue and 4, 3 and 2 for
  // the additional retention, so a refusal of 8 can come from its category limit alone. The
  // process belongs to company 2, which lets a note of company 1 show that a branch reaches its
  // head company's processes.
  ItemRetencaoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
             // a Brazilian service taken without ICMS, IPI or PIS/COFINS credit
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('1933', 'AQUISICAO DE SERVICO', 'E', 'DE')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(13, 'OUTRAS')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_BASE_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (13, '1933')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(101, 'ALIQUOTA BASICA')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_TIPO_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (101, '1933')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 'OUTRAS', 3)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
             "OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'NAO TRIBUTADA', 'E', 3)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('98', 'OUTRAS', 'E', 2)",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'LIMPEZA DA GRAXARIA', 'UN', 'D', "
             "1, 'S')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL'), (2, 2, 'FILIAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1), (10, 2, 1)",
             // Embalagens contributes on its gross revenue.
             "UPDATE VORTA_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = 1 WHERE "
             "CODIGO_FORNECEDOR = 51",
             // 7 for every category; 8 only for returns.
             "INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, "
             "REINF_RETENCAO_PREVIDENCIARIA, PERMITIR_TODAS_CATEGORIAS, REINF_ALIQUOTA_PRINCIPAL, "
             "REINF_ALIQUOTA_CPRB, REINF_ALIQUOTA_15_ANOS, REINF_ALIQUOTA_20_ANOS, "
             "REINF_ALIQUOTA_25_ANOS, PERMITIR_ALIQUOTAS_DIVERSAS) VALUES (7, 'INSS RETIDO', 1, 1, "
             "NULL, 11, 3.5, 4, 3, 2, 0), (8, 'INSS DEVOLUCAO', 1, 1, 0, 11, 3.5, 4, 3, 2, 0)",
             "INSERT INTO VORTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (CODIGO_TIPO_IMPOSTO, "
             "SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (8, 2)",
             "INSERT INTO VORTA_FIS.REINF_CLASSIFICACAO_SERVICO (CODIGO, DESCRICAO) VALUES "
             "(100000001, 'Limpeza, conservação ou zeladoria')",
             // company 1 is a branch of 2: it works with 2's processes
             "INSERT INTO VORTA_FIS.FILIAL (CODIGO_EMPRESA_FILIAL, CODIGO_EMPRESA, COLIGADA) "
             "VALUES (1, 2, 0)",
             "INSERT INTO VORTA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, NUMERO_PROCESSO, "
             "CODIGO_TIPO_PROCESSO, CODIGO_EMPRESA) VALUES (1, '00012345620234036100', 2, 2)",
             "INSERT INTO VORTA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, "
             "ID_REINF_PROCESSO, CODIGO_SUSPENSAO, CODIGO_INDICATIVO_SUSPENSAO) VALUES (11, 1, "
             "'1', '01'), (12, 1, '2', '04')",
         })
      db.exec(sql);
    // Note 101 has the default provider and note 102 the one on gross revenue, so the same item is
    // retained at 11 on the first and at 3.5 on the second.
    InsereNota({1, 101});
    InsereNota({2, 102, "A", kHoje, kEmbalagens});
  }

  int Conta(const std::string& sql) { return static_cast<int>(db.value(sql).AsFloat()); }
  // Reads the open form's dataset, that is, what the clerk sees before any save; Conta reads the
  // database.
  double Campo(Item& i, const char* campo) { return i.MainTable->FieldByName(campo)->AsFloat(); }

  // A new service item of 1000.00 with 50.00 of expenses and 30.00 of the
  // note's discount on note `numero`, with the retention ticked.
  void NovoItem(int numero, const std::function<void(Item&)>& acao) {
    // `acao` has to close the item form itself, with B_Grava or B_Sair; the steps after it leave
    // the note and the list.
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        i.DBEdit1->typeAndLeave("10");
        i.DBEdit13->typeAndLeave("1");
        i.DBEdit3->typeAndLeave("1000");
        i.DBEdit14->typeAndLeave("1000");
        // The fiscal codes go straight into the dataset instead of through their edits. Each one
        // is a row inserted by the fixture, so a code changed here must be changed there too.
        for (const auto& [campo, valor] :
             {std::pair<const char*, Variant>{"CODIGO_NATUREZA_OPERACAO", Variant("1933")},
              {"CODIGO_SITUACAO_TRIBUTARIA", Variant("090")},
              {"SITUACAO_TRIBUTARIA_IPI", Variant("03")},
              {"SITUACAO_TRIBUTARIA_PIS", Variant("98")},
              {"CODIGO_BASE_CREDITO", Variant(13)},
              {"CODIGO_TIPO_CREDITO", Variant(101)}})
          i.MainTable->FieldByName(campo)->SetValue(valor);
        // Both amounts are in place before the retention is ticked, so the base has them from the
        // start: 1000 + 50 - 30 = 1020.
        i.MainTable->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(50));
        i.MainTable->FieldByName("DESCONTO_NOTA")->SetValue(Variant(30));
        i.PageControl4->userSelect(i.tbPrevidencia);
        i.chkPossuiContribuicao->userClick();
        acao(i);
      });
      d.b_add_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
    FechaLista();
  }

  // Chooses suspension `suspensao` for a new row of the processes form.
  void AdicionaProcesso(Processos& p, int suspensao, double valor) {
    // The search opens as soon as a row is added, so its handler must be registered before the
    // click. A double click on the row found chooses it.
    ui.onModal<TF_PesquisaGlobal5>([suspensao](TF_PesquisaGlobal5& s) {
      ASSERT_TRUE(s.Query->Locate("ID", Variant(suspensao)));
      s.DBGrid1DblClick(s.DBGrid1);
    });
    p.b_add_obj_custo_empenho->userClick();
    // The value comes after the choice and before the post, which refuses a row without one.
    p.qryItemProcesso->FieldByName("VALOR")->SetValue(Variant(valor));
    p.qryItemProcesso->Post();
  }
};

// Follows one base through both kinds of retention: 11% of 1020 is 112.20, less 20 leaves 92.20;
// 4% of 500 adds 20, which brings the total back to 112.20. As that equals the first retention by
// chance, the partial totals are checked as well.
TEST_F(ItemRetencaoTest, TheRetentionIsComputedTotalledAndSavedWithTheItem) {
  NovoItem(101, [&](Item& i) {
    // goods and expenses less the note's discount share
    EXPECT_EQ(Campo(i, "PREV_BASE_CALCULO"), 1020);
    EXPECT_TRUE(i.edtPrevBaseCalculo->Enabled());
    i.edtTipoImposto->typeAndLeave("7");
    EXPECT_EQ(i.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO")->AsString(), "INSS RETIDO");
    EXPECT_EQ(Campo(i, "PREV_ALIQUOTA"), 11);
    // Doubles are compared here without tolerance, so the computed amount must be exactly the one
    // nearest to 112.2.
    EXPECT_EQ(Campo(i, "PREV_RETENCAO_PRINCIPAL"), 112.2);
    // the rates are the type's: not typed here
    EXPECT_TRUE(i.edtPrincipalAliq->ReadOnly);
    i.edtTipoServico->typeAndLeave("100000001");
    // An amount typed here is taken off the principal retention: 112.2 - 20 = 92.2.
    i.edtPrincipalSub->typeAndLeave("20");
    i.pcPrevidencia->userSelect(i.tsRetencaoAdicional);
    // The 15-year base is typed apart from the item's base and has its own rate: 500 x 4% = 20.
    i.edt15Anos->typeAndLeave("500");
    EXPECT_EQ(Campo(i, "PREV_RETENCAO_ADICIONAL"), 20);
    EXPECT_EQ(Campo(i, "PREV_TOTAL_PRINCIPAL"), 92.2);
    EXPECT_EQ(Campo(i, "PREV_TOTAL_ADICIONAL"), 20);
    EXPECT_EQ(Campo(i, "PREV_TOTAL_GERAL"), 112.2);
    i.B_Grava->userClick();
  });
  // All the conditions stand in one query, so a count of 1 proves that they hold together on the
  // same stored row.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE PREV_POSSUI_CONTRIBUICAO = 1 "
                  "AND CODIGO_TIPO_IMPOSTO = 7 AND CODIGO_TIPO_SERVICO = 100000001 AND "
                  "PREV_BASE_CALCULO = 1020 AND PREV_RETENCAO_PRINCIPAL = 112.2 AND "
                  "PREV_BASE_15_ANOS = 500 AND PREV_TOTAL_GERAL = 112.2"),
            1);
}

TEST_F(ItemRetencaoTest, TheTaxTypeMustSuitTheCategoryAndTheProviderDecidesTheRate) {
  NovoItem(102, [&](Item& i) {
    // Type 8 exists, but it is linked to category 2 alone and not open to all. The message is the
    // one for a type that was not found.
    ui.expectDlg(mtWarning,
                 "Código tipo imposto informado não foi encontrado.\r\n Verifique o cadastro de "
                 "Tipo Imposto!");
    i.edtTipoImposto->typeAndLeave("8");
    // The refused type must leave no description behind that would make it look accepted.
    EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO")->IsNull());
    // a provider on gross revenue is retained at the CPRB rate
    i.edtTipoImposto->typeAndLeave("7");
    // 1020 x 3.5% = 35.7, against 112.2 for the same item on note 101.
    EXPECT_EQ(Campo(i, "PREV_ALIQUOTA"), 3.5);
    EXPECT_EQ(Campo(i, "PREV_RETENCAO_PRINCIPAL"), 35.7);
    ui.expectDlg(mtWarning, "Código tipo serviço informado não foi encontrado.");
    i.edtTipoServico->typeAndLeave("999");
    ui.expectDlg(
        mtWarning,
        "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item "
        "da Nota de Entrada!");
    // Removes the refused 999, so the item has a tax type but no service type. Saving a ticked
    // retention needs both.
    i.MainTable->FieldByName("CODIGO_TIPO_SERVICO")->Clear();
    i.B_Grava->userClick();
    // The refused save left the form open, so it still has to be left by hand.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

// Ticking the release hands the retention over to the clerk; unticking gives it back to the
// computation, which must then use the values as they are now and not those from before the
// release.
TEST_F(ItemRetencaoTest, AReleasedRetentionKeepsTheTypedValueUntilItIsUnticked) {
  NovoItem(101, [&](Item& i) {
    i.edtTipoImposto->typeAndLeave("7");
    i.chkLiberaRetencaoPrincipal->userClick();
    // If the field were still locked, the typing below would prove nothing, so the test stops
    // here.
    ASSERT_FALSE(i.edtPrincipalRetApurada->ReadOnly);
    i.edtPrincipalRetApurada->typeAndLeave("99");
    // The new base would give 2000 x 11% = 220, but while the release is ticked the typed 99
    // stays, and the total follows it.
    i.edtPrevBaseCalculo->typeAndLeave("2000");
    EXPECT_EQ(Campo(i, "PREV_RETENCAO_PRINCIPAL"), 99);
    EXPECT_EQ(Campo(i, "PREV_TOTAL_PRINCIPAL"), 99);
    i.chkLiberaRetencaoPrincipal->userClick();
    EXPECT_TRUE(i.edtPrincipalRetApurada->ReadOnly);
    // Computed from the base of 2000 typed in the meantime; going back to 112.2 would mean that an
    // old result had been kept.
    EXPECT_EQ(Campo(i, "PREV_RETENCAO_PRINCIPAL"), 220);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

// The branch's note lists its head company's processes; the amounts spared
// come back to the item, and leaving the item unsaved leaves no process row.
TEST_F(ItemRetencaoTest, ProcessesSpareRetentionAndGoWithAnUnsavedItem) {
  NovoItem(101, [&](Item& i) {
    i.edtTipoImposto->typeAndLeave("7");
    ui.onModal<Processos>([&](Processos& p) {
      // The two suspensions spare 10 + 5.5 = 15.5.
      AdicionaProcesso(p, 11, 10);
      AdicionaProcesso(p, 12, 5.5);
      // a row whose search is cancelled is not kept
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& s) { s.SetModalResult(mrCancel); });
      p.b_add_obj_custo_empenho->userClick();
      // The cancelled search must take its new row away with it, or a row without a suspension
      // would remain in the list.
      EXPECT_EQ(p.qryItemProcesso->RecordCount(), 2);
      EXPECT_EQ(p.qryItemProcesso->FieldByName("DESCRICAO_TIPO_PROCESSO")->AsString(), "Judicial");
      p.B_Sair->userClick();
    });
    // The label works as a button: it opens the processes form, and the sum is brought to the item
    // when that form closes.
    i.lblPrevProcessoPrincipal->userClick();
    EXPECT_EQ(Campo(i, "PREV_VALOR_PROCESSO_PRINCIPAL"), 15.5);
    // The spared amount comes off the retention: 112.2 - 15.5 = 96.7.
    EXPECT_EQ(Campo(i, "PREV_TOTAL_PRINCIPAL"), 96.7);
    // opened again, the form lists the rows it wrote
    ui.onModal<Processos>([&](Processos& p) {
      EXPECT_EQ(p.qryItemProcesso->RecordCount(), 2);
      p.qryItemProcesso->Edit();
      // Zero counts as no value at all.
      p.qryItemProcesso->FieldByName("VALOR")->SetValue(Variant(0));
      // The exception is caught by hand because its text matters too; ADD_FAILURE covers the case
      // in which the post goes through.
      try {
        p.qryItemProcesso->Post();
        ADD_FAILURE() << "a row without a value was posted";
      } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "O valor retido não foi informado");
      }
      // Drops the refused edit, so that the row keeps its stored value and the form can be left.
      p.qryItemProcesso->Cancel();
      p.B_Sair->userClick();
    });
    i.lblPrevProcessoPrincipal->userClick();
    // Both rows are in the database already, although the item itself has not been saved.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO WHERE TIPO = 'P'"), 2);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  // The process rows share the fate of the item: answering No removes them along with it, so none
  // is left pointing to an item that was never stored.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO"), 0);
}

}  // namespace
