// Incoming notes on the continuous forms, read back from the printed pages:
// a long note goes on over further forms with its running total, the
// continued forms starred out, the observations kept with the last item.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "layouts/entradas/U_ImpressaoNotaEntradaKantremoIlvaro.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Continuo.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Hostrava.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Plimvar.h"
#include "layouts/entradas/tests/NotasEntradaTeste.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Connection.h"

namespace vorta {
namespace {

class NotasEntradaContinuas : public NotasEntrada {
 protected:
  // The note with n items of 10,00 each and the observation given.
  void Itens(int n, const std::string& observacoes) {
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec("DELETE FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL > 1000");
    for (int i = 1; i <= n; ++i) Item(100 + i, 1000 + i, ("PECA " + Texto(i)).c_str(), 1, 10, 0);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = :O, USO_INTERNO = NULL",
            {{"O", Variant(observacoes)}});
  }
  static std::string Texto(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }
  std::vector<Pagina> Folhas(Layout layout) {
    layout(nullptr, &rd, 300);
    return Paginas(rd.Texto());
  }
};

TEST_F(NotasEntradaContinuas, EachMemberPrintsTheHeaderAndTotalsAtItsPlaces) {
  const struct {
    Layout layout;
    const char* nome;
    int colunas;
    bool gerenciador;
    std::vector<std::tuple<int, int, std::string>> campos;
  } casos[] = {
      {&ImpressaoNotaEntradaKantremoIlvaro,
       "KantremoIlvaro",
       165,
       true,
       {{3, 126, "XX"},
        {2, 147, "000555"},
        {83, 147, "000555"},
        {12, 1, " 00000077 - JOAO PRADO"},
        {14, 84, "VILA"},  // the only member with the district
        {24, 2, "9"},
        {24, 11, "BARBANTE"},
        {26, 11, "ENTREGA PARCIAL"},
        {59, 145, "  1.234,50"},
        {64, 3, "O Mesmo"},
        {83, 35, "Cliente:  00000077 - JOAO PRADO"},
        {83, 100, "Valor Total: 1.234,50"}}},
      {&Impressao_Nota_Entrada_Gorvane_Continuo,
       "Gorvane_Continuo",
       160,
       true,
       {{3, 122, "XX"},
        {4, 147, "000555"},
        {84, 147, "000555"},
        {13, 104, "123.456.789-09"},
        {17, 150, ""},  // the time of printing, whatever it is, at its place
        {28, 14, "BARBANTE"},
        {57, 145, "  1.234,50"},
        {63, 107, "DVS"}}},
      {&Impressao_Nota_Entrada_Gorvane_Plimvar,
       "Gorvane_Plimvar",
       165,
       true,
       {{1, 147, "000555"}, {81, 147, "000555"}, {9, 48, "1202"}, {28, 10, "BARBANTE"}}},
      {&Impressao_Nota_Entrada_Gorvane_Hostrava,
       "Gorvane_Hostrava",
       165,
       false,
       {{2, 122, "XX"}, {26, 61, "012,5"}, {52, 145, "  1.234,50"}, {69, 108, "000555"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    // The list's component as the member did not leave it.
    rd.UsaGerenciadorImpr = !caso.gerenciador;
    const std::vector<Pagina> folhas = Folhas(caso.layout);
    ASSERT_EQ(folhas.size(), 1u);
    EXPECT_EQ(rd.TamanhoQteLinhas, 88);
    EXPECT_EQ(rd.TamanhoQteColunas, caso.colunas);
    EXPECT_EQ(rd.UsaGerenciadorImpr, caso.gerenciador);
    for (const auto& [linha, coluna, texto] : caso.campos) {
      SCOPED_TRACE(std::to_string(linha) + "," + std::to_string(coluna));
      if (texto.empty())
        EXPECT_NE(TextoEm(folhas[0], linha, coluna), "");
      else
        EXPECT_EQ(Copy(TextoEm(folhas[0], linha, coluna), 1, Length(texto)), texto);
    }
    EXPECT_EQ(Marca(), "I");
  }
  EXPECT_EQ(impressora.Vezes, 1);
}

// 25 items fill a Gorvane form; one observation line more moves the 25th to a
// second form, which the running total is carried over to.
TEST_F(NotasEntradaContinuas, TheObservationsStayOnTheFormOfTheLastItem) {
  Itens(25, "");
  EXPECT_EQ(Folhas(&Impressao_Nota_Entrada_Gorvane_Continuo).size(), 1u);

  Itens(25, "CONFERIR LACRES");
  const std::vector<Pagina> f = Folhas(&Impressao_Nota_Entrada_Gorvane_Continuo);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(TextoEm(f[0], 51, 14).substr(0, 7), "PECA 24");
  EXPECT_EQ(TextoEm(f[0], 52, 10), "A TRANSPORTAR....           240,00");
  EXPECT_EQ(TextoEm(f[0], 57, 17).substr(0, 8), "********");
  EXPECT_EQ(TextoEm(f[0], 65, 126).substr(0, 2), "**");
  EXPECT_EQ(TextoEm(f[1], 4, 147), "000555");
  EXPECT_EQ(TextoEm(f[1], 28, 10), "DE TRANSPORTE....           240,00");
  EXPECT_EQ(TextoEm(f[1], 29, 14).substr(0, 7), "PECA 25");
  EXPECT_EQ(TextoEm(f[1], 30, 11), "CONFERIR LACRES");
  EXPECT_EQ(TextoEm(f[1], 57, 145), "  1.234,50");
  EXPECT_EQ(Marca(), "I");
}

// 60 items: 25 on the first form, 24 on the second (its first line carries
// the total in), the last 11 and the totals on the third.
TEST_F(NotasEntradaContinuas, ALongNoteRunsOverFormsWithItsCarriedTotal) {
  Itens(60, "");
  const std::vector<Pagina> f = Folhas(&Impressao_Nota_Entrada_Gorvane_Continuo);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(TextoEm(f[0], 28, 14).substr(0, 7), "PECA 01");
  EXPECT_EQ(TextoEm(f[0], 52, 14).substr(0, 7), "PECA 25");
  EXPECT_EQ(TextoEm(f[0], 53, 10), "A TRANSPORTAR....           250,00");
  EXPECT_EQ(TextoEm(f[1], 28, 10), "DE TRANSPORTE....           250,00");
  EXPECT_EQ(TextoEm(f[1], 29, 14).substr(0, 7), "PECA 26");
  EXPECT_EQ(TextoEm(f[1], 52, 14).substr(0, 7), "PECA 49");
  EXPECT_EQ(TextoEm(f[1], 53, 10), "A TRANSPORTAR....           490,00");
  EXPECT_EQ(TextoEm(f[1], 57, 17).substr(0, 8), "********");
  EXPECT_EQ(TextoEm(f[2], 29, 14).substr(0, 7), "PECA 50");
  EXPECT_EQ(TextoEm(f[2], 39, 14).substr(0, 7), "PECA 60");
  EXPECT_EQ(TextoEm(f[2], 57, 17).substr(0, 8), "1.000,00");
  // A note without items prints its header and totals and is marked.
  Itens(0, "NADA");
  const std::vector<Pagina> vazia = Folhas(&Impressao_Nota_Entrada_Gorvane_Continuo);
  ASSERT_EQ(vazia.size(), 1u);
  EXPECT_EQ(TextoEm(vazia[0], 28, 1), "");
  EXPECT_EQ(TextoEm(vazia[0], 57, 145), "  1.234,50");
  EXPECT_EQ(Marca(), "I");
}

// The group's plants print on their own single forms; the continuous form
// then ends silently.
TEST_F(NotasEntradaContinuas, TheGroupsPlantsPrintOnTheirOwnForms) {
  for (Layout layout :
       {&Impressao_Nota_Entrada_Gorvane_Continuo, &Impressao_Nota_Entrada_Gorvane_Plimvar,
        &Impressao_Nota_Entrada_Gorvane_Hostrava}) {
    Empresa(4);
    EXPECT_THROW(layout(nullptr, &rd, 300), EAbort);
    EXPECT_EQ(TextoEm(Paginas(rd.Texto()).at(0), 66, 118), "000555");  // the Carvessi foot
    Empresa(5);
    EXPECT_THROW(layout(nullptr, &rd, 300), EAbort);
    EXPECT_EQ(TextoEm(Paginas(rd.Texto()).at(0), 64, 118), "000555");  // the Belquino foot
  }
  // Kantremo Ilvaro has no plants to hand over.
  EXPECT_EQ(TextoEm(Folhas(&ImpressaoNotaEntradaKantremoIlvaro)[0], 2, 147), "000555");
}

// A company that cannot be read is told and taken for none: a plant's note
// then prints on the group's continuous form itself, and is marked.
TEST_F(NotasEntradaContinuas, AnUnreadableCompanyIsToldAndThePrintGoesOn) {
  Empresa(4);
  Connection::SetStatementProbe([](std::string_view sql) {
    return UpperCase(std::string(sql)).find("SELECT /*PRG #7955*/ CODIGO_EMPRESA") !=
                   std::string::npos
               ? SQLITE_IOERR
               : 0;
  });
  ScopeExit semFalha([] { Connection::SetStatementProbe(nullptr); });
  ui.expectBox("Nota Fiscal não encontrada para impressão.");
  const std::vector<Pagina> f = Folhas(&Impressao_Nota_Entrada_Gorvane_Continuo);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(TextoEm(f[0], 4, 147), "000555");  // the continuous form's own place
  EXPECT_EQ(Marca(), "I");
}

}  // namespace
}  // namespace vorta
