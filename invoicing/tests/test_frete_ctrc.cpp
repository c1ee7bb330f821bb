/*
 * Drives the freight list form and its modal entry form with simulated clerk input over a test
 * database, then checks the listed rows, the dialogs and the stored values. The fixture's
 * constructor files the master data, and Documento adds documents that pass the checks made on
 * saving. A test queues the handler of the next modal form with ui.onModal before the click that
 * opens it, and the handler runs inside that click; the dialogs to expect are queued ahead of
 * their cause in the same way. The list form is reached through the global F_Fretes_CTRC, which
 * Numeros and Seleciona read, so the form must be made before either is called.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Database.h"

namespace vorta {
namespace {

// Company 1 numbers its documents jointly with the companies that do not
// number per company, has a freight supplier (so its parameters are read)
// and does not issue CT-e. A sender in MS, a recipient in SP, two towns, a
// cargo nature and an outgoing CFOP are on file.
class FreteCTRCTest : public InvoicingTest {
 protected:
  // Parameter values are written as SQL text, which is why the remark carries its own quotes.
  // Supplier 7 belongs to entity 1, the one that Documento also uses as the sender.
  FreteCTRCTest() {
    db.exec("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (7, 1)");
    Parametro("FORNECEDOR_FRETE", "7");
    Parametro("IDENTIFICACAO_AMBIENTE_CTE", "2");
    Parametro("OBSERVACAO_CTRC", "'CARGA SEGURADA'");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, UF, ENDERECO, NUMERO, CIDADE) "
        "VALUES (1, 'REMETENTE UM', 'MS', 'RUA A', '10', 'CAMPO GRANDE')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, UF, ENDERECO, NUMERO, CIDADE) "
        "VALUES (2, 'DESTINATARIO DOIS', 'SP', 'RUA B', '20', 'SAO PAULO')");
    db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'CAMPO', 'MS')");
    db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (2, 'SAMPA', 'SP')");
    db.exec(
        "INSERT INTO VORTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO) VALUES (1, 'CARNE')");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) "
        "VALUES ('5353', 'FRETE', 'S')");
  }

  void TearDown() override {
    // The global is cleared before the base class tears down, so nothing that runs there can reach
    // the form through it.
    F_Fretes_CTRC = nullptr;
    InvoicingTest::TearDown();
  }

  // A complete document of `empresa` issued `dias` days before today.
  void Documento(int id, int numero, const char* situacao, int empresa = 1, int dias = 0,
                 const char* situacaoCte = "D", int liberado = 0) {
    // The key is id + 100, so Documento(1, 11, "P") is row 101 with number 11; Situacao adds the
    // same 100. The fields that saving insists on are filled, so a test that clears one of them
    // gets the message for that one.
    db.exec(
        "INSERT INTO VORTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, "
        "DATA_EMISSAO, SITUACAO, SITUACAO_CTE, LIBERADO, ID_ENTIDADE_REMETENTE, "
        "ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, "
        "QUEMPAGA, CODIGO_NATUREZA_OPERACAO, VALOR_TOTAL) "
        "VALUES (:I, :E, :N, :D, :S, :C, :L, 1, 2, 1, 1, 2, 0, 5353, 100)",
        {{"I", Variant(id + 100)},
         {"E", Variant(empresa)},
         {"N", Variant(numero)},
         {"D", Variant(TDateTime(kHoje - dias))},
         {"S", Variant(situacao)},
         {"C", Variant(situacaoCte)},
         {"L", Variant(liberado)}});
  }

  TF_Fretes_CTRC& Abre() {
    F_Fretes_CTRC = make<TF_Fretes_CTRC>(&Application(), "F_Fretes_CTRC");
    // The global has to be assigned before this, as the dispatched call shows the form through it.
    Application().Dispatch([] { F_Fretes_CTRC->Show(); });
    return *F_Fretes_CTRC;
  }

  // Walks the grid's record numbers rather than the dataset, so the result is what the view shows,
  // in the view's order. The tests that select rows by position depend on that order.
  std::vector<int> Numeros() {
    std::vector<int> numeros;
    TDataSet* ds = F_Fretes_CTRC->Q_Fretes;
    int indice = ds->FieldByName("NUMERO_CTRC")->Index();
    for (int recNo : F_Fretes_CTRC->cxGrid1DBTableView1->DataRecNos())
      numeros.push_back(ds->RowValue(recNo, indice).AsInteger());
    return numeros;
  }

  // Selects the listed rows at these positions, as the clerk does with Ctrl.
  void Seleciona(std::initializer_list<int> linhas) {
    // Positions count from 0, and ssCtrl adds a row to the selection instead of replacing it: {0,
    // 2} leaves the first and third rows selected.
    for (int linha : linhas) F_Fretes_CTRC->cxGrid1DBTableView1->userClickRow(linha, ssCtrl);
  }

  std::string Situacao(int id) {
    return db
        .value("SELECT SITUACAO FROM VORTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :I",
               {{"I", Variant(id + 100)}})
        .AsString();
  }

  // Leaves the entry form without saving.
  static void Desiste(TF_Fretes_CTRC_Detalhe& d) {
    // The edit is dropped before the exit button is clicked, so the form closes with no change
    // pending and the row stays as it was for the next opening.
    d.MainTable->Cancel();
    d.B_Sair->userClick();
  }
};

// The list opens on today's period with pending documents alone, and each box ticked adds its
// situation. Document 14 never appears, because no step changes the company.
TEST_F(FreteCTRCTest, ListsTheCompanysDocumentsOfThePeriodBySituation) {
  Documento(1, 11, "P");
  Documento(2, 12, "I");
  Documento(3, 13, "C");
  Documento(4, 14, "P", 2);     // another company
  Documento(5, 15, "P", 1, 1);  // yesterday, outside the day's period
  TF_Fretes_CTRC& f = Abre();
  EXPECT_EQ(f.RuzaviDateTimeEdit1->Text(), "15/03/2024");
  EXPECT_EQ(Numeros(), (std::vector<int>{11}));
  // The button is hidden while the company does not issue CT-e; the release tests set UTILIZA_CTE
  // to 1 and find it visible.
  EXPECT_FALSE(f.b_liberar_emissao->Visible());

  f.cbImpressos->userClick();
  EXPECT_EQ(Numeros(), (std::vector<int>{11, 12}));
  f.cbCancelados->userClick();
  EXPECT_EQ(Numeros(), (std::vector<int>{11, 12, 13}));
  // Moving the start back one day brings in document 15, pending and issued on 14/03. It is
  // expected last, so the list does not run from oldest to newest.
  f.RuzaviDateTimeEdit1->typeAndLeave("14/03/2024");
  f.RuzaviDateTimeEdit2->typeAndLeave("15/03/2024");
  EXPECT_EQ(Numeros(), (std::vector<int>{11, 12, 13, 15}));

  // The three boxes are ticked by now, so one click on each clears them. With no situation chosen
  // the list must be empty, not unfiltered.
  for (TCheckBox* c : {f.cbPendentes, f.cbImpressos, f.cbCancelados}) c->userClick();
  EXPECT_TRUE(Numeros().empty());
}

// What a caller sets on the form before showing it must survive the showing: company 2 instead of
// 1, a period starting on 12/03 instead of today, and an extra condition on the query. Both
// documents were issued three days before 15/03, that is on 12/03, so the default period would
// miss them.
TEST_F(FreteCTRCTest, CallerKeepsItsCompanyPeriodAndRomaneio) {
  Documento(1, 11, "P", 2, 3);
  Documento(2, 12, "I", 2, 3);
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "SEQUENCIAL_ROMANEIO) VALUES (50, 500, 2, 900)");
  // Note 50 gives document 12 its romaneio 900; document 11 has no note and therefore no romaneio
  // to match.
  db.exec("UPDATE VORTA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_SAIDA = 50 WHERE NUMERO_CTRC = 12");

  // Abre cannot serve here, since it shows the form at once and the caller's settings belong
  // between its creation and Show.
  F_Fretes_CTRC = make<TF_Fretes_CTRC>(&Application(), "F_Fretes_CTRC");
  TF_Fretes_CTRC& f = *F_Fretes_CTRC;
  f.editar_frete = true;
  f.Q_Fretes->SQL.Add("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ");
  f.Q_Fretes->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(900);
  f.Q_Empresa->Open();
  f.DBLookupComboBox1->SetKeyValue(Variant(2));
  f.RuzaviDateTimeEdit1->SetText("12/03/2024");
  f.RuzaviDateTimeEdit2->SetText("15/03/2024");
  for (TCheckBox* c : {f.cbImpressos, f.cbCancelados}) c->SetChecked(true);
  Application().Dispatch([&] { f.Show(); });

  EXPECT_EQ(f.Empresa(), 2);
  EXPECT_EQ(Numeros(), (std::vector<int>{12}));
}

// The highest number among the jointly numbered companies is company 2's 40, ahead of company 1's
// own 7, so the form proposes 41.
TEST_F(FreteCTRCTest, NewDocumentIsNumberedJointlyAndSavedPending) {
  Documento(1, 40, "I", 2);  // company 2 also numbers jointly
  Documento(2, 7, "P");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    EXPECT_EQ(d.DBEdit_NumeroCTRC->Text(), "41");
    EXPECT_EQ(d.DBEdit_Serie->Text(), "U");
    EXPECT_EQ(d.DBEdit_DataEmissao->Text(), "15/03/2024");
    EXPECT_EQ(d.RG_TipoFrete->ItemIndex(), 2);  // "Sebo"
    d.DBEdit_Remetente->typeAndLeave("1");
    d.DBEdit_Destinatario->typeAndLeave("2");
    EXPECT_EQ(d.DBEdit_EnderecoDestinatario->Text(), "RUA B 20");
    // Each page is brought to the front before its fields are typed into, as a clerk would have to
    // do.
    d.PageControl1->userSelect(d.TabSheet2);
    d.DBEdit_LocalColeta->typeAndLeave("1");
    d.DBEdit_LocalEntrega->typeAndLeave("2");
    d.PageControl1->userSelect(d.TabSheet1);
    d.DBEdit_CFOP->typeAndLeave("5353");
    d.DBEdit_ValorFrete->typeAndLeave("300");
    // The comma is the decimal separator: 300 of freight plus 25,5 of toll gives the 325.5
    // expected in VALOR_TOTAL.
    d.DBEdit_Pedagio->typeAndLeave("25,5");
    d.PageControl1->userSelect(d.TabSheet3);
    d.DBEdit_NaturezaCarga->typeAndLeave("1");
    d.B_Grava->userClick();
  });
  f.B_Novo->userClick();

  // The row is looked up by its number, since the form and not the test assigns its key.
  auto row = db.exec(
      "SELECT NUMERO_CTRC, SITUACAO, CODIGO_EMPRESA, DATA_RETORNO, VALOR_TOTAL, "
      "CODIGO_NATUREZA_OPERACAO, SITUACAO_CTE, LIBERADO, UF_DESTINATARIO "
      "FROM VORTA_PEC.FRETE_CTRC WHERE NUMERO_CTRC = 41");
  ASSERT_EQ(row.Rows.size(), 1u);
  const auto& r = row.Rows[0];
  EXPECT_EQ(r[1].AsString(), "P");
  EXPECT_EQ(r[2].AsInteger(), 1);
  EXPECT_EQ(r[3].AsFloat(), kHoje);  // the issue date when left empty
  EXPECT_DOUBLE_EQ(r[4].AsFloat(), 325.5);
  EXPECT_EQ(r[5].AsInteger(), 5353);
  EXPECT_EQ(r[6].AsString(), "D");
  EXPECT_EQ(r[7].AsInteger(), 0);
  EXPECT_EQ(r[8].AsString(), "SP");
  std::vector<int> listados = Numeros();  // the new row joins the list where it was typed
  // Sorted because the place of the new row in the list is not what is being checked.
  std::sort(listados.begin(), listados.end());
  EXPECT_EQ(listados, (std::vector<int>{7, 41}));
}

// Company 1's last number is 7 and company 2's is 40. Numbering per company gives 7 + 1 = 8, and
// so does a CT-e company even with CONTROLA_CTRC_EMPRESA at 0. With both at 0, environment NULL or
// 1 starts at 1, where the fixture's environment 2 continues the joint numbering at 41.
TEST_F(FreteCTRCTest, NumberComesFromTheCompanyOrTheCTeFunction) {
  struct Caso {
    const char* controla;
    const char* cte;
    const char* ambiente;
    int numero;
  };
  Documento(1, 40, "I", 2);
  Documento(2, 7, "P");
  for (const Caso& c : {Caso{"1", "0", "2", 8}, Caso{"0", "1", "1", 8}, Caso{"0", "0", "NULL", 1},
                        Caso{"0", "0", "1", 1}}) {
    Parametro("CONTROLA_CTRC_EMPRESA", c.controla);
    Parametro("UTILIZA_CTE", c.cte);
    Parametro("IDENTIFICACAO_AMBIENTE_CTE", c.ambiente);
    TF_Fretes_CTRC& f = Abre();
    ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
      EXPECT_EQ(d.DBEdit_NumeroCTRC->Text(), std::to_string(c.numero)) << c.controla << c.cte;
      // Leaving without saving keeps documents 40 and 7 the only ones on file, so a case cannot
      // move the next one's number.
      Desiste(d);
    });
    f.B_Novo->userClick();
    // Frees the form before the next turn creates another with the same name and owner, so every
    // case opens a new form under its own parameters.
    f.Free();
  }
}

// Each turn opens the same complete document and empties a single column, so the message seen
// belongs to that column. The refusal must leave the form open and the record in edit, for the
// clerk to fill the gap.
TEST_F(FreteCTRCTest, SaveRefusesAnIncompleteDocumentAndKeepsItInEdit) {
  struct Caso {
    const char* coluna;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"ID_ENTIDADE_REMETENTE", "O campo Entidade do Remetente não foi informado!"},
      {"ID_ENTIDADE_DESTINATARIO", "O campo Entidade do Destinatário não foi informado!"},
      {"ID_NATUREZA_CARGA", "O campo Natureza Carga não foi informado!"},
      {"ID_CIDADE_COLETA", "O campo Local de Coleta não foi informado!"},
      {"ID_CIDADE_ENTREGA", "O campo Local de Entrega não foi informado!"},
      {"CODIGO_NATUREZA_OPERACAO", "O campo CFOP não foi informado!"},
      {"NUMERO_CTRC", "É necessário Informar o número CTRC!"},
  };
  Documento(1, 11, "P");
  TF_Fretes_CTRC& f = Abre();
  for (const Caso& c : casos) {
    ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
      // The column is emptied in the record itself, so no control's leave event takes part and the
      // check under test is the one made on saving.
      d.MainTable->FieldByName(c.coluna)->Clear();
      ui.expectDlg(mtInformation, c.mensagem).reply(mrOk);
      d.B_Grava->userClick();
      EXPECT_TRUE(d.Visible()) << c.coluna;
      EXPECT_EQ(d.MainTable->State(), dsEdit);
      Desiste(d);
    });
    f.B_Altera->userClick();
  }
  // After seven refused saves the row must still hold its sender, number and CFOP.
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC",
                     "ID_ENTIDADE_REMETENTE = 1 AND NUMERO_CTRC = 11 "
                     "AND CODIGO_NATUREZA_OPERACAO = 5353"),
            1);

  // A CFOP that is not an outgoing nature is an error.
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    // The fixture files 5353 as the single operation nature, so 1101 is not found. The dialog is
    // queued after the field is left: leaving it raises nothing and the error comes from the save.
    d.DBEdit_CFOP->typeAndLeave("1101");
    ui.expectDlg(mtError, "Natureza de Operação inexistente !").reply(mrOk);
    d.B_Grava->userClick();
    Desiste(d);
  });
  f.B_Altera->userClick();
}

// Each save stops at the first gap it meets, so three clicks on B_Grava bring three messages in
// turn: the reduction rate, the vehicle, then the vehicle's carrier registration.
TEST_F(FreteCTRCTest, CTeCompanyRefusesAMissingVehicleAndAnUnregisteredCarrier) {
  Parametro("UTILIZA_CTE", "1");
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
      "CODIGO_TIPO_REDUCAO) VALUES ('020', 1)");
  // Vehicle 3 is filed without a carrier registration, which lets the last refusal be reached once
  // the code has been typed.
  db.exec("INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO) VALUES (3, 'TRUCK')");
  Documento(1, 11, "P");
  // Tax situation 020 has a reduction type on file, and that makes the form ask for the reduction
  // rate.
  db.exec("UPDATE VORTA_PEC.FRETE_CTRC SET TOTAL_FATURA = 1000, SITUACAO_TRIBUTACAO_ICMS = '020'");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    ui.expectDlg(mtInformation, "É necessário informar o campo Alíquota de Redução!").reply(mrOk);
    d.B_Grava->userClick();
    EXPECT_EQ(d.ActiveControl(), d.DBEdit_AliquotaReducao);
    d.DBEdit_AliquotaReducao->typeAndLeave("10");
    ui.expectDlg(mtInformation, "É necessário Informar o campo Código Veículo!").reply(mrOk);
    d.B_Grava->userClick();
    d.DBEdit_Veiculo->typeAndLeave("3");
    ui.expectDlg(mtError,
                 "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no "
                 "cadastro de Bens!")
        .reply(mrOk);
    d.B_Grava->userClick();
    Desiste(d);
  });
  f.B_Altera->userClick();
  // The vehicle typed as 3 must not have reached the table, because none of the three saves went
  // through.
  EXPECT_TRUE(db.value("SELECT CODIGO_VEICULO FROM VORTA_PEC.FRETE_CTRC").IsNull());
}

// The base, the ICMS and the total are money: what is stored and charged
// is in cents.
TEST_F(FreteCTRCTest, TheCompositionOfTheFreightIsStoredInCents) {
  // With this parameter on, the expected total is the base plus the ICMS: 250,61 + 30,07 = 280,68.
  Parametro("ICMS_PAGO_TOMADOR", "1");
  Documento(1, 11, "P");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    d.DBEdit_ValorFrete->typeAndLeave("250,51");
    d.DBEdit_Outros->typeAndLeave("0,10");
    d.DBEdit_Aliquota->typeAndLeave("12");
    d.DBEdit_ValorTotal->SetFocus();
    d.B_Grava->userClick();
  });
  f.B_Altera->userClick();
  auto r = db.exec("SELECT BASE_CALCULO, VALOR_ICMS, VALOR_TOTAL FROM VORTA_PEC.FRETE_CTRC");
  ASSERT_EQ(r.Rows.size(), 1u);
  // The base is 250,51 + 0,10. EXPECT_EQ allows no tolerance, so a stored value with a fraction of
  // a cent left over, such as 30.0732 for the ICMS, would fail.
  EXPECT_EQ(r.Rows[0][0].AsFloat(), 250.61);
  EXPECT_EQ(r.Rows[0][1].AsFloat(), 30.07);  // 12 % of 250,61 is 30,0732
  EXPECT_EQ(r.Rows[0][2].AsFloat(), 280.68);
}

// The weight is in kilograms and the price per tonne: 12345 / 1000 * 100 = 1234.5. The toll of 12
// then makes the total 1246.5.
TEST_F(FreteCTRCTest, FreightValueFollowsWeightAndPricePerTonne) {
  db.exec(
      "INSERT INTO VORTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, VALOR_FRETE, "
      "VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE) VALUES (9, 1, 100, 12, 'SAMPA', 1)");
  Documento(1, 11, "P");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    d.DBEdit_PesoFrete->typeAndLeave("12345");
    d.DBEdit_PrecoFrete->typeAndLeave("9");  // focus moves to the freight value
    // The price's TIPO_FRETE of 1 selects the first option, at index 0, so the stored code is one
    // more than the index.
    EXPECT_EQ(d.RG_TipoFrete->ItemIndex(), 0);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_SUBTOTAL")->AsFloat(), 1234.5);
    // The first price of a showing leaves the toll alone; a second one brings it.
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_PEDAGIO")->AsFloat(), 0);
    d.DBEdit_PrecoFrete->SetFocus();
    // Typing 0 in between makes the second 9 a change of price again, and this time the toll comes
    // with it.
    d.DBEdit_PrecoFrete->typeAndLeave("0");
    d.DBEdit_PrecoFrete->typeAndLeave("9");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_PEDAGIO")->AsFloat(), 12);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 1246.5);
    d.B_Grava->userClick();
  });
  f.B_Altera->userClick();
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_TOTAL FROM VORTA_PEC.FRETE_CTRC").AsFloat(), 1246.5);
}

// The limit shows from both sides. The remark has 14 characters and its line break 2, so 92
// already present make 108 and fit, while 93 would make 109 and are refused.
TEST_F(FreteCTRCTest, StandardRemarkNeedsRoom) {
  Documento(1, 11, "P");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    TField* obs = d.MainTable->FieldByName("OBSERVACAO");
    obs->SetAsString(std::string(92, 'A'));
    d.pressKey(VK_F8);
    EXPECT_EQ(obs->AsString(), std::string(92, 'A') + "\r\nCARGA SEGURADA");
    obs->SetAsString(std::string(93, 'A'));
    ui.expectDlg(mtInformation, "Não há espaço suficiente para colar a Observação padrão!!!")
        .reply(mrOk);
    d.pressKey(VK_F8);
    // What the clerk has just typed counts, while the memo still holds it.
    obs->SetAsString("");
    d.PageControl1->userSelect(d.TabSheet2);
    // typeText does not leave the memo, unlike typeAndLeave, so the key is pressed while the text
    // is still being edited.
    d.DBMemo_Observacao->typeText(std::string(93, 'B'));
    ui.expectDlg(mtInformation, "Não há espaço suficiente para colar a Observação padrão!!!")
        .reply(mrOk);
    // F3 meets the same check for room as F8. The field must then hold the 93 typed characters
    // with nothing appended, which shows that the memo's text was taken into account.
    d.pressKey(VK_F3);
    EXPECT_EQ(obs->AsString(), std::string(93, 'B'));
    Desiste(d);
  });
  f.B_Altera->userClick();
}

// The insurance the print and the CT-e read is typed on the form; who
// insures and the unit are chosen by their names and stored as their codes.
TEST_F(FreteCTRCTest, InsuranceAndUnitAreTypedAndStoredAsTheirCodes) {
  Documento(1, 11, "P");
  // The codes are positions counted from 0 in the lists below, so 4 is LITROS, the fifth unit.
  db.exec("UPDATE VORTA_PEC.FRETE_CTRC SET UNIDADE_MEDIDA = 4");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    EXPECT_EQ(d.DBLookup_Unidade->Text(), "LITROS");
    EXPECT_EQ(d.DBLookup_Unidade->ListTexts(),
              (std::vector<std::string>{"M3", "KG", "TON", "UNIDADE", "LITROS"}));
    EXPECT_EQ(d.DBLookup_ResponsavelSeguro->ListTexts(),
              (std::vector<std::string>{"Remetente", "Expedidor", "Recebedor", "Destinatário",
                                        "Emitente CTe", "Tomador de Serviços"}));
    d.PageControl1->SetActivePage(d.TabSheet3);
    d.DBLookup_Unidade->userSelect("TON");
    d.PageControl1->SetActivePage(d.TabSheet2);
    d.DBEdit_NumeroRNTRC->typeAndLeave("12345678");
    d.DBEdit_Seguradora->typeAndLeave("SEGUROS BOA VIAGEM");
    d.DBEdit_NumeroApolice->typeAndLeave("AP-9");
    d.DBEdit_Averbacao->typeAndLeave("AV-3");
    d.DBLookup_ResponsavelSeguro->userSelect("Emitente CTe");
    d.B_Grava->userClick();
  });
  f.B_Altera->userClick();
  // The last two parts are the codes of the names chosen: Emitente CTe is fifth in its list and
  // gives 4, TON is third and gives 2.
  EXPECT_EQ(db.value("SELECT NUMERO_RNTRC || '/' || SEGURADORA || '/' || NUMERO_APOLICE || '/' "
                     "|| AVERBACAO || '/' || RESPONSAVEL_SEGURO || '/' || UNIDADE_MEDIDA FROM "
                     "VORTA_PEC.FRETE_CTRC")
                .AsString(),
            "12345678/SEGUROS BOA VIAGEM/AP-9/AV-3/4/2");
}

// Chilled or frozen goods of the company's own carried note add the
// temperature to keep them at below the remarks; frozen wins when both
// travel, and nothing applies to another issuer's note.
TEST_F(FreteCTRCTest, SpecialTransportConditionsFollowTheCarriedGoods) {
  // Products get the same ids as their conservation types, so a case's {1, 2, 3} reads as chilled,
  // frozen and ambient goods.
  db.exec(
      "INSERT INTO VORTA_VEN.TIPO_CONSERVACAO VALUES (1, 'RESFRIADO'), (2, 'CONGELADO'), "
      "(3, 'AMBIENTE')");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, ID_TIPO_CONSERVACAO) VALUES "
      "(1, 1), (2, 2), (3, 3)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) "
      "VALUES (50, 700, 1)");
  // The line break after the existing remark is expected in every case, even where no temperature
  // follows. The last case carries frozen goods on a note that is not the company's own, so the
  // product alone does not decide.
  const struct {
    std::vector<int> produtos;
    int propria;
    const char* observacao;
  } casos[] = {
      {{1}, 1, "LACRE 9\r\nMANTER RESFRIADO DE 0C A 5C "},
      {{1, 2, 3}, 1, "LACRE 9\r\nMANTER CONGELADO DE -25C A -15C "},
      {{3}, 1, "LACRE 9\r\n"},
      {{2}, 0, "LACRE 9\r\n"},
  };
  Documento(1, 11, "P");
  TF_Fretes_CTRC& f = Abre();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.observacao);
    // Clears the previous case's goods, which would otherwise travel along; item ids repeat the
    // product ids, so they would also come up twice.
    db.exec("DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO");
    for (int produto : c.produtos)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
          "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (:P, 50, :P)",
          {{"P", Variant(produto)}});
    // The document refers to the note by its number, 700, while the items hang on its key, 50. The
    // remark is set back as well, so each case starts from the same text.
    db.exec(
        "UPDATE VORTA_PEC.FRETE_CTRC SET NOTA_SAIDA_TRANSPORTADA = 700, NOTA_PROPRIA = :N, "
        "OBSERVACAO = 'LACRE 9'",
        {{"N", Variant(c.propria)}});
    // The row was changed by SQL behind the open list, so the list is filtered anew before the
    // document is opened from it.
    f.FiltrarTipo();
    ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
      d.PageControl1->SetActivePage(d.TabSheet2);
      d.B_CondicoesEspeciais->userClick();
      EXPECT_EQ(d.MainTable->FieldByName("OBSERVACAO")->AsString(), c.observacao);
      Desiste(d);
    });
    f.B_Altera->userClick();
  }
}

// A plate state that is not on file sends the clerk back to it.
TEST_F(FreteCTRCTest, PlateStateMustBeOnFile) {
  db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('MS', 'MATO GROSSO DO SUL')");
  Documento(1, 11, "P");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    // MS is on file, so the focus may move on; XX must show the message and bring the focus back
    // to the field.
    d.DBEdit_UFPlaca->typeAndLeave("MS");
    EXPECT_NE(d.ActiveControl(), d.DBEdit_UFPlaca);
    ui.expectDlg(mtInformation,
                 "Unidade de Federação não localizada! Verifique se foi informada corretamente.");
    d.DBEdit_UFPlaca->typeAndLeave("XX");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit_UFPlaca);
    d.DBEdit_UFPlaca->typeAndLeave("");  // none is no state to check
    Desiste(d);
  });
  f.B_Altera->userClick();
}

// Here the question comes before the check for a selection, so with nothing selected the clerk
// answers yes and is then told to select. Returning a document to pending checks in the opposite
// order.
TEST_F(FreteCTRCTest, CancelAsksFirstAndCancelsTheSelection) {
  Documento(1, 11, "I");
  Documento(2, 12, "I");
  Documento(3, 13, "I");
  TF_Fretes_CTRC& f = Abre();
  f.cbImpressos->userClick();

  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar o CTRC ???").reply(mrYes);
  ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar o(s) frete(s) !").reply(mrOk);
  f.b_cancelar->userClick();

  Seleciona({0, 2});
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar o CTRC ???").reply(mrNo);
  f.b_cancelar->userClick();
  EXPECT_EQ(Situacao(1), "I");

  // Nothing is selected again after the refused question, so the selection of rows 0 and 2 has to
  // outlive a "no".
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar o CTRC ???").reply(mrYes);
  f.b_cancelar->userClick();
  EXPECT_EQ(Situacao(1), "C");
  EXPECT_EQ(Situacao(2), "I");
  EXPECT_EQ(Situacao(3), "C");
  // Cancelled documents drop out of the list because cbCancelados is not ticked.
  EXPECT_EQ(Numeros(), (std::vector<int>{12}));
}

TEST_F(FreteCTRCTest, DeleteRemovesTheSelectedPendingDocuments) {
  Documento(1, 11, "P");
  Documento(2, 12, "P");
  Documento(3, 13, "P");
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0, 1});
  // One question covers the whole selection; a second one would find no answer queued.
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  f.B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 1);
  EXPECT_EQ(Situacao(3), "P");
}

// A transaction the caller holds is joined: the deletions stay in it,
// uncommitted, for the caller to end.
TEST_F(FreteCTRCTest, DeleteJoinsACallersTransactionAndLeavesItOpen) {
  Documento(1, 11, "P");
  Documento(2, 12, "P");
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0, 1});
  TDatabase& banco = *Session().FindDatabase("Data_Base");
  banco.StartTransaction();
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  f.B_Exclui->userClick();
  ASSERT_TRUE(banco.InTransaction());
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 0);
  // Had the form committed, this rollback could not bring the two documents back.
  banco.Rollback();
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 2);
}

// Without a selection the message appears alone, with no question before it. Going back to pending
// also marks the document as altered.
TEST_F(FreteCTRCTest, ReturnToPendingAsksAfterTheSelection) {
  Documento(1, 11, "I");
  TF_Fretes_CTRC& f = Abre();
  f.cbImpressos->userClick();
  ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar o(s) frete(s) !").reply(mrOk);
  f.b_liberar->userClick();
  Seleciona({0});
  ui.expectDlg(mtConfirmation, "Deseja Voltar o Frete para a Situação Pendente ???").reply(mrYes);
  f.b_liberar->userClick();
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(db.value("SELECT ALTERADO FROM VORTA_PEC.FRETE_CTRC").AsInteger(), 1);
}

// Documento files no carried notes, so the release is refused without any question and LIBERADO
// stays 0.
TEST_F(FreteCTRCTest, ReleaseForEmissionNeedsCarriedNotes) {
  Parametro("UTILIZA_CTE", "1");
  Documento(1, 11, "P");
  TF_Fretes_CTRC& f = Abre();
  ASSERT_TRUE(f.b_liberar_emissao->Visible());
  EXPECT_EQ(f.b_liberar_emissao->Caption, "Libera&r p/ Emissão");
  ui.expectDlg(mtError,
               "Não é possível liberar o CTRC para emissão, pois não há notas transportadas "
               "cadastradas!")
      .reply(mrOk);
  f.b_liberar_emissao->userClick();
  EXPECT_EQ(db.value("SELECT LIBERADO FROM VORTA_PEC.FRETE_CTRC").AsInteger(), 0);
}

// The selection is worked through in order and stops at document 2, whose CT-e is authorised.
// Document 1 was released before that and keeps its new state, P0; document 3 is not reached and
// stays I1.
TEST_F(FreteCTRCTest, ReleaseForAlterationStopsAtAnAuthorisedCTe) {
  Parametro("UTILIZA_CTE", "1");
  Documento(1, 11, "I", 1, 0, "D", 1);
  Documento(2, 12, "I", 1, 0, "A", 1);
  Documento(3, 13, "I", 1, 0, "D", 1);
  TF_Fretes_CTRC& f = Abre();
  f.cbImpressos->userClick();
  // Once printed documents are listed as well, the same button offers release for alteration
  // instead of emission.
  EXPECT_EQ(f.b_liberar_emissao->Caption, "Libera&r p/ Alteração");
  Seleciona({0, 1, 2});
  ui.expectDlg(mtConfirmation, "Deseja Liberar o Frete para alteração ???").reply(mrYes);
  ui.expectDlg(mtError, "Não é possível Alterar o CTRC, pois o CTRC já está autorizado!")
      .reply(mrOk);
  f.b_liberar_emissao->userClick();
  auto estado = [&](int id) {
    return db
        .value("SELECT SITUACAO || LIBERADO FROM VORTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :I",
               {{"I", Variant(id + 100)}})
        .AsString();
  };
  EXPECT_EQ(estado(1), "P0");
  EXPECT_EQ(estado(2), "I1");
  EXPECT_EQ(estado(3), "I1");
}

// A document released for emission is looked at, not changed: F8 adds no
// remark, Grava writes nothing (not even who altered it), and a change that
// reached the record all the same is refused at the save.
TEST_F(FreteCTRCTest, ReleasedDocumentOpensReadOnly) {
  Documento(1, 11, "P", 1, 0, "D", 1);
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    EXPECT_FALSE(d.TabSheet1->Enabled());
    EXPECT_FALSE(d.TabSheet2->Enabled());
    EXPECT_FALSE(d.GroupBox_Mercadoria->Enabled());
    EXPECT_FALSE(d.b_AdicionaNota->Enabled());
    d.pressKey(VK_F8);
    EXPECT_EQ(d.MainTable->FieldByName("OBSERVACAO")->AsString(), "");
    // On a released document the button just closes the form, with no message.
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  f.B_Altera->userClick();
  // Nulls are replaced so that the text always compares: "-/0" means no remark and no alteration
  // mark.
  auto gravado = [&] {
    return db
        .value(
            "SELECT NVL(OBSERVACAO, '-') || '/' || NVL(ALTERADO, 0) FROM "
            "VORTA_PEC.FRETE_CTRC")
        .AsString();
  };
  EXPECT_EQ(gravado(), "-/0");

  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    // Writes straight to the record, past the disabled pages, to reach the refusal made at the
    // save. This time the form stays open, unlike the save without a change above.
    d.MainTable->FieldByName("OBSERVACAO")->SetAsString("TEXTO NAO LIBERADO");
    ui.expectDlg(mtError, "Não é possível Alterar o CTRC, pois o CTRC está liberado para emissão!")
        .reply(mrOk);
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Visible());
    Desiste(d);
  });
  f.B_Altera->userClick();
  EXPECT_EQ(gravado(), "-/0");
}

}  // namespace
}  // namespace vorta
