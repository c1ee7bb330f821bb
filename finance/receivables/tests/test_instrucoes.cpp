// The instructions and comments of a title: an instruction entered in its
// dialog is stored in the dialog's own save and reloads the title without
// writing it; the type's complement rule, the user's permission and the
// order of deletion of instructions that update the title.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

class Instrucoes : public ReceberTest {
 protected:
  Instrucoes() {
    InsereTitulo(1, 100, "1");
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, "
        "TIPO_COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (5, 'PROTESTAR', 0, NULL, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, "
        "TIPO_COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (6, 'OCULTA', 0, NULL, 0)");
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, "
        "TIPO_COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (7, 'BAIXAR', 0, NULL, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA_BLOQUEIO (CODIGO_INSTRUCAO_COBRANCA, USUARIO) VALUES (7, USER)");
  }
};

TEST_F(Instrucoes, AnInstructionIsStoredAndTheTitleOnlyReloaded) {
  const std::string antes =
      db.value("SELECT NUMERO_TITULO || VALOR FROM VORTA_FIN.TITULO_RECEBER").AsString();
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
          // A hidden type is no type; a refused one is refused to this user.
          ui.expectDlg(mtError, "A instrução de cobrança informada não é válida.");
          i.DBEdit1->typeAndLeave("6");
          ui.expectDlg(
              mtInformation,
              "Operação não permitida! Usuário: \"" + usuario +
                  "\", não tem permissão na instrução de cobrança: \"BAIXAR\".  Por favor, "
                  "verifique");
          i.DBEdit1->typeAndLeave("7");
          i.DBEdit1->typeAndLeave("5");
          EXPECT_EQ(i.DBEdit2->Text(), ".");
          EXPECT_FALSE(i.DBEdit2->Enabled());
          i.DBMemo1->typeAndLeave("CARTORIO 2");
          i.B_Grava->userClick();
        });
    d.PageControl1->SetActivePage(d.TabInstrucoes);
    d.b_add_instrucao->userClick();
    EXPECT_EQ(d.Q_Instrucao->RecordCount(), 1);
    SaiSemGravar(d);
  });
  const StatementResult r = db.exec(
      "SELECT CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, OBSERVACAO, USUARIO_CRIACAO FROM VORTA_FIN.INSTRUCAO_TITULO "
      "WHERE SEQUENCIAL_TITULO_RECEBER = 1");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsFloat(), 5);
  EXPECT_EQ(r.Rows[0][1].AsString(), ".");
  EXPECT_EQ(r.Rows[0][2].AsString(), "CARTORIO 2");
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 43"), 1);
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO || VALOR FROM VORTA_FIN.TITULO_RECEBER").AsString(),
            antes);
}

TEST_F(Instrucoes, OnlyTheLastInstructionThatUpdatesTheTitleCanBeDeleted) {
  db.exec(
      "UPDATE VORTA_FIN.INSTRUCAO_COBRANCA SET ATUALIZA_TITULO = 1 WHERE CODIGO_INSTRUCAO_COBRANCA = 5");
  for (int i = 1; i <= 2; ++i)
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, DATA, DATA_CRIACAO) VALUES (:I, 1, 5, '.', 45366, 45366 + :I)",
        {{"I", Variant(i)}});
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabInstrucoes);
    d.Q_Instrucao->First();
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectDlg(
        mtError,
        "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
        "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a "
        "primeira a ser excluída.");
    d.b_del_instrucao->userClick();
    d.Q_Instrucao->Last();
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.b_del_instrucao->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.value("SELECT MAX(SEQUENCIAL_INSTRUCAO_RECEBER) FROM VORTA_FIN.INSTRUCAO_TITULO")
                .AsFloat(),
            1);
}

TEST_F(Instrucoes, ACommentIsChangedOnlyByItsAuthor) {
  db.exec(
      "INSERT INTO VORTA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
      "DATA_OCORRENCIA, COMENTARIO, USUARIO) VALUES (100, 1, 45366, 'LIGAR SEGUNDA', 'OUTRO')");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabComentarios);
    d.PageControl1Change(nullptr);
    ui.expectBox(
        "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!");
    d.b_Mod_Comentario->userClick();
    ui.onModal<TF_Acompanhamento_Titulo_Receber>([&](TF_Acompanhamento_Titulo_Receber& a) {
      EXPECT_FALSE(a.cbProxAcompanhamento->Checked());
      EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
      a.DBRichEdit1->typeAndLeave("CLIENTE PROMETEU PAGAR");
      a.B_Grava->userClick();
      EXPECT_FALSE(a.Visible());
    });
    d.b_add_adiciona->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_FIN.COMENTARIO_TITULO_RECEBER",
                     "USUARIO = USER AND COMENTARIO = 'CLIENTE PROMETEU PAGAR'"),
            1);
}

}  // namespace

namespace {

TEST_F(Instrucoes, ADoubleClickShowsTheInstructionsObservationReadOnly) {
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
      "CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, DATA, DATA_CRIACAO, OBSERVACAO) VALUES (1, 1, 5, '.', 45366, "
      "45366, 'ENVIAR AO CARTORIO DA COMARCA')");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabInstrucoes);
    bool mostrou = false;
    ui.onModal<TF_Titulo_Receber_Novo_Observacao_Instrucao>(
        [&](TF_Titulo_Receber_Novo_Observacao_Instrucao& o) {
          mostrou = true;
          EXPECT_EQ(o.DBMemo1->Text(), "ENVIAR AO CARTORIO DA COMARCA");
          EXPECT_TRUE(o.DBMemo1->ReadOnly);
          o.B_OK->userClick();
        });
    d.GridInstrucaoDBTableView1->userDblClickRow(0);
    EXPECT_TRUE(mostrou);
    SaiSemGravar(d);
  });
}

// The instruction grid shows who checked and who approved it, the latest of
// each.
TEST_F(Instrucoes, AnInstructionShowsItsLatestCheckAndApproval) {
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
      "CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, DATA, DATA_CRIACAO) VALUES (1, 1, 5, '.', 45366, 45366)");
  for (auto [tipo, usuario, data] :
       {std::tuple{"V", "ANA", "45366.25"}, std::tuple{"V", "BRUNO", "45367.5"},
        std::tuple{"A", "CARLA", "45368.75"}})
    db.exec(
        std::string("INSERT INTO VORTA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, "
                    "USUARIO, DATA, SEQUENCIAL_INSTRUCAO_RECEBER) VALUES (0, '") +
        tipo + "', '" + usuario + "', " + data + ", 1)");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    TQuery* q = d.Q_Instrucao;
    EXPECT_EQ(q->FieldByName("DATA")->DisplayText(), "15/03/2024 00:00");
    EXPECT_EQ(q->FieldByName("USUARIO_VISTO")->AsString(), "BRUNO");
    EXPECT_EQ(q->FieldByName("DATA_VISTO")->AsString(), "16/03/2024 12:00:00");
    EXPECT_EQ(q->FieldByName("USUARIO_APROVACAO")->AsString(), "CARLA");
    EXPECT_EQ(q->FieldByName("DATA_APROVACAO")->AsString(), "17/03/2024 18:00:00");
    EXPECT_EQ(d.GridInstrucaoDBTableView1->Columns(11)->Caption, "Usuário Visto");
    SaiSemGravar(d);
  });
}

}  // namespace

namespace {

TEST_F(Instrucoes, ACooperativesObservationsAreKeptOnlyWithTheirDayAndValue) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_COOPERATIVA = 3");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ASSERT_TRUE(d.TabObservacoes->TabVisible);
    d.PageControl1->SetActivePage(d.TabObservacoes);
    TcxGridDBTableView* v = d.GridObservacaoDBTableView1;
    d.b_add_observacao->userClick();
    // The row is stored as it is left, once both cells are typed.
    v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("DIA"), "12", false);
    v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("VALOR"), "1500,00");
    d.b_add_observacao->userClick();
    v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("N_NOTA"), "55");
    EXPECT_EQ(d.Q_Observacao->RecordCount(), 1)
        << "a row without its day or value goes once stored";
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_OBSERVACAO"), 1);
  EXPECT_EQ(
      db.value("SELECT OBSERVACAO1 || '/' || OBSERVACAO4 FROM VORTA_FIN.TITULO_RECEBER_OBSERVACAO")
          .AsString(),
      "12/1500,00");
}

}  // namespace

namespace {

// An instruction already sent to the bank cannot be deleted, and only a
// clerk allowed to delete instructions may delete the others.
TEST_F(Instrucoes, OnlyAnUnsentInstructionIsDeletedAndOnlyByWhoMay) {
  db.exec("INSERT INTO VORTA_FIN.REMESSA (ID_REMESSA, NUMERO_REMESSA, DATA) VALUES (9, 41, 45366)");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
      "CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, DATA, DATA_CRIACAO, ID_REMESSA) VALUES (1, 1, 5, '.', "
      "45366, 45366, 9)");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
      "CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, DATA, DATA_CRIACAO) VALUES (2, 1, 5, '.', 45367, 45367)");
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 0");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabInstrucoes);
    d.Q_Instrucao->First();
    EXPECT_FALSE(d.b_del_instrucao->Enabled());
    d.Q_Instrucao->Last();
    ASSERT_TRUE(d.b_del_instrucao->Enabled());
    ui.expectDlg(mtInformation, "Usuário não possui permissão para excluir a Instrução !");
    d.b_del_instrucao->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_FIN.INSTRUCAO_TITULO"), 2);
}

// A settled title is not sent for approval: the clerk is told before any
// question.
TEST_F(Instrucoes, ASettledTitleIsNotSentForApproval) {
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 1");
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P', DATA_BAIXA = TRUNC(SYSDATE)");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ASSERT_TRUE(d.B_EnviarAprovacao->Visible());
    ui.expectDlg(mtError, "Operação não permitida! O Título já foi baixado.");
    d.B_EnviarAprovacao->userClick();
  });
  EXPECT_EQ(db.value("SELECT SITUACAO_APROVACAO FROM VORTA_FIN.TITULO_RECEBER").AsString(), "P");
}

}  // namespace
