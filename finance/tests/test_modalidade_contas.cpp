// The payee account of a modality: taken from the supplier and saved as the
// text it is (leading zeros and an "X" digit intact), written back to the
// supplier on request the same way, and refused when it holds letters.
#include <gtest/gtest.h>

#include <string>

#include "finance/tests/FinanceTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

class Contas : public FinanceTest {
 protected:
  Contas() { InsereTitulo(10, 300); }

  // A new Itaú credit of title 10.
  void NovoCredito(const std::function<void(Modalidade&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        m.DBEdit2->typeAndLeave("341");
        dynamic_cast<TComboBox*>(m.EscolhaModalidade())
            ->userSelect("CRÉDITO EM CONTA CORRENTE NO ITAÚ");
        m.Controle<TDBEdit>("dbeValorItau")->typeAndLeave("300");
        acao(m);
        if (m.Visible()) SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
  std::string Conta(const std::string& tabela, const std::string& colunas,
                    const std::string& condicao) {
    return db.value("SELECT " + colunas + " FROM " + tabela + " WHERE " + condicao).AsString();
  }
  static constexpr const char* kModalidade =
      "CODIGO_AGENCIA_FORNECEDOR || '-' || DIGITO_AGENCIA_FORNECEDOR || ' ' || "
      "CONTA_CORRENTE_FORNECEDOR || '-' || DIGITO_CONTA_FORNECEDOR";
  static constexpr const char* kFornecedor =
      "CODIGO_AGENCIA || '-' || DIGITO_AGENCIA || ' ' || CONTA_CORRENTE_FORNECEDOR || '-' || "
      "DIGITO_CONTA_CORRENTE";
};

TEST_F(Contas, TheSuppliersAccountIsSavedAsItsText) {
  NovoCredito([&](Modalidade& m) {
    EXPECT_EQ(m.Controle<TDBEdit>("dbAgFornItau")->Text(), "0012");
    EXPECT_EQ(m.Controle<TDBEdit>("dbCcFornItau")->Text(), "00345");
    EXPECT_EQ(m.Controle<TDBEdit>("dbDigCcFornItau")->Text(), "X");
    m.B_Grava->userClick();
  });
  EXPECT_EQ(Conta("VORTA_FIN.TITULO_PAGAR_MODALIDADE", kModalidade, "SEQUENCIAL_TITULO_PAGAR = 10"),
            "0012-3 00345-X");
}

TEST_F(Contas, TheSupplierTakesTheAccountBackAsItsText) {
  NovoCredito([&](Modalidade& m) {
    m.Controle<TDBEdit>("dbAgFornItau")->typeAndLeave("0099");
    m.Controle<TDBEdit>("dbCcFornItau")->typeAndLeave("000771");
    m.Controle<TDBEdit>("dbDigCcFornItau")->typeAndLeave("X");
    ui.expectDlg(
          mtInformation,
          "Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?")
        .reply(mrYes);
    ui.expectDlg(mtWarning, "Dados atualizados!");
    m.B_AtualizaCadForn->userClick();
  });
  EXPECT_EQ(Conta("VORTA_MAT.FORNECEDOR", kFornecedor, "CODIGO_FORNECEDOR = 50"),
            "0099-3 000771-X");
}

TEST_F(Contas, AnAccountWithLettersIsRefused) {
  NovoCredito([&](Modalidade& m) {
    m.Controle<TDBEdit>("dbCcFornItau")->typeAndLeave("12A45");
    ui.expectDlg(
          mtInformation,
          "Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?")
        .reply(mrYes);
    ui.expectDlg(mtWarning, "Não foi possível atualizar os dados no cad. do forncedor!");
    m.B_AtualizaCadForn->userClick();

    ui.expectDlg(
        mtWarning,
        "Atenção! A Conta Corrente informada(12A45) possui caracteres especiais. Verifique o cadastro de Entidades!");
    m.B_Grava->userClick();
    EXPECT_TRUE(m.Visible());
  });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR_MODALIDADE"), 0);
  EXPECT_EQ(Conta("VORTA_MAT.FORNECEDOR", kFornecedor, "CODIGO_FORNECEDOR = 50"), "0012-3 00345-X");
}

// A PIX row gives the supplier its key instead of an account; a declined
// confirmation writes nothing.
TEST_F(Contas, APixRowGivesTheSupplierItsKey) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      m.DBEdit2->typeAndLeave("341");
      dynamic_cast<TComboBox*>(m.EscolhaModalidade())->userSelect("PIX TRANSFERÊNCIA");
      m.Controle<TDBRadioGroup>("cxTipoChave")->userSelect("Chave Aleatória");
      m.Controle<TCustomEdit>("memoChave")->typeAndLeave("123e4567-e89b-12d3-a456-426614174000");
      const std::string pergunta =
          "Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
          "cadastro do fornecedor?";
      ui.expectDlg(mtInformation, pergunta).reply(mrNo);
      m.B_AtualizaCadForn->userClick();
      EXPECT_EQ(Conta("VORTA_MAT.FORNECEDOR", "TIPO_CHAVE", "CODIGO_FORNECEDOR = 50"), "02");
      ui.expectDlg(mtInformation, pergunta).reply(mrYes);
      m.B_AtualizaCadForn->userClick();
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
  EXPECT_EQ(
      Conta("VORTA_MAT.FORNECEDOR", "TIPO_CHAVE || ' ' || CHAVE_PIX", "CODIGO_FORNECEDOR = 50"),
      "04 123e4567-e89b-12d3-a456-426614174000");
  EXPECT_EQ(Conta("VORTA_MAT.FORNECEDOR", kFornecedor, "CODIGO_FORNECEDOR = 50"), "0012-3 00345-X");
}

// A paying bank that sends no electronic payments is no paying bank.
TEST_F(Contas, APayingBankWithoutElectronicPaymentsIsRefused) {
  db.exec("UPDATE VORTA_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = NULL WHERE CODIGO_BANCO = 33");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      m.DBEdit2->typeAndLeave("341");
      TWinControl* valor = m.EditValor();
      ui.expectDlg(mtError, "Banco não Localizado! Por favor, verifique!");
      m.DBEdit2->typeText("33");
      EXPECT_THROW(valor->SetFocus(), EAbort);
      EXPECT_FALSE(m.TabSantander->TabVisible);
      EXPECT_FALSE(m.TabItau->TabVisible);
      m.DBEdit2->typeAndLeave("341");
      EXPECT_TRUE(m.TabItau->TabVisible);
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
}

}  // namespace
