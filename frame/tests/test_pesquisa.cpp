#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/TestDatabase.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

// Entities whose names exercise case, apostrophes and word positions.
class PesquisaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    struct Row {
      int id;
      const char* nome;
    };
    for (Row r : {Row{1, "ALFA CARNES"}, Row{2, "D'AVILA FRIGORIFICO"}, Row{3, "Beta Couros"},
                  Row{4, "GAMA ALFA"}})
      db.exec(
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) "
          "VALUES (:ID, :CODIGO, :NOME)",
          {{"ID", Variant(r.id)},
           {"CODIGO", Variant(r.id * 10)},
           {"NOME", Variant(std::string(r.nome))}});
    for (int id : {4, 4, 1})
      db.exec(
          "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL) "
          "VALUES (VORTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID, 'x@x')",
          {{"ID", Variant(id)}});
  }
  void TearDown() override {
    Application().OnException = nullptr;
    ui.verifyAllConsumed();
  }

  // The first column of every row of a query, in order.
  static std::vector<std::string> coluna(TQuery* q, const std::string& field) {
    std::vector<std::string> out;
    for (q->First(); !q->Eof(); q->Next()) out.push_back(q->FieldByName(field)->AsString());
    q->First();
    return out;
  }

  TestDatabase db;
  ScriptedInteraction ui;
};

using Nomes = std::vector<std::string>;

// ---- TF_PesquisaGlobal ------------------------------------------------------------

TEST_F(PesquisaTest, PrimeiroDialogoFiltraPeloParametroConformeAPosicaoEscolhida) {
  struct Case {
    const char* radio;
    const char* typed;
    Nomes nomes;
    int codigo;  // of the last row, which is chosen
  };
  const Case cases[] = {
      {"RadioConteudo", " alfa ", {"ALFA CARNES", "GAMA ALFA"}, 40},
      {"RadioIniciado", "alfa", {"ALFA CARNES"}, 10},
      {"RadioFinalizado", "alfa", {"GAMA ALFA"}, 40},
      // Typed text is a bound value: the apostrophe is searched for.
      {"RadioConteudo", "d'avila", {"D'AVILA FRIGORIFICO"}, 20},
  };
  auto f = Create<TF_PesquisaGlobal>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radio) + " " + c.typed);
    f->Query->SQL.Clear();
    f->Query->SQL.Add(
        "select codigo_entidade \"Código\", nome \"Nome\" from vorta_ven.entidade "
        "where upper(nome) like :wordsearch order by id_entidade");
    f->ResultField = 2;
    f->WordSearch = true;
    Nomes seen;
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
      EXPECT_TRUE(d.Panel1->Visible());
      EXPECT_EQ(d.ActiveControl(), d.Word_Search);
      EXPECT_EQ(d.Query->RecordCount(), 4);  // the empty box lists everything
      d.FindComponent<TRadioButton>(c.radio)->userClick();
      d.Word_Search->typeText(c.typed);
      pressKey(VK_RETURN);  // the box's own "&Localizar": search, then the grid
      EXPECT_EQ(d.ActiveControl(), d.DBGrid1);
      seen = coluna(d.Query, "Nome");
      d.Query->Last();
      pressKey(VK_RETURN);  // in the grid Enter is OK
    });
    Variant nome = f->Open();
    EXPECT_EQ(seen, c.nomes);
    EXPECT_EQ(nome.AsString(), c.nomes.back());
    EXPECT_EQ(f->GetResults(1).AsInteger(), c.codigo);
    EXPECT_EQ(f->GetResults(2).AsString(), c.nomes.back());
    EXPECT_FALSE(f->Query->Active());
  }
}

TEST_F(PesquisaTest, PrimeiroDialogoSemPesquisaECanceladoDevolveNulo) {
  auto f = Create<TF_PesquisaGlobal>();
  f->Query->SQL.SetText("select nome \"Nome\" from vorta_ven.entidade order by nome");
  f->WordSearch = false;
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& d) {
    EXPECT_FALSE(d.Panel1->Visible());
    EXPECT_FALSE(d.Pesquisar1->Enabled);
    EXPECT_EQ(d.Query->RecordCount(), 4);
    pressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(f->Open().IsNull());
  EXPECT_FALSE(f->Query->Active());

  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& d) {
    d.Query->Locate("Nome", Variant(std::string("Beta Couros")));
    d.DBGrid1->userDblClick();
  });
  EXPECT_EQ(f->Open().AsString(), "Beta Couros");
}

// The WHERE and ORDER BY of subqueries are not the statement's own; the
// caller's parameter keeps its value across the rewrites.
TEST_F(PesquisaTest, CliqueNoTituloAlternaAscendenteEDescendenteComSubconsulta) {
  auto f = Create<TF_PesquisaGlobal>();
  f->Query->SQL.Clear();
  f->Query->SQL.Add("select e.nome \"Nome\",");
  f->Query->SQL.Add(
      "       (select count(*) from vorta_ven.entidade_email m where m.id_entidade = "
      "e.id_entidade) \"Emails\"");
  f->Query->SQL.Add("  from (select * from vorta_ven.entidade order by id_entidade) e");
  f->Query->SQL.Add(" where upper(e.nome) like :wordsearch");
  f->WordSearch = true;
  std::vector<Nomes> ordens;
  ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
    d.Word_Search->typeText("a");
    d.B_Pesquisa->userClick();
    ASSERT_EQ(d.DBGrid1->ColumnCount(), 2);
    for (int clique = 0; clique < 3; ++clique) {
      d.DBGrid1->userTitleClick(1);  // "Emails"
      Nomes ordem = coluna(d.Query, "Emails");
      ordem.push_back(coluna(d.Query, "Nome").front());
      ordens.push_back(ordem);
    }
    d.DBGrid1->userTitleClick(0);  // another column starts ascending
    ordens.push_back(coluna(d.Query, "Nome"));
    d.B_Cancela->userClick();
  });
  f->Open();
  // Each entry: the e-mail counts in order, then the first name.
  ASSERT_EQ(ordens.size(), 4u);
  EXPECT_EQ((Nomes(ordens[0].begin(), ordens[0].end() - 1)), (Nomes{"0", "0", "1", "2"}));
  EXPECT_EQ((Nomes(ordens[1].begin(), ordens[1].end() - 1)), (Nomes{"2", "1", "0", "0"}));
  EXPECT_EQ(ordens[1].back(), "GAMA ALFA");
  EXPECT_EQ((Nomes(ordens[2].begin(), ordens[2].end() - 1)), (Nomes{"0", "0", "1", "2"}));
  EXPECT_EQ(ordens[3], (Nomes{"ALFA CARNES", "Beta Couros", "D'AVILA FRIGORIFICO", "GAMA ALFA"}));
}

}  // namespace
