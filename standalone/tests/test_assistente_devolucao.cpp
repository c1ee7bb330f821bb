// The goods-return wizard leads each kind of return through its steps: the
// pages it opens on and goes through, the return recorded with its type,
// and the payable title of the returned value linked to the return.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "standalone/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/returns/U_MotivoDevolucao.h"
#include "standalone/returns/U_MotivoDevolucaoDetalhe.h"
#include "standalone/tests/DevolucaoTest.h"

namespace vorta {
namespace {

class AssistenteDevolucao : public DevolucaoTest {
 protected:
  // The wizard of a return of kind `tipo`, driven by `passos`.
  void Assistente(int tipo, const std::function<void(TF_DevolucaoMercadoriaAssistente&)>& passos) {
    TF_DevolucaoMercadoria& d = Devolucao(tipo);
    ui.onModal<TF_DevolucaoMercadoriaAssistente>(passos);
    d.b_assistente->userClick();
  }
  static int Pagina(TF_DevolucaoMercadoriaAssistente& w) {
    for (int i = 0; i < 12; ++i)
      if (w.Notebook1->ActivePage() == w.Pagina[i]) return i;
    return -1;
  }
  void Motivo(TF_DevolucaoMercadoriaAssistente& w) {
    w.CurrencyEdit1->typeAndLeave("1");
    w.SpeedButton14->userClick();
  }
  void Atualiza(TF_DevolucaoMercadoriaAssistente& w) {
    ui.expectDlg(mtConfirmation, "Confirma atualização do pedido? ").reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!");
    w.B_GerarPedido->userClick();
  }
  // The reason, the returned order updated, the new order typed and saved,
  // and on to the shipped products' page.
  void PedidoNovo(TF_DevolucaoMercadoriaAssistente& w) {
    Motivo(w);
    Atualiza(w);
    w.SpeedButton2->userClick();
    ui.onModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& f) {
      Cabecalho(f);
      f.b_adiciona->userClick();
      f.B_Grava->userClick();
    });
    w.b_Pedido->userClick();
    w.SpeedButton15->userClick();
  }
};

// A payable title saved on the way: linked to the return, and the wizard
// can only conclude.
TEST_F(AssistenteDevolucao, APayableTitleSavedIsLinkedToTheReturn) {
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, UF, "
      "SITUACAO, TIPO_PESSOA) VALUES (10, 100, 'CLIENTE DEZ', 'MS', 'A', 'J')");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
      "DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA')");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) "
      "VALUES (1, USER)");
  Assistente(7, [&](TF_DevolucaoMercadoriaAssistente& w) {
    Motivo(w);
    EXPECT_EQ(Pagina(w), 0);
    Atualiza(w);
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
      EXPECT_EQ(t.Titulo()->FieldByName("VALOR")->AsFloat(), 200);
      t.DBEdit4->typeAndLeave("DEV-55");
      t.DBEdit_Vencimento->typeAndLeave("15/04/2024");
      // The save closes the title without asking about what it just saved.
      t.B_Grava->userClick();
    });
    w.SpeedButton2->userClick();
    EXPECT_EQ(w.SpeedButton2->Caption, "&Concluir");
    EXPECT_FALSE(w.SpeedButton25->Enabled());
    EXPECT_FALSE(w.B_GerarPedido->Enabled());
    w.SpeedButton2->userClick();
  });
  EXPECT_TRUE(F_DevolucaoMercadoria->Concluido);
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO_PAGAR P, VORTA_FIN.TITULO_PAGAR T",
                     "T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR AND "
                     "T.NUMERO_TITULO = 'DEV-55' AND P.ID_DEVOLUCAO_PEDIDO = " +
                         std::to_string(F_DevolucaoMercadoria->ID_DEVOLUCAO_PEDIDO)),
            1);
}

// Each kind goes from the reason to its pages and is recorded with its
// letter; a weight loss is 'Q' whatever the kind.
TEST_F(AssistenteDevolucao, EachKindIsRecordedWithItsLetterAndGoesToItsPage) {
  struct Caso {
    int tipo;
    bool quebra;
    const char* letra;
    int depois;  // the page "&Avançar >" of page 0 leads to
  };
  const Caso casos[] = {{0, false, "D", 1}, {1, false, "R", 4}, {3, false, "B", 1},
                        {4, false, "B", 1}, {6, false, "D", 9}, {6, true, "Q", 9}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + (c.quebra ? " quebra" : ""));
    db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_PEDIDO");
    TF_DevolucaoMercadoria& d = Devolucao(c.tipo);
    if (d.ckbQuebraPeso->Checked() != c.quebra) d.ckbQuebraPeso->userClick();
    Assistente(c.tipo, [&](TF_DevolucaoMercadoriaAssistente& w) {
      EXPECT_EQ(Pagina(w), 6);
      EXPECT_FALSE(w.SpeedButton14->Enabled());  // no reason yet
      Motivo(w);
      EXPECT_EQ(Pagina(w), 0);
      EXPECT_FALSE(w.SpeedButton2->Enabled());
      Atualiza(w);
      EXPECT_FALSE(w.B_GerarPedido->Enabled());
      w.SpeedButton2->userClick();
      EXPECT_EQ(Pagina(w), c.depois);
      ui.expectDlg(mtWarning,
                   "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
          .reply(mrYes);
      TSpeedButton* cancela = c.depois == 1   ? w.SpeedButton26
                              : c.depois == 4 ? w.SpeedButton27
                                              : w.SpeedButton36;
      cancela->userClick();
    });
    EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO", std::string("TIPO_DEVOLUCAO = '") + c.letra +
                                                         "' AND CODIGO_MOTIVO_DEVOLUCAO = 1"),
              1);
    EXPECT_FALSE(F_DevolucaoMercadoria->Concluido);
  }
}

// The reason is required when the order is updated, not only when its edit
// is left: cleared once its page was passed, without leaving the edit,
// "Atualiza Pedido Devolvido" refuses and asks nothing.
TEST_F(AssistenteDevolucao, TheOrderIsNotUpdatedWithoutItsReason) {
  Assistente(7, [&](TF_DevolucaoMercadoriaAssistente& w) {
    Motivo(w);
    w.SpeedButton1->userClick();  // back to the reason
    w.CurrencyEdit1->typeText("");
    w.SpeedButton14->userClick();
    ASSERT_EQ(Pagina(w), 0);
    ui.expectDlg(mtInformation, "É necessário informar o motivo da Devolução! ");
    w.B_GerarPedido->userClick();
    EXPECT_TRUE(w.B_GerarPedido->Enabled());
    EXPECT_EQ(F_DevolucaoMercadoria->ID_DEVOLUCAO_PEDIDO, 0);
    ui.expectDlg(mtWarning,
                 "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
        .reply(mrYes);
    w.SpeedButton25->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO"), 0);
}

// "Instruções" never asks the reason nor records a return; "Devolução
// Rejeitada" goes nowhere from the reason; a bonus return of a bonus order
// ends on page 0.
TEST_F(AssistenteDevolucao, KindsThatEndEarly) {
  Assistente(2, [&](TF_DevolucaoMercadoriaAssistente& w) {
    EXPECT_EQ(Pagina(w), 5);
    EXPECT_FALSE(w.SpeedButton11->Enabled());
    EXPECT_FALSE(w.SpeedButton8->Enabled());
    ui.expectDlg(mtWarning,
                 "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
        .reply(mrYes);
    w.SpeedButton30->userClick();
  });
  Assistente(5, [&](TF_DevolucaoMercadoriaAssistente& w) {
    Motivo(w);
    EXPECT_EQ(Pagina(w), 6);
    w.SpeedButton13->userClick();  // the reason page's cancel asks nothing
  });
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO"), 0);
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "OPERACAO, ATIVA, PERMISSAO_EMPRESA) VALUES (32, 'BONIFICACAO', 'B', 1, 0)");
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 32 WHERE SEQUENCIAL_PEDIDO = 50");
  Assistente(4, [&](TF_DevolucaoMercadoriaAssistente& w) {
    Motivo(w);
    Atualiza(w);
    w.SpeedButton2->userClick();
  });
  EXPECT_TRUE(F_DevolucaoMercadoria->Concluido);
}

// The instruction step proposes the company's instruction for the kind of
// return, searches of other titles locked, and lets the wizard conclude.
TEST_F(AssistenteDevolucao, TheInstructionProposedFollowsTheKindOfReturn) {
  db.exec(
      "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL, "
      "CODIGO_INSTRUCAO_INTEGRAL, CODIGO_BONIFICACAO, CLASSIFICACAO_SEM_ENVIO) "
      "VALUES (1, 11, 12, 13, 14)");
  for (int c : {11, 12, 13, 14})
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) "
        "VALUES (" +
        std::to_string(c) + ", 'INSTRUCAO " + std::to_string(c) + "')");
  struct Caso {
    int tipo;
    bool integral, quebra;
    const char* codigo;
  };
  const Caso casos[] = {{0, false, false, "11"},
                        {0, true, false, "12"},
                        {3, false, false, "13"},
                        {0, false, true, "14"},
                        {6, false, false, "14"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    TF_DevolucaoMercadoria& d = Devolucao(c.tipo);
    d.rdgParcialIntegral->userSelect(c.integral ? 1 : 0);
    if (d.ckbQuebraPeso->Checked() != c.quebra) d.ckbQuebraPeso->userClick();
    Assistente(c.tipo, [&](TF_DevolucaoMercadoriaAssistente& w) {
      Motivo(w);
      Atualiza(w);
      w.SpeedButton2->userClick();
      ui.onModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& i) {
        EXPECT_EQ(i.Edit_Instrucao->Text(), c.codigo);
        EXPECT_EQ(i.Lb_Instrucao->Caption, std::string("INSTRUCAO ") + c.codigo);
        EXPECT_FALSE(i.B_Pesquisa->Enabled());
        EXPECT_FALSE(i.b_seleciona->Enabled());
        // An integral return asks when its instructions do not give its value.
        if (c.integral)
          ui.expectDlg(mtConfirmation,
                       "Valor da Instrução (R$ 0,00) não confere com o Valor Total da Devolução "
                       "(R$ 200,00). Deseja Continuar!")
              .reply(mrYes);
        i.B_Sair->userClick();
      });
      (c.tipo == 6 ? w.SpeedButton33 : w.B_Instrucao)->userClick();
      TSpeedButton* conclui = c.tipo == 6 ? w.SpeedButton34 : w.SpeedButton3;
      EXPECT_TRUE(conclui->Enabled());
      conclui->userClick();
    });
    EXPECT_TRUE(F_DevolucaoMercadoria->Concluido);
  }
}

// An instruction the clerk gives the returned order's title on the way is
// written with the return it belongs to.
TEST_F(AssistenteDevolucao, AnInstructionGivenOnTheWayIsTiedToTheReturn) {
  db.exec(
      "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL) VALUES (1, 11)");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, "
      "COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (11, 'CONCEDER ABATIMENTO', 1, 'C')");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
      "CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, DATA_VENCIMENTO) VALUES (71, '55/1', 1, 10, 200, "
      "45330)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (71, 5, 50)");
  Assistente(0, [&](TF_DevolucaoMercadoriaAssistente& w) {
    Motivo(w);
    Atualiza(w);
    w.SpeedButton2->userClick();
    ui.onModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& i) {
      ASSERT_EQ(i.Q_Titulo->RecordCount(), 1);
      ui.onModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
        d.DBEdit_Complemento->typeAndLeave("20,00");
        d.B_OK->userClick();
      });
      i.B_Adiciona->userClick();
      ui.expectDlg(mtInformation, "Operação confirmada !");
      i.B_Confirmar->userClick();
      i.B_Sair->userClick();
    });
    w.B_Instrucao->userClick();
    w.SpeedButton3->userClick();
  });
  EXPECT_TRUE(F_DevolucaoMercadoria->Concluido);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO R, "
                     "VORTA_FIN.INSTRUCAO_TITULO I, VORTA_VEN.DEVOLUCAO_PEDIDO D "
                     "WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER = R.SEQUENCIAL_INSTRUCAO_RECEBER "
                     "AND D.ID_DEVOLUCAO_PEDIDO = R.ID_DEVOLUCAO_PEDIDO "
                     "AND I.SEQUENCIAL_TITULO_RECEBER = 71 AND I.COMPLEMENTO = '20,00' "
                     "AND D.SEQUENCIAL_PEDIDO = 50")
                .AsInteger(),
            1);
}

// The instruction of a return takes its complement from the return: on a
// partial return what the returned goods and their share of the note's
// ICMS ST come to; on an integral one the same, with thousands, unless the
// title owes less, which it then takes; on an overprice return what the
// goods were sold for above the price table. Closing an integral return
// whose instructions come to its value asks nothing, whatever way the
// complement was written.
TEST_F(AssistenteDevolucao, TheInstructionsComplementComesFromTheReturn) {
  for (
      const char* sql : {
          "UPDATE VORTA_MAT.NOTA_SAIDA SET VALOR_ICMS_ST = 1000, TOTAL_PRODUTOS = 200 "
          "WHERE SEQUENCIAL_NOTA_SAIDA = 5",
          "UPDATE VORTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO_TABELA = 9.5 WHERE SEQUENCIAL_PEDIDO = 50",
          "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL, "
          "CODIGO_INSTRUCAO_INTEGRAL) VALUES (1, 11, 12)",
          "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, "
          "COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (11, 'ABATIMENTO PARCIAL', 1, 'C'), "
          "(12, 'ABATIMENTO INTEGRAL', 1, 'C')",
          "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
          "CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, DATA_VENCIMENTO) VALUES (71, '55/1', 1, 10, 0, "
          "45330)",
          "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
          "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (71, 5, 50)",
      })
    db.exec(sql);
  struct Caso {
    bool integral, sobrepreco, distribuido;
    int valorTitulo, abatimento;
    const char* complemento;
    bool pergunta;  // the closing question on an integral return
  };
  // A distributed order's title gives what it owes beyond its abatement,
  // up to the return's value.
  const Caso casos[] = {{false, false, false, 5000, 0, "1200,00", false},
                        {true, false, false, 5000, 0, "1.200,00", false},
                        {true, false, false, 700, 0, "700,00", true},
                        {false, true, false, 5000, 0, "10,00", false},
                        {false, false, true, 5000, 100, "1200,00", false},
                        {false, false, true, 1000, 100, "900,00", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.complemento);
    db.exec("DELETE FROM VORTA_FIN.INSTRUCAO_TITULO");
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET VALOR = " + std::to_string(c.valorTitulo) +
            ", ABATIMENTO = " + std::to_string(c.abatimento) +
            " WHERE SEQUENCIAL_TITULO_RECEBER = 71");
    db.exec(std::string("UPDATE VORTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = ") +
            (c.distribuido ? "1" : "0") + " WHERE SEQUENCIAL_PEDIDO = 50");
    // The note named again, as the clerk starts another return of it.
    if (F_DevolucaoMercadoria) F_DevolucaoMercadoria->EditNota->typeAndLeave("");
    TF_DevolucaoMercadoria& d = Devolucao(0);
    d.rdgParcialIntegral->userSelect(c.integral ? 1 : 0);
    d.rdgComposicao->userSelect(c.sobrepreco ? 1 : 0);
    Assistente(0, [&](TF_DevolucaoMercadoriaAssistente& w) {
      Motivo(w);
      Atualiza(w);
      w.SpeedButton2->userClick();
      ui.onModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& i) {
        ui.onModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& t) {
          EXPECT_EQ(t.DBEdit_Complemento->Text(), c.complemento);
          t.B_OK->userClick();
        });
        i.B_Adiciona->userClick();
        ui.expectDlg(mtInformation, "Operação confirmada !");
        i.B_Confirmar->userClick();
        if (c.pergunta)
          ui.expectDlg(mtConfirmation,
                       "Valor da Instrução (R$ 700,00) não confere com o Valor Total da "
                       "Devolução (R$ 1.200,00). Deseja Continuar!")
              .reply(mrYes);
        i.B_Sair->userClick();
        ui.verifyAllConsumed();
      });
      w.B_Instrucao->userClick();
      w.SpeedButton3->userClick();
    });
    EXPECT_EQ(db.value("SELECT COMPLEMENTO FROM VORTA_FIN.INSTRUCAO_TITULO").AsString(),
              c.complemento);
  }
}

// Closing an integral return whose instructions do not come to its value
// asks; No takes back the instructions given on this screen, and only
// those, and keeps the clerk there to give the right one.
TEST_F(AssistenteDevolucao, AnIntegralReturnsInstructionsMustComeToItsValue) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_INTEGRAL) "
           "VALUES (1, 12)",
           "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, "
           "COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (12, 'ABATIMENTO INTEGRAL', 1, 'C')",
           "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
           "CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, DATA_VENCIMENTO) VALUES (71, '55/1', 1, 10, "
           "150, 45330)",
           "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
           "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (71, 5, 50)",
           // Given to the title before the return: not the return's to undo.
           "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, "
           "CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, COMPLEMENTO) "
           "VALUES (900, 12, 71, '0')",
       })
    db.exec(sql);
  const std::string pergunta =
      "Valor da Instrução (R$ 150,00) não confere com o Valor Total da Devolução (R$ 200,00). "
      "Deseja Continuar!";
  TF_DevolucaoMercadoria& d = Devolucao(0);
  d.rdgParcialIntegral->userSelect(1);
  Assistente(0, [&](TF_DevolucaoMercadoriaAssistente& w) {
    Motivo(w);
    Atualiza(w);
    w.SpeedButton2->userClick();
    ui.onModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& i) {
      auto da = [&](const char* complemento) {
        ui.onModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& t) {
          EXPECT_EQ(t.DBEdit_Complemento->Text(), "150,00");  // what the title owes
          t.DBEdit_Complemento->typeAndLeave(complemento);
          t.B_OK->userClick();
        });
        i.B_Adiciona->userClick();
        ui.expectDlg(mtInformation, "Operação confirmada !");
        i.B_Confirmar->userClick();
      };
      da("150,00");
      ui.expectDlg(mtConfirmation, pergunta).reply(mrNo);
      i.B_Sair->userClick();
      ui.verifyAllConsumed();
      EXPECT_TRUE(i.Visible());
      EXPECT_EQ(db.value("SELECT COUNT(*) || '|' || MIN(SEQUENCIAL_INSTRUCAO_RECEBER) FROM "
                         "VORTA_FIN.INSTRUCAO_TITULO")
                    .AsString(),
                "1|900");
      EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO"), 0);
      da("200,00");
      i.B_Sair->userClick();
      ui.verifyAllConsumed();
    });
    w.B_Instrucao->userClick();
    w.SpeedButton3->userClick();
  });
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIN.INSTRUCAO_TITULO I, "
                     "VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO R "
                     "WHERE R.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER "
                     "AND I.COMPLEMENTO = '200,00'")
                .AsInteger(),
            1);
  EXPECT_EQ(db.count("VORTA_FIN.INSTRUCAO_TITULO"), 2);
}

// A species typed on the return's instruction gives the company's
// instruction for the kind of return: the one sent to the bank for a
// species of electronic collection, the deposit one otherwise.
TEST_F(AssistenteDevolucao, TheReturnsSpeciesChoosesItsInstruction) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL, "
           "CODIGO_INSTRUCAO_INTEGRAL, INSTRUCAO_PARCIAL_DEPOSITO, INSTRUCAO_INTEGRAL_DEPOSITO, "
           "CLASSIFICACAO_SEM_ENVIO, CLASSIFICACAO_COM_ENVIO) VALUES (1, 11, 12, 21, 22, 14, 24)",
           "UPDATE VORTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CA' WHERE ID_ESPECIE_COBRANCA = 70",
           "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
           "COBRANCA_ELETRONICA) VALUES (71, 'BOLETO BANCO', 'CA', 1)",
       })
    db.exec(sql);
  for (int c : {11, 12, 14, 21, 22, 24})
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, "
        "CAMPO_MODIFICACAO) VALUES (" +
        std::to_string(c) + ", 'INSTRUCAO " + std::to_string(c) + "', 'I')");
  struct Caso {
    int tipo;
    bool integral, quebra;
    const char *eletronica, *deposito;
  };
  const Caso casos[] = {{0, false, false, "11", "21"},
                        {0, true, false, "12", "22"},
                        {0, false, true, "24", "14"},
                        {6, false, false, "24", "14"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.eletronica);
    TF_DevolucaoMercadoria& d = Devolucao(c.tipo);
    d.rdgParcialIntegral->userSelect(c.integral ? 1 : 0);
    if (d.ckbQuebraPeso->Checked() != c.quebra) d.ckbQuebraPeso->userClick();
    Assistente(c.tipo, [&](TF_DevolucaoMercadoriaAssistente& w) {
      Motivo(w);
      Atualiza(w);
      w.SpeedButton2->userClick();
      ui.onModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& i) {
        for (auto [especie, codigo] :
             {std::pair{"71", c.eletronica}, std::pair{"70", c.deposito}}) {
          i.Edit_Especie->typeAndLeave(especie);
          EXPECT_EQ(i.Edit_Instrucao->Text(), codigo);
          EXPECT_EQ(i.Lb_Instrucao->Caption, std::string("INSTRUCAO ") + codigo);
        }
        if (c.integral)
          ui.expectDlg(mtConfirmation,
                       "Valor da Instrução (R$ 0,00) não confere com o Valor Total da Devolução "
                       "(R$ 200,00). Deseja Continuar!")
              .reply(mrYes);
        i.B_Sair->userClick();
      });
      (c.tipo == 6 ? w.SpeedButton33 : w.B_Instrucao)->userClick();
      (c.tipo == 6 ? w.SpeedButton34 : w.SpeedButton3)->userClick();
    });
  }
}

// The reason register, opened from the reason page: a new reason starts
// active, confirmed and without weight loss and takes its code from the
// sequence; once saved with weight loss that box cannot be undone; an
// inactive reason is listed under "Inativo" only.
TEST_F(AssistenteDevolucao, TheReasonRegisterKeepsTheReasons) {
  db.value("SELECT VORTA_VEN.SQ_MOTIVO_DEVOLUCAO_VENDA.NEXTVAL FROM DUAL");  // reason 1 exists
  Assistente(0, [&](TF_DevolucaoMercadoriaAssistente& w) {
    ui.onModal<TF_MotivoDevolucao>([&](TF_MotivoDevolucao& l) {
      EXPECT_EQ(l.Q_MotivoDevolucao->RecordCount(), 1);
      ui.onModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& d) {
        EXPECT_TRUE(d.ckbAtivo->Checked());
        EXPECT_TRUE(d.ckbConfirmar->Checked());
        EXPECT_FALSE(d.ckbQuebraPeso->Checked());
        d.DBEdit1->typeAndLeave("QUEBRA NO TRANSPORTE");
        d.ckbQuebraPeso->userClick();
        d.B_Grava->userClick();
      });
      l.B_Novo->userClick();
      EXPECT_EQ(l.Q_MotivoDevolucao->RecordCount(), 2);
      l.Q_MotivoDevolucao->Last();
      EXPECT_EQ(l.Q_MotivoDevolucao->FieldByName("DESCRICAO_QUEBRA_PESO")->AsString(), "Sim");
      ui.onModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& d) {
        EXPECT_TRUE(d.ckbQuebraPeso->Checked());
        EXPECT_TRUE(d.ckbQuebraPeso->ReadOnly);
        d.ckbAtivo->userClick();
        d.B_Grava->userClick();
      });
      l.B_Altera->userClick();
      EXPECT_EQ(l.Q_MotivoDevolucao->RecordCount(), 1);
      l.rdgAtivos->userSelect(1);
      EXPECT_EQ(l.Q_MotivoDevolucao->RecordCount(), 1);
      EXPECT_EQ(l.Q_MotivoDevolucao->FieldByName("DESCRICAO")->AsString(), "QUEBRA NO TRANSPORTE");
      l.B_Sair->userClick();
    });
    w.SpeedButton21->userClick();
    w.SpeedButton13->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA",
                     "CODIGO_MOTIVO_DEVOLUCAO_VENDA = 1 AND ATIVO = 1"),
            1);
  EXPECT_EQ(db.count("VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA",
                     "DESCRICAO = 'QUEBRA NO TRANSPORTE' AND QUEBRA_PESO = 1 AND "
                     "CONFIRMAR_MOTIVO = 1 AND ATIVO = 0 AND CODIGO_MOTIVO_DEVOLUCAO_VENDA > 1"),
            1);
}

// A re-invoicing under billing method E: after the new order, its shipped
// quantities and weights are typed on the manual screen, the quantity to
// invoice following the shipped quantity.
TEST_F(AssistenteDevolucao, TheNewOrdersShippedQuantitiesAreTypedByHand) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_E'");
  Assistente(1, [&](TF_DevolucaoMercadoriaAssistente& w) {
    PedidoNovo(w);
    EXPECT_EQ(Pagina(w), 8);
    EXPECT_TRUE(w.b_ExpManual->Visible());
    ui.onModal<TF_DevolucaoExportacaoProdutosManual>([&](TF_DevolucaoExportacaoProdutosManual& m) {
      EXPECT_EQ(m.Label4->Caption, "CLIENTE DEZ");
      ASSERT_EQ(m.Q_Item_Pedido->RecordCount(), 2);
      m.DBGrid1->userClickRow(1);  // product 8, the first by code
      m.DBGrid1->userSelectColumn(2);
      m.DBGrid1->typeCell("7");
      m.DBGrid1->userSelectColumn(3);
      m.DBGrid1->typeCell("70,5");
      m.B_Sair->userClick();  // leaving saves the line being edited
    });
    w.b_ExpManual->userClick();
    w.SpeedButton23->userClick();
    EXPECT_EQ(Pagina(w), 11);
    ui.expectDlg(mtWarning,
                 "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
        .reply(mrYes);
    w.SpeedButton44->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_PEDIDO <> 50 AND SEQUENCIAL_PRODUTO = 8 "
                     "AND QUANTIDADE_EXPEDIDO = 7 AND QUANTIDADE_FATURAR = 7 "
                     "AND QUANTIDADE_PESO = 70.5"),
            1);
}

// The returned order is invoiced, as every returned order is: its shipped
// boxes still go, through the wizard's box transfer, to the items of the
// order that re-invoices them.
TEST_F(AssistenteDevolucao, TheReturnedOrdersBoxesGoToTheNewOrder) {
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
      "NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES "
      "(1, 501, 7001, 9, 10, 1), (2, 502, 7002, 8, 10, 1)");
  Assistente(1, [&](TF_DevolucaoMercadoriaAssistente& w) {
    PedidoNovo(w);
    ui.onModal<TF_ExportacaoProdutosExpedidos>([&](TF_ExportacaoProdutosExpedidos& t) {
      EXPECT_EQ(t.lblPedidoOrigem->Caption, "CLIENTE DEZ");
      t.Edt_ItemOrigem->typeAndLeave("0");
      t.Edt_ItemDestino->typeAndLeave("0");
      ASSERT_EQ(t.Q_Origem->RecordCount(), 2);
      ui.expectBox(
            "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido "
            "origem/destino ?")
          .reply(IDYES);
      t.btnOrigemDestinoTodos->userClick();
      t.B_Sair->userClick();
    });
    w.SpeedButton22->userClick();
    ui.expectDlg(mtWarning,
                 "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
        .reply(mrYes);
    w.SpeedButton32->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I",
                     "L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND "
                     "I.SEQUENCIAL_PEDIDO <> 50 AND I.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
            2);
}

// The shipped quantities typed by hand are stored whole with the line they
// belong to, or not at all, whichever statement fails.
TEST_F(AssistenteDevolucao, QuantitiesTypedByHandAreStoredWholeOrNotAtAll) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_E'");
  Assistente(1, [&](TF_DevolucaoMercadoriaAssistente& w) {
    PedidoNovo(w);
    ui.onModal<TF_DevolucaoExportacaoProdutosManual>([&](TF_DevolucaoExportacaoProdutosManual& m) {
      m.DBGrid1->userClickRow(1);
      m.DBGrid1->userSelectColumn(2);
      m.DBGrid1->typeCell("7");
      m.DBGrid1->userSelectColumn(3);
      m.DBGrid1->typeCell("70,5");
      FaultedSave sai;
      sai.Name = "a re-invoiced order's shipped quantities typed by hand";
      sai.Save = [&] { m.B_Sair->userClick(); };
      ExpectWholeOrNothing(sai);
      sai.Save();
    });
    w.b_ExpManual->userClick();
    w.SpeedButton23->userClick();
    ui.expectDlg(mtWarning,
                 "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
        .reply(mrYes);
    w.SpeedButton44->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_PEDIDO <> 50 AND SEQUENCIAL_PRODUTO = 8 "
                     "AND QUANTIDADE_EXPEDIDO = 7 AND QUANTIDADE_PESO = 70.5"),
            1);
}

}  // namespace
}  // namespace vorta
