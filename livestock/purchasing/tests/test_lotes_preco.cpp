// The batches' prices on the order detail: what saving a price row works
// out and refuses, the columns the price change mode opens per kind of row,
// the column edits that recompute a row, and the batches' live-weight
// negotiation.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {
namespace {

class PrecosLote : public PurchasingTest {
 protected:
  PrecosLote() {
    InsereOrdem({101});
    db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 0");
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereItem(2, 101, 2, 5, 12, 250);
    InsereLote(11, 101, 1);
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO, "
             "TIPO_DESCONTO, PERCENTUAL_DESCONTO) VALUES (6, 1, 1, 'Boi 200', 200, 220, 1, 'P', 0)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO) "
             "VALUES (54, 'Normal', 3)",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(24, 'Normal')",
         })
      db.exec(sql);
    InserePreco(1, "V");
  }
  // A price row of batch 11: 10 heads of 500 kg gross, 2 % discount, 52 %
  // yield, at 300.
  void InserePreco(int id, const char* tipo, const std::string& extras = "") {
    db.exec(
        "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
        "TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, "
        "DESCONTO_PESO, PESO_LIQUIDO, VALOR_UNITARIO, VALOR_UNITARIO_ORIGINAL, "
        "ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, "
        "ID_QUALIDADE_CARCACA) VALUES (:I, 11, :T, 10, 10, 500, 2, 52, 0, 254.8, 300, 300, 1, "
        "1, 6, 54, 24)",
        {{"I", Variant(id)}, {"T", Variant(std::string(tipo))}});
    if (!extras.empty())
      db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET " + extras + " WHERE ID_LOTE_ABATE_PRECO = :I",
              {{"I", Variant(id)}});
  }
  // Opens the order's batches on the prices of `pagina` and runs `acao`.
  void NosPrecos(const std::function<void(TF_OrdemCompraDetalhe&)>& acao, bool vivo = true) {
    if (!lista) AbreLista();
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.TabSheet12);
      if (vivo) d.PageControlPrecosLote->userSelect(d.TabSheetPesoVivo);
      ASSERT_FALSE(d.Q_LoteAbatePreco->IsEmpty());
      acao(d);
      if (d.Q_LoteAbatePreco->State() != dsBrowse) d.Q_LoteAbatePreco->Cancel();
      RespondePesosDivergentes();
      SaiSemGravar(d);
    });
  }
  static void Altera(TF_OrdemCompraDetalhe& d, const char* campo, double valor) {
    TQuery* p = d.Q_LoteAbatePreco;
    if (p->State() == dsBrowse) p->Edit();
    p->FieldByName(campo)->SetAsFloat(valor);
  }
  Variant Coluna(const char* coluna, int id = 1) {
    return db.value(std::string("SELECT ") + coluna +
                        " FROM VORTA_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = :I",
                    {{"I", Variant(id)}});
  }
  long long ItensAguardando() {
    return db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO", "SITUACAO = 'A'");
  }
};

// A live-weight row's net weight is worked out from its gross weight,
// discount, yield and weight discount; the total follows the purchase unit.
struct Unidade {
  const char* unidade;
  double total;
};

class UnidadeCompra : public PrecosLote, public ::testing::WithParamInterface<Unidade> {};

TEST_P(UnidadeCompra, ALiveWeightRowsNetWeightAndTotalAreWorkedOutOnSaving) {
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UNIDADE_COMPRA = :U",
          {{"U", Variant(std::string(GetParam().unidade))}});
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    Altera(d, "DESCONTO_PESO", 3);
    d.Q_LoteAbatePreco->Post();
    EXPECT_DOUBLE_EQ(d.Q_LoteAbatePreco->FieldByName("PESO_LIQUIDO")->AsFloat(), 251.8);
    EXPECT_DOUBLE_EQ(d.Q_LoteAbatePreco->FieldByName("TOTAL")->AsFloat(), GetParam().total);
  });
  EXPECT_NEAR(Coluna("PESO_LIQUIDO").AsFloat(), 251.8, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(PrecosLote, UnidadeCompra,
                         ::testing::Values(Unidade{"A", 5036.00}, Unidade{"K", 75540.00}),
                         [](const auto& info) { return std::string(info.param.unidade); });

// A batch released for invoicing keeps its prices: the row's changes are
// cancelled.
// Whichever statement fails, a changed price row is saved with what it
// works out, or not at all.
TEST_F(PrecosLote, APriceRowIsSavedWholeOrNotAtAll) {
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    Altera(d, "DESCONTO_PESO", 3);
    FaultedSave save;
    save.Name = "a cattle order's batch price row";
    save.Save = [&d] { Application().Dispatch([&d] { d.Q_LoteAbatePreco->Post(); }); };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(PrecosLote, ARowOfAReleasedBatchIsNotSaved) {
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT_WF = 45366");
    Altera(d, "VALOR_UNITARIO", 310);
    ui.expectBox(
        "Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o "
        "Faturamento. Por favor, verifique.");
    EXPECT_THROW(d.Q_LoteAbatePreco->Post(), EAbort);
    EXPECT_EQ(d.Q_LoteAbatePreco->State(), dsBrowse);
    EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("VALOR_UNITARIO")->AsFloat(), 300);
  });
  EXPECT_EQ(Coluna("VALOR_UNITARIO").AsFloat(), 300);
}

// The batch's settled heads may not exceed its weighed heads.
TEST_F(PrecosLote, SettlingMoreHeadsThanWeighedIsRefused) {
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    Altera(d, "QUANTIDADE_ACERTO", 11);
    ui.expectDlg(mtWarning, "Quantidade maior que a permitida! ");
    EXPECT_THROW(d.Q_LoteAbatePreco->Post(), EAbort);
    EXPECT_EQ(d.Q_LoteAbatePreco->State(), dsEdit);
    Altera(d, "QUANTIDADE_ACERTO", 9);
    d.Q_LoteAbatePreco->Post();
  });
  EXPECT_EQ(Coluna("QUANTIDADE_ACERTO").AsFloat(), 9);
}

// A new invoice species takes the price its item was negotiated at; the
// adjusted price follows only when it had none. A species the order did not
// buy changes no price.
struct Especie {
  const char* nome;
  double unitarioAntes;
  int nota;
  double original, unitario;
};

const Especie kEspecies[] = {
    {"negociada", 300, 2, 250, 300},
    {"sem preco ajustado", 0, 2, 250, 250},
    {"nao comprada", 300, 3, 300, 300},
};

class EspecieNota : public PrecosLote, public ::testing::WithParamInterface<Especie> {};

TEST_P(EspecieNota, ANewInvoiceSpeciesTakesItsNegotiatedPrice) {
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = :V",
          {{"V", Variant(GetParam().unitarioAntes)}});
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    Altera(d, "ID_ESPECIE_GADO_NOTA", GetParam().nota);
    d.Q_LoteAbatePreco->Post();
  });
  EXPECT_EQ(Coluna("VALOR_UNITARIO_ORIGINAL").AsFloat(), GetParam().original);
  EXPECT_EQ(Coluna("VALOR_UNITARIO").AsFloat(), GetParam().unitario);
  EXPECT_EQ(Coluna("ID_ESPECIE_GADO_NOTA").AsFloat(), GetParam().nota);
}

INSTANTIATE_TEST_SUITE_P(PrecosLote, EspecieNota, ::testing::ValuesIn(kEspecies),
                         [](const auto& info) {
                           std::string n;
                           for (char c : std::string(info.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                           return n;
                         });

// Above its calculated price (300 less its 2 % discount: 294) a row sends
// the order's items to wait for a price release, unless the row has a
// release, whatever its price.
TEST_F(PrecosLote, APriceAboveTheCalculatedOneWaitsForARelease) {
  db.exec(
      "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 1, "
      "UTILIZA_LIBERACAO_PRECO = 1");
  InserePreco(2, "V", "ID_ESPECIE_GADO_NOTA = 2, ESPECIE_PAUTA = 2");
  db.exec(
      "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO_LIBERADO (ID_LOTE_ABATE_PRECO_LIBERADO, "
      "ID_LOTE_ABATE_PRECO, PRECO_LIBERADO) VALUES (1, 2, 305)");
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    TQuery* p = d.Q_LoteAbatePreco;
    ASSERT_TRUE(p->Locate("ID_LOTE_ABATE_PRECO", Variant(2)));
    Altera(d, "VALOR_UNITARIO", 320);
    p->Post();
    EXPECT_EQ(ItensAguardando(), 0);
    ASSERT_TRUE(p->Locate("ID_LOTE_ABATE_PRECO", Variant(1)));
    Altera(d, "VALOR_UNITARIO", 294);
    p->Post();
    EXPECT_EQ(ItensAguardando(), 0);
    Altera(d, "VALOR_UNITARIO", 294.01);
    p->Post();
  });
  EXPECT_EQ(ItensAguardando(), 2);
}

// The calculated price is worked out to the cent of its parts: 250,51 less
// its typing's 3 % (7,52) is 242,99, so a carcass row priced at 242,99 taking that species
// is not above it and sends nothing to wait for a release.
TEST_F(PrecosLote, ACalculatedPriceEqualToTheRowsIsNotBelowIt) {
  db.exec(
      "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 1, "
      "UTILIZA_LIBERACAO_PRECO = 1");
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET VALOR_ARROBA = 250.51 "
          "WHERE ID_ESPECIE_GADO = 2");
  InserePreco(2, "M", "VALOR_UNITARIO = 242.99");
  NosPrecos(
      [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.Q_LoteAbatePreco->Locate("ID_LOTE_ABATE_PRECO", Variant(2)));
        Altera(d, "ID_ESPECIE_GADO_NOTA", 2);
        d.Q_LoteAbatePreco->Post();
      },
      false);
  EXPECT_EQ(ItensAguardando(), 0);
  EXPECT_EQ(Coluna("VALOR_UNITARIO_ORIGINAL", 2).AsFloat(), 250.51);
}

// Saving a row without any change skips the species, release and head
// checks.
TEST_F(PrecosLote, AnUnchangedRowSkipsTheChecks) {
  db.exec(
      "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 1, "
      "UTILIZA_LIBERACAO_PRECO = 1");
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = 400, QUANTIDADE_ACERTO = 12");
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    d.Q_LoteAbatePreco->Edit();
    d.Q_LoteAbatePreco->Post();
  });
  EXPECT_EQ(ItensAguardando(), 0);
}

// The batch's totals: the rows' worth by the arroba, and the bonuses on it
// where the company runs the programme and the order takes part, the EU
// bonus only for a batch that qualifies.
struct Bonus {
  const char* nome;
  bool programa, participa, ue;
  double fidelidade, europa, qualidade, liquido;
};

const Bonus kBonus[] = {
    {"sem programa", false, true, true, 0, 0, 0, 5096},
    {"sem participar", true, false, true, 0, 0, 0, 5096},
    {"lote sem UE", true, true, false, 101.92, 0, 50.96, 5248.88},
    {"completo", true, true, true, 101.92, 50.96, 50.96, 5299.84},
};

class TotaisLote : public PrecosLote, public ::testing::WithParamInterface<Bonus> {};

TEST_P(TotaisLote, TheBatchTotalsCarryTheBonusesOfTheProgramme) {
  const Bonus& b = GetParam();
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = :P",
          {{"P", Variant(b.programa ? 1 : 0)}});
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PARTICIPA_PROGRAMA_BONUS = :P",
          {{"P", Variant(b.participa ? 1 : 0)}});
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET HABILITADO_UE = :U", {{"U", Variant(b.ue ? 1 : 0)}});
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.BONUS_PECUARISTA (ID_BONUS_PECUARISTA, ID_ORDEM_COMPRA_GADO, "
           "BONUS_FIDELIDADE) VALUES (1, 101, 2)",
           "INSERT INTO VORTA_PEC.BONUS_PECUARISTA_LOTE (ID_BONUS_PECUARISTA_LOTE, "
           "ID_BONUS_PECUARISTA, ID_LOTE_ABATE, BONUS_PESO, BONUS_ACABAMENTO, BONUS_IDADE, "
           "BONUS_UE) VALUES (1, 1, 11, 0.5, 0.5, 0, 1)",
       })
    db.exec(sql);
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    TQuery* t = d.Q_TotalLAPreco;
    auto num = [t](const char* c) { return t->FieldByName(c)->AsFloat(); };
    // 254.8 kg at 300 the arroba.
    EXPECT_NEAR(num("TOTAL_GERAL"), 5096, 1e-9);
    EXPECT_EQ(num("TOTAL_CABECAS"), 10);
    EXPECT_NEAR(num("BONUS_FIDELIDADE"), b.fidelidade, 1e-9);
    EXPECT_NEAR(num("BONUS_UE"), b.europa, 1e-9);
    EXPECT_NEAR(num("BONUS_QUALIDADE"), b.qualidade, 1e-9);
    EXPECT_NEAR(num("VALOR_LIQUIDO"), b.liquido, 1e-9);
  });
}

INSTANTIATE_TEST_SUITE_P(PrecosLote, TotaisLote, ::testing::ValuesIn(kBonus), [](const auto& info) {
  std::string n;
  for (char c : std::string(info.param.nome))
    if (std::isalnum(static_cast<unsigned char>(c))) n += c;
  return n;
});

// The romaneio header stands on the focused batch from the moment it is
// scheduled: the print is offered before the first weighing (and finds
// nothing to print), and the header counts the weighings as they come.
TEST_F(PrecosLote, TheRomaneioHeaderFollowsTheBatchBeforeAndAfterItsWeighing) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "ID_ENTIDADE, ID_PROPRIEDADE_RURAL) VALUES (61, 101, 180, 10)",
           "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
           "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (62, 61, 1, 10)",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
           "ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE) VALUES (63, 11, 62, 10)",
       })
    db.exec(sql);
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    ASSERT_FALSE(d.Q_PesagemCarcaca->IsEmpty());
    EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Lote")->AsFloat(), 11);
    EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Pesadas")->AsFloat(), 0);
    EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Propriedade Rural")->AsString(),
              "Fazenda Boa Vista");
    EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Cabeças")->AsFloat(), 10);
    EXPECT_EQ(d.Q_LoteAbate->FieldByName("SITUACAO")->AsString(), "CURRAL");
    ASSERT_TRUE(d.SpeedButton3->Enabled());
    ui.expectDlg(mtInformation, "Não há dados para impressão do relatório!");
    d.SpeedButton3->userClick();
  });
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2, "
      "MODIFICADO) VALUES (1, 11, 120, 121, 1)");
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    ASSERT_FALSE(d.Q_PesagemCarcaca->IsEmpty());
    EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Pesadas")->AsFloat(), 1);
    EXPECT_TRUE(d.SpeedButton3->Enabled());
    EXPECT_EQ(d.Q_RetornaPesagens->RecordCount(), 1);
    EXPECT_EQ(d.Q_LoteAbate->FieldByName("SITUACAO")->AsString(), "ABATIDO");
  });
}

// The columns the price change mode opens, by kind of order and row.
struct Modo {
  const char* nome;
  bool pesoMorto;
  const char* tipoLinha;
  const char* extras;
  std::vector<const char*> editaveis, fechadas;
};

const Modo kModos[] = {
    {"vivo",
     false,
     "V",
     "",
     {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO", "QUANTIDADE", "PESO", "QUANTIDADE_ACERTO",
      "DESCONTO EFETUADO", "VALOR_UNITARIO", "ESPECIE_PAUTA", "ID_ESPECIE_GADO_NOTA"},
     {"TOTAL", "PESO_LIQUIDO", "ESPECIE PESAGEM", "DESCONTO"}},
    {"condenacao",
     false,
     "V",
     "ID_LOTE_ABATE_PRECO_CONDENACAO = 9",
     {"PESO", "VALOR_UNITARIO"},
     {"CLASSIFICACAO", "QUANTIDADE", "QUANTIDADE_ACERTO", "DESCONTO EFETUADO"}},
    {"carcaca de ordem viva",
     false,
     "M",
     "",
     {"QUANTIDADE_ACERTO", "VALOR_UNITARIO"},
     {"CLASSIFICACAO", "QUANTIDADE", "PESO", "TOTAL"}},
    {"peso morto",
     true,
     "M",
     "",
     {"QUANTIDADE_ACERTO", "ESPECIE_PAUTA"},
     {"CLASSIFICACAO", "PESO", "VALOR_UNITARIO", "TOTAL"}},
};

class ModoAlteracao : public PrecosLote, public ::testing::WithParamInterface<Modo> {};

TEST_P(ModoAlteracao, ThePriceChangeModeOpensTheColumnsOfTheRowsKind) {
  db.exec("DELETE FROM VORTA_PEC.LOTE_ABATE_PRECO");
  InserePreco(1, GetParam().tipoLinha, GetParam().extras);
  if (GetParam().pesoMorto) db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1");
  NosPrecos(
      [&](TF_OrdemCompraDetalhe& d) {
        for (int i = 0; i < d.cxGrid1DBBandedTableView1->ColumnCount(); ++i)
          EXPECT_FALSE(d.cxGrid1DBBandedTableView1->Columns(i)->Options.Editing);
        d.IniciaAlteracaoPrecos(true);
        auto coluna = [&d](const char* campo) {
          return d.cxGrid1DBBandedTableView1->GetColumnByFieldName(campo);
        };
        for (const char* c : GetParam().editaveis) EXPECT_TRUE(coluna(c)->Options.Editing) << c;
        for (const char* c : GetParam().fechadas) EXPECT_FALSE(coluna(c)->Options.Editing) << c;
        // Leaving the batches' page ends the mode.
        d.PageControl2->userSelect(d.TabSheet2);
        for (const char* c : GetParam().editaveis) EXPECT_FALSE(coluna(c)->Options.Editing) << c;
      },
      !GetParam().pesoMorto && GetParam().tipoLinha[0] == 'V');
}

INSTANTIATE_TEST_SUITE_P(PrecosLote, ModoAlteracao, ::testing::ValuesIn(kModos),
                         [](const auto& info) {
                           std::string n;
                           for (char c : std::string(info.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                           return n;
                         });

// Typed in price change mode, the gross weight recomputes the net weight
// (the typing's discount when the row has none of its own) and the total,
// truncated to the cent, and the funrural at the default rate.
TEST_F(PrecosLote, TypingTheGrossWeightRecomputesTheRow) {
  db.exec(
      "UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET DESCONTO = 0, VALOR_UNITARIO = 10, "
      "DESCONTO_PESO = 5");
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET DIGITA_FUNRURAL_ORDEM_COMPRA = 1");
  NosPrecos([&](TF_OrdemCompraDetalhe& d) {
    d.IniciaAlteracaoPrecos(true);
    TcxGridDBBandedTableView* v = d.cxGrid1DBBandedTableView1;
    v->userTypeCell(0, v->GetColumnByFieldName("PESO"), "1000");
  });
  // The typed weight less the weight discount, 995, gives 663.33 by the
  // arroba and 15.26 of funrural at 2.3 %; the save then takes the net
  // weight from the yield: 1000 x 52 % - 5.
  EXPECT_EQ(Coluna("PESO").AsFloat(), 1000);
  EXPECT_NEAR(Coluna("VALOR_DESCONTO_FUNRURAL").AsFloat(), 15.26, 1e-9);
  EXPECT_NEAR(Coluna("PESO_LIQUIDO").AsFloat(), 515, 1e-9);
}

// On a dead-weight order the settled heads typed take their net weight from
// the first weighings of the row's class, typing, species and quality, less
// the row's discount; without such weighings the net weight is 0.
struct Carcacas {
  const char* nome;
  bool pesadas;
  double liquido;
};

class PesoCarcacas : public PrecosLote, public ::testing::WithParamInterface<Carcacas> {};

TEST_P(PesoCarcacas, SettledHeadsTakeTheWeightOfTheirCarcasses) {
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1");
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET TIPO_PESO = 'M'");
  if (GetParam().pesadas)
    for (int i = 1; i <= 3; ++i)
      db.exec(
          "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, "
          "PESO2, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, "
          "ID_QUALIDADE_CARCACA) VALUES (:I, 11, :P, :P, 6, 54, 1, 24)",
          {{"I", Variant(i)}, {"P", Variant(90.0 + 10 * i)}});
  NosPrecos(
      [&](TF_OrdemCompraDetalhe& d) {
        d.IniciaAlteracaoPrecos(true);
        TcxGridDBBandedTableView* v = d.cxGrid1DBBandedTableView1;
        v->userTypeCell(0, v->GetColumnByFieldName("QUANTIDADE_ACERTO"), "2");
      },
      false);
  // Two heads: 200 + 220 kg, less 2 %.
  EXPECT_NEAR(Coluna("PESO_LIQUIDO").AsFloat(), GetParam().liquido, 1e-9);
  EXPECT_EQ(Coluna("QUANTIDADE_ACERTO").AsFloat(), 2);
}

INSTANTIATE_TEST_SUITE_P(PrecosLote, PesoCarcacas,
                         ::testing::Values(Carcacas{"pesadas", true, 411.6},
                                           Carcacas{"sem", false, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The farm weight of a batch's live-weight negotiation gives its real
// yield; the same weight again changes nothing; a released batch's
// negotiation is refused.
TEST_F(PrecosLote, TheFarmWeightGivesTheBatchsRealYield) {
  db.exec(
      "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VISUALIZA_NEGOCIACAO_PESO_VIVO = 1, "
      "NEGOCIACAO_PESO_VIVO_LOTE = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2) "
      "VALUES (1, 11, 240, 240)");
  db.exec(
      "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_CARCACA_PESAGEM, "
      "ID_LOTE_ABATE) VALUES (1, 1, 11)");
  db.exec(
      "INSERT INTO VORTA_PEC.REGISTRO_ABATE_OCORRENCIA (ID_REGISTRO_ABATE_OCORRENCIA, "
      "ID_REGISTRO_ABATE, DESCONTO_QUILOS) VALUES (1, 1, 20)");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ASSERT_TRUE(d.TabPesoVivoLote->TabVisible);
    d.PageControl1->userSelect(d.TabPesoVivoLote);
    TQuery* n = d.Q_LoteAbateNegociacao;
    ASSERT_TRUE(n->Active());
    EXPECT_EQ(n->FieldByName("PESO_ABATE")->AsFloat(), 480);
    d.bNegociacaoPesoVivoLote->userClick();
    n->FieldByName("PESO_FAZENDA")->SetAsFloat(500);
    n->Post();
    EXPECT_EQ(n->FieldByName("PESO_FAZENDA_LIQUIDO")->AsFloat(), 480);
    EXPECT_EQ(n->FieldByName("RENDIMENTO")->AsFloat(), 100);
    n->Edit();
    n->FieldByName("PESO_FAZENDA")->SetAsFloat(500);
    EXPECT_THROW(n->Post(), EAbort);
    EXPECT_EQ(n->State(), dsBrowse);
    db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = 45366");
    n->Edit();
    n->FieldByName("PESO_FAZENDA")->SetAsFloat(600);
    ui.expectDlg(mtWarning,
                 "Atenção! Operção não permitida, os dados da negociação não podem ser alterados "
                 "com o Lote Liberado para Faturamento!");
    EXPECT_THROW(n->Post(), EAbort);
    n->Cancel();
    SaiSemGravar(d);
  });
  EXPECT_EQ(
      db.value("SELECT PESO_FAZENDA FROM VORTA_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 11").AsFloat(),
      500);
}

}  // namespace
}  // namespace vorta
