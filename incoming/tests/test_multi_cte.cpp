// The Multi CT-e tab: the freight platform's CT-e, the import that writes
// every failure to the row, and the positioning on the CT-e's document or
// note.
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Fixture for the tab's tests. They insert their rows with CTe, open the screen with AbreAba and
// only then call Importa, which works on the open lista.
class MultiCTeTest : public IncomingTest {
 protected:
  MultiCTeTest() {
    // The start day is kHoje - 10, so a CT-e issued on kHoje - 11 is refused and one issued on
    // kHoje - 10 passes.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D",
            {{"D", Variant(TDateTime(kHoje - 10))}});
    db.exec(
        "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, "
        "MULTICTE_CATEGORIA = 1, MULTICTE_COMP_CATEGORIA = 2, MULTICTE_CONTA_CONTABIL = 70 "
        "WHERE CODIGO_EMPRESA = 1");
    // Account 70 is the one MULTICTE_CONTA_CONTABIL points to above. The parameters are found only
    // while this row exists.
    db.exec(
        "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
        "DESCRICAO) VALUES (70, 1, 41, 'FRETES')");
  }
  // Only the id varies, so a test can rebuild a row's key for an expected message or a lookup.
  static std::string ChaveDe(int id) { return Chave(31, "2403", "55555555000155", 57, 1, id); }
  // A CT-e of the platform issued `emissao`, with `xml` (empty: none).
  void CTe(int id, const std::string& xml, double emissao = kHoje - 1, bool complementar = false) {
    // The text ends inside an open column list, which the INSERT below continues and closes for
    // either table.
    const std::string tabela = complementar
                                   ? "VORTA_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR"
                                   : "VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE";
    // The id also serves as CTE_NUMERO and, with a P in front, as the protocol: id 3 gives P3. An
    // empty xml is stored as NULL.
    db.exec("INSERT INTO " + tabela +
                ", PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, "
                "CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO) VALUES (:I, :P, :I, '1', "
                ":C, :D, 'A', :X, 0)",
            {{"I", Variant(id)},
             {"P", Variant("P" + std::to_string(id))},
             {"C", Variant(ChaveDe(id))},
             {"D", Variant(TDateTime(emissao))},
             {"X", xml.empty() ? Variant() : Variant(xml)}});
    if (complementar)
      db.exec(
          "INSERT INTO VORTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, "
          "CHAVE, TIPO_CONSULTA) VALUES (:I, 1, :C, 'CTE')",
          {{"I", Variant(id)}, {"C", Variant(ChaveDe(id))}});
  }
  void AbreAba() {
    AbreLista();
    // The start date is filled in before the tab is selected, so it is already there when the tab
    // is shown.
    lista->cxDataInicialMultiCTE->SetText("01/03/2024");
    lista->pgPrincipal->userSelect(lista->tsMultiCte);
  }
  // Imports CT-e `id` and answers the error the import left on its row.
  std::string Importa(int id) {
    // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that returns a
    // value. If the row is missing, the click still happens.
    EXPECT_TRUE(lista->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", Variant(id)));
    lista->btnImportarMultiCTE->userClick();
    // The id is looked up in both tables, so a test must not give an ordinary and a complementary
    // CT-e the same id.
    Variant erro = db.value(
        "SELECT CTE_LOG_ERROS FROM VORTA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = :I UNION ALL "
        "SELECT CTE_LOG_ERROS FROM VORTA_VEN.MULTICTE_COMPLEMENTAR WHERE "
        "ID_MULTICTE_COMPLEMENTAR = :I",
        {{"I", Variant(id)}});
    return erro.IsNull() ? std::string() : erro.AsString();
  }
};

// Its version is accepted but it declares no namespace, so it fails only at the reading. Getting
// kNaoLido therefore shows that the earlier checks passed.
const char* const kCTe300 = "<cteProc versao=\"3.00\"><CTe/></cteProc>";
// What the mapping form's reading says of that shell.
const char* const kNaoLido =
    "O XML não está no namespace do layout publicado (http://www.portalfiscal.inf.br/cte).";

TEST_F(MultiCTeTest, EveryImportFailureIsWrittenToItsRow) {
  // Row 1 stays out of the table of cases and is imported last, once the start date has been
  // removed.
  CTe(1, kCTe300);
  CTe(2, "");
  CTe(3, "<cteProc versao=\"2.00\"/>");
  CTe(4, "<cteProc versao=\"4.00\"/>");
  CTe(5, kCTe300, kHoje - 11);
  CTe(6, kCTe300, kHoje - 10);
  AbreAba();
  EXPECT_TRUE(lista->tsMultiCte->TabVisible);
  struct Caso {
    int id;
    std::string erro;
  };
  const Caso casos[] = {
      {2, "Erro ao importar XML do CTe: Chave de Acesso: " + ChaveDe(2) + " não encontrada!"},
      {3, "Erro ao importar XML: Operation aborted - Chave de Acesso: " + ChaveDe(3)},
      {4, "O layout 4.00 do CTe não é suportado na importação do Multi CTe! Chave de Acesso: " +
              ChaveDe(4)},
      {5, "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"},
      // Issued on the start day it passes, up to the mapping form's reading.
      {6, kNaoLido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Importa(c.id), c.erro);
    // The flag must be down again after a failed import too, before the next case starts.
    EXPECT_FALSE(ImportacaoMultiCTe);
  }
  // The list stays open, so this also shows that the import sees a start date changed after the
  // tab was opened.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  EXPECT_EQ(Importa(1),
            "É necessário ativar as Regras de Imposto Automático para realizar a importação do "
            "Multi Cte");
  // The application's own error handling is back after an import.
  Application().Dispatch([] { throw Exception("depois da importação"); });
  // Exactly one error, the one just thrown: zero would mean that it never reached the
  // application's handling.
  ASSERT_EQ(takeErrors().size(), 1u);
  // None of the six failed imports may leave an entry note behind.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
}

TEST_F(MultiCTeTest, AComplementaryCTeTakesItsOwnCategoryAndASecondImportClearsTheError) {
  CTe(1, kCTe300);
  CTe(2, kCTe300, kHoje - 1, true);
  // Only the complementary category is removed. The ordinary one stays 1, so CT-e 2 is refused
  // while CT-e 1 goes on to the reading.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = NULL");
  AbreAba();
  const std::string semCategoria =
      "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
      "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".";
  EXPECT_EQ(Importa(2), semCategoria);
  EXPECT_EQ(Importa(1), kNaoLido);
  EXPECT_EQ(lista->id_categoria_MultiCTe, 1);
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = 2");
  // The reading's message replaces the category error that the first import left on this same row.
  EXPECT_EQ(Importa(2), kNaoLido);
  EXPECT_EQ(lista->id_categoria_MultiCTe, 2);
  // Without its account the parameters are not found at all.
  db.exec("DELETE FROM VORTA_FIS.CONTA_CONTABIL");
  // Both categories are set here, yet the category message comes back, because the missing account
  // alone makes the parameters lookup fail.
  EXPECT_EQ(Importa(1), semCategoria);
}

TEST_F(MultiCTeTest, PositioningShowsTheDocumentOrOpensTheNote) {
  CTe(1, kCTe300);
  CTe(2, kCTe300);
  // CT-e 1 gets a document with its key and no note. The document is dated kHoje - 100, far
  // earlier than the CT-e, and must still be found.
  db.exec(
      "INSERT INTO VORTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, "
      "CHAVE, DHEMI, TIPO_CONSULTA, SITUACAO_NFE) VALUES (1, 1, :C, :D, 'CTE', 'AUTORIZADA')",
      {{"C", Variant(ChaveDe(1))}, {"D", Variant(TDateTime(kHoje - 100))}});
  // CT-e 2 gets a note instead, tied to it by the access key. The key is passed with its own SQL
  // quotes.
  InsereNota({1,
              202,
              "A",
              kHoje - 100,
              kBoiGordo,
              1,
              kCompra,
              {{"CHAVE_ACESSO_NFE", "'" + ChaveDe(2) + "'"}}});
  AbreAba();
  ASSERT_TRUE(lista->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", Variant(1)));
  lista->btnPosicinarInconcistencia->userClick();
  EXPECT_EQ(lista->pgPrincipal->ActivePage(), lista->tsImportacaoXML);
  // ASSERT, because the next line reads the record's field.
  ASSERT_EQ(lista->Q_ImportaXML->RecordCount(), 1);
  EXPECT_EQ(lista->Q_ImportaXML->FieldByName("CHAVE")->AsString(), ChaveDe(1));
  EXPECT_EQ(lista->ComboCampo->Text(), "Documento");

  // The first positioning left the list on another page, so the tab is selected again before the
  // second row is located.
  lista->pgPrincipal->userSelect(lista->tsMultiCte);
  ASSERT_TRUE(lista->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", Variant(2)));
  EXPECT_EQ(lista->Q_MultiCTE->FieldByName("DOCUMENTO_NOTA_ENTRADA")->AsInteger(), 202);
  // The checks in the handler run only if the form opens. Without this flag the test would pass
  // even if it never did.
  bool abriu = false;
  // Registered before the click, since the form opens during it. The handler also closes the form
  // through B_Sair.
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    abriu = true;
    EXPECT_EQ(d.Nota()->FieldByName("NOTA_ENTRADA")->AsInteger(), 202);
    d.B_Sair->userClick();
  });
  lista->btnPosicinarInconcistencia->userClick();
  EXPECT_TRUE(abriu);
  EXPECT_EQ(lista->pgPrincipal->ActivePage(), lista->tsNotasEntrada);
}

}  // namespace
