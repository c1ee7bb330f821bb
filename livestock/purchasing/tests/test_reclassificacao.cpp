// Reclassifying a batch's carcass weighings from the order detail: each row
// written back with its class looked up again, a missing class stopping the
// walk, the second half where the plant classifies it, and closing the
// batch with or without confirming its dead animals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "livestock/purchasing/U_LoteAbateQuantidadeMortos.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_ReclassificacaoPesagens.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class Reclassificacao : public PurchasingTest {
 protected:
  Reclassificacao() {
    InsereOrdem({101});
    InsereLote(11, 101, 1);
    for (const char* sql : {
             "UPDATE VORTA_PEC.ESPECIE_GADO SET ATIVO = 1",
             "UPDATE VORTA_PEC.PARAMETROS SET TIPIFICACAO_MORTOS = 60, TIPIFICACAO_SEQUESTRO = 61",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, ATIVO) "
             "VALUES (54, 'Normal', 1)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, ATIVO) "
             "VALUES (60, 'Morto em viagem', 1)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, ATIVO) "
             "VALUES (61, 'Sequestro', 1)",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(24, 'Normal')",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(30, 'Magra')",
             // Species 1 has classes up to 320 kg, species 2 only up to 220 kg.
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
             "(6, 1, 1, 'Boi 200', 200, 220, 1)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
             "(7, 1, 1, 'Boi 300', 290, 320, 1)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
             "(9, 2, 1, 'Vaca 200', 200, 220, 1)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
             "(19, 2, 1, 'Vaca antiga', 290, 320, 0)",
         })
      db.exec(sql);
    // Weighings 1 and 2 weigh 210 kg, 3 weighs 300 kg; slaughtered 3, 1, 2.
    Pesagem(1, 105, 105, 6, 3);
    Pesagem(2, 100, 110, 6, 1);
    Pesagem(3, 150, 150, 7, 2);
  }
  void Pesagem(int id, double peso1, double peso2, int classe, int sequencia) {
    db.exec(
        "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2, "
        "ID_CLASSIFICACAO_PESAGEM, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
        "MODIFICADO) VALUES (:I, 11, :A, :B, :C, 1, 54, 24, 0)",
        {{"I", Variant(id)}, {"A", Variant(peso1)}, {"B", Variant(peso2)}, {"C", Variant(classe)}});
    db.exec(
        "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_CARCACA_PESAGEM, "
        "ID_LOTE_ABATE, SEQUENCIA_ABATE, ID_ESPECIE, ID_QUALIDADE) VALUES (:I, :I, 11, :S, 1, 24)",
        {{"I", Variant(id)}, {"S", Variant(sequencia)}});
  }
  // Opens the reclassification from order 101's batches and runs `acao`.
  void NaReclassificacao(const std::function<void(TF_ReclassificacaoPesagens&)>& acao) {
    if (!lista) AbreLista();
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.TabSheet12);
      bool aberta = false;
      ui.onModal<TF_ReclassificacaoPesagens>([&](TF_ReclassificacaoPesagens& r) {
        aberta = true;
        acao(r);
        if (r.Visible()) r.B_Sair->userClick();
      });
      d.SpeedButton4->userClick();
      EXPECT_TRUE(aberta);
      SaiSemGravar(d);
    });
  }
  // The clerk picks `valor` for `campo` on the weighing's row.
  static void Escolhe(TF_ReclassificacaoPesagens& r, int pesagem, const char* campo, int valor) {
    TQuery* p = r.Q_Pesagens;
    ASSERT_TRUE(p->Locate("ID_CARCACA_PESAGEM", Variant(pesagem)));
    if (p->State() != dsEdit) p->Edit();
    p->FieldByName(campo)->SetValue(Variant(valor));
    p->Post();
  }
  long long Pesagens(const std::string& where) {
    return db.count("VORTA_PEC.CARCACA_PESAGEM", where);
  }
  long long Encerrados() {
    return db.count("VORTA_PEC.LOTE_ABATE", "ID_LOTE_ABATE = 11 AND DATA_ENCERRAMENTO IS NOT NULL");
  }
};

// The weighings show in slaughter order; confirming writes every row's
// choices, with the class of its weight for its species, to the weighing
// and its slaughter record, and leaves the second half empty when the
// plant does not classify it.
TEST_F(Reclassificacao, ConfirmedRowsTakeTheClassOfTheirNewSpecies) {
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    EXPECT_EQ(r.Caption, "Reclassificação Pesagens");
    EXPECT_FALSE(r.CXG_PesagensDBTV->GetColumnByFieldName("TIPIFICACAO_B")->Visible);
    r.Q_Pesagens->First();
    EXPECT_EQ(r.Q_Pesagens->FieldByName("ID_CARCACA_PESAGEM")->AsFloat(), 2);
    EXPECT_EQ(r.Q_Pesagens->FieldByName("Pesadas")->AsFloat(), 3);
    Escolhe(r, 1, "ESPECIE_A", 2);
    Escolhe(r, 1, "QUALIDADE_A", 30);
    r.B_Confirma->userClick();
    EXPECT_FALSE(r.Q_Pesagens->UpdatesPending());
  });
  EXPECT_EQ(Pesagens("ID_CARCACA_PESAGEM = 1 AND ID_ESPECIE_GADO = 2 AND "
                     "ID_CLASSIFICACAO_PESAGEM = 9 AND ID_QUALIDADE_CARCACA = 30 AND "
                     "ID_TIPIFICACAO_GADO = 54 AND ID_TIPIFICACAO_GADO_B IS NULL AND "
                     "ID_QUALIDADE_CARCACA_B IS NULL AND MODIFICADO = 1"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.REGISTRO_ABATE",
                     "ID_CARCACA_PESAGEM = 1 AND ID_ESPECIE = 2 AND ID_QUALIDADE = 30 AND "
                     "ID_TIPIFICACAO = 54"),
            1);
  EXPECT_EQ(Pesagens("MODIFICADO = 1 AND ID_ESPECIE_GADO = 1 AND ID_CLASSIFICACAO_PESAGEM IN (6, "
                     "7)"),
            2);
}

// A row whose new species has no active class for its weight stops the
// walk there with the species, weight and company; rows before it stay.
TEST_F(Reclassificacao, AWeightWithoutClassStopsTheWalkAtItsRow) {
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    Escolhe(r, 1, "QUALIDADE_A", 30);
    Escolhe(r, 3, "ESPECIE_A", 2);
    Escolhe(r, 2, "QUALIDADE_A", 30);
    r.B_Confirma->userClick();
    auto erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("Atenção! Classificação Pesagem não localizada! Espécie: 2-Vaca "
                                "Gorda Peso: 300 Empresa: 1"),
              std::string::npos)
        << erros[0].Raw;
  });
  // Slaughter order: 2, 3, 1.
  EXPECT_EQ(Pesagens("ID_CARCACA_PESAGEM = 2 AND ID_QUALIDADE_CARCACA = 30 AND MODIFICADO = 1"), 1);
  EXPECT_EQ(Pesagens("ID_CARCACA_PESAGEM IN (1, 3) AND MODIFICADO = 0 AND ID_ESPECIE_GADO = 1 AND "
                     "ID_QUALIDADE_CARCACA = 24"),
            2);
}

// Where the plant classifies the halves apart their columns show, are
// required and are written.
TEST_F(Reclassificacao, TheSecondHalfIsRequiredAndWrittenWhereThePlantClassifiesIt) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET UTILIZA_DESCLASSIFICACAO_BANDA = 1");
  db.exec(
      "UPDATE VORTA_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO_B = 54, "
      "ID_QUALIDADE_CARCACA_B = 24");
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    EXPECT_TRUE(r.CXG_PesagensDBTV->GetColumnByFieldName("QUALIDADE_B")->Visible);
    Escolhe(r, 2, "QUALIDADE_B", 30);
    TQuery* p = r.Q_Pesagens;
    ASSERT_TRUE(p->Locate("ID_CARCACA_PESAGEM", Variant(3)));
    p->Edit();
    p->FieldByName("TIPIFICACAO_B")->Clear();
    ui.expectDlg(mtWarning, "Tipificação é campo obrigatório. Por favor, verifique!");
    EXPECT_THROW(p->Post(), EAbort);
    p->Cancel();
    r.B_Confirma->userClick();
  });
  EXPECT_EQ(Pesagens("ID_CARCACA_PESAGEM = 2 AND ID_QUALIDADE_CARCACA_B = 30 AND "
                     "ID_TIPIFICACAO_GADO_B = 54"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.REGISTRO_ABATE", "ID_CARCACA_PESAGEM = 2 AND ID_QUALIDADE_B = 30"),
            1);
}

// Leaving with a choice not confirmed asks first; No keeps the screen.
TEST_F(Reclassificacao, LeavingWithUnconfirmedChoicesAsksFirst) {
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    Escolhe(r, 1, "QUALIDADE_A", 30);
    ui.expectDlg(mtConfirmation,
                 "As alterações realizadas não serão salvas. Deseja realmente sair?")
        .reply(mrNo);
    r.B_Sair->userClick();
    EXPECT_TRUE(r.Visible());
    ui.expectDlg(mtConfirmation,
                 "As alterações realizadas não serão salvas. Deseja realmente sair?")
        .reply(mrYes);
    r.B_Sair->userClick();
  });
  EXPECT_EQ(Pesagens("MODIFICADO = 1"), 0);
}

// Without the dead animals asked for, the batch closes at once; a closed
// batch cannot be closed again.
TEST_F(Reclassificacao, TheBatchClosesWithoutTheDeadAnimalsWhenTheyAreNotAsked) {
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    EXPECT_TRUE(r.btnEncerrarLote->Enabled());
    ui.expectDlg(mtConfirmation, "Deseja Encerrar o Lote?").reply(mrYes);
    r.btnEncerrarLote->userClick();
    EXPECT_FALSE(r.Visible());
  });
  EXPECT_EQ(Encerrados(), 1);
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    EXPECT_FALSE(r.btnEncerrarLote->Enabled());
    ui.expectDlg(mtConfirmation, "Deseja Encerrar o Lote?").reply(mrYes);
    ui.expectBox("Atenção!\rEste Lote já foi encerrado.");
    r.btnEncerrarLote->Click();
  });
}

// Asked for, the dead animals must match the weighings typed for them:
// a wrong count is refused and the batch stays open; the right one is
// stored and closes the batch.
TEST_F(Reclassificacao, TheDeadAnimalsMustMatchTheirWeighingsBeforeTheBatchCloses) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET INFORMAR_ANIMAIS_MORTOS = 1");
  db.exec(
      "UPDATE VORTA_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO = 61 WHERE "
      "ID_CARCACA_PESAGEM IN (1, 2)");
  db.exec(
      "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
      "QUANTIDADE, QUANTIDADE_MORTO) VALUES (1, 11, 3, 0)");
  const std::string sequestro =
      "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens "
      "cadastradas para este Lote! Verifique!";
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    ui.onModal<TF_LoteAbateQuantidadeMortos>([&](TF_LoteAbateQuantidadeMortos& m) {
      EXPECT_EQ(m.Caption, "Quantidade Animais Mortos Lote");
      EXPECT_EQ(m.Q_LoteAbate->FieldByName("QTDE_MORTOS_SEQUESTRO")->AsFloat(), 2);
      EXPECT_EQ(m.Q_LoteAbate->FieldByName("PESO_MORTOS_SEQUESTRO")->AsFloat(), 420);
      m.edtMortosSequestro->typeAndLeave("3");
      EXPECT_EQ(m.Q_LoteAbate->FieldByName("TOTAL_MORTOS")->AsFloat(), 3);
      ui.expectDlg(mtWarning, sequestro);
      m.B_Grava->userClick();
      EXPECT_FALSE(m.vConfirmado);
      m.Q_LoteAbate->Cancel();
      m.B_Sair->userClick();
    });
    ui.expectDlg(mtConfirmation, "Deseja Encerrar o Lote?").reply(mrYes);
    r.btnEncerrarLote->userClick();
  });
  EXPECT_EQ(Encerrados(), 0);
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    ui.onModal<TF_LoteAbateQuantidadeMortos>([&](TF_LoteAbateQuantidadeMortos& m) {
      m.edtMortosSequestro->typeAndLeave("2");
      m.B_Grava->userClick();
    });
    ui.expectDlg(mtConfirmation, "Deseja Encerrar o Lote?").reply(mrYes);
    r.btnEncerrarLote->userClick();
  });
  EXPECT_EQ(Encerrados(), 1);
  EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE",
                     "ID_LOTE_ABATE = 11 AND QTDE_MORTOS_SEQUESTRO = 2 AND QTDE_MORTOS_VIAGEM = 0"),
            1);
}

// More weighings than the pens received is refused whatever the dead.
TEST_F(Reclassificacao, MoreWeighingsThanReceivedAnimalsAreRefused) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET INFORMAR_ANIMAIS_MORTOS = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
      "QUANTIDADE, QUANTIDADE_MORTO) VALUES (1, 11, 2, 0)");
  NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
    ui.onModal<TF_LoteAbateQuantidadeMortos>([&](TF_LoteAbateQuantidadeMortos& m) {
      ui.expectDlg(mtWarning,
                   "\"Operação não permitida! Quantidade de animais Pesadas(3) ultrapassou a "
                   "quantidade Recebida(2)!");
      m.B_Grava->userClick();
      m.Q_LoteAbate->Cancel();
      m.B_Sair->userClick();
    });
    ui.expectDlg(mtConfirmation, "Deseja Encerrar o Lote?").reply(mrYes);
    r.btnEncerrarLote->userClick();
  });
  EXPECT_EQ(Encerrados(), 0);
}

}  // namespace
}  // namespace vorta
