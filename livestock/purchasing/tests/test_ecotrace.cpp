// The traceability service's field lists: each list's entries in their
// order, keyed by their columns, blanks and all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "livestock/purchasing/UMetodosECOTRACE.h"

namespace vorta {
namespace {

// Returns the lists' API keys in list order, so callers can compare count and ends. On the way it
// checks that each item's Texto repeats the data set column of its Objeto; a mismatch is recorded
// without stopping the walk.
std::vector<std::string> Chaves(const TMapeamentoJSON& lista) {
  std::vector<std::string> chaves;
  for (const TItemMapeamentoJSON& item : lista) {
    EXPECT_EQ(item.Texto, item.Objeto->NomeColunaDataSet);
    chaves.push_back(item.Objeto->NomeColunaAPI);
  }
  return chaves;
}

TEST(CamposEcotrace, EachListHoldsItsEntriesInOrder) {
  struct Caso {
    // Held by reference, so the table looks at the program's own lists instead of copies of them.
    const TMapeamentoJSON& lista;
    size_t entradas;
    const char *primeira, *ultima;
  } casos[] = {
      {CamposEscalaAbateEcotrace, 36, "nr_op", "id_monitoramento"},
      {CamposNotaProdutorEcotrace, 3, "chave", "serie"},
      {CamposAnimalAbatidoEcotrace, 23, "in_id_acabamento", "in_cod_barra_ind"},
      {CamposCarcacaLoteEcotrace, 5, "in_dt_abate", "in_nr_lote_abate"},
      {CamposCarcacaSemLoteEcotrace, 4, "in_dt_abate", "in_peso"},
      {CamposCarcacaSemPesoEcotrace, 4, "in_dt_abate", "in_nr_lote_abate"},
      {CamposConsultaLoteEcotrace, 8, "v_dt_abate", "v_nr_escala_abate"},
      {CamposLadoCarcacaEcotrace, 4, "in_dt_abate", "in_nr_lado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.primeira);
    const std::vector<std::string> chaves = Chaves(c.lista);
    // Fatal on purpose: front() and back() below are undefined on an empty vector, so a list of
    // the wrong size must end the test here.
    ASSERT_EQ(chaves.size(), c.entradas);
    EXPECT_EQ(chaves.front(), c.primeira);
    EXPECT_EQ(chaves.back(), c.ultima);
  }
}

// The members no column feeds share the blank column and keep their places.
TEST(CamposEcotrace, BlankColumnsAndTypesAreKept) {
  // Blank means exactly one space; an empty string would not be collected.
  std::vector<std::string> semColuna;
  for (const TItemMapeamentoJSON& item : CamposEscalaAbateEcotrace)
    if (item.Texto == " ") semColuna.push_back(item.Objeto->NomeColunaAPI);
  // The comparison covers order as well as membership, so moving one of these five past another
  // fails too.
  EXPECT_EQ(semColuna, (std::vector<std::string>{"faz_num_lar_lau", "faz_num_licenca_ambiental",
                                                 "faz_num_licenca_operacao", "faz_num_sisbov",
                                                 "dt_alteracao_escala"}));
  // Positions count from zero: 34 is the entry just before the last of the 36. An entry inserted
  // or removed earlier in a list shifts the positions checked here.
  EXPECT_EQ(CamposEscalaAbateEcotrace[34].Objeto->TipoDoCampoJSON, TJSONTipoCampo::tpDate);
  EXPECT_EQ(CamposEscalaAbateEcotrace[20].Objeto->TipoDoCampoJSON, TJSONTipoCampo::tpInteger);
  const TDeDadosParaJSON& dif = *CamposAnimalAbatidoEcotrace[21].Objeto;
  EXPECT_EQ(dif.NomeColunaDataSet, "in_dif");
  EXPECT_EQ(dif.NomeColunaAPI, "in_dif");
  EXPECT_EQ(CamposAnimalAbatidoEcotrace[5].Objeto->TipoDoCampoJSON, TJSONTipoCampo::tpNumeric);
  EXPECT_EQ(CamposCarcacaLoteEcotrace[3].Objeto->TipoDoCampoJSON, TJSONTipoCampo::tpNumeric);
}

}  // namespace
}  // namespace vorta
