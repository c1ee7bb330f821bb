// A receivable title entered or changed on the detail: the defaults of a new
// title and what its save writes, the rules that refuse it, the bank
// account it is bound to, and sending a manual title for approval.
#include <gtest/gtest.h>

#include <string>

#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/C_PesquisaGlobal.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

class Titulo : public ReceberTest {
 protected:
  void Preenche(TF_Titulo_Receber_Novo_Detalhe& d, const std::string& empenho = "3100",
                const std::string& cliente = "10") {
    d.DBEdit_Numero->typeAndLeave("777");
    d.DBEdit_Cliente->typeAndLeave(cliente);
    d.DBEdit_Empenho->typeAndLeave(empenho);
    d.DBEdit_VencimentoOriginal->typeAndLeave("10/01/2030");
    d.DBEdit_Valor->typeAndLeave("150,00");
  }
};

TEST_F(Titulo, ANewManualTitleIsStoredWithItsDefaults) {
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d);
    d.B_Grava->userClick();
  });
  const StatementResult r = db.exec(
      "SELECT NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, ORIGEM, MANUAL, NUMERO_TITULO_BANCO, "
      "SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, VALOR, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), "
      "USUARIO_CRIACAO, CODIGO_CLIENTE FROM VORTA_FIN.TITULO_RECEBER");
  ASSERT_EQ(r.Rows.size(), 1u);
  const auto& t = r.Rows[0];
  EXPECT_EQ(t[0].AsString(), "777");
  EXPECT_EQ(t[1].AsFloat(), 1);
  EXPECT_EQ(t[2].AsFloat(), 1);
  EXPECT_EQ(t[3].AsString(), "D");
  EXPECT_EQ(t[4].AsFloat(), 1);
  EXPECT_EQ(t[5].AsString(), ".");
  EXPECT_EQ(t[6].AsFloat(), 1);
  EXPECT_EQ(t[7].AsFloat(), 1);
  EXPECT_EQ(t[8].AsFloat(), 150);
  EXPECT_EQ(t[9].AsString(), "10/01/2030");
  EXPECT_EQ(t[10].AsString(), usuario);
  EXPECT_EQ(t[11].AsFloat(), 10);
}

TEST_F(Titulo, TheRulesRefuseATitleAndStoreNothing) {
  // A commitment outside the revenue groups.
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d, "3200");
    ui.expectDlg(
        mtError,
        "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
    d.B_Grava->userClick();
  });
  // A client whose entity is inactive, refused when the field is left.
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ui.expectDlg(
        mtError,
        "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    d.DBEdit_Cliente->typeAndLeave("11");
  });
  // A manual title issued before the window of days the accounting allows.
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 1)");
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d);
    d.DBEdit_Emissao->typeAndLeave(FormatDateTime("dd/mm/yyyy", TDateTime(Date() - 2)));
    ui.expectBox("Data de Emissão não permitida!\r Informe uma data entre " +
                 FormatDateTime("dd/mm/yyyy", TDateTime(Date() - 1)) + " e " +
                 FormatDateTime("dd/mm/yyyy", Date()));
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 0);
}

TEST_F(Titulo, AnInvoiceTitleIsEnteredOnlyFromTheInvoicedNote) {
  TListaTituloReceber l;
  l.Abre(Variant(0), Variant(-1), "N", "N", "N");
  TQuery* t = l.Lista().Q_Titulo_Receber;
  t->Insert();
  t->FieldByName("NUMERO_TITULO")->SetValue(Variant("F-1"));
  t->FieldByName("CODIGO_EMPENHO")->SetValue(Variant(3100));
  t->FieldByName("ORIGEM")->SetValue(Variant("F"));
  ui.expectDlg(mtInformation, "Não é possível incluir títulos com a Origem Faturamento!");
  EXPECT_THROW(t->Post(), EAbort);
  l.Lista().FaturamentoNotaSaida = true;
  t->Post();
  t->ApplyUpdates();
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "ORIGEM = 'F' AND MANUAL = 0"), 1);
}

class Conta : public ReceberTest {
 protected:
  Conta() {
    for (
        const char* sql : {
            "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')",
            "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, BANCO_CORRESPONDENTE) VALUES (237, 'BRADESCO', 1)",
            "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NOME, NUMERO_AGENCIA) VALUES "
            "(1, 341, 'CENTRO', '0012')",
            "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NOME, NUMERO_AGENCIA) VALUES "
            "(2, 237, 'PRACA', '0450')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
            "NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES (500, 1, 341, '12345', 'COBRANCA ITAU', 1, 'S')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
            "NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES (501, 1, 341, '12399', 'ITAU ENCERRADA', 1, 'N')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
            "NUMERO_CONTA, NOME, CODIGO_EMPRESA, SEQ_CONTA_CORRESPONDENTE) VALUES "
            "(600, 2, 237, '777', 'BRADESCO CORRESPONDENTE', 1, 500)",
            "UPDATE VORTA.CONFIG_VORTA SET CONTA_CORRENTE_TITULO_RECEBER = 1",
        })
      db.exec(sql);
  }
  void Preenche(TF_Titulo_Receber_Novo_Detalhe& d) {
    d.DBEdit_Numero->typeAndLeave("777");
    d.DBEdit_Cliente->typeAndLeave("10");
    d.DBEdit_Empenho->typeAndLeave("3100");
    d.DBEdit_VencimentoOriginal->typeAndLeave("10/01/2030");
    d.DBEdit_Valor->typeAndLeave("150,00");
  }
  // A new title of a correspondent bank whose account key is `conta`
  // without a number (as an instruction's species change leaves it), saved.
  void ContaSemNumero(int conta) {
    NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
      Preenche(d);
      d.MainTable->FieldByName("BANCO_CORRESPONDENTE")->SetValue(Variant(237));
      d.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(Variant(conta));
      d.B_Grava->userClick();
    });
  }
};

TEST_F(Conta, AnActiveAccountIsAcceptedAndAnInactiveOneRefused) {
  ContaSemNumero(500);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
  ui.expectDlg(mtWarning, "Número da conta inválido! Verifique!");
  ContaSemNumero(501);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
}

TEST_F(Conta, AnAccountOfACorrespondentBankMovesTheTitleToItsLinkedAccount) {
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d);
    d.DBEdit_Banco->typeAndLeave("237");
    d.DBEdit_Conta->typeAndLeave("777");
    d.B_Grava->userClick();
  });
  const StatementResult r = db.exec(
      "SELECT CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, BANCO_CORRESPONDENTE, SEQ_CONTA_CORRESPONDENTE "
      "FROM VORTA_FIN.TITULO_RECEBER");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsFloat(), 341);
  EXPECT_EQ(r.Rows[0][1].AsFloat(), 500);
  EXPECT_EQ(r.Rows[0][2].AsFloat(), 237);
  EXPECT_EQ(r.Rows[0][3].AsFloat(), 600);
  // An account number the typed bank does not have leaves no key, and the
  // save refuses it.
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d);
    d.DBEdit_Numero->typeAndLeave("778");
    d.DBEdit_Banco->typeAndLeave("237");
    d.DBEdit_Conta->typeAndLeave("12345");
    ui.expectDlg(mtError, "Conta corrente inválida ou não pertence ao banco informado!");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
}

TEST_F(Titulo, AManualTitleIsSentForApprovalAndLocked) {
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 1");
  InsereTitulo(1, 100, "1", 30, {{"SITUACAO_APROVACAO", "'P'"}});
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ASSERT_TRUE(d.B_EnviarAprovacao->Visible());
    EXPECT_EQ(d.B_EnviarAprovacao->Caption, "Enviar Aprovação");
    ui.expectDlg(mtConfirmation, "Deseja Enviar para Aprovação o Título à Receber?").reply(mrYes);
    d.B_EnviarAprovacao->userClick();
    EXPECT_EQ(d.B_EnviarAprovacao->Caption, "Retornar Edição");
    EXPECT_TRUE(d.DBEdit_Cliente->ReadOnly);
    EXPECT_TRUE(d.DBEdit_EspecieCobranca->ReadOnly);
    EXPECT_FALSE(d.b_Especie_Cobranca->Enabled());
    // A species that reaches the record anyway is not stored on the title
    // the approver looks at.
    d.MainTable->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(Variant(3));
    ui.expectDlg(mtError, "Não é permitido alterar o Título enviado para Aprovação!");
    d.B_Grava->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.value("SELECT SITUACAO_APROVACAO FROM VORTA_FIN.TITULO_RECEBER").AsString(), "N");
  EXPECT_TRUE(db.value("SELECT ID_ESPECIE_COBRANCA FROM VORTA_FIN.TITULO_RECEBER").IsNull());
  // The title's report went with it, as a PDF stored with the title.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_ANEXO",
                     "SEQUENCIAL_TITULO_RECEBER = 1 AND NOME_RELATORIO LIKE 'TR1\\_%.PDF' "
                     "ESCAPE '\\' AND LENGTH(RELATORIO_APROVACAO) > 1000"),
            1);
  // A title waiting for approval cannot be sent again.
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ui.expectDlg(
        mtError,
        "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
        "Aprovação para Reabrir e realizar novas alterações!.");
    d.B_EnviarAprovacao->userClick();
  });
}

}  // namespace

namespace {

// The exchange closing of a title is entered on "Documento" and stored
// with it; the quotations and the note are shown beside.
TEST_F(Titulo, TheExchangeClosingIsStoredWithTheTitle) {
  InsereTitulo(1, 100, "A-1", 10, {{"NOSSO_NUMERO_BCOCORRESPONDENTE", "'00012345'"}});
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_EQ(d.FindComponent<TDBEdit>("DBText_NossoNumeroCorrespondente")->Text(), "00012345");
    EXPECT_NE(d.FindComponent<TDBEdit>("DBText_CotacaoEmissao")->Text().find(" - "),
              std::string::npos);
    d.DBEdit_DataFechamentoCambio->typeAndLeave("20/03/2024");
    d.DBEdit_ValorFechamentoCambio->typeAndLeave("5,1234");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER",
                     "SEQUENCIAL_TITULO_RECEBER = 1 AND VALOR_FECHAMENTO_CAMBIO = 5.1234 AND "
                     "TO_CHAR(DATA_FECHAMENTO_CAMBIO, 'DD/MM/YYYY') = '20/03/2024'"),
            1);
}

}  // namespace

// The list's one detail is shown for title after title: each showing
// opens and makes the follow-up screen of the comments again, owned by the
// detail, which takes each title's comment as the first showing's did.
TEST_F(Titulo, TheDetailShowsTitleAfterTitleWithItsFollowUpScreen) {
  InsereTitulo(1, 100, "1");
  InsereTitulo(2, 200, "2");
  TListaTituloReceber lista;
  lista.Abre(Variant(0), Variant(0), "S", "S", "S");
  TQuery* titulos = lista.Lista().Q_Titulo_Receber;
  const TF_Acompanhamento_Titulo_Receber* anterior = nullptr;
  for (int chave : {1, 2, 1, 2}) {
    ASSERT_TRUE(titulos->Locate("CHAVE", Variant(chave)));
    bool mostrou = false;
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
      mostrou = true;
      ASSERT_NE(F_Acompanhamento_Titulo_Receber, nullptr);
      EXPECT_EQ(F_Acompanhamento_Titulo_Receber->Owner(), &d);
      EXPECT_NE(F_Acompanhamento_Titulo_Receber, anterior);
      anterior = F_Acompanhamento_Titulo_Receber;
      d.PageControl1->SetActivePage(d.TabComentarios);
      d.PageControl1Change(nullptr);
      ui.onModal<TF_Acompanhamento_Titulo_Receber>([&](TF_Acompanhamento_Titulo_Receber& a) {
        a.DBRichEdit1->typeAndLeave("LIGAR " + std::to_string(chave));
        a.B_Grava->userClick();
      });
      d.b_add_adiciona->userClick();
      SaiSemGravar(d);
    });
    lista.Lista().B_Altera->userClick();
    EXPECT_TRUE(mostrou) << "title " << chave;
  }
  for (int chave : {1, 2})
    EXPECT_EQ(db.count("VORTA_FIN.COMENTARIO_TITULO_RECEBER",
                       "SEQUENCIAL_TITULO_RECEBER = " + std::to_string(chave) +
                           " AND COMENTARIO = 'LIGAR " + std::to_string(chave) + "'"),
              2);
}

namespace {

// A title due on a day the company does not work is stored due on the next
// working day, the save posting it once more with the new date.
TEST_F(Titulo, ADueDateOnAWeekendIsStoredOnTheNextWorkingDay) {
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.DBEdit_Numero->typeAndLeave("778");
    d.DBEdit_Cliente->typeAndLeave("10");
    d.DBEdit_Empenho->typeAndLeave("3100");
    d.DBEdit_VencimentoOriginal->typeAndLeave("12/01/2030");  // a Saturday
    d.DBEdit_Valor->typeAndLeave("150,00");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM VORTA_FIN.TITULO_RECEBER")
                .AsString(),
            "14/01/2030");
}

// A title that reimburses a supplier advance may bring the reimbursements
// to the advance's value to the cent, never past it.
TEST_F(Titulo, AnAdvancesReimbursementsMayReachItsValueButNotPassIt) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, "
           "SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO, DATA_CRIACAO) VALUES (9, 90, 1000.30, "
           "TO_DATE('05/02/2024', 'DD/MM/YYYY'))",
           "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
           "SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (1, 90, 500.10)",
           "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
           "SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (2, 90, 0.10)",
           "INSERT INTO VORTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, "
           "SEQUENCIAL_TITULO_RECEBER) VALUES (9, 5)",
       })
    db.exec(sql);
  InsereTitulo(5, 199.90, "R-1");
  // paid 500.20 + the other reimbursement 199.90 + this title.
  auto ressarce = [&](const std::string& numero, const std::string& valor) {
    NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
      db.exec(
          "INSERT INTO VORTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, "
          "SEQUENCIAL_TITULO_RECEBER) VALUES (9, :C)",
          {{"C", d.MainTable->FieldByName("CHAVE")->Value()}});
      d.DBEdit_Numero->typeAndLeave(numero);
      d.DBEdit_Cliente->typeAndLeave("10");
      d.DBEdit_Empenho->typeAndLeave("3100");
      d.DBEdit_VencimentoOriginal->typeAndLeave("10/01/2030");
      d.DBEdit_Valor->typeAndLeave(valor);
      d.B_Grava->userClick();
    });
  };
  ui.expectDlg(mtError,
               "Este título pertence a um Adiantamento de Fornecedores do dia 05/02/2024.A "
               "somatória dos ressarcimentos: 500,11 com valor compensado :500,20, ultrapassa o "
               "valor do adiantamento:1000,30. Por Favor, verifique!");
  ressarce("R-2", "300,21");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
  db.exec("DELETE FROM VORTA_FIN.ADIANTAMENTO_RESARCIMENTO WHERE SEQUENCIAL_TITULO_RECEBER <> 5");
  ressarce("R-3", "300,20");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO = 'R-3' AND VALOR = 300.2"), 1);
}

}  // namespace

namespace {

// What the detail lets the clerk change follows where the title came from:
// an invoice's title keeps its value unless it is opened from its note, a
// shipment's title keeps its client and companies, and a manual title in
// approval keeps its keys even for a clerk who may change titles.
TEST_F(Titulo, WhatMayBeChangedFollowsTheTitlesOrigin) {
  InsereTitulo(1, 100, "F-1", 30, {{"ORIGEM", "'F'"}});
  InsereTitulo(2, 100, "R-1", 30, {{"SEQUENCIAL_ROMANEIO", "77"}});
  InsereTitulo(3, 100, "M-1", 30, {{"SITUACAO_APROVACAO", "'N'"}});
  InsereTitulo(4, 100, "D-1", 30, {{"SITUACAO_APROVACAO", "'P'"}});
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_TRUE(d.DBEdit_Valor->ReadOnly);
    EXPECT_TRUE(d.DBEdit_Cliente->ReadOnly);
    EXPECT_FALSE(d.DBEdit_Banco->ReadOnly);
  });
  {
    TListaTituloReceber lista;
    lista.Lista().FaturamentoNotaSaida = true;
    lista.Abre(Variant(0), Variant(1), "S", "S", "S");
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
      EXPECT_FALSE(d.DBEdit_Valor->ReadOnly);
      SaiSemGravar(d);
    });
    lista.Lista().B_Altera->userClick();
  }
  NoTitulo(2, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_TRUE(d.DBEdit_Cliente->ReadOnly);
    EXPECT_TRUE(d.DBEdit11->ReadOnly);
    EXPECT_TRUE(d.DBEdit30->ReadOnly);
    EXPECT_FALSE(d.b_cliente->Enabled());
    for (int i = 0; i < d.RuzaviDBRadioGroup1->Items.Count(); ++i)
      EXPECT_FALSE(d.RuzaviDBRadioGroup1->ItemEnabled(i)) << i;
  });
  NoTitulo(3, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    for (TDBEdit* e : {d.DBEdit_Numero, d.DBEdit_Cliente, d.DBEdit_Empenho, d.DBEdit_Vencimento})
      EXPECT_TRUE(e->ReadOnly) << e->Name();
  });
  NoTitulo(4, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    for (TDBEdit* e : {d.DBEdit_Numero, d.DBEdit_Cliente, d.DBEdit_Empenho, d.DBEdit_Vencimento})
      EXPECT_FALSE(e->ReadOnly) << e->Name();
  });
}

// A stored title keeps its company unless the installation replicates its
// data: the field and its search are locked, and a company that reaches
// the record anyway is refused by the save.
TEST_F(Titulo, AStoredTitleKeepsItsCompany) {
  InsereTitulo(1, 100, "D-1", 30, {{"ORIGEM", "'D'"}});
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_TRUE(d.DBEdit30->ReadOnly);
    EXPECT_FALSE(d.b_empresa->Enabled());
    d.MainTable->FieldByName("CODIGO_EMPRESA")->SetValue(Variant(2));
    ui.expectDlg(mtError, "Não é permitido alterar a Empresa do Título!");
    d.B_Grava->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.value("SELECT CODIGO_EMPRESA FROM VORTA_FIN.TITULO_RECEBER").AsInteger(), 1);
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_REPLICACAO_DADOS = 1");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_FALSE(d.DBEdit30->ReadOnly);
    EXPECT_TRUE(d.b_empresa->Enabled());
  });
}

}  // namespace

namespace {

// A "Diversos" title of a collection-type species takes the species' bank,
// locked, and its daily interest and fine from the species when the value
// is left: "METODO_C" keeps the interest's percentage and applies the
// fine's to the value, any other method the other way round.
TEST_F(Conta, ACollectionSpeciesGivesItsBankInterestAndFine) {
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, "
      "PERCENTUAL_MORA_DIARIA, MULTA) VALUES (4, 'BOLETO ITAU', 'CO', 341, 0.1, 2)");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (5, "
      "'CARTEIRA', 'CA')");
  const struct {
    const char* metodo;
    const char* numero;
    double mora, multa;
  } casos[] = {{"METODO_C", "801", 0.1, 3}, {"METODO_A", "802", 0.15, 2}};
  for (const auto& c : casos) {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_MORA = :M, CALCULO_MULTA = :M",
            {{"M", Variant(c.metodo)}});
    NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
      Preenche(d);
      d.DBEdit_Numero->typeAndLeave(c.numero);
      d.DBEdit_EspecieCobranca->typeAndLeave("4");
      EXPECT_EQ(d.MainTable->FieldByName("CODIGO_BANCO")->AsFloat(), 341);
      EXPECT_FALSE(d.DBEdit_Banco->Enabled());
      d.DBEdit_Valor->typeAndLeave("150,00");
      EXPECT_FALSE(d.DBEdit_Mora->Enabled());
      EXPECT_FALSE(d.DBEdit_Multa->Enabled());
      d.DBEdit_Conta->typeAndLeave("12345");
      d.B_Grava->userClick();
    });
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER",
                       std::string("NUMERO_TITULO = '") + c.numero + "' AND ABS(MORA_DIARIA - " +
                           std::to_string(c.mora) + ") < 1e-9 AND ABS(MULTA - " +
                           std::to_string(c.multa) + ") < 1e-9"),
              1)
        << c.metodo;
  }
  // A species of another kind leaves the bank, interest and fine to the clerk.
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d);
    d.DBEdit_EspecieCobranca->typeAndLeave("5");
    d.DBEdit_Valor->typeAndLeave("150,00");
    EXPECT_TRUE(d.DBEdit_Banco->Enabled());
    EXPECT_TRUE(d.DBEdit_Mora->Enabled());
    EXPECT_TRUE(d.DBEdit_Multa->Enabled());
  });
}

// An account number the bank has twice for the company is chosen in the
// search; giving the search up leaves no account.
TEST_F(Conta, ATwiceKnownAccountNumberIsChosenInTheSearch) {
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
      "CODIGO_BANCO, NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES (502, 1, 341, '12345', "
      "'ITAU FOLHA', 1, 'S')");
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d);
    d.DBEdit_Banco->typeAndLeave("341");
    ui.expectDlg(mtWarning,
                 "Existem várias contas correntes com o número informado..\r Informe a conta "
                 "corrente desejada na pesquisa a seguir!");
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) { p.B_Cancela->userClick(); });
    d.DBEdit_Conta->typeAndLeave("12345");
    EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("NUMERO_CONTA")->IsNull());
    ui.expectDlg(mtWarning,
                 "Existem várias contas correntes com o número informado..\r Informe a conta "
                 "corrente desejada na pesquisa a seguir!");
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
      ASSERT_TRUE(p.Query->Locate("ID", Variant(502)));
      p.B_OK->userClick();
    });
    d.DBEdit_Conta->typeAndLeave("12345");
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(), 502);
  });
}

}  // namespace
