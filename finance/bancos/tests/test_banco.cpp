// The bank registers the payables open: the livestock library's, a bank with
// its default account and cheque positions, its boleto fields and their
// copy to another bank; and the cheque tab of the receivables register's.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_BancoConfigBoleto.h"
#include "finance/bancos/U_BancoCopiaConfigBoleto.h"
#include "finance/bancos/U_BancoDetalhe.h"
#include "finance/bancos/U_BancoDetalheCheque.h"
#include "finance/bancos/U_BancoDetalheChequeValores.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "finance/bancos/U_Detalhe_Banco_Cheque.h"
#include "frame/tests/FrameTest.h"
#include "platform/db/Query.h"

namespace vorta {

// The livestock library's register, as its main block chooses it.
class Banco : public FrameTest {
 protected:
  // The choice of register is global and outlives the test, so the destructor puts the receivables
  // one back. The receivables tests below use the plain fixture and count on that.
  Banco() { DefineCadastroBancos(TCadastroBancos::Pecuaria); }
  ~Banco() override { DefineCadastroBancos(TCadastroBancos::Recebiveis); }
};
using BancoRecebiveis = FrameTest;

// Account 12345-6 exists at bank 1 (seq 8) and at bank 341 (seq 7): the
// bank's own is taken.
// "Grava" shows the cheque layout and then stores the bank with what was
// typed there; a position typed and cancelled stays in the row, as every
// value typed does until the bank is saved or left.
TEST_F(Banco, ANewBankKeepsItsDefaultAccountAndTheChequePositionsTypedBeforeItsSave) {
  // Both accounts carry the same number on purpose: a lookup by number alone could pick sequence 8
  // of the other bank instead of 7. The agencies go in first because the accounts refer to them.
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES "
        "(1, 1, '0001')",
        "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES "
        "(2, 341, '0341')",
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME) VALUES (8, 1, 1, '12345-6', 'OUTRO BANCO')",
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME) VALUES (7, 341, 2, '12345-6', 'MOVIMENTO')"})
    db.exec(sql);
  auto* lista = make<TF_Banco>(&Application(), "F_Banco");
  lista->Show();
  // This register works with the other detail form, so the receivables one must not have been
  // created.
  EXPECT_EQ(lista->F_Banco_Detalhe, nullptr);
  // Handlers are registered before the click that opens the dialog, because that click returns
  // only once the dialog has closed. The nested ones below follow the same order.
  ui.onModal<TF_BancoDetalhe>([&](TF_BancoDetalhe& d) {
    EXPECT_EQ(d.Caption, "Banco Detalhe");
    d.DBEdit1->typeAndLeave("341");
    d.DBEdit2->typeAndLeave("BANCO ITAU");
    d.DBEdit4->typeAndLeave("12345-6");
    // The account name shows which account was found: "MOVIMENTO" is the one at bank 341, "OUTRO
    // BANCO" the one at bank 1.
    EXPECT_EQ(d.DBText1->Text(), "MOVIMENTO");
    ui.onModal<TF_BancoDetalheCheque>([&](TF_BancoDetalheCheque& c) {
      // Typed without leaving the field, so closing the layout has to carry the pending 30 into
      // the row.
      c.DBEdit1->typeText("30");
      ui.onModal<TF_BancoDetalheChequeValores>([](TF_BancoDetalheChequeValores& v) {
        EXPECT_EQ(v.Caption, "Informe os valores...");
        v.SpinEdit1->typeAndLeave("2");
        v.SpinEdit2->typeAndLeave("50");
        v.B_Ok->userClick();
      });
      c.B_Valor->userClick();
      ui.onModal<TF_BancoDetalheChequeNominal>([](TF_BancoDetalheChequeNominal& v) {
        EXPECT_EQ(v.Caption, "Informe o Valor...");
        v.SpinEdit1->typeAndLeave("9");
        // The dialog is cancelled after 9 has already reached the row; the stored nominal line
        // checks that it stays there.
        v.B_Cancela->userClick();
      });
      c.B_Nominal->userClick();
      c.B_Sair->userClick();
    });
    // The cheque handler above runs inside this click, as the save opens the layout before it
    // stores the bank.
    d.B_Grava->userClick();
  });
  lista->B_Novo->userClick();
  // The column order matters, since the values are compared by position further down.
  const auto linha = db.connection()
                         .Run(
                             "SELECT NOME, SEQUENCIAL_CONTA_CORRENTE, QUANTIDADE_LINHAS, "
                             "QUANTIDADE_CHEQUES, LARGURA, LINHA_VALOR, COLUNA_VALOR, "
                             "LINHA_NOMINAL FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = 341")
                         .Rows;
  ASSERT_EQ(linha.size(), 1u);
  EXPECT_EQ(linha[0][0].AsString(), "BANCO ITAU");
  std::vector<double> numeros;
  // Starts at 1 to skip the name, which is text and checked on its own.
  for (size_t i = 1; i < linha[0].size(); ++i) numeros.push_back(linha[0][i].AsFloat());
  // One cheque per sheet and zeros where nothing was typed.
  EXPECT_EQ(numeros, (std::vector<double>{7, 30, 1, 0, 2, 50, 9}));
  // The list must also hold the new bank after the detail closes, not just the database.
  EXPECT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", Variant(341)));
}

// The receivables register draws the cheque on a tab of its detail: the
// year and due-date dialogs carry a third column each, and the payment-file
// settings are stored in lower case.
TEST_F(BancoRecebiveis, TheChequeTabStoresEachFieldsPositionWithTheBank) {
  // The row starts with the values a bank would normally have, a four-digit year and its due-date
  // text, so that the stored result shows both were replaced.
  db.exec(
      "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, ANO_QUANTIDADE_CASAS, "
      "DESCRICAO_VENCIMENTO) VALUES (1, 'BANCO UM', 4, 'BOM PARA ')");
  auto* lista = make<TF_Banco>(&Application(), "F_Banco");
  lista->Show();
  // The mirror of the check in the livestock test: here the livestock detail form must not have
  // been created.
  EXPECT_EQ(lista->F_BancoDetalhe, nullptr);
  ui.onModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& d) {
    EXPECT_EQ(d.Caption, "Detalhes do Banco");
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabCheque);
    d.DBEdit_DigitoImpressora->typeAndLeave("7");
    d.DBEdit_QuantidadeCheques->typeAndLeave("3");
    ui.onModal<TF_Detalhe_Banco_Cheque_Ano>([](TF_Detalhe_Banco_Cheque_Ano& a) {
      EXPECT_EQ(a.Caption, "Detalhes do Ano...");
      a.SpinEdit1->typeAndLeave("4");
      // Selecting by label checks the pairing of labels and values too, as the database must end
      // up with 2.
      a.RG_Casas->userSelect("2 - AA");
      a.B_Sair->userClick();
    });
    d.B_Ano->userClick();
    ui.onModal<TF_Detalhe_Banco_Cheque_Vencimento>([](TF_Detalhe_Banco_Cheque_Vencimento& v) {
      // Both entries are typed without leaving the field, so moving to the second must commit the
      // first, and the leave button must commit the text.
      v.SpinEdit2->typeText("40");
      v.DBEdit_Descricao->typeText("PARA O DIA ");
      v.B_Sair->userClick();
    });
    d.B_Vencimento->userClick();
    // The payment-file fields are on another tab, which has to be selected before they can be
    // typed into.
    d.PageControl1->userSelect(d.TabSheet1);
    d.DBEdit_Remessa->typeAndLeave("REM");
    d.DBEdit_Retorno->typeAndLeave("Ret");
    d.B_Grava->userClick();
  });
  lista->B_Altera->userClick();
  const auto linha = db.connection()
                         .Run(
                             "SELECT DIGITO_IMPRESSORA_CHEQUE, QUANTIDADE_CHEQUES, LINHA_ANO, "
                             "ANO_QUANTIDADE_CASAS, LINHA_VENCIMENTO, COLUNA_VENCIMENTO, "
                             "DESCRICAO_VENCIMENTO, REMESSA_PAGAMENTO_ELETRONICO, "
                             "RETORNO_PAGAMENTO_ELETRONICO FROM VORTA_FIN.BANCO "
                             "WHERE CODIGO_BANCO = 1")
                         .Rows;
  ASSERT_EQ(linha.size(), 1u);
  std::vector<std::string> valores;
  for (const auto& v : linha[0]) valores.push_back(v.AsString());
  EXPECT_EQ(valores,
            (std::vector<std::string>{"7", "3", "4", "2", "0", "40", "PARA O DIA ", "rem", "ret"}));
}

// The fields of a boleto name columns of the payable titles; the first row
// of all banks is 1 and the next follows it, whichever bank it is of.
TEST_F(Banco, BoletoFieldsNameTitleColumnsInOrder) {
  // Two banks, so that the numbering can be seen to run on from one to the other.
  db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')");
  db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (2, 'BANCO DOIS')");
  auto* lista = make<TF_Banco>(&Application(), "F_Banco");
  lista->Show();
  // Opens the given bank, adds one field to it and leaves. The kind is given by its label on the
  // radio group.
  auto novoCampo = [&](int banco, const char* campo, const char* tipo) {
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", Variant(banco)));
    ui.onModal<TF_BancoDetalhe>([&](TF_BancoDetalhe& d) {
      ui.onModal<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto& c) {
        // Compared as a string, since comparing two char pointers would compare addresses. Only
        // the first call takes this branch, so the refusal is checked once.
        if (std::string(campo) == "VALOR") {
          ui.expectDlg(mtError, "Nome de Campo Inválido!");
          // Not a column of the titles, so leaving the field raises the error; the valid name is
          // then typed over it in the same open dialog.
          c.DBEdit2->typeAndLeave("VALOR_TOTAL");
        }
        c.DBEdit2->typeAndLeave(campo);
        c.DBRadioGroup1->userSelect(tipo);
        c.B_Grava->userClick();
      });
      d.SpeedButton2->userClick();
      // On the second call bank 1 already has a field, so a count of 1 shows that the detail lists
      // only its own bank's fields.
      EXPECT_EQ(d.Q_Config_Boleto->RecordCount(), 1);
      d.B_Sair->userClick();
    });
    lista->B_Altera->userClick();
  };
  novoCampo(1, "VALOR", "Código Barra");
  // Typed in lower case here and expected in upper case below.
  novoCampo(2, "data_vencimento", "Linha Digitável");
  const auto linhas = db.connection()
                          .Run(
                              "SELECT CODIGO_BANCO, ORDEM, NOME_CAMPO, TIPO FROM "
                              "VORTA_FIN.CONFIG_BOLETO ORDER BY ORDEM")
                          .Rows;
  ASSERT_EQ(linhas.size(), 2u);
  // Bank 1's field takes order 1 and kind 0, for the bar code; bank 2's takes order 2 and kind 1,
  // for the digitable line. Numbering per bank would have given 1 twice.
  EXPECT_EQ(linhas[0][1].AsFloat(), 1);
  EXPECT_EQ(linhas[0][2].AsString(), "VALOR");
  EXPECT_EQ(linhas[0][3].AsFloat(), 0);
  EXPECT_EQ(linhas[1][0].AsFloat(), 2);
  EXPECT_EQ(linhas[1][1].AsFloat(), 2);
  EXPECT_EQ(linhas[1][2].AsString(), "DATA_VENCIMENTO");
  EXPECT_EQ(linhas[1][3].AsFloat(), 1);
}

// Bank 1's fields copied to bank 2: which kinds go, which of bank 2's are
// replaced, and what the clerk is asked on the way.
struct CasoCopia {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* nome;
  std::vector<std::pair<const char*, int>> origem;     // bank 1: field, kind
  std::vector<std::pair<const char*, int>> destino;    // bank 2 before
  bool barras, digitavel;                              // the kinds ticked
  double banco;                                        // the destination typed
  std::vector<std::pair<const char*, int>> perguntas;  // question, answer
  TMsgDlgType tipo;                                    // the last message
  // Null means that no closing message is expected, and the message type above is then not used.
  const char* fim;
  // A set, so neither the order of the rows nor their sequence numbers take part in the
  // comparison.
  std::set<std::pair<std::string, int>> depois;  // bank 2 after
};

class CopiaConfiguracao : public FrameTest, public ::testing::WithParamInterface<CasoCopia> {};

const char* const kSemDigitavel =
    "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?";
const char* const kRegrava = "O Banco Destino já possui configurações! Deseja regravá-las?";

// Fills both banks, opens the copy form for bank 1, ticks and types what the case says, and
// compares bank 2 with the expected fields. Bank 1 must keep its rows whatever the outcome.
TEST_P(CopiaConfiguracao, ReplacesOnlyTheKindsCopied) {
  const CasoCopia& caso = GetParam();
  db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')");
  db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (2, 'BANCO DOIS')");
  // Shared by both calls of the lambda, so keys stay unique across the banks. In the first case
  // VALOR gets key 1001 and order 1, NUMERO_TITULO 1002 and order 2, DATA_VENCIMENTO 1003 and
  // order 3.
  int seq = 1000;
  auto insere = [&](int banco, const std::vector<std::pair<const char*, int>>& linhas) {
    for (auto [campo, tipo] : linhas) {
      ++seq;
      db.exec(
          "INSERT INTO VORTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ORDEM, "
          "CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (" +
          std::to_string(seq) + ", " + std::to_string(seq - 1000) + ", " + std::to_string(banco) +
          ", '" + campo + "', 20, 10, " + std::to_string(tipo) + ")");
    }
  };
  insere(1, caso.origem);
  insere(2, caso.destino);
  auto* copia = make<TF_BancoCopiaConfigBoleto>(&Application(), "F_Copia", nullptr, Variant(1),
                                                std::string("BANCO UM"));
  copia->Show();
  // Both boxes start ticked, so a click is needed only for a kind the case leaves out.
  if (!caso.barras) copia->CheckBox1->userClick();
  if (!caso.digitavel) copia->CheckBox2->userClick();
  // The cast makes the typed text "2"; to_string on the double would give "2.000000".
  copia->NumEdit1->typeAndLeave(std::to_string(static_cast<int>(caso.banco)));
  // Queued before the click, in the order the form asks: first about a kind missing at the source,
  // then about replacing what the destination has.
  for (auto [pergunta, resposta] : caso.perguntas)
    ui.expectDlg(mtConfirmation, pergunta).reply(resposta);
  if (caso.fim) ui.expectDlg(caso.tipo, caso.fim);
  copia->B_Ok->userClick();
  std::set<std::pair<std::string, int>> depois;
  // Read back from the database, so the check covers what was stored and not what the form shows.
  for (const auto& r : db.connection()
                           .Run("SELECT NOME_CAMPO, TIPO FROM VORTA_FIN.CONFIG_BOLETO WHERE "
                                "CODIGO_BANCO = 2")
                           .Rows)
    depois.insert({r[0].AsString(), static_cast<int>(r[1].AsFloat())});
  EXPECT_EQ(depois, caso.depois);
  // The row count stands for the source being untouched, including in the case where the
  // destination typed is bank 1 itself.
  EXPECT_EQ(db.count("VORTA_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 1"),
            static_cast<int>(caso.origem.size()));
}

// In the first case the source has only kind 0, so VALOR replaces NUMERO_TITULO while
// DATA_VENCIMENTO, of kind 1, survives although both kinds were ticked. The second is the reverse,
// with SITUACAO replacing DATA_VENCIMENTO. Answering no to either question leaves the destination
// as it was. Agreeing to go on without the only ticked kind leaves nothing to copy, so the replace
// question never comes. Naming the source as destination ends in an error before any question.
INSTANTIATE_TEST_SUITE_P(
    Banco, CopiaConfiguracao,
    ::testing::Values(CasoCopia{"ambos_com_origem_so_de_barras",
                                {{"VALOR", 0}},
                                {{"NUMERO_TITULO", 0}, {"DATA_VENCIMENTO", 1}},
                                true,
                                true,
                                2,
                                {{kSemDigitavel, mrYes}, {kRegrava, mrYes}},
                                mtInformation,
                                "Copia Efetuada!",
                                {{"VALOR", 0}, {"DATA_VENCIMENTO", 1}}},
                      CasoCopia{"so_linha_digitavel",
                                {{"VALOR", 0}, {"SITUACAO", 1}},
                                {{"NUMERO_TITULO", 0}, {"DATA_VENCIMENTO", 1}},
                                false,
                                true,
                                2,
                                {{kRegrava, mrYes}},
                                mtInformation,
                                "Copia Efetuada!",
                                {{"NUMERO_TITULO", 0}, {"SITUACAO", 1}}},
                      CasoCopia{"destino_recusa_regravar",
                                {{"VALOR", 0}},
                                {{"NUMERO_TITULO", 0}},
                                true,
                                false,
                                2,
                                {{kRegrava, mrNo}},
                                mtInformation,
                                nullptr,
                                {{"NUMERO_TITULO", 0}}},
                      CasoCopia{"origem_sem_o_tipo_e_recusa",
                                {{"VALOR", 0}},
                                {{"DATA_VENCIMENTO", 1}},
                                false,
                                true,
                                2,
                                {{kSemDigitavel, mrNo}},
                                mtInformation,
                                nullptr,
                                {{"DATA_VENCIMENTO", 1}}},
                      CasoCopia{"nenhum_tipo_restante",
                                {{"VALOR", 0}},
                                {{"DATA_VENCIMENTO", 1}},
                                false,
                                true,
                                2,
                                {{kSemDigitavel, mrYes}},
                                mtInformation,
                                "Nenhuma configuração a copiar!",
                                {{"DATA_VENCIMENTO", 1}}},
                      CasoCopia{"mesmo_banco",
                                {{"VALOR", 0}},
                                {{"DATA_VENCIMENTO", 1}},
                                true,
                                true,
                                1,
                                {},
                                mtError,
                                "Não é permitido fazer a copia para o mesmo banco!",
                                {{"DATA_VENCIMENTO", 1}}}),
    [](const ::testing::TestParamInfo<CasoCopia>& i) { return std::string(i.param.nome); });

}  // namespace vorta
