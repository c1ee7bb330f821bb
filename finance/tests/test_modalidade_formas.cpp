// What a pick in a paying bank's list of payment forms writes on the
// modality row: the bank's code for the form and the fields it sets or
// clears, the Santander credit's own-bank rule and its undoing by the next
// pick, and the warning when the form cannot carry the title's payment
// observation.
#include <gtest/gtest.h>

#include <string>

#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

class FormasModalidade : public FinanceTest {
 protected:
  FormasModalidade() {
    InsereTitulo(10, 300, "NF100-1/3", {{"OBSERVACAO_PAGFOR", "'PAGAR ATE AS 10H'"}});
  }
  // A new modality row of title 10 on paying bank `banco`; `acao` picks.
  void NovaModalidade(const char* banco, const std::function<void(Modalidade&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        m.DBEdit2->typeAndLeave(banco);
        acao(m);
        SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
  static std::string Campo(Modalidade& m, const char* campo) {
    return m.Detalhe()->Q_Titulo_Modalidade->FieldByName(campo)->AsString();
  }
  static void Escolhe(Modalidade& m, const std::string& forma) {
    dynamic_cast<TComboBox*>(m.EscolhaModalidade())->userSelect(forma);
  }
};

// A Santander credit needs the payee's account at Santander: a supplier
// banking elsewhere is told so and the row is made Santander's; the next
// pick takes the supplier's own bank back. A form that does not carry the
// payment observation warns; the credit, which does, does not.
TEST_F(FormasModalidade, ASantanderCreditIsSantandersAndTheNextPickUndoesIt) {
  NovaModalidade("33", [&](Modalidade& m) {
    ui.expectBox(
          "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander "
          "para efetuar o pagamento!!")
        .withCaption(".:: Somente Transferência Bancária ::.");
    Escolhe(m, "Crédito em Conta Corrente");
    ui.verifyAllConsumed();
    EXPECT_EQ(Campo(m, "MODALIDADE_PAGAMENTO"), "01");
    EXPECT_EQ(Campo(m, "CODIGO_COMPENSACAO"), "000");
    EXPECT_EQ(Campo(m, "CODIGO_BANCO_FORNECEDOR"), "33");
    EXPECT_EQ(Campo(m, "FINALIDADE_DOC"), "20");
    ui.expectDlg(mtWarning,
                 "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                 "selecionada não permite o envio.\r\nPor Favor verificar.");
    Escolhe(m, "Tributo - DARF Normal");
    ui.verifyAllConsumed();
    EXPECT_EQ(Campo(m, "MODALIDADE_PAGAMENTO"), "16");
    EXPECT_EQ(Campo(m, "CODIGO_BANCO_FORNECEDOR"), "341");
    EXPECT_EQ(Campo(m, "BANCO_CREDITO"), "ITAU");
  });
}

// Picks whose effects reach the row in any state, and the defaults only a
// new row takes.
TEST_F(FormasModalidade, EachPickWritesItsCodeAndWhatItSets) {
  db.exec(
      "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
      "REMESSA_PAGAMENTO_ELETRONICO) VALUES (356, 'REAL', 'CNAB 240', 1), "
      "(409, 'UNIBANCO', 'CNAB 240', 1), (745, 'CITIBANK', 'CNAB 240', 1)");
  const struct {
    const char* banco;
    const char* forma;
    std::vector<std::pair<const char*, const char*>> campos;
  } casos[] = {
      {"356",
       "Tributo - DPVAT SP",
       {{"MODALIDADE_PAGAMENTO", "27"},
        {"FINALIDADE_DOC", "22"},
        {"NUMERO_PARCELA_NOTIFICACAO", "5"},
        {"RAZAO_SOCIAL_FAVORECIDO", ""},
        {"TIPO_PESSOA_FAVORECIDO", ""}}},
      {"409",
       "Crédito em Conta Corrente do Unibanco",
       {{"MODALIDADE_PAGAMENTO", "02"},
        {"CODIGO_BANCO_FORNECEDOR", "409"},
        {"CODIGO_COMPENSACAO", "5"},
        {"FINALIDADE_DOC", "2"}}},
      {"745", "Cheque administrativo", {{"MODALIDADE_PAGAMENTO", "073"}, {"FINALIDADE_DOC", ""}}},
      {"1",
       "OP à disposição",
       {{"MODALIDADE_PAGAMENTO", "10"},
        {"CODIGO_BANCO_FORNECEDOR", ""},
        {"CONTA_CORRENTE_FORNECEDOR", ""},
        {"FINALIDADE_DOC", "20"}}},
      {"237",
       "Crédito em Conta Corrente\t",
       {{"MODALIDADE_PAGAMENTO", "01"},
        {"DESCRICAO_MODALIDADE", "Crédito em Conta Corrente\t"},
        {"FINALIDADE_DOC", "01"},
        {"TIPO_CONTRIBUINTE", "2"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.banco) + " / " + c.forma);
    NovaModalidade(c.banco, [&](Modalidade& m) {
      Escolhe(m, c.forma);
      for (auto [campo, valor] : c.campos) EXPECT_EQ(Campo(m, campo), valor) << campo;
    });
  }
}

}  // namespace
