// The earlier incoming-note list: whether it opens, which notes its filter
// shows, the colour of each situation, the complement chain and the
// commands it refuses.
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using NotaEntradaTest = EarlierTest;

// Asked just where the list has opened, since a refused list leaves no row to read.
int FlagSuprimento(TestDatabase& db) {
  return db.value("SELECT N_VALUE FROM VORTA.VORTA_SESSION WHERE NAME = 'NOTA_SUPRIMENTO'")
      .AsInteger();
}

TEST_F(NotaEntradaTest, OpensUnlessTheUnifiedScreensAreOn) {
  struct Caso {
    const char* valor;
    bool abre;
  };
  // A null setting counts as switched off, the same as 0.
  for (const Caso& c : {Caso{"1", false}, Caso{"0", true}, Caso{"NULL", true}}) {
    SCOPED_TRACE(c.valor);
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = ") + c.valor);
    // Without the row of an earlier case, the count further down shows what this case's list wrote
    // by itself.
    db.exec("DELETE FROM VORTA.VORTA_SESSION WHERE NAME = 'NOTA_SUPRIMENTO'");
    if (!c.abre)
      ui.expectDlg(mtError,
                   "É necessário configurar o sistema para ativar a utilização da tela! Desative "
                   "o parâmetro \"Ativa Nota de Entrada Unificada\" nas Configurações do "
                   "Sistema!\" ");
    AbreAntiga();
    EXPECT_EQ(antiga->Visible(), c.abre);
    EXPECT_EQ(F_Nota_Entrada_Detalhe != nullptr, c.abre);
    if (c.abre) {
      EXPECT_EQ(FlagSuprimento(db), 1);
    }
    // Destroying the list is part of the test: it sets the flag back to 0 but keeps the row. The
    // pointer is nulled so that TearDown does not free the list again.
    antiga->Free();
    antiga = nullptr;
    // A refused list neither set the flag nor clears it.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA.VORTA_SESSION WHERE NAME = "
                       "'NOTA_SUPRIMENTO'")
                  .AsInteger(),
              c.abre ? 1 : 0);
    if (c.abre) {
      EXPECT_EQ(FlagSuprimento(db), 0);
    }
    // Reset by hand so the next case's null check sees what its own list created, not a leftover
    // pointer.
    F_Nota_Entrada_Detalhe = nullptr;
  }
}

TEST_F(NotaEntradaTest, FiltersByCompanyEntryDatesAndSituation) {
  InsereNota({1, 101, "A"});
  // Sixty days back is 15/01/2024, the first day the filter starts with, so 102 is just inside the
  // range and 103, a day older, just outside.
  InsereNota({2, 102, "D", kHoje - 60});
  InsereNota({3, 103, "V", kHoje - 61});
  InsereNota({4, 104, "F"});
  InsereNota({5, 105, "C"});
  InsereNota({6, 106, "R"});
  // Written-off divergences count as closed, whatever the situation says.
  InsereNota({7, 107, "D", kHoje, kBoiGordo, 1, kCompra, {{"DATA_BAIXA_DIVERGENCIA", ":E"}}});
  InsereNota({8, 108, "A", kHoje, kBoiGordo, 2});
  // The note of a customer's return belongs to the return screens.
  InsereNota({9, 109, "A"});
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 9)");
  AbreAntiga();
  EXPECT_EQ(antiga->DataInicialEd->Text(), "15/01/2024");
  EXPECT_EQ(antiga->DataFinalEd->Text(), "15/03/2024");
  // Sorted, so the expectations do not depend on the order in which the list shows its notes.
  auto ordenados = [this] {
    std::vector<int> v = Listados();
    std::sort(v.begin(), v.end());
    return v;
  };
  // Missing are 103 by its date, 108 by its company and 109 as a customer's return. Closed,
  // cancelled and denied notes show from the start.
  EXPECT_EQ(ordenados(), (std::vector<int>{101, 102, 104, 105, 106, 107}));

  struct Caso {
    const char* passo;
    std::function<void()> marca;
    std::vector<int> notas;
  };
  // The steps build on one another: a click flips what the earlier steps left. Note 107, divergent
  // but written off, shows under either box: it stays when closed notes are switched off, and
  // again at the end when divergent ones are off and closed ones back on, while 102 goes and 104
  // returns.
  const Caso casos[] = {
      {"every entry date",
       [this] { antiga->CheckBox6->userClick(); },
       {101, 102, 103, 104, 105, 106, 107}},
      {"closed off", [this] { antiga->CkbFechadas->userClick(); }, {101, 102, 103, 105, 106, 107}},
      {"cancelled and denied off",
       [this] {
         antiga->CkbCanceladas->userClick();
         antiga->CkbDenegadas->userClick();
       },
       {101, 102, 103, 107}},
      {"dates again", [this] { antiga->CheckBox6->userClick(); }, {101, 102, 107}},
      {"closed instead of divergent",
       [this] {
         antiga->CkbDivergentes->userClick();
         antiga->CkbFechadas->userClick();
       },
       {101, 104, 107}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.passo);
    c.marca();
    antiga->b_executa->userClick();
    EXPECT_EQ(ordenados(), c.notas);
  }
  // Switching the date filter off and on again has kept the first day.
  EXPECT_EQ(antiga->DataInicialEd->Text(), "15/01/2024");
  antiga->Combo_Empresa->SetKeyValue(Variant(0));
  // The handler is called directly and b_executa is not pressed, so closing the company box has to
  // refresh the list itself. Key 0 takes in all companies: 108 of company 2 joins 101, 104 and
  // 107, with the other boxes still applying.
  antiga->Combo_Empresa->OnCloseUp(antiga->Combo_Empresa);
  EXPECT_EQ(ordenados(), (std::vector<int>{101, 104, 107, 108}));
}

TEST_F(NotaEntradaTest, EachSituationIsDrawnInTheColourOfItsBox) {
  const std::pair<const char*, TColor> situacoes[] = {{"A", clBlack},
                                                      {"D", clRed},
                                                      {"V", clPurple},
                                                      {"F", clBlue},
                                                      {"C", StringToColor("clGray")},
                                                      {"R", StringToColor("clMaroon")}};
  int n = 0;
  for (const auto& [situacao, cor] : situacoes) {
    ++n;
    // One note for each situation, numbered 101 to 106.
    InsereNota({n, 100 + n, situacao});
  }
  AbreAntiga();
  // The boxes take the database's captions: its "D" names the open notes.
  EXPECT_EQ(antiga->CkbAbertas->Caption, "* Abertas");
  EXPECT_EQ(antiga->CkbDivergentes->Font.Color, clRed);
  TQuery* q = antiga->Q_Nota_Entrada;
  for (int recNo = 1; recNo <= q->RecordCount(); ++recNo) {
    const std::string situacao = q->RowValue(recNo, q->FieldByName("SITUACAO")->Index()).AsString();
    SCOPED_TRACE(situacao);
    // The expected colour is looked up by the row's own situation, so the list's order does not
    // matter. A situation outside the table would be expected in the plain window colour.
    TColor esperada = clWindowText;
    for (const auto& [s, cor] : situacoes)
      if (situacao == s) esperada = cor;
    EXPECT_EQ(antiga->DBGrid1->CellFont(recNo, antiga->DBGrid1->Columns(0)).Color, esperada);
  }
}

TEST_F(NotaEntradaTest, TheComplementChainEndsAtItsFirstNote) {
  // 103 complements 102, which complements 101; 201 and 202 point at each
  // other.
  InsereNota({1, 101});
  InsereNota({2,
              102,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"NOTA_COMPLEMENTO", "101"}, {"SERIE_COMPLEMENTO", "'1'"}}});
  InsereNota({4,
              201,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"NOTA_COMPLEMENTO", "202"}, {"SERIE_COMPLEMENTO", "'1'"}}});
  InsereNota({5,
              202,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"NOTA_COMPLEMENTO", "201"}, {"SERIE_COMPLEMENTO", "'1'"}}});
  AbreAntiga();
  // Builds the note the search starts from, which need not be stored: 103 is not, and its default
  // key 9 belongs to none of the notes above.
  auto origem = [this](double numero, double complemento, double sequencial = 9) {
    TRetornoNFOrigem r;
    r.codigo_empresa = 1;
    r.sequencial_nota_entrada = sequencial;
    r.cod_cli_for = kBoiGordo;
    r.Nota_Entrada = numero;
    r.Serie = "1";
    r.Nota_Complemento = complemento;
    r.Serie_Complemento = "1";
    return antiga->BuscaNFOrigem(r);
  };
  // From 103 the chain goes to 102, then to 101, which has no complement and is the answer. A
  // complement that does not exist, 999, leaves the starting note as its own origin. The pair 201
  // and 202 would go round without end, so the search has to stop and give back 201, started here
  // with its stored key 4.
  EXPECT_EQ(origem(103, 102).Nota_Entrada, 101);
  EXPECT_EQ(origem(103, 999).Nota_Entrada, 103);
  EXPECT_EQ(origem(201, 202, 4).Nota_Entrada, 201);
}

TEST_F(NotaEntradaTest, CommandsThatNeedACompanyOrAnNFeRefuse) {
  InsereNota({1, 101});
  AbreAntiga();
  // The expected message is registered before the click, because the refusal appears while the
  // click is being handled.
  ui.expectDlg(mtInformation,
               "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
  antiga->BtneDoc->userClick();
  // Key 0, which lists all companies in the filter, counts as no company for an XML import.
  antiga->Combo_Empresa->SetKeyValue(Variant(0));
  ui.expectBox("Empresa não foi selecionada.").withCaption("Informação");
  antiga->btnImportaXML->userClick();
}

}  // namespace
