// The returns of a settlement, typed on the "Devoluções" tab of its item
// screen: the species search of a line, the return notes a line gives (the
// plant's incoming note for a natural person, the outgoing note for every
// seller), kept in step with the lines and removed with the last of them,
// and the line's save, whole or not there.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/PlanCheck.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

// The settlement fixture plus what returns need: the return categories
// and natures, the rancher as a client, the species active in their group,
// and the numbering of the outgoing return notes by species and series.
class Devolucoes : public SettlementTest {
 protected:
  Devolucoes() {
    for (const char* sql : {
             "UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 52, "
             "CATEGORIA_DEVOLUCAO_SAIDA = 61, NATUREZA_DEV_DENTRO_ESTADO = '5.201', "
             "NATUREZA_DEV_FORA_ESTADO = '6.201', OBSERVACAO_ADICIONAL = 'RETORNO DE GADO'",
             "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
             "DESCRICAO, ATIVA, VISIBILIDADE, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ) VALUES "
             "(52, 'DEVOLUCAO DE GADO', 1, 'F', '90', 'Sem pagamento')",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
             "(180, 180, 'ANTONIO DA BOA VISTA')",
             "INSERT INTO VORTA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO, "
             "ID_CLASSIFICACAO_FISCAL) VALUES (1, 'BOVINOS', 7)",
             "UPDATE VORTA_PEC.ESPECIE_GADO SET ATIVO = 1, ID_GRUPO_ESPECIE = 1",
             "UPDATE VORTA_VEN.PARAMETROS SET ESPECIE_DEV_MATERIA_PRIMA = 'NFE', "
             "SERIE_DEV_MATERIA_PRIMA = '2', CONTROLA_NUMERACAO_NOTA = 1",
         })
      db.exec(sql);
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  ~Devolucoes() override { F_PesquisaGlobal5 = nullptr; }

  // The order's settlement made and opened again on its item screen, on
  // the "Devoluções" tab; the clerk leaves it after `acao`.
  void NasDevolucoes(
      const std::function<void(TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe&)>& acao) {
    NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
      NovoAcerto(d, [](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
      bool aberto = false;
      ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
        aberto = true;
        i.PageControl1->userSelect(i.TabSheet4);
        acao(d, i);
        if (i.Visible()) i.B_Sair->userClick();
      });
      d.SpeedButton5->userClick();
      EXPECT_TRUE(aberto);
    });
  }

  // A line of heads typed as the clerk does: "Inclui Devolução", the
  // species (which takes the grid to its description), the quantity and
  // the unit value, whose exit stores the line and starts the next one,
  // then a click on the lots grid: leaving the returns grid drops the
  // empty line.
  static void DigitaDevolucao(TF_ItemFaturamentoDetalhe& i, const std::string& especie,
                              const std::string& quantidade, const std::string& valor) {
    i.SpeedButton13->userClick();
    TDBGrid* g = i.DBGrid5;
    g->userSelectColumn(1);
    g->typeCell(especie);
    g->userSelectColumn(4);
    if (g->SelectedIndex() == 2) g->userSelectColumn(4);
    g->typeCell(quantidade);
    g->userSelectColumn(5);
    g->typeCell(valor);
    g->userSelectColumn(6);
    i.DBGrid1->userClick();
  }

  // The line under the cursor deleted with "Exclui Devolução".
  static void ExcluiDevolucao(TF_ItemFaturamentoDetalhe& i) {
    i.DBGrid5->SetFocus();
    i.SpeedButton14->userClick();
  }
};

TEST_F(Devolucoes, TheSpeciesSearchOpensOnlyInTheSpeciesColumnOfALineBeingEdited) {
  NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
    TDBGrid* g = i.DBGrid5;
    TQuery* linhas = i.Q_Devolucao;
    // No line being edited: F3 in the species column opens nothing (a
    // search the test does not answer would fail it).
    g->SetFocus();
    g->userSelectColumn(1);
    i.pressKey(VK_F3);
    i.SpeedButton13->userClick();
    ASSERT_EQ(linhas->State(), dsInsert);
    EXPECT_EQ(g->SelectedIndex(), 0);
    i.pressKey(VK_F3);  // in "Tipo"
    g->userSelectColumn(1);
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText("Vaca");
      p.B_Localiza->userClick();
    });
    i.pressKey(VK_F3);
    EXPECT_DOUBLE_EQ(linhas->FieldByName("ID_ESPECIE_GADO")->AsFloat(), 2);
    EXPECT_EQ(g->Columns(g->SelectedIndex())->Title.Caption, "Quantidade");
    // A search given up leaves the line as it was.
    g->userSelectColumn(1);
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_Cancela->userClick(); });
    i.pressKey(VK_F3);
    EXPECT_DOUBLE_EQ(linhas->FieldByName("ID_ESPECIE_GADO")->AsFloat(), 2);
    EXPECT_EQ(g->SelectedIndex(), 1);
    linhas->Cancel();
  });
}

// A natural person's returned head gives the plant's incoming return note
// and the outgoing return note, each with its item, taxes and link; a
// second line rewrites both in place (same numbers, the items replaced);
// deleting the last line removes both.
TEST_F(Devolucoes, ALinesNotesFollowTheLinesAndGoWithTheLast) {
  auto entrada = [&] {
    return Linha(
        "SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.VALOR_TOTAL, N.TOTAL_PRODUTOS, N.ORIGEM, "
        "N.TIPO, N.SITUACAO, N.CONFERIDA, N.SEQUENCIAL_CATEGORIA_ENTRADA, N.FORMA_PGTO_SEFAZ, "
        "N.OBSERVACOES_ADICIONAIS, N.CODIGO_FORNECEDOR, N.ID_PROPRIEDADE_RURAL, N.DATA_EMISSAO "
        "FROM VORTA_PEC.ACERTO A JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = "
        "A.SEQ_NOTA_ENTRADA_DEVOLUCAO");
  };
  auto saida = [&] {
    return Linha(
        "SELECT S.NOTA_SAIDA, S.SERIE, S.ESPECIE, S.VALOR_TOTAL, S.ORIGEM, S.SITUACAO, "
        "S.QUANTIDADE_VOLUMES, S.ESPECIE_VOLUMES, S.CODIGO_CLIENTE, "
        "S.SEQUENCIAL_CATEGORIA_PEDIDO, S.ID_PROPRIEDADE_RURAL FROM VORTA_PEC.ACERTO A JOIN "
        "VORTA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO");
  };
  std::vector<Variant> primeiraEntrada, primeiraSaida;
  NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
    DigitaDevolucao(i, "1", "1", "5000");
    primeiraEntrada = entrada();
    ASSERT_FALSE(primeiraEntrada.empty());
    EXPECT_DOUBLE_EQ(primeiraEntrada[3].AsFloat(), 5000);
    EXPECT_DOUBLE_EQ(primeiraEntrada[4].AsFloat(), 5000);
    EXPECT_EQ(primeiraEntrada[5].AsString() + primeiraEntrada[6].AsString() +
                  primeiraEntrada[7].AsString() + primeiraEntrada[8].AsString(),
              "FDFN");
    EXPECT_DOUBLE_EQ(primeiraEntrada[9].AsFloat(), 52);
    EXPECT_EQ(primeiraEntrada[10].AsString(), "90");
    EXPECT_EQ(primeiraEntrada[11].AsString(), "RETORNO DE GADO");
    EXPECT_DOUBLE_EQ(primeiraEntrada[12].AsFloat(), 80);
    EXPECT_DOUBLE_EQ(primeiraEntrada[13].AsFloat(), 10);
    const auto item = Linha(
        "SELECT QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL_ITEM, CODIGO_UNIDADE_MEDIDA, DESCRICAO, "
        "ID_ESPECIE_GADO, ID_CLASSIFICACAO_FISCAL, ALIQUOTA_IPI FROM VORTA_PEC.ITEM_DESCRICAO_NOTA");
    ASSERT_FALSE(item.empty());
    EXPECT_DOUBLE_EQ(item[0].AsFloat(), 1);
    EXPECT_DOUBLE_EQ(item[2].AsFloat(), 5000);
    EXPECT_EQ(item[3].AsString(), "CB");
    EXPECT_EQ(item[4].AsString(), "Boi Gordo");
    EXPECT_DOUBLE_EQ(item[6].AsFloat(), 7);
    EXPECT_EQ(db.count("VORTA_MAT.TRIBUTACAO_ENTRADA",
                       "SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQ_NOTA_ENTRADA_DEVOLUCAO FROM "
                       "VORTA_PEC.ACERTO) AND CODIGO_TIPO_IMPOSTO = 1"),
              1);

    primeiraSaida = saida();
    ASSERT_FALSE(primeiraSaida.empty());
    EXPECT_EQ(primeiraSaida[1].AsString(), "2");
    EXPECT_EQ(primeiraSaida[2].AsString(), "NFE");
    EXPECT_DOUBLE_EQ(primeiraSaida[3].AsFloat(), 5000);
    EXPECT_EQ(primeiraSaida[4].AsString(), "M");
    EXPECT_EQ(primeiraSaida[5].AsString(), "G");
    EXPECT_DOUBLE_EQ(primeiraSaida[6].AsFloat(), 1);
    EXPECT_EQ(primeiraSaida[7].AsString(), "BOVINOS");
    EXPECT_DOUBLE_EQ(primeiraSaida[9].AsFloat(), 61);
    EXPECT_DOUBLE_EQ(primeiraSaida[10].AsFloat(), 10);
    const auto servico = Linha(
        "SELECT QUANTIDADE, PESO, VALOR_TOTAL, TIPO, TIPO_DEVOLUCAO, CODIGO_NATUREZA_OPERACAO, "
        "ID_ESPECIE_GADO FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    ASSERT_FALSE(servico.empty());
    EXPECT_DOUBLE_EQ(servico[0].AsFloat(), 1);
    EXPECT_DOUBLE_EQ(servico[1].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(servico[2].AsFloat(), 5000);
    EXPECT_EQ(servico[3].AsString() + servico[4].AsString(), "PC");
    EXPECT_EQ(servico[5].AsString(), "5.201");  // the farm is in the company's state
    EXPECT_EQ(db.count("VORTA_FIS.TRIBUTACAO_SAIDA"), 1);
    EXPECT_DOUBLE_EQ(
        db.value("SELECT VALOR_ABATIMENTO_DEV FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO").AsFloat(),
        5000);

    // A second line: the same notes, worth both lines, with two items each.
    DigitaDevolucao(i, "1", "1", "2000");
    const auto segundaEntrada = entrada();
    const auto segundaSaida = saida();
    ASSERT_FALSE(segundaEntrada.empty());
    ASSERT_FALSE(segundaSaida.empty());
    EXPECT_DOUBLE_EQ(segundaEntrada[0].AsFloat(), primeiraEntrada[0].AsFloat());
    EXPECT_DOUBLE_EQ(segundaEntrada[14].AsFloat(), primeiraEntrada[14].AsFloat());
    EXPECT_DOUBLE_EQ(segundaEntrada[3].AsFloat(), 7000);
    EXPECT_DOUBLE_EQ(segundaSaida[0].AsFloat(), primeiraSaida[0].AsFloat());
    EXPECT_DOUBLE_EQ(segundaSaida[3].AsFloat(), 7000);
    EXPECT_DOUBLE_EQ(segundaSaida[6].AsFloat(), 2);
    EXPECT_EQ(db.count("VORTA_PEC.ITEM_DESCRICAO_NOTA"), 2);
    EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO"), 2);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);

    ExcluiDevolucao(i);
    EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO"), 1);
    ExcluiDevolucao(i);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_DEVOLUCAO"), 0);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO"), 0);
  EXPECT_EQ(db.count("VORTA_FIS.TRIBUTACAO_SAIDA"), 0);
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_DESCRICAO_NOTA"), 0);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 1);  // the settlement's own
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO",
                     "SEQ_NOTA_ENTRADA_DEVOLUCAO IS NULL AND "
                     "SEQ_NOTA_SAIDA_DEVOLUCAO IS NULL"),
            1);
  EXPECT_TRUE(
      db.value("SELECT VALOR_ABATIMENTO_DEV FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO").IsNull());
}

// A firm's return of value gives the outgoing note alone: no heads, the
// issue purpose of value returns, no farm when the firm is the addressee,
// the remark of the producer's note it returns on, and no abatement.
TEST_F(Devolucoes, AFirmsReturnOfValueGivesOnlyTheOutgoingNote) {
  db.exec(
      "UPDATE VORTA_PEC.PARAMETROS SET DESTINATARIO_NF_DEVOLUCAO_PJ = 'P', "
      "FINALIDADE_EMISSAO_DEV_VALOR = 4");
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, "
             "TIPO_NOTA, ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA, ESPECIE, SERIE, VALOR) SELECT 77, "
             "ID_ACERTO, 'J', 71, 123, 'NFP', '1', 13000 FROM VORTA_PEC.ACERTO",
             "UPDATE VORTA_PEC.ACERTO SET DEVOLUCAO_FINANCEIRA = 'AB', ID_PROPRIEDADE_RURAL = 10",
         })
      db.exec(sql);
    d.AtivaQueryAcerto();
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl1->userSelect(i.TabSheet4);
      i.SpeedButton13->userClick();
      TDBGrid* g = i.DBGrid5;
      g->typeCell("Valor");
      // An amount takes its total alone; its species is not typed, the
      // search gives it.
      g->userSelectColumn(1);
      for (int c : {1, 4, 5}) EXPECT_TRUE(g->Columns(c)->ReadOnly) << c;
      EXPECT_FALSE(g->Columns(6)->ReadOnly);
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        p.Word_Search->typeText("Boi");
        p.B_Localiza->userClick();
      });
      i.pressKey(VK_F3);
      g->userSelectColumn(6);
      i.DBGrid1->userClick();
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
  });
  const double devolvido = db.value("SELECT VALOR_TOTAL FROM VORTA_PEC.ACERTO_DEVOLUCAO").AsFloat();
  EXPECT_GT(devolvido, 0);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO", "SEQ_NOTA_ENTRADA_DEVOLUCAO IS NULL"), 1);
  const auto nota = Linha(
      "SELECT S.VALOR_TOTAL, S.QUANTIDADE_VOLUMES, S.FINALIDADE_EMISSAO, S.ID_PROPRIEDADE_RURAL, "
      "S.OBSERVACOES_CORPO FROM VORTA_PEC.ACERTO A JOIN VORTA_MAT.NOTA_SAIDA S ON "
      "S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO");
  ASSERT_FALSE(nota.empty());
  EXPECT_DOUBLE_EQ(nota[0].AsFloat(), devolvido);
  EXPECT_DOUBLE_EQ(nota[1].AsFloat(), 0);
  EXPECT_DOUBLE_EQ(nota[2].AsFloat(), 4);
  EXPECT_TRUE(nota[3].IsNull());
  EXPECT_EQ(nota[4].AsString(), "DEVOLUCAO DE VALOR REF. NF. 123 DO DIA 14/03/24");
  const auto item = Linha(
      "SELECT VALOR_TOTAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, TIPO_DEVOLUCAO FROM "
      "VORTA_MAT.ITEM_NOTA_SERVICO");
  ASSERT_FALSE(item.empty());
  EXPECT_DOUBLE_EQ(item[0].AsFloat(), devolvido);
  EXPECT_DOUBLE_EQ(item[1].AsFloat(), 0);
  EXPECT_EQ(item[2].AsString() + item[3].AsString(), "UNV");
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "VALOR_ABATIMENTO_DEV IS NOT NULL"), 0);
}

// Bought by the kilo, the outgoing items carry weight and no heads, and the
// note names no species of volumes and counts none.
TEST_F(Devolucoes, ByTheKiloTheOutgoingItemsCarryWeight) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET UNIDADE_MEDIDA_NOTA_ENTRADA = 'KG'");
  NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
    DigitaDevolucao(i, "1", "450", "10");
  });
  const auto item = Linha(
      "SELECT QUANTIDADE, PESO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA FROM "
      "VORTA_MAT.ITEM_NOTA_SERVICO");
  ASSERT_FALSE(item.empty());
  EXPECT_DOUBLE_EQ(item[0].AsFloat(), 0);
  EXPECT_DOUBLE_EQ(item[1].AsFloat(), 450);
  EXPECT_DOUBLE_EQ(item[2].AsFloat(), 4500);
  EXPECT_EQ(item[3].AsString(), "KG");
  const auto nota = Linha(
      "SELECT ESPECIE_VOLUMES, QUANTIDADE_VOLUMES FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M'");
  ASSERT_FALSE(nota.empty());
  EXPECT_TRUE(nota[0].IsNull());
  EXPECT_TRUE(nota[1].IsNull());
}

// A natural person whose returns count on the settlement's own note gets
// the outgoing return note alone; the settlement's value takes the line.
TEST_F(Devolucoes, ReturnsSummedOnTheOwnNoteGiveOnlyTheOutgoingNote) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET SOMA_DEVOLUCAO_NOTA_ENTRADA = 1");
  double antes = 0;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    db.exec("UPDATE VORTA_PEC.ACERTO SET DEVOLUCAO_FINANCEIRA = 'AB'");
    antes = db.value("SELECT VALOR_BRUTO FROM VORTA_PEC.ACERTO").AsFloat();
    d.AtivaQueryAcerto();
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl1->userSelect(i.TabSheet4);
      DigitaDevolucao(i, "1", "1", "500");
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO",
                     "SEQ_NOTA_ENTRADA_DEVOLUCAO IS NULL AND "
                     "SEQ_NOTA_SAIDA_DEVOLUCAO IS NOT NULL"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_DESCRICAO_NOTA"), 0);
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_BRUTO FROM VORTA_PEC.ACERTO").AsFloat(), antes + 500);
}

// A printed incoming return note stops the removal of the last line: the
// line and both notes stay, the outgoing one with its items and taxes.
TEST_F(Devolucoes, APrintedReturnNoteKeepsTheLineAndBothNotes) {
  NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
    DigitaDevolucao(i, "1", "1", "5000");
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = 'I' WHERE SEQUENCIAL_NOTA_ENTRADA = "
        "(SELECT SEQ_NOTA_ENTRADA_DEVOLUCAO FROM VORTA_PEC.ACERTO)");
    ui.expectBox(
        "Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!.\r"
        "Para prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto.");
    ExcluiDevolucao(i);
    EXPECT_EQ(i.Q_Devolucao->RecordCount(), 1);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_DEVOLUCAO"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO",
                     "SEQ_NOTA_SAIDA_DEVOLUCAO IS NOT NULL AND "
                     "SEQ_NOTA_ENTRADA_DEVOLUCAO IS NOT NULL"),
            1);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO"), 1);
  EXPECT_EQ(db.count("VORTA_FIS.TRIBUTACAO_SAIDA"), 1);
}

// The outgoing return note is numbered after the company's highest note of
// its species and series; a number that would end in six zeros past the
// millions moves on by one, a smaller round number is kept.
TEST_F(Devolucoes, AnOutgoingNumberEndingInSixZerosMovesOnByOne) {
  struct Caso {
    double maior;
    double numero;
  };
  for (const Caso& c : {Caso{2999999, 3000001}, Caso{99999, 100000}, Caso{41, 42}}) {
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'X'");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, "
        "NOTA_SAIDA, ORIGEM) VALUES (900, 1, 'nfe', '2', " +
        std::to_string(static_cast<long long>(c.maior)) + ", 'X')");
    NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
      DigitaDevolucao(i, "1", "1", "5000");
      EXPECT_DOUBLE_EQ(
          db.value("SELECT NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M'").AsFloat(),
          c.numero)
          << c.maior;
      ExcluiDevolucao(i);
    });
    db.exec("DELETE FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO");
    db.exec("DELETE FROM VORTA_PEC.ACERTO_LOTE");
    db.exec("DELETE FROM VORTA_PEC.ACERTO_NOTA_FISCAL");
    db.exec("DELETE FROM VORTA_MAT.TRIBUTACAO_ENTRADA");
    db.exec("DELETE FROM VORTA_PEC.ITEM_ESPECIE_NOTA");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    db.exec("DELETE FROM VORTA_PEC.ACERTO");
    db.exec("UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = NULL");
  }
}

// Posting a return line writes the line, both notes with their items,
// taxes and links, the settlement's abatement and funds in one
// transaction: after a failure at any statement nothing of it is there.
TEST_F(Devolucoes, AReturnLineIsSavedWholeOrNotAtAll) {
  NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
    FaultedSave save;
    save.Name = "a settlement's return line";
    save.Save = [&] { DigitaDevolucao(i, "1", "1", "5000"); };
    // A failure while the new line takes its defaults gives the line up, and
    // the line the clerk then types draws the next number of its sequence.
    save.IgnoredColumns = {"VORTA_PEC.ACERTO_DEVOLUCAO.ID_ACERTO_DEVOLUCAO"};
    save.Invariants = {
        // a return note without its items
        "SELECT S.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA S WHERE NOT EXISTS (SELECT 1 "
        "FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = "
        "S.SEQUENCIAL_NOTA_SAIDA)",
        // a return line whose settlement points to no outgoing return note
        "SELECT D.ID_ACERTO_DEVOLUCAO FROM VORTA_PEC.ACERTO_DEVOLUCAO D JOIN VORTA_PEC.ACERTO A "
        "ON A.ID_ACERTO = D.ID_ACERTO WHERE A.SEQ_NOTA_SAIDA_DEVOLUCAO IS NULL",
    };
    ExpectWholeOrNothing(save);
  });
}

// With a plant's statistics, a return line's notes are found, numbered and
// written by their settlement, note and company, never by a full scan.
TEST_F(Devolucoes, AReturnLineReadsByItsSettlementAndNotes) {
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
    SemVarreduras(db.connection(), grandes,
                  {{"FROM \"VORTA_PEC.CARCACA_PESAGEM\" CP)", "vorta_pec.carcaca_pesagem",
                    "the lots are offered once the plant has weighed any carcass: the test stops "
                    "at the first row"}},
                  [&] { DigitaDevolucao(i, "1", "1", "5000"); });
  });
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO"), 1);
}

}  // namespace
}  // namespace vorta
