// A receivable title's saves under a database that fails at each of their
// statements: a new title, its approval request, its observations, its
// instalments and an instruction are whole or not there.
#include <gtest/gtest.h>

#include <string>

#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"

using namespace vorta;

namespace {

class FalhasReceber : public ReceberTest {
 protected:
  static void Preenche(TF_Titulo_Receber_Novo_Detalhe& d, const std::string& numero = "777") {
    d.DBEdit_Numero->typeAndLeave(numero);
    d.DBEdit_Cliente->typeAndLeave("10");
    d.DBEdit_Empenho->typeAndLeave("3100");
    d.DBEdit_VencimentoOriginal->typeAndLeave("10/01/2030");
    d.DBEdit_Valor->typeAndLeave("150,00");
  }
  // After a failed save the clerk leaves without saving.
  void Sai(TF_Titulo_Receber_Novo_Detalhe& d) {
    if (d.Visible()) SaiSemGravar(d);
  }
};

TEST_F(FalhasReceber, ANewTitleIsStoredWholeOrNotAtAll) {
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    Preenche(d);
    FaultedSave save;
    save.Name = "a new receivable title";
    save.Save = [&] {
      d.B_Grava->userClick();
      Sai(d);
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasReceber, SendingATitleForApprovalIsWholeOrNotAtAll) {
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 1");
  InsereTitulo(1, 100, "1", 30, {{"SITUACAO_APROVACAO", "'P'"}});
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ASSERT_TRUE(d.B_EnviarAprovacao->Visible());
    FaultedSave save;
    save.Name = "a receivable title sent for approval";
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja Enviar para Aprovação o Título à Receber?").reply(mrYes);
      d.B_EnviarAprovacao->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasReceber, ACooperativesObservationIsStoredWholeOrNotAtAll) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_COOPERATIVA = 3");
  InsereTitulo(1, 100, "1");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabObservacoes);
    TcxGridDBTableView* v = d.GridObservacaoDBTableView1;
    d.b_add_observacao->userClick();
    // The row is stored as it is left, once both cells are typed.
    v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("DIA"), "12", false);
    v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("VALOR"), "1500,00");
    FaultedSave save;
    save.Name = "a receivable title's observation";
    save.Save = [&] {
      d.B_Grava->userClick();
      Sai(d);
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasReceber, ATitlesInstalmentsAreWholeOrNotAtAll) {
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.DBEdit_Numero->typeAndLeave("123-1");
    d.DBEdit_Cliente->typeAndLeave("10");
    d.DBEdit_Empenho->typeAndLeave("3100");
    d.DBEdit_VencimentoOriginal->typeAndLeave(FormatDateTime("dd/mm/yyyy", Date()));
    d.DBEdit_Valor->typeAndLeave("100,00");
    FaultedSave save;
    save.Name = "a receivable title's instalments";
    // The title is saved as typed before its instalments are made from it:
    // a failure after leaves it saved, to be split again.
    save.Steps = true;
    save.Success = "Parcelas geradas com sucesso !";
    save.Save = [&] {
      ui.onModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& g) {
        g.Edit1->typeAndLeave("3");
        ui.expectDlg(mtConfirmation, "Confirma a criação das parcelas?").reply(mrYes);
        ui.expectBox("Parcelas geradas com sucesso !");
        g.B_OK->userClick();
        g.B_Sair->userClick();
      });
      d.b_parcela->userClick();
      Sai(d);
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasReceber, AnInstructionIsStoredWholeOrNotAtAll) {
  InsereTitulo(1, 100, "1");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, "
      "TIPO_COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (5, 'PROTESTAR', 0, NULL, 1)");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabInstrucoes);
    FaultedSave save;
    save.Name = "a receivable title's instruction";
    save.Save = [&] {
      ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(
          [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            i.DBEdit1->typeAndLeave("5");
            i.DBMemo1->typeAndLeave("CARTORIO 2");
            i.B_Grava->userClick();
            if (i.Visible()) {
              ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?")
                  .reply(mrNo);
              i.B_Sair->userClick();
            }
          });
      d.b_add_instrucao->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

}  // namespace
