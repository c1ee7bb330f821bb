// The incoming-note list: opening, the notes tab's search, its rows and the
// note commands' refusals.
#include "frame/C_PesquisaGlobal5Report.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using ListaTest = IncomingTest;

TEST_F(ListaTest, OpensOnTheLastSixtyDaysOfTheSessionCompanysOpenNotes) {
  InsereNota({1, 101});
  InsereNota({2, 102, "A", kHoje - 60});
  InsereNota({3, 103, "A", kHoje - 61});
  InsereNota({4, 104, "F"});
  InsereNota({5, 105, "D", kHoje - 1});
  InsereNota({6, 106, "A", kHoje, kBoiGordo, 2});
  // Analysis situations are listed although their boxes are hidden without
  // the divergence console; a written-off divergence counts as closed.
  InsereNota({7, 107, "O"});
  InsereNota({8, 108, "L"});
  InsereNota({9, 109, "D", kHoje, kBoiGordo, 1, kCompra, {{"DATA_BAIXA_DIVERGENCIA", ":E"}}});
  AbreLista();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{109, 108, 107, 101, 105, 102}));
  EXPECT_EQ(lista->Combo_Empresa->KeyValue().AsInteger(), 1);
  EXPECT_EQ(lista->DataInicialEd->Text(), "15/01/2024");
  EXPECT_EQ(lista->cxDataInicial->Text(), "15/03/2024");
  EXPECT_FALSE(lista->ChkAgAnalise->Visible());
  EXPECT_TRUE(lista->ChkAgAnalise->Checked());
  // The package is told the screens are in use while the list lives.
  EXPECT_EQ(db.value("SELECT N_VALUE FROM VORTA.VORTA_SESSION WHERE NAME = 'NOTA_SUPRIMENTO'")
                .AsInteger(),
            1);

  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{109, 108, 107, 104, 101, 105, 102}));
  lista->Combo_Empresa->SetKeyValue(Variant(0));
  lista->btnLocaliza->userClick();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{109, 108, 107, 106, 104, 101, 105, 102}));
  // And told again when the list goes.
  FechaLista();
  EXPECT_EQ(db.value("SELECT N_VALUE FROM VORTA.VORTA_SESSION WHERE NAME = 'NOTA_SUPRIMENTO'")
                .AsInteger(),
            0);
}

// Picking a company in the box lists its notes at once; "<Todas>" lists
// every company the clerk may see.
TEST_F(ListaTest, PickingACompanyInTheBoxSearchesAtOnce) {
  InsereNota({1, 101});
  InsereNota({2, 201, "A", kHoje, kBoiGordo, 2});
  AbreLista();
  ASSERT_EQ(NumerosListados(), (std::vector<int>{101}));
  lista->Combo_Empresa->userSelect("(02) FILIAL PAULISTA LTDA");
  EXPECT_EQ(NumerosListados(), (std::vector<int>{201}));
  lista->Combo_Empresa->userSelect("<Todas>");
  EXPECT_EQ(NumerosListados(), (std::vector<int>{201, 101}));
}

TEST_F(ListaTest, TheConfigurationSwitchRefusesOnlyAZero) {
  struct Caso {
    const char* valor;
    bool abre;
  };
  for (const Caso& c : {Caso{"0", false}, Caso{"1", true}, Caso{"NULL", true}}) {
    SCOPED_TRACE(c.valor);
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = ") + c.valor);
    if (!c.abre)
      ui.expectDlg(
          mtError,
          "É necessário configurar o sistema para ativar a utilização da tela! Ative o "
          "parâmetro \"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" ");
    AbreLista();
    EXPECT_EQ(lista->Visible(), c.abre);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo != nullptr, c.abre);
    lista->Free();
    F_Nota_Entrada_Detalhe_Novo = nullptr;
  }
}

// The search binds what the clerk typed: quotes, "%" and "_" are searched
// as themselves, never as SQL.
TEST_F(ListaTest, SearchFindsByEachFieldAndTakesTheTypedTextLiterally) {
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF) VALUES "
      "(52, 'EMBALAGENS 100 OFF', '07.888.999/0001-00', 'MG')");
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF) VALUES "
      "(53, 'LATICINIOS D''AVILA', '33.111.222/0001-44', 'MG')");
  // A register that keeps a name as written, in mixed case.
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF) VALUES "
      "(54, 'Sal e Cia Insumos Ltda', '44.555.666/0001-77', 'MG')");
  const std::string chave = "35240344555666000199550010000001011000001011";
  InsereNota(
      {1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"CHAVE_ACESSO_NFE", "'" + chave + "'"}}});
  InsereNota({2, 1010, "A", kHoje, kEmbalagens});
  InsereNota({3, 103, "A", kHoje, 52});
  InsereNota({4, 104, "A", kHoje, 53});
  InsereNota({5, 105, "A", kHoje, kAcougue});
  InsereNota({6, 106, "A", kHoje, 54});
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = NULL, CODIGO_CLIENTE = 60 "
      "WHERE SEQUENCIAL_NOTA_ENTRADA = 5");
  AbreLista();
  struct Caso {
    const char* campo;
    const char* operador;
    std::string valor;
    std::vector<int> notas;
  };
  const Caso casos[] = {
      {"Documento", "=", "101", {101}},
      {"Documento", ">=", "104", {1010, 106, 105, 104}},
      {"Documento", "Iniciado", "10", {1010, 106, 105, 104, 103, 101}},
      {"Documento", "Finalizado", "10", {1010}},
      {"Código Emitente", "=", "60", {105}},
      {"Código Emitente", "=", "51", {1010}},
      {"CPF/CNPJ Emitente", "=", "07.888.999/0001-00", {103}},
      {"CPF/CNPJ Emitente", "Contendo", "07.888.999/0001-00", {103}},
      {"CPF/CNPJ Emitente", "Contendo", "22.333", {105}},
      {"Nome Emitente", "Contendo", "10%_", {1010}},
      {"Nome Emitente", "Contendo", "D'AVILA", {104}},
      {"Nome Emitente", "=", "ACOUGUE CENTRAL", {105}},
      {"Chave de Acesso", "Contendo", "3524 0344", {101}},
      // Names compare without case, as the search box folds what is typed.
      {"Nome Emitente", "Contendo", "sal", {106}},
      {"Nome Emitente", "Iniciado", "SAL E", {106}},
      {"Nome Emitente", "=", "sal e cia insumos ltda", {106}},
      {"Nome Emitente", "Contendo", "", {1010, 106, 105, 104, 103, 101}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.valor);
    Pesquisa(c.campo, c.operador, c.valor);
    std::vector<int> ordenadas = NumerosListados();
    std::sort(ordenadas.rbegin(), ordenadas.rend());
    std::vector<int> esperadas = c.notas;
    std::sort(esperadas.rbegin(), esperadas.rend());
    EXPECT_EQ(ordenadas, esperadas);
  }
}

TEST_F(ListaTest, ANumberFieldRefusesTextAndTheKeyIgnoresPeriodAndSituation) {
  const std::string chave = "35240344555666000199550010000001011000001011";
  InsereNota(
      {1, 101, "C", kHoje - 400, kBoiGordo, 1, kCompra, {{"CHAVE_ACESSO_NFE", "'" + chave + "'"}}});
  InsereNota({2, 102});
  AbreLista();
  for (const char* campo : {"Documento", "Código Emitente"}) {
    SCOPED_TRACE(campo);
    ui.expectBox(std::string("Conteúdo digitado é inválido para pesquisar o campo \"") + campo +
                 "\".")
        .withCaption("Informação");
    Pesquisa(campo, "=", "12A");
    EXPECT_EQ(NumerosListados(), (std::vector<int>{102}));
  }
  Pesquisa("Chave de Acesso", "=", chave);
  EXPECT_EQ(NumerosListados(), (std::vector<int>{101}));
  EXPECT_FALSE(lista->CkbAbertas->Enabled());
  EXPECT_FALSE(lista->DataInicialEd->Enabled());
  EXPECT_TRUE(lista->ChkAgAnalise->Enabled());
  // The key field without a value: the period and boxes apply again.
  lista->Word_Search->SetText("");
  lista->btnLocaliza->userClick();
  EXPECT_EQ(NumerosListados(), (std::vector<int>{102}));
  EXPECT_TRUE(lista->CkbAbertas->Enabled());
}

// The supplier search of "Código Emitente" puts the code of the supplier
// chosen (ticked, or double-clicked) into the value, never a name.
TEST_F(ListaTest, TheSupplierSearchPutsTheChosenSuppliersCodeInTheValue) {
  AbreLista();
  lista->ComboCampo->userSelect("Código Emitente");
  ASSERT_TRUE(lista->btnPesquisaEmitente->Visible());
  auto escolhe = [&](const std::function<void(TF_PesquisaGlobal5Report&)>& como) {
    lista->Word_Search->SetText("");
    ui.onModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& d) {
      ASSERT_EQ(d.Query->RecordCount(), 2);
      como(d);
    });
    lista->btnPesquisaEmitente->userClick();
    return lista->Word_Search->Text();
  };
  EXPECT_EQ(escolhe([](TF_PesquisaGlobal5Report& d) {
              d.cxGrid1DBTableView1->userToggleCell(1, d.grdColunSelecionado);
              d.B_OK->userClick();
            }),
            "51");
  EXPECT_EQ(escolhe([](TF_PesquisaGlobal5Report& d) { d.cxGrid1DBTableView1->userDblClickRow(0); }),
            "50");
}

TEST_F(ListaTest, RowsArePaintedInTheirSituationsColourAndImportedOnesOfferTheHistory) {
  InsereNota({1, 101, "A"});
  InsereNota({2, 102, "V"});
  InsereNota({3, 103, "D", kHoje, kBoiGordo, 1, kCompra, {{"DATA_BAIXA_DIVERGENCIA", ":E"}}});
  InsereNota({4, 104, "A", kHoje - 1, kBoiGordo, 1, kCompra, {{"IMPORTADA", "1"}}});
  AbreLista();
  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  ASSERT_EQ(NumerosListados(), (std::vector<int>{103, 102, 101, 104}));
  auto* v = lista->view_NotasEntrada;
  auto* coluna = v->GetColumnByFieldName("NOTA_ENTRADA");
  v->SetFocusedRowIndex(3);
  EXPECT_EQ(v->CellStyle(0, coluna).TextColor, clRed);     // divergences, though closed
  EXPECT_EQ(v->CellStyle(1, coluna).TextColor, clPurple);  // warnings
  EXPECT_EQ(v->CellStyle(2, coluna).TextColor, clBlack);   // open
  EXPECT_EQ(v->CellStyle(3, coluna).TextColor, clWhite);   // the selected row
  EXPECT_EQ(v->CellStyle(3, coluna).Color, clNavy);
  EXPECT_EQ(lista->CkbDivergentes->Caption, "* Divergentes");
  EXPECT_EQ(lista->view_NotasEntradaULTIMO_EVENTOGetProperties(3),
            lista->cxEditRepository1ButtonItem1);
  EXPECT_EQ(lista->view_NotasEntradaULTIMO_EVENTOGetProperties(2), nullptr);
}

TEST_F(ListaTest, NoCompanyRefusesANewNoteAndTheOtherTabsSearch) {
  AbreLista();
  lista->Combo_Empresa->SetKeyValue(Variant(0));
  ui.expectBox("Empresa não foi selecionada.").withCaption("Informação");
  lista->B_Novo->userClick();
  EXPECT_EQ(lista->Combo_Empresa->KeyValue().AsInteger(), 1);
  lista->Combo_Empresa->SetKeyValue(Variant(0));
  ui.expectBox("Empresa não foi selecionada.").withCaption("Informação");
  lista->pgPrincipal->userSelect(lista->tsImportacaoXML);
  EXPECT_FALSE(lista->B_Novo->Enabled());
  EXPECT_FALSE(lista->BtneDoc->Enabled());
  EXPECT_EQ(lista->Combo_Empresa->KeyValue().AsInteger(), 1);
}

// Deleting a note removes its header alone: a note that still holds items
// or payable titles (its own or tied to it) is refused and keeps them all.
TEST_F(ListaTest, ANoteIsDeletedOnlyWhenNoItemOrTitleWouldBeLeftBehind) {
  InsereNota({1, 101});
  InsereNota({2, 102});
  InsereNota({3, 103});
  InsereNota({4, 104});
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND) VALUES (1, 1, 10, 1, 2)");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
      "SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (9, '102/1', 2, 100)");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, VALOR) "
      "VALUES (10, '500/1', 100)");
  db.exec(
      "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) "
      "VALUES (3, 10)");
  AbreLista();
  struct Caso {
    int numero;
    const char* recusa;
  };
  const std::string itens =
      "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ITENS. EXCLUA OS ITENS ANTES DE EXCLUIR A "
      "NOTA";
  const std::string titulos =
      "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI TÍTULOS A PAGAR. EXCLUA OS TÍTULOS ANTES DE "
      "EXCLUIR A NOTA";
  for (const Caso& c : {Caso{101, itens.c_str()}, Caso{102, titulos.c_str()},
                        Caso{103, titulos.c_str()}, Caso{104, nullptr}}) {
    SCOPED_TRACE(c.numero);
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(c.numero)));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    if (c.recusa) ui.expectDlg(mtError, c.recusa);
    lista->B_Exclui->userClick();
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " +
                       std::to_string(c.numero))
                  .AsInteger(),
              c.recusa ? 1 : 0);
  }
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_ENTRADA"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 2);
}

TEST_F(ListaTest, TheConsoleNeedsTheNotesOwnNFe) {
  InsereNota({1, 101});
  AbreLista();
  ui.expectDlg(mtInformation,
               "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
  lista->BtneDoc->userClick();
}

}  // namespace
