// The tax-row dialog of a stand-alone note, opened from the header's tax
// page: the nature must be one for the client's state, the tax value is the
// base times the rate with halves of a cent going to the even cent, and an
// exempt row has neither rate nor tax.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Container.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class TributacaoDialogo : public StandaloneTest {
 protected:
  TributacaoDialogo() {
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
        "TIPO_NATUREZA, OPERACAO, NOME) VALUES ('5101', 'Venda', 'DE', 'S', 'Venda'), "
        "('6101', 'Venda', 'FE', 'S', 'Venda fora')");
  }

  // A new note for client 10, in the company's state; its tax page's
  // "Adiciona" opens the dialog, on which `dialogo` runs before it is left
  // without saving.
  void NaLinha(const std::function<void(TF_Nota_Avulsa_Detalhe_Tributacao&)>& dialogo) {
    NovaNota();
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      d.PageControl1->userSelect(d.tsTributacao);
      ui.onModal<TF_Nota_Avulsa_Detalhe_Tributacao>([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
        dialogo(t);
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        t.B_Sair->userClick();
      });
      d.B_Adiciona_Trib->userClick();
      d.B_Sair->userClick();
    });
    Lista().B_Altera->userClick();
  }
};

TEST_F(TributacaoDialogo, TheNatureMustBeOfTheClientsState) {
  NaLinha([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
    ui.expectDlg(mtError,
                 "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    t.DBEdit1->typeAndLeave("6101");
    ui.expectDlg(mtError, "Natureza de Operação inexistente !");
    t.DBEdit1->typeAndLeave("5999");
    t.DBEdit1->typeAndLeave("5101");
    EXPECT_EQ(t.DBTextNatureza->Text(), "VENDA");
  });
}

TEST_F(TributacaoDialogo, TheTaxIsTheBaseAtTheRateWithHalfCentsToTheEvenCent) {
  NaLinha([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
    t.DBEdit1->typeAndLeave("5101");
    t.DBEdit3->typeAndLeave("1");
    struct Caso {
      const char* base;
      const char* aliquota;
      const char* imposto;
    };
    for (const Caso& c :
         {Caso{"0,25", "2", "0,00"}, Caso{"0,75", "2", "0,02"}, Caso{"100", "12", "12,00"}}) {
      t.DBEdit4->typeAndLeave(c.base);
      t.DBEdit5->typeAndLeave(c.aliquota);
      EXPECT_EQ(t.DBEdit2->Text(), c.imposto) << c.base << " a " << c.aliquota;
    }
    // With no base the tax value typed stays (shown as the field shows it).
    t.DBEdit4->typeAndLeave("0");
    t.DBEdit2->typeAndLeave("5");
    t.DBEdit5->typeAndLeave("7");
    EXPECT_EQ(t.DBEdit2->Text(), "5,00");
    // Exempt: neither rate nor tax.
    t.DBEdit4->typeAndLeave("100");
    t.DBEdit5->typeAndLeave("12");
    t.RuzaviDBRadioGroup2->userSelect(1);
    EXPECT_EQ(t.lbBase->Caption, "Valor Isentas");
    EXPECT_FALSE(t.DBEdit5->Enabled());
    EXPECT_EQ(t.DBEdit5->Text(), "0,0000");
    EXPECT_EQ(t.DBEdit2->Text(), "0,00");
  });
}

// A row typed by hand is an output tax of the company's country, and never
// one of the taxes the note's items generate.
TEST_F(TributacaoDialogo, AHandTypedRowIsAnOutputTaxTheItemsDoNotGenerate) {
  for (const char* sql : {
           "UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1 WHERE CODIGO_EMPRESA = 1",
           "INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, SAIDA) VALUES "
           "(1, 'ICMS', 1), (8, 'ISS', 1), (9, 'FUNRURAL', 0)",
           "INSERT INTO VORTA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES (1, 1), "
           "(1, 8), (1, 9)",
       })
    db.exec(sql);
  NovaNota();
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTributacao);
    ui.onModal<TF_Nota_Avulsa_Detalhe_Tributacao>([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
      t.DBEdit1->typeAndLeave("5101");
      t.DBEdit4->typeAndLeave("100");
      t.DBEdit5->typeAndLeave("2");
      const struct {
        const char* tipo;
        const char* recusa;
      } recusas[] = {
          {"9", "Tipo imposto inválido !"},
          {"1",
           "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
      };
      for (const auto& c : recusas) {
        SCOPED_TRACE(c.tipo);
        t.DBEdit3->typeAndLeave(c.tipo);
        ui.expectDlg(mtError, c.recusa);
        t.B_Grava->userClick();
        ui.verifyAllConsumed();
        EXPECT_TRUE(t.Visible());
      }
      t.DBEdit3->typeAndLeave("8");
      t.B_Grava->userClick();
    });
    d.B_Adiciona_Trib->userClick();
    EXPECT_EQ(d.Q_Tributacao->RecordCount(), 1);
    EXPECT_EQ(d.Q_Tributacao->FieldByName("DESCRICAO_TIPO_TRIBUTACAO")->AsString(), "Tributado");
    d.B_Grava->userClick();
  });
  Lista().B_Altera->userClick();
  EXPECT_EQ(db.value("SELECT CODIGO_TIPO_IMPOSTO || '|' || BASE_CALCULO || '|' || "
                     "IMPOSTO_DEBITADO FROM VORTA_FIS.TRIBUTACAO_SAIDA")
                .AsString(),
            "8|100|2");
}

// A container of an export note names its service order, its number and
// its type; each missing one is told and nothing is kept.
TEST_F(TributacaoDialogo, AContainerNamesItsOrderNumberAndType) {
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET INFORMAR_OS_TERCEIRO = 1 "
      "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 30");
  db.exec("INSERT INTO VORTA_FIS.V_TIPO_CONTAINER (CODIGO, DESCRICAO) VALUES ('40HC', 'HIGH CUBE')");
  NovaNota();
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    ASSERT_TRUE(d.tsContainer->TabVisible);
    d.PageControl1->userSelect(d.tsContainer);
    EXPECT_FALSE(d.b_ModificaContainer->Enabled());
    ui.onModal<TF_Nota_Avulsa_Detalhe_Container>([&](TF_Nota_Avulsa_Detalhe_Container& c) {
      const struct {
        const char* os;
        const char* numero;
        const char* recusa;
      } recusas[] = {
          {"", "MSCU1234565", "O Número OS deve ser informado!"},
          {"OS-77", "", "O Número Container deve ser informado!"},
          {"OS-77", "MSCU1234565", "O Tipo Container deve ser informado!"},
      };
      for (const auto& r : recusas) {
        SCOPED_TRACE(r.recusa);
        c.DBEdit1->typeAndLeave(r.os);
        c.DBEdit2->typeAndLeave(r.numero);
        ui.expectDlg(mtInformation, r.recusa);
        c.B_Grava->userClick();
        ui.verifyAllConsumed();
        EXPECT_TRUE(c.Visible());
      }
      c.DBLookupComboBox1->userSelect("HIGH CUBE");
      c.B_Grava->userClick();
    });
    d.b_AddContainer->userClick();
    EXPECT_EQ(d.Q_Container->RecordCount(), 1);
    EXPECT_TRUE(d.b_ModificaContainer->Enabled());
    d.B_Grava->userClick();
  });
  Lista().B_Altera->userClick();
  EXPECT_EQ(db.value("SELECT NUMERO_OS || '|' || NUMERO_CONTAINER || '|' || TIPO_CONTAINER FROM "
                     "VORTA_MAT.NOTA_SAIDA_ORDEM_SERVICO")
                .AsString(),
            "OS-77|MSCU1234565|40HC");
}

}  // namespace
}  // namespace vorta
