// The header fields of the payable detail as the clerk leaves them: the
// number cleaned of what it may not carry, the charges and discounts that
// exclude each other, the due dates, the codes refused on leaving, the
// payee taken from the supplier's accounts and the local collection
// company a user is bound to.
#include <gtest/gtest.h>

#include <string>

#include "finance/tests/FinanceTest.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class Cabecalho : public FinanceTest {
 protected:
  Cabecalho() { InsereTitulo(10, 1000); }
  static std::string Texto(TF_Titulo_Pagar_Detalhe& d, const char* campo) {
    return d.Titulo()->FieldByName(campo)->AsString();
  }
  static double Numero(TF_Titulo_Pagar_Detalhe& d, const char* campo) {
    return d.Titulo()->FieldByName(campo)->AsFloat();
  }
};

TEST_F(Cabecalho, TheNumberIsStoredWithoutTheSignsItMayNotCarry) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit4->typeAndLeave("NF$12º-Ãé@Ç~ñ");
    EXPECT_EQ(Texto(d, "NUMERO_TITULO"), "NF.12.-Ae.Ç.ñ");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_PAGAR").AsString(),
            "NF.12.-Ae.Ç.ñ");
}

// Percentages become amounts of the title's value; interest value and
// daily interest, discount and daily discount each exclude the other, the
// one entered last winning.
TEST_F(Cabecalho, ChargesAndDiscountsThatExcludeEachOther) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit_JurosMulta->typeAndLeave("2");
    EXPECT_DOUBLE_EQ(Numero(d, "MULTA"), 20);
    d.DBEdit_ValorJuros->typeAndLeave("15");
    d.DBEdit_JurosMora->typeAndLeave("0,1");
    EXPECT_DOUBLE_EQ(Numero(d, "MORA_DIARIA"), 1);
    EXPECT_DOUBLE_EQ(Numero(d, "VALOR_JUROS"), 0);
    d.DBEdit_ValorJuros->typeAndLeave("15");
    EXPECT_DOUBLE_EQ(Numero(d, "MORA_DIARIA"), 0);
    EXPECT_DOUBLE_EQ(Numero(d, "JUROS_MORA"), 0);

    // The discount leads to its type, the type to its limit date.
    d.DBEdit_Desconto->typeAndLeave("5");
    ASSERT_EQ(d.ActiveControl(), d.DBComboBox_TipoDesconto);
    d.SetActiveControl(nullptr);
    ASSERT_EQ(d.ActiveControl(), d.DBEdit_DataDesconto);
    d.DBEdit_DataDesconto->typeAndLeave("10/04/2024");
    d.DBEdit_DescontoDiario->typeAndLeave("2");
    EXPECT_DOUBLE_EQ(Numero(d, "DESCONTO"), 0);
    EXPECT_TRUE(d.Titulo()->FieldByName("DATA_DESCONTO")->IsNull());
    d.DBEdit_Desconto->typeAndLeave("5");
    EXPECT_DOUBLE_EQ(Numero(d, "DESCONTO_DIARIO"), 0);
    d.SetActiveControl(nullptr);
    d.DBEdit_Desconto->typeAndLeave("0");
    EXPECT_FALSE(d.DBEdit_DataDesconto->Enabled());
    EXPECT_EQ(d.ActiveControl(), d.DBEdit_DescontoDiario);
  });
}

// The original due date fills an empty due date and never a filled one; a
// discount limit after the due date is dropped with the information.
TEST_F(Cabecalho, TheDueDatesAndTheDiscountLimit) {
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = NULL");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit_VencimentoOriginal->typeAndLeave("20/04/2024");
    EXPECT_EQ(d.Titulo()->FieldByName("DATA_VENCIMENTO")->AsDateTime(), EncodeDate(2024, 4, 20));
    d.DBEdit_VencimentoOriginal->typeAndLeave("25/04/2024");
    EXPECT_EQ(d.Titulo()->FieldByName("DATA_VENCIMENTO")->AsDateTime(), EncodeDate(2024, 4, 20));

    d.DBEdit_Desconto->typeAndLeave("5");
    d.SetActiveControl(nullptr);
    d.DBEdit_DataDesconto->typeText("22/04/2024");
    ui.expectDlg(mtInformation,
                 "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                 "Vencimento do Título!");
    d.DBEdit_Multa->SetFocus();
    EXPECT_TRUE(d.Titulo()->FieldByName("DATA_DESCONTO")->IsNull());

    d.DBEdit_Vencimento->typeText("");
    ui.expectDlg(mtInformation, "Atenção! Informe a data de vencimento! ");
    EXPECT_THROW(d.DBEdit_Multa->SetFocus(), EAbort);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit_Vencimento);
    d.DBEdit_Vencimento->typeAndLeave("20/04/2024");
  });
}

// Codes refused on leaving: a company the user may not use, a species not
// his (cleared), a payee not registered on the supplier's accounts (its
// columns cleared); a registered payee brings its account.
TEST_F(Cabecalho, CodesRefusedOnLeavingAndThePayeesAccount) {
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, "
      "'FILIAL NORTE', 1)");
  db.exec("DELETE FROM VORTA.EMPRESA_USUARIO");
  db.exec("INSERT INTO VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA) SELECT USER, 1 FROM DUAL");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
      "DESCRICAO) VALUES (2, 'TIT', 'TITULO')");
  // Supplier 60 is paid through an account of supplier 50's entity.
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (160, "
      "160, 'TRANSPORTES RAPIDO', 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
      "SITUACAO, TIPO_PESSOA) VALUES (60, 160, 'TRANSPORTES RAPIDO', '22.333.444/0001-55', 'A', "
      "'J'), (70, 170, 'OUTRO FAVORECIDO', '33.444.555/0001-66', 'A', 'J')");
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
      "ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, "
      "TIPO_PESSOA_FAVORECIDO) VALUES (1, 150, 160, 237, '0345', '1', '99887', '4', 'J')");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit1->SetEnabled(true);
    d.DBEdit1->typeText("2");
    EXPECT_THROW(d.DBEdit4->SetFocus(), Exception);
    EXPECT_EQ(takeErrors().size(), 0u);  // the refusal reaches the caller of the exit
    d.DBEdit1->typeAndLeave("1");
    EXPECT_EQ(Texto(d, "RAZAO_SOCIAL_EMPRESA"), "FRIGORIFICO MODELO LTDA");

    d.DBEdit3->typeText("TIT");
    ui.expectDlg(mtInformation,
                 "Espécie de título não permitida para o usuário! Por favor, verifique!");
    EXPECT_THROW(d.DBEdit4->SetFocus(), EAbort);
    EXPECT_EQ(Texto(d, "CODIGO_ESPECIE"), "");
    d.DBEdit3->typeAndLeave("DUP");
    EXPECT_EQ(Texto(d, "DESCRICAO_ESPECIE_TITULO"), "DUPLICATA");

    d.PageControl1->userSelect(d.tbFavorecido);
    d.edtFavorecido->typeText("70");
    ui.expectDlg(mtWarning, "Favorecido inválido, ou não ativo no Sistema!");
    EXPECT_THROW(d.DBEdit4->SetFocus(), EAbort);
    EXPECT_EQ(Texto(d, "RAZAO_FAVORECIDO"), "");
    d.edtFavorecido->typeAndLeave("60");
    EXPECT_EQ(Texto(d, "RAZAO_FAVORECIDO"), "TRANSPORTES RAPIDO");
    EXPECT_EQ(Texto(d, "BANCO_FAV"), "237-BRADESCO");
    EXPECT_EQ(Texto(d, "CODIGO_AGENCIA_FAV"), "0345-1");
    EXPECT_EQ(Texto(d, "CONTA_CORRENTE_FAV"), "99887-4");
    EXPECT_EQ(d.lblCpfCnpjFavorecido->Caption, "CNPJ");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT CODIGO_FAVORECIDO || '|' || ID_CONTA_CORRENTE_ENTIDADE FROM "
                     "VORTA_FIN.TITULO_PAGAR")
                .AsString(),
            "60|1");
}

// A note's title whose user is bound to a local collection company takes
// it when it is new, keeps its own once stored, and is locked either way.
TEST_F(Cabecalho, TheLocalCollectionCompanyOfTheUserOnANotesTitle) {
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (3, "
      "'ENTREPOSTO SUL', 1)");
  db.exec(
      "INSERT INTO VORTA_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
      "USUARIO) SELECT 1, 3, USER FROM DUAL");
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'M'");
  auto travado = [](TF_Titulo_Pagar_Detalhe& d) {
    EXPECT_FALSE(d.DBEdit7->Enabled());
    EXPECT_FALSE(d.b_EmpresaLocal->Enabled());
  };
  NovoTitulo({{"ORIGEM", Variant("M")}, {"CODIGO_FORNECEDOR", Variant(kFornecedor)}},
             [&](TF_Titulo_Pagar_Detalhe& d) {
               EXPECT_EQ(Texto(d, "CODIGO_EMPRESA_LOCAL"), "3");
               EXPECT_EQ(Texto(d, "RAZAO_SOCIAL_LOCAL"), "ENTREPOSTO SUL");
               travado(d);
             });
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    EXPECT_EQ(Texto(d, "CODIGO_EMPRESA_LOCAL"), "1");
    travado(d);
  });
}

}  // namespace
