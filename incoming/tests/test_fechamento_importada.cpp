// Closing an imported note and a return's weight loss: the note's automatic
// tax lines made again, its unit costs worked out, the reception check -
// all written with the closing or not at all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>

#include "database/TestDatabase.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/db/Packages.h"

using namespace vorta;

namespace {

class FechamentoImportadaTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  FechamentoImportadaTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
             "(10, 'SAL GROSSO', 'KG')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, "
             "TIPO_NATUREZA, OPERACAO) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'FE', 'E')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)",
         })
      db.exec(sql);
  }

  // Note 101 (key 1), imported or typed, with one taxed item of 100 that
  // adds up to its products, a stale automatic tax line and a typed one.
  void Nota(int importada) {
    InsereNota({1,
                101,
                "A",
                kHoje,
                kBoiGordo,
                1,
                kCompra,
                {{"TOTAL_PRODUTOS", "100"}, {"IMPORTADA", std::to_string(importada)}}});
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, "
        "VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, "
        "ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE) VALUES (1, 1, 10, 1, 1, 100, 100, 100, 2102, "
        "'000', 12, 100, 12)");
    db.exec(
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
        "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ORIGEM) VALUES (90, 1, 1, 1, 2102, 999, 'A'), "
        "(91, 1, 1, 2, 2102, 30, 'M')");
  }

  std::string Situacao() {
    return db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1")
        .AsString();
  }
  // "base/origem" of the stored tax lines.
  std::vector<std::string> Linhas() {
    std::vector<std::string> linhas;
    for (const auto& r : db.exec("SELECT BASE_CALCULO, ORIGEM FROM VORTA_MAT.TRIBUTACAO_ENTRADA "
                                 "ORDER BY ORIGEM, BASE_CALCULO")
                             .Rows)
      linhas.push_back(r[0].AsString() + "/" + r[1].AsString());
    return linhas;
  }
  void Gatilho(const char* sql) {
    ASSERT_EQ(sqlite3_exec(db.connection().Native(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }
};

TEST_F(FechamentoImportadaTest, AnImportedNoteClosesWithItsTaxLinesMadeAgain) {
  Nota(1);
  NaNota(101, [&](Detalhe& d) { d.b_conferir_nota->userClick(); });
  EXPECT_EQ(Situacao(), "F");
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"100/A", "30/M"}));
  EXPECT_FALSE(db.connection().InTransaction());
}

// The unit costs of an imported note that cannot be worked out leave it
// closed with warnings, its lines made again all the same.
TEST_F(FechamentoImportadaTest, AnImportedNoteWhoseCostsFailClosesWithWarnings) {
  Nota(1);
  Gatilho(
      "CREATE TRIGGER ITEM_PRESO BEFORE UPDATE ON \"vorta_mat.item_entrada\" "
      "BEGIN SELECT RAISE(ABORT, 'item bloqueado'); END");
  NaNota(101, [&](Detalhe& d) { d.b_conferir_nota->userClick(); });
  takeErrors();
  EXPECT_EQ(Situacao(), "V");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA"), 0);
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"100/A", "30/M"}));
}

TEST_F(FechamentoImportadaTest, AFailingCloseLeavesTheTaxLinesAsTheyWere) {
  Nota(1);
  Gatilho(
      "CREATE TRIGGER NOTA_PRESA BEFORE UPDATE ON \"vorta_mat.nota_entrada\" "
      "WHEN NEW.SITUACAO IS NOT OLD.SITUACAO BEGIN SELECT RAISE(ABORT, 'nota bloqueada'); END");
  NaNota(101, [&](Detalhe& d) { d.b_conferir_nota->userClick(); });
  EXPECT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(Situacao(), "A");
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"999/A", "30/M"}));
  EXPECT_FALSE(db.connection().InTransaction());
}

// A return without physical reception whose reason is a weight loss: a
// unit or more the reception comparison leaves to adjust by hand stops the
// clerk; the XML import closes the note and marks the divergence for the
// conference tab.
TEST_F(FechamentoImportadaTest, AReturnsWeightLossNotAdjustedInStockStopsTheClose) {
  for (const char* sql : {
           "UPDATE VORTA_VEN.PARAMETROS SET LIMITE_QUEBRA_PESO = 5 WHERE CODIGO_EMPRESA = 1",
           "INSERT INTO VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, "
           "DESCRICAO, QUEBRA_PESO) VALUES (3, 'QUEBRA', 1)",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
           "SEQUENCIAL_NOTA_ENTRADA, GERA_RECEPCAO_FISICA, CODIGO_MOTIVO_DEVOLUCAO_VENDA) "
           "VALUES (70, 1, 0, 3)",
       })
    db.exec(sql);
  // What the reception comparison finds unadjusted is the case's.
  PackageRegistry& registro = TestPackages();
  const char* kNome = "VORTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA";
  const PackageRoutine* antes = registro.Find(kNome);
  const std::optional<PackageRoutine> original =
      antes ? std::optional<PackageRoutine>(*antes) : std::nullopt;
  ScopeExit volta([&] {
    if (original) registro.Register(*original);
  });
  struct Caso {
    const char* nome;
    double diferenca;
    bool importacao;
    const char* situacao;
  };
  for (const Caso& c : {Caso{"not adjusted", 1, false, "A"}, Caso{"within a unit", 0.9, false, "F"},
                        Caso{"imported, not adjusted", 1, true, "F"}}) {
    SCOPED_TRACE(c.nome);
    PackageRoutine ppl;
    ppl.Name = kNome;
    // The conference tab's grid reads the description and tolerance too.
    ppl.Columns = {{"CODIGO_MATERIAL", "NUMBER"},
                   {"DESCRICAO_MATERIAL", "VARCHAR2(100)"},
                   {"TOLERANCIA", "NUMBER"},
                   {"DIFERENCA_AJUSTE_MANUAL", "NUMBER"}};
    ppl.ArgCount = 1;
    const double diferenca = c.diferenca;
    ppl.Rows = [diferenca](Connection&, std::vector<PackageArg>&) -> TableRows {
      return {{Variant(10), Variant("SAL GROSSO"), Variant(0), Variant(diferenca)}};
    };
    registro.Register(ppl);
    db.connection().RegisterTableFunction(ppl);
    Nota(0);
    NaNota(101, [&](Detalhe& d) {
      d.gbBoletimOcorrencia->Show();
      d.encontrouDivergencia = false;
      if (c.importacao) {
        NotaGeradaImportacao = true;
        d.SequenceNotaEntradaImportacao = 1;
      } else if (std::string(c.situacao) == "A") {
        ui.expectDlg(mtError,
                     "Existe divergência, por favor verificar na aba conferência, detalhes da "
                     "recepção física (Diferença)!");
      }
      ScopeExit fim([] { NotaGeradaImportacao = false; });
      d.b_conferir_nota->userClick();
      EXPECT_EQ(d.encontrouDivergencia, c.importacao);
    });
    EXPECT_EQ(Situacao(), c.situacao);
    FechaLista();
    for (const char* t : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA",
                          "VORTA_MAT.TRIBUTACAO_ENTRADA", "VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA"})
      db.exec(std::string("DELETE FROM ") + t);
  }
}

}  // namespace
