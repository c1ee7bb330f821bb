// The note record the list holds: its derived columns, its filters and
// what its write statements store.
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"

using namespace vorta;

namespace {

using NotaEntradaTest = IncomingTest;

// Three notes of the same day take the derived columns through different sources. Notes 102 and
// 103 name both supplier 55 and customer 60, and 60 is the expected issuer, so a customer code
// goes before the supplier's. Note 101 has no customer set here and shows supplier 50.
TEST_F(NotaEntradaTest, DerivedColumnsNameTheIssuerTheSituationAndTheLastManifestEvent) {
  // Supplier 55 is in SP, a state expected for neither note that names it, so an SP on 102 or 103
  // would mean the supplier's row was read in place of the customer's.
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF) VALUES "
      "(55, 'SEM CNPJ', 'SP')");
  db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'GOIANIA', 'GO')");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('74000-000', 1)");
  // Property 3 leads to GO in three steps: its CEP 74000-000, the city 1 of that CEP, and that
  // city's UF. Note 103 must therefore show GO, while 102, with the same customer and no property,
  // shows the customer's MG.
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
      "CEP) VALUES (3, 160, 'FAZENDA', '74000-000')");
  const std::string chave = Chave(35, "2403", "44555666000199", 55, 1, 101);
  // Two events go in for one key. The second, with the higher id and the code 'CO', is the one
  // ULTIMO_EVENTO and MDE must tell of.
  db.exec(
      "INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, "
      "EVENTO) VALUES (1, :C, '2')",
      {{"C", Variant(chave)}});
  db.exec(
      "INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, "
      "EVENTO) VALUES (2, :C, 'CO')",
      {{"C", Variant(chave)}});
  db.exec("INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, CTE_CHAVE_ACESSO) VALUES (1, :C)",
          {{"C", Variant(chave)}});
  InsereNota({1,
              101,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"CHAVE_ACESSO_NFE", "'" + chave + "'"}, {"IMPORTADA", "1"}}});
  // A note in situation D that has a DATA_BAIXA_DIVERGENCIA is expected to read FECHADA.
  InsereNota({2,
              102,
              "D",
              kHoje,
              55,
              1,
              kCompra,
              {{"CODIGO_CLIENTE", "60"}, {"DATA_BAIXA_DIVERGENCIA", ":E"}}});
  InsereNota({3,
              103,
              "A",
              kHoje,
              55,
              1,
              kCompra,
              {{"CODIGO_CLIENTE", "60"}, {"ID_PROPRIEDADE_RURAL", "3"}}});
  AbreLista();
  // Note 102 counts as closed, so the box is ticked and the search run again before the loop looks
  // for it.
  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  struct Caso {
    int numero;
    int emitente;
    const char* nome;
    const char* uf;
    const char* situacao;
    const char* importada;
    const char* mde;
    const char* evento;
    const char* multiCte;
  };
  for (const Caso& c : {Caso{101, 50, "FRIGORIFICO BOI GORDO", "SP", "ABERTA", "Sim",
                             "Sim/Confirmado", "Confirmação da Operação", "Sim"},
                        Caso{102, 60, "ACOUGUE CENTRAL", "MG", "FECHADA", "Não", "", "", "Não"},
                        Caso{103, 60, "ACOUGUE CENTRAL", "GO", "ABERTA", "Não", "", "", "Não"}}) {
    SCOPED_TRACE(c.numero);
    TQuery* q = lista->Q_Nota_Entrada;
    // An assertion, not an expectation: without the right row under the cursor the checks below
    // would read another note's fields.
    ASSERT_TRUE(q->Locate("NOTA_ENTRADA", Variant(c.numero)));
    auto texto = [q](const char* campo) { return q->FieldByName(campo)->AsString(); };
    EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->AsInteger(), c.emitente);
    EXPECT_EQ(texto("NOME_CLIENTE_FORNECEDOR"), c.nome);
    EXPECT_EQ(texto("UF_CLIENTE_FORNECEDOR"), c.uf);
    EXPECT_EQ(texto("DESCRICAO_SITUACAO"), c.situacao);
    EXPECT_EQ(texto("IMPORTADA_D"), c.importada);
    EXPECT_EQ(texto("MDE"), c.mde);
    EXPECT_EQ(texto("ULTIMO_EVENTO"), c.evento);
    EXPECT_EQ(texto("MULTICTE"), c.multiCte);
  }
}

// A typed key replaces the stored one only on a note the company does not
// issue itself that did not come from a supplier's XML; a customer code of
// 0 is stored as none.
TEST_F(NotaEntradaTest, AChangedKeyIsWrittenOnlyWhereTheClerkMayTypeIt) {
  // Gives SP the code 35, the same that the typed keys below are built with.
  db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 35 WHERE UF = 'SP'");
  // Category 3 differs from the purchase category by IMPRIME_NOTA_DEVOLUCAO = 1, which marks notes
  // the company issues itself. Note 103 uses it and must keep its old key.
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "IMPRIME_NOTA_DEVOLUCAO, ATIVA) VALUES (3, 'EMISSAO PROPRIA', 1, 1)");
  const std::vector<std::pair<std::string, std::string>> eletronica = {
      {"CHAVE_ACESSO_NFE", "'ANTIGA'"}, {"ID_MODELO_DOCUMENTO_EFD", "1"}};
  // Works on a copy, so the column added for one note does not reach the next one built from the
  // shared list.
  auto com = [&](std::pair<std::string, std::string> mais) {
    auto colunas = eletronica;
    colunas.push_back(mais);
    return colunas;
  };
  // The notes differ in one condition apiece: 101 is a plain supplier's note, 102 was imported,
  // 103 is of the company's own issue. The same edit on the three thus shows which condition holds
  // the key back.
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, eletronica});
  InsereNota({2, 102, "A", kHoje, kBoiGordo, 1, kCompra, com({"IMPORTADA", "1"})});
  InsereNota({3, 103, "A", kHoje, kBoiGordo, 1, 3, eletronica});
  AbreLista();
  TQuery* q = lista->Q_Nota_Entrada;
  for (int numero : {101, 102, 103}) {
    ASSERT_TRUE(q->Locate("NOTA_ENTRADA", Variant(numero)));
    q->Edit();
    q->FieldByName("CHAVE_ACESSO_NFE")
        ->SetAsString(Chave(35, "2403", "44555666000199", 55, 1, numero));
    q->FieldByName("CODIGO_CLIENTE")->SetValue(Variant(0));
    // The total is cleared to null on purpose; the write must store 0 in its place, as the last
    // check reads.
    q->FieldByName("VALOR_TOTAL")->Clear();
    q->Post();
  }
  // The rows are posted one by one and written together here, so the choice of keeping or
  // replacing the key has to be made per row by the write itself.
  q->ApplyUpdates();
  // Read back from the table, because the dataset was given the new key on the three rows alike.
  auto r = db.exec(
      "SELECT NOTA_ENTRADA, CHAVE_ACESSO_NFE, CODIGO_CLIENTE, VALOR_TOTAL FROM "
      "VORTA_MAT.NOTA_ENTRADA ORDER BY NOTA_ENTRADA");
  ASSERT_EQ(r.Rows.size(), 3u);
  EXPECT_EQ(r.Rows[0][1].AsString(), Chave(35, "2403", "44555666000199", 55, 1, 101));
  EXPECT_EQ(r.Rows[1][1].AsString(), "ANTIGA");
  EXPECT_EQ(r.Rows[2][1].AsString(), "ANTIGA");
  for (const auto& linha : r.Rows) {
    EXPECT_TRUE(linha[2].IsNull());
    EXPECT_DOUBLE_EQ(linha[3].AsFloat(), 0);
  }
}

// The list holds the notes the clerk works on: not the notes a customer
// return made, not those of an origin other than the screens', and a
// category reserved to some users only for them.
TEST_F(NotaEntradaTest, TheListLeavesOutNotesThatAreNotTheClerks) {
  // UTILIZA_PERMISSAO_USUARIO = 1 reserves category 3, and at first no user is entered for it, so
  // note 102 stays hidden.
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, "
      "UTILIZA_PERMISSAO_USUARIO) VALUES (3, 'RESERVADA', 1, 0, 1, 0, 1)");
  InsereNota({1, 101});
  InsereNota({2, 102, "A", kHoje, kBoiGordo, 1, 3});
  InsereNota({3, 103});
  InsereNota({4, 104});
  InsereNota({5, 105});
  // Origin D belongs in the list and origin P does not: 104 stays and 105 drops out.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'D' WHERE SEQUENCIAL_NOTA_ENTRADA = 4");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'P' WHERE SEQUENCIAL_NOTA_ENTRADA = 5");
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) "
      "VALUES (1, 3)");
  AbreLista();
  // Of the five notes, 102 is reserved, 103 came from a customer return and 105 has a foreign
  // origin. The two left come with the highest number first.
  EXPECT_EQ(NumerosListados(), (std::vector<int>{104, 101}));
  // USER is the database session's own user, so this grants the category to whoever runs the
  // search; the next click must then list 102 too.
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_ENTRADA_USUARIO (SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO) "
      "VALUES (3, USER)");
  lista->btnLocaliza->userClick();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{104, 102, 101}));
}

TEST_F(NotaEntradaTest, OpeningOnOneNoteListsItWhateverItsDate) {
  // Issued 400 days before kHoje, outside the period the list opens on; it can show up only when
  // asked for by its key.
  InsereNota({1, 101, "A", kHoje - 400});
  InsereNota({2, 102});
  AbreLista();
  TQuery* q = lista->Q_Nota_Entrada;
  q->Close();
  q->ParamByName("CHAVE").SetValue(Variant(1));
  q->Open();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{101}));
  q->Close();
  // A key of 0 means no single note: the period filter holds again and the old note 101
  // disappears.
  q->ParamByName("CHAVE").SetValue(Variant(0));
  q->Open();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{102}));
  // The XML import reopens the list on the note it made; the clerk's next
  // search lists the period again.
  InsereNota({3, 103});
  q->Close();
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Variant(3));
  q->Open();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{103}));
  // The click must also drop the sequence number set above, or the list would stay on note 103
  // alone. Note 101 remains out because of its date.
  lista->btnLocaliza->userClick();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{103, 102}));
}

}  // namespace
