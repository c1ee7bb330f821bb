// Related documents of a note: incoming notes found by their fields and
// refused when they are the note itself, cancelled or already related;
// whole romaneios; the manual apportionment of the note's value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

using namespace vorta;

namespace {

// Checks how documents get related to incoming note 101, by driving the detail screen and its
// related-documents dialog against a seeded database. A test seeds rows with SQL, enters the note
// through NaNota, and queues an onModal handler before the click, key or handler call that opens
// the dialog. The dialog has no row of its own here: the tests fill and read the detail screen's
// q_DocumentosRelacionados while it is open. What was stored is then read back from
// NOTA_ENTRADA_DOCUMENTOS, so a refusal also has to show that it left no row.
class RelacionadosTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

  // Seeds three notes: 101 is the one being edited, 102 a plain one that can be related, and 103
  // has situation "C", the one refused as cancelled. The first number of each is the sequential
  // key and the second the number a clerk types, so typing 102 must end up stored as 2.
  RelacionadosTest() {
    InsereNota(
        {1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TIPO_DOCUMENTOS_RELACIONADOS", "'NE'"}}});
    InsereNota({2, 102});
    InsereNota({3, 103, "C"});
    // Runs after the three inserts so that it reaches them all. The apportionment test depends on
    // note 101 being worth exactly 100.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100");
  }

  // Types an incoming note's number (and the rateio) in the dialog and
  // saves; `mensagem` is the refusal expected, empty when it saves.
  void RelacionaEntrada(Detalhe& d, int numero, const std::string& mensagem, double rateio = -1) {
    // The handler is only queued here and runs when the dialog opens from the add call at the end
    // of this method. Its captures by reference hold because that call comes before the method
    // returns.
    ui.onModal<Dialogo>([&](Dialogo& f) {
      TQuery* q = d.q_DocumentosRelacionados;
      q->FieldByName("NUMERO_DOCUMENTO")->SetAsString(std::to_string(numero));
      q->FieldByName("SERIE")->SetAsString("1");
      q->FieldByName("ESPECIE")->SetAsString("NFE");
      // The default of -1 leaves VALOR_RATEIO untouched, while 0 is written to the row. That keeps
      // "no value given" apart from "zero given", which manual apportionment refuses.
      if (rateio >= 0) q->FieldByName("VALOR_RATEIO")->SetValue(Variant(rateio));
      // The expected dialog type follows from the text: a message that starts with "Atenção!" is
      // awaited as an error and the others as information. containing() lets a caller pass only
      // part of a message, such as one cut off just before an amount.
      if (!mensagem.empty()) {
        ui.expectDlg(mensagem.rfind("Atenção!", 0) == 0 ? mtError : mtInformation, mensagem)
            .containing();
        f.B_Grava->userClick();
        EXPECT_TRUE(f.Visible());
        // A refused save leaves the row pending, so leaving the dialog asks whether to save it.
        // Answering no drops the row, and the next call in the same test starts from a new one.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        f.B_Sair->userClick();
      } else {
        f.B_Grava->userClick();
      }
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  }

  // Counts the rows of the whole table and not just those of note 101, so it suits tests where no
  // other note relates anything.
  int Relacionadas() {
    return static_cast<int>(
        db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS").AsFloat());
  }
};

// The grid's menu: "Adiciona" and "Modifica" both start a new row (the
// clerks' menu has always added), "Exclui" deletes the current row.
TEST_F(RelacionadosTest, TheGridsMenuAddsFromBothItsFirstItemsAndDeletes) {
  InsereNota({4, 104});
  // The tests that select the related-documents tab and use its controls set these two category
  // flags first. Those that call b_addDocumentosRelacionadosClick directly do without them.
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, "
      "PERMITIR_DIGITACAO_MANUAL = 1");
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    d.grd_DocRelacionados->userClick();
    // The first pass presses Insert to relate 102 and the second presses Alt+Enter to relate 104.
    // The state check inside the dialog shows that the second key also inserts a row and does not
    // edit the one just saved.
    for (const auto& [tecla, nota] : {std::pair{ssNone, 102}, std::pair{ssAlt, 104}}) {
      // The init capture copies the value under its own name, because before C++20 a lambda cannot
      // capture a structured binding.
      ui.onModal<Dialogo>([&, nota = nota](Dialogo& f) {
        TQuery* q = d.q_DocumentosRelacionados;
        EXPECT_EQ(q->State(), dsInsert);
        q->FieldByName("NUMERO_DOCUMENTO")->SetAsString(std::to_string(nota));
        q->FieldByName("SERIE")->SetAsString("1");
        q->FieldByName("ESPECIE")->SetAsString("NFE");
        f.B_Grava->userClick();
      });
      d.grd_DocRelacionados->userClick();
      d.pressKey(tecla == ssNone ? VK_INSERT : VK_RETURN, tecla);
    }
    // Two rows prove that the second key did not overwrite the first row. Ctrl+Delete then removes
    // the current one, which leaves the single row counted after the note is closed.
    EXPECT_EQ(Relacionadas(), 2);
    ui.expectDlg(mtConfirmation, "Confirma exclusão do registro?").reply(mrYes);
    d.grd_DocRelacionados->userClick();
    d.pressKey(VK_DELETE, ssCtrl);
  });
  EXPECT_EQ(Relacionadas(), 1);
}

// A saved incoming note's row opens with only its apportioned value free:
// neither its fields nor their searches can point it at another note.
TEST_F(RelacionadosTest, ARelatedIncomingNoteOpensWithItsNoteAndPartnerLocked) {
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, "
      "PERMITIR_DIGITACAO_MANUAL = 1");
  // Stores the relation directly, from note 1 to note 2, so the row already exists when the note
  // is opened. The lock under test applies to a saved row; a new row has to accept a partner and a
  // number.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
      "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, TIPO) VALUES (1, 1, 2, 'E')");
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    // The assertions on the controls sit in a handler that would not run if the button opened
    // nothing. The flag makes the test fail in that case too.
    bool abriu = false;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      abriu = true;
      for (TControl* c : std::initializer_list<TControl*>{
               f.edtFornecedorNE, f.edtNumeroNE, f.b_FornecedorNE, f.b_NotaEntrada, f.B_Novo})
        EXPECT_FALSE(c->Enabled()) << c->Name();
      EXPECT_TRUE(f.B_Grava->Enabled());
      // With the row cancelled first, no question about changed data is expected on leaving,
      // unlike in RelacionaEntrada, where the row is still pending.
      d.q_DocumentosRelacionados->Cancel();
      f.B_Sair->userClick();
    });
    d.B_modificaRef->userClick();
    EXPECT_TRUE(abriu);
  });
}

// Three refusals come before the one save and the duplicate after it, since the duplicate needs a
// stored row to clash with. A single row at the end shows that none of the four refusals wrote
// anything.
TEST_F(RelacionadosTest, AnIncomingNoteIsRelatedOnceAndNeverItselfNorACancelledOne) {
  NaNota(101, [&](Detalhe& d) {
    RelacionaEntrada(d, 101,
                     "A Nota Fiscal que está sendo editada não pode ser relacionada a ela "
                     "mesma!");
    RelacionaEntrada(d, 103, "Operação não permitida! Nota Fiscal Cancelada ou Denegada!");
    RelacionaEntrada(d, 999, "A nota de entrada informada não foi localizada.");
    RelacionaEntrada(d, 102, "");
    // One related document is enough to lock the type selector, as the rows already stored belong
    // to the chosen type. The apportionment test checks that deleting them frees it again.
    EXPECT_FALSE(d.dbcomboTipo->Enabled());
    RelacionaEntrada(d, 102, "Documento já relacionado!");
  });
  auto r = db.exec(
      "SELECT TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA FROM "
      "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsString(), "E");
  // The stored reference is the sequential key 2 and not the typed number 102.
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 2);
  // an outgoing note of 0 is stored as none
  EXPECT_TRUE(r.Rows[0][2].IsNull());
}

// A number typed after the partner's CNPJ finds the partner's note and
// fills the row; a cancelled one, or another partner, leaves nothing of it.
TEST_F(RelacionadosTest, ATypedNumberFindsThePartnersNoteAndAnotherPartnerClearsIt) {
  NaNota(101, [&](Detalhe& d) {
    TQuery* q = d.q_DocumentosRelacionados;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      f.edtFornecedorNE->typeAndLeave("44.555.666/0001-99");
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "FRIGORIFICO BOI GORDO");
      // The cancelled 103 sits between two searches for 102. The middle case must wipe what the
      // first one filled in, and the last must fill it again, so that a failed search does not
      // spoil the next. A null Variant stands for "no note found".
      const struct {
        const char* numero;
        Variant nota;
        const char* serie;
      } casos[] = {{"102", Variant(2), "1"}, {"103", Variant(), ""}, {"102", Variant(2), "1"}};
      for (const auto& c : casos) {
        f.edtNumeroNE->typeAndLeave(c.numero);
        EXPECT_EQ(f.nota_entrada_relacionada.IsNull(), c.nota.IsNull()) << c.numero;
        if (!c.nota.IsNull()) {
          // Both cases that find a note type 102, so the key can be compared with a plain 2.
          EXPECT_EQ(f.nota_entrada_relacionada.AsInteger(), 2) << c.numero;
        }
        // A cleared series reads as an empty string here, which lets one comparison serve both
        // outcomes. The entry date has no such text form and is checked for null instead.
        EXPECT_EQ(q->FieldByName("SERIE")->AsString(), c.serie) << c.numero;
        EXPECT_EQ(q->FieldByName("DATA_ENTRADA")->IsNull(), c.nota.IsNull()) << c.numero;
      }
      EXPECT_EQ(q->FieldByName("ESPECIE")->AsString(), "NFE");
      // The row holds note 102 of the first partner at this point. Changing the partner has to
      // drop the number and series, or the row would pair the new partner with another one's note.
      f.edtFornecedorNE->typeAndLeave("77.888.999/0001-00");
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "EMBALAGENS 10%_OFF");
      EXPECT_TRUE(q->FieldByName("NUMERO_DOCUMENTO")->IsNull());
      EXPECT_TRUE(q->FieldByName("SERIE")->IsNull());
      q->Cancel();
      f.B_Sair->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  });
}

// On a note of no kind a new row may be any of three kinds; moving to
// another tab starts the row over.
TEST_F(RelacionadosTest, ATabChangedByHandStartsTheRowOver) {
  // Clears the kind that the constructor set to 'NE', because a note with a kind opens the dialog
  // on that kind's tab.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = NULL");
  NaNota(101, [&](Detalhe& d) {
    TQuery* q = d.q_DocumentosRelacionados;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      EXPECT_TRUE(f.ts_nota_entrada->TabVisible);
      EXPECT_TRUE(f.ts_nota_saida->TabVisible);
      EXPECT_TRUE(f.TabNFP->TabVisible);
      // The fourth tab stays hidden for a note of no kind. The rancher test sees it shown once the
      // kind is 'NP'.
      EXPECT_FALSE(f.TabNP->TabVisible);
      f.edtFornecedorNE->typeAndLeave("44.555.666/0001-99");
      f.edtNumeroNE->typeAndLeave("102");
      // Without a found note the checks for null below would pass without proving anything, hence
      // the ASSERT. It returns from the handler alone and not from the whole test.
      ASSERT_FALSE(f.nota_entrada_relacionada.IsNull());
      f.pc_Notas->userSelect(f.ts_nota_saida);
      // The found note is held in two places, the dialog's nota_entrada_relacionada and the fields
      // of the row. Both must be emptied, or a save from the other tab could still carry the old
      // note.
      EXPECT_TRUE(f.nota_entrada_relacionada.IsNull());
      for (const char* c : {"CODIGO_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE",
                            "CLIENTE_FORNECEDOR", "DATA_ENTRADA"})
        EXPECT_TRUE(q->FieldByName(c)->IsNull()) << c;
      q->Cancel();
      f.B_Sair->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  });
}

// Follows the note's 100 down to nothing. Zero is refused, 60 is saved and leaves 40 pending,
// 40.01 more would make 100.01 and is refused, and exactly 40 is accepted and leaves 0. The limit
// itself is therefore allowed.
TEST_F(RelacionadosTest, ManualApportionmentMayReachTheNotesValueButNotPassIt) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET RATEIO_MANUAL = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  InsereNota({4, 104});
  NaNota(101, [&](Detalhe& d) {
    RelacionaEntrada(d, 102, "Atenção! Quando a opção Rateio Manual estiver selecionada", 0);
    RelacionaEntrada(d, 102, "", 60);
    EXPECT_EQ(d.retornaValorPendenteRel(), 40);
    // The amount in the message is the sum with the new row included, 60 + 40.01, written with a
    // decimal comma. The text stops before the note's own value, which the partial match permits.
    RelacionaEntrada(d, 104,
                     "Atenção! O valor do Rateio dos documentos referenciados de Entrada "
                     "R$ 100,01 ultrapassou o valor da nota Fiscal R$ ",
                     40.01);
    RelacionaEntrada(d, 104, "", 40);
    EXPECT_EQ(d.retornaValorPendenteRel(), 0);
    // Deleting the last rows frees the type selector again.
    for (int i = 0; i < 2; ++i) {
      // Each deletion asks once, so each pass queues one confirmation before its click.
      ui.expectDlg(mtConfirmation, "Confirma exclusão do registro?").reply(mrYes);
      d.b_delDocumentosRelacionadosClick(nullptr);
    }
    EXPECT_TRUE(d.dbcomboTipo->Enabled());
  });
  EXPECT_EQ(Relacionadas(), 0);
}

// Once documents are related the apportionment mode is theirs: the tab
// keeps "Rateio Manual" disabled, and a save of the note with the mode
// switched all the same (no control of the screen allows it) is refused in
// either direction and stores nothing.
TEST_F(RelacionadosTest, ANoteThatRelatesDocumentsKeepsItsApportionmentMode) {
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, "
      "PERMITIR_DIGITACAO_MANUAL = 1");
  // The same refusal is expected in both directions, from manual to automatic and back.
  const char* kRecusa =
      "Operação não permitida! O Rateio Manual não pode ser alterado enquanto a nota possuir "
      "documentos relacionados!";
  // `guardado` is the mode stored before the note is opened. `rateio` is spliced into the SQL as
  // raw text so that it can be either a number or NULL: the manual case has an apportioned value
  // and the other has none.
  struct Caso {
    int guardado;
    const char* rateio;
  };
  for (const Caso& c : {Caso{1, "60"}, Caso{0, "NULL"}}) {
    SCOPED_TRACE(c.guardado);
    // Each pass starts from an empty table, since the insert below uses the key 1 again.
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET RATEIO_MANUAL = " + std::to_string(c.guardado) +
            " WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
        "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, TIPO, VALOR_RATEIO) VALUES (1, 1, 2, "
        "'E', " +
        std::string(c.rateio) + ")");
    NaNota(101, [&](Detalhe& d) {
      d.PageControl1->userSelect(d.tsDocumentosRelacionados);
      EXPECT_FALSE(d.checkRateioManual->Enabled());
      EXPECT_FALSE(d.dbcomboTipo->Enabled());
      d.Nota()->Edit();
      // Flips the stored mode, 1 to 0 in the first pass and 0 to 1 in the second. It writes to the
      // dataset because the check box has just been shown to be disabled.
      d.Nota()->FieldByName("RATEIO_MANUAL")->SetValue(1 - c.guardado);
      d.b_conferir_nota->SetEnabled(false);
      ui.expectDlg(mtError, kRecusa);
      d.B_Grava->userClick();
      EXPECT_TRUE(d.Visible());
      // Leaving a note saved with no items asks first.
      ui.expectDlg(mtConfirmation,
                   "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
          .reply(mrYes);
    });
    // Closes the list between passes, as the next one opens the same note again with another
    // stored mode.
    FechaLista();
    // Reads the table and not the screen's dataset, which still held the flipped value when the
    // save was refused.
    EXPECT_EQ(db.value("SELECT RATEIO_MANUAL FROM VORTA_MAT.NOTA_ENTRADA WHERE "
                       "SEQUENCIAL_NOTA_ENTRADA = 1")
                  .AsFloat(),
              c.guardado);
  }
}

TEST_F(RelacionadosTest, AWholeRomaneioRelatesItsAvailableNotesUnderTheMasterOfATransshipment) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NS'");
  // Romaneio 9 is the master of 10 and 11, but only 10 is flagged as a transshipment; 12 stands
  // alone. That one flag decides the romaneio under which a related note is stored.
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE, "
      "TRANSBORDO_CARGA) VALUES (9, NULL, 0), (10, 9, 1), (11, 9, 0), (12, NULL, 0)");
  // Romaneio 9 was carried by the note's supplier as a transport company.
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
      "RAZAO_SOCIAL) VALUES (60, 150, 'BOI GORDO TRANSPORTES')");
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 60 WHERE SEQUENCIAL_ROMANEIO = 9");
  // One available note on each of 9, 10 and 11, plus 93 on romaneio 9 with situation 'C', which
  // must not be related. Naming romaneio 9 is thus expected to give three rows: 90 under 9, 91
  // under 9, and 92 under 11.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, "
      "SITUACAO) VALUES (90, 900, 9, 'A'), (91, 901, 10, 'A'), (92, 902, 11, 'A'), "
      "(93, 903, 9, 'C')");
  // Opens the dialog and relates romaneio 9. With `vazio` false it first tries 12, which has no
  // carrier and is refused, and then saves 9. With `vazio` true it expects nothing left to relate.
  auto romaneio = [&](Detalhe& d, bool vazio) {
    ui.onModal<Dialogo>([&](Dialogo& f) {
      if (!vazio) {
        ui.expectDlg(mtError,
                     "O Romaneio informado não foi transportado pela transportadora "
                     "informada na nota ")
            .containing();
        d.q_DocumentosRelacionados->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Variant(12));
        // The exit handler is called directly so that the test can catch the EAbort it raises to
        // stop the flow. The refused number must also be gone from the row, leaving the field
        // ready for another.
        EXPECT_THROW(f.edtRomaneioExit(nullptr), EAbort);
        EXPECT_TRUE(d.q_DocumentosRelacionados->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull());
      }
      d.q_DocumentosRelacionados->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Variant(9));
      // Romaneio 9 passes the carrier check even when its notes are used up. The lack of available
      // notes shows at the save, not on leaving the field.
      f.edtRomaneioExit(nullptr);
      if (vazio) {
        ui.expectDlg(mtError, "Não existem notas disponíveis para o romaneio informado!");
        f.B_Grava->userClick();
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        f.B_Sair->userClick();
      } else {
        f.B_Grava->userClick();
      }
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  };
  NaNota(101, [&](Detalhe& d) {
    // The order matters: the first call relates all the available notes of the romaneio, which is
    // what makes the second call find none.
    romaneio(d, false);
    romaneio(d, true);
  });
  auto r = db.exec(
      "SELECT NOTA_SAIDA_RELACIONADA, SEQUENCIAL_ROMANEIO, TIPO FROM "
      "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS ORDER BY NOTA_SAIDA_RELACIONADA");
  // Three rows show both that the cancelled note 93 was left out and that the second attempt added
  // nothing.
  ASSERT_EQ(r.Rows.size(), 3u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 90);
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 9);
  // the transshipped load is stored under its master, the other under its own
  EXPECT_EQ(r.Rows[1][1].AsInteger(), 9);
  EXPECT_EQ(r.Rows[2][0].AsInteger(), 92);
  EXPECT_EQ(r.Rows[2][1].AsInteger(), 11);
  EXPECT_EQ(r.Rows[2][2].AsString(), "S");
}

TEST_F(RelacionadosTest, AProducersNFeNeedsTheRanchersPropertyAndAKeyWithItsTaxpayerNumber) {
  // Builds the chain that the access key has to agree with: property 40 has a CEP in a city of SP,
  // and the state's code is 35. Property 41 shares that CEP but belongs to entity 401, so its
  // owner is what makes it wrong for rancher 400.
  for (const char* sql : {
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NP'",
           "UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 35 WHERE UF = 'SP'",
           "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'ARACATUBA', 'SP')",
           "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('16010-000', 1)",
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF) VALUES "
           "(400, 400, 'JOSE PECUARISTA', '123.456.789-09'), (401, 401, 'OUTRO', '1')",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
           "CEP, CNPJ_PROPRIEDADE) VALUES (40, 400, 'FAZENDA BOA VISTA', '16010-000', "
           "'11.222.333/0001-81'), (41, 401, 'FAZENDA VIZINHA', '16010-000', NULL)",
       })
    db.exec(sql);
  // Fills a whole producer's row for rancher 400 and varies only the property and the key, so each
  // refusal can be put down to one of them. An empty `mensagem` means the save must go through.
  auto produtor = [&](Detalhe& d, int propriedade, const std::string& chave,
                      const std::string& mensagem) {
    ui.onModal<Dialogo>([&](Dialogo& f) {
      TQuery* q = d.q_DocumentosRelacionados;
      q->FieldByName("ESPECIE")->SetAsString("NFe");
      q->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetValue(Variant(5));
      q->FieldByName("NUMERO_DOCUMENTO")->SetAsString("777");
      q->FieldByName("SERIE")->SetAsString("1");
      q->FieldByName("CODIGO_ENTIDADE")->SetValue(Variant(400));
      q->FieldByName("NP_ID_PROPRIEDADE_RURAL")->SetValue(Variant(propriedade));
      q->FieldByName("DATA_EMISSAO")->SetValue(Variant(TDateTime(kHoje)));
      q->FieldByName("CHAVE_ACESSO")->SetAsString(chave);
      if (mensagem.empty()) {
        f.B_Grava->userClick();
        return;
      }
      // The message about the CNPJ is expected as an error and the one about the property as
      // information, so the start of the text selects the type.
      ui.expectDlg(mensagem.rfind("O CNPJ", 0) == 0 ? mtError : mtInformation, mensagem);
      f.B_Grava->userClick();
      EXPECT_TRUE(f.Visible());
      q->Cancel();
      f.B_Sair->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  };
  // This key agrees with the row: state 35, the digits of property 40's CNPJ, model 55, series 1
  // and number 777. The mismatching key below differs from it only in the CNPJ.
  const std::string certa = Chave(35, "2403", "11222333000181", 55, 1, 777);
  NaNota(101, [&](Detalhe& d) {
    // The key is the matching one here, so the refusal must come from the property, which belongs
    // to another entity.
    produtor(d, 41, certa, "Propriedade Rural inválida para o Pecuarista informado ! ");
    produtor(d, 40, Chave(35, "2403", "99888777000166", 55, 1, 777),
             "O CNPJ 99888777000166 informado na chave de acesso diverge do CNPJ cadastrado na "
             "Propriedade rural ou Entidade 11222333000181 !");
    produtor(d, 40, certa, "");
  });
  auto r = db.exec(
      "SELECT TIPO, NP_ID_ENTIDADE, NP_ID_PROPRIEDADE_RURAL, NP_CHAVE_ACESSO, "
      "NP_NUMERO_NOTA_FISCAL_PRODUTOR FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
  // The two refused attempts left no row. The accepted one is stored as 'P', with its data in the
  // NP_ columns.
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsString(), "P");
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 400);
  EXPECT_EQ(r.Rows[0][2].AsInteger(), 40);
  EXPECT_EQ(r.Rows[0][3].AsString(), certa);
  EXPECT_EQ(r.Rows[0][4].AsString(), "777");
}

TEST_F(RelacionadosTest, EachKindOfRelatedDocumentReadsItsOwnValuesAndFreight) {
  InsereNota({4, 104});
  InsereNota({5, 105});
  InsereNota({6, 106, "A", kHoje, kAcougue, 1, kDevolucao});
  // Seeds one source for each kind of document and relates all of them to note 1 in seven rows.
  // Reception 72 is inserted before 71 on purpose of order: row 5 names no reception and must get
  // 71, while row 6 names 72 and must keep it.
  for (
      const char* sql : {
          // Orders 1 and 2 reached the related notes 2 and 4 (order 1 through
          // both); order 3 only an unrelated note.
          "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, FRETE) "
          "VALUES (1, 2024, 10), (2, 2024, 5), (3, 2024, 100)",
          "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
          "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (2, 1, 2024), (4, 1, 2024), "
          "(2, 2, 2024), (5, 3, 2024)",
          "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, VALOR_FRETE_PAGAR) VALUES (30, 7)",
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "VALOR_TOTAL) VALUES (90, 900, 30, 300)",
          "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
          "ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, "
          "VALOR_TOTAL) VALUES (70, 7, 150, 4321, '2', 'NFP', 5000)",
          "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
          "VALOR_FRETE) VALUES (72, 7, 40), (71, 7, 30)",
          "INSERT INTO VORTA_FIS.CTE (ID_CTE, SERIE, NUMERO_DOCUMENTO, ESPECIE, CHAVE_ACESSO, "
          "VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (80, '1', 555, 'CTE', '3524', 250)",
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
          "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, "
          "ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO, ID_CTE, TIPO) VALUES "
          "(1, 1, 2, NULL, NULL, NULL, NULL, 'E'), (2, 1, 4, NULL, NULL, NULL, NULL, 'E'), "
          "(3, 1, 6, NULL, NULL, NULL, NULL, 'E'), (4, 1, NULL, 90, NULL, NULL, NULL, 'S'), "
          "(5, 1, NULL, NULL, 70, NULL, NULL, 'R'), (6, 1, NULL, NULL, 70, 72, NULL, 'R'), "
          "(7, 1, NULL, NULL, NULL, NULL, 80, 'C')",
      })
    db.exec(sql);
  // Per row: partner, document value, freight, reception.
  struct Esperado {
    // `linha` is the key of the related row. `recepcao` is 0 where the row has no reception,
    // matching what ValorOuZero gives for a null.
    int linha;
    const char* parceiro;
    double valor, frete;
    int recepcao;
  };
  // Rows 1 and 2 both show 15, the freight of orders 1 and 2 together: 10 + 5. Order 1 counts once
  // although it reached both notes, and note 4 shows the full 15 although only order 1 reached it.
  // Order 3's 100 stays out. Row 4 takes its 7 from the outgoing note's order, and row 7 shows the
  // name of note 101's supplier although its CT-e was seeded with no partner.
  const Esperado esperados[] = {
      {1, "FRIGORIFICO BOI GORDO", 100, 15, 0},
      {2, "FRIGORIFICO BOI GORDO", 100, 15, 0},
      {3, "ACOUGUE CENTRAL", 100, 0, 0},
      {4, "", 300, 7, 0},
      // the first reception of the producer's note's order, or the one stored
      {5, "FRIGORIFICO BOI GORDO", 5000, 30, 71},
      {6, "FRIGORIFICO BOI GORDO", 5000, 40, 72},
      {7, "FRIGORIFICO BOI GORDO", 250, 0, 0},
  };
  NaNota(101, [&](Detalhe& d) {
    d.AtualizaDocumentosRelacionados();
    TQuery* q = d.q_DocumentosRelacionados;
    EXPECT_EQ(q->RecordCount(), 7);
    for (const Esperado& e : esperados) {
      // The rows are found by key, so the test does not depend on the order in which the list
      // shows them. The ASSERT keeps a missing row from being compared with another row's values.
      ASSERT_TRUE(q->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", Variant(e.linha))) << e.linha;
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), e.parceiro) << e.linha;
      EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->AsFloat(), e.valor) << e.linha;
      EXPECT_EQ(q->FieldByName("VALOR_FRETE")->AsFloat(), e.frete) << e.linha;
      EXPECT_EQ(static_cast<int>(ValorOuZero(q->FieldByName("ID_RECEBIMENTO_GADO")->Value())),
                e.recepcao)
          << e.linha;
    }
    ASSERT_TRUE(q->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", Variant(5)));
    EXPECT_EQ(q->FieldByName("DESCRICAO_NOTA")->AsString(), "4321 - ");
    ASSERT_TRUE(q->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", Variant(7)));
    EXPECT_EQ(q->FieldByName("DESCRICAO_TIPO")->AsString(), "CT-e");
    EXPECT_EQ(q->FieldByName("NUMERO_DOCUMENTO")->AsInteger(), 555);
    EXPECT_EQ(q->FieldByName("CHAVE_ACESSO")->AsString(), "3524");
  });
}

// The first column of every row the search lists.
std::vector<int> Listados(TF_PesquisaGlobal2& p) {
  // Walks the search's own query and leaves it at its end. A test that lists several rows and
  // wants to accept one must therefore call Locate before B_OK. The column is read by position
  // because its name differs from one search to another.
  std::vector<int> r;
  for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
    r.push_back(static_cast<int>(ValorOuZero(p.Query->Fields(0)->Value())));
  return r;
}

TEST_F(RelacionadosTest, TheCTeSearchOffersOnlyThePartnersFreeCTeAndAnUnacceptedOneIsNotSaved) {
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'CT' WHERE "
      "SEQUENCIAL_NOTA_ENTRADA = 1");
  // 80 the supplier sent; 81 it took but note 2 relates and was entered as;
  // 82 cancelled; 83 of another partner.
  db.exec(
      "INSERT INTO VORTA_FIS.CTE (ID_CTE, SITUACAO, NUMERO_DOCUMENTO, SERIE, ESPECIE, "
      "CHAVE_ACESSO, REMETENTE_ID_ENTIDADE, TOMADOR_ID_ENTIDADE, EMITENTE_ID_ENTIDADE, "
      "DESTINATARIO_ID_ENTIDADE, SEQUENCIAL_NOTA_ENTRADA) VALUES "
      "(80, 'A', 800, '1', 'CTE', 'K80', 150, NULL, NULL, NULL, NULL), "
      "(81, 'A', 801, '1', 'CTE', 'K81', NULL, 150, NULL, NULL, 2), "
      "(82, 'C', 802, '1', 'CTE', 'K82', NULL, NULL, 150, NULL, NULL), "
      "(83, 'A', 803, '1', 'CTE', 'K83', NULL, NULL, NULL, 151, NULL)");
  // Relating 81 to note 2 is what takes it out of the offer for note 1, even though the supplier
  // is its taker.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
      "SEQUENCIAL_NOTA_ENTRADA, ID_CTE, TIPO) VALUES (50, 2, 81, 'C')");
  NaNota(101, [&](Detalhe& d) {
    TQuery* q = d.q_DocumentosRelacionados;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      EXPECT_TRUE(f.TabCTe->TabVisible);
      // This handler is queued from inside the dialog's own handler and answers the search that
      // b_CTe opens further down.
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        // Only 80 is left: 81 is already used by note 2, 82 is cancelled and 83 belongs to another
        // partner.
        EXPECT_EQ(Listados(p), std::vector<int>{80});
        // searched by the CT-e's number, the second column
        p.ComboBox1->userSelect("Número Documento");
        p.Word_Search->typeText("9");
        p.B_Pesquisa->userClick();
        EXPECT_TRUE(p.Query->IsEmpty());
        p.Word_Search->typeText("800");
        p.B_Pesquisa->userClick();
        p.B_OK->userClick();
      });
      f.b_CTe->userClick();
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "FRIGORIFICO BOI GORDO");
      EXPECT_EQ(q->FieldByName("CHAVE_ACESSO")->AsString(), "K80");
      f.B_Grava->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
    ui.onModal<Dialogo>([&](Dialogo& f) {
      // A typed code has to pass the same conditions as the search. CT-e 81 exists but is taken,
      // so no key is filled in and the save is refused as if no CT-e had been given.
      f.edtCTe->typeAndLeave("81");
      EXPECT_TRUE(q->FieldByName("CHAVE_ACESSO")->IsNull());
      ui.expectDlg(mtError, "Operação não permitida! CTe não informado!");
      f.B_Grava->userClick();
      EXPECT_TRUE(f.Visible());
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      f.B_Sair->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
    // The refused row must be gone from the open list as well as from the table, which is read
    // after the note is closed.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("DESCRICAO_TIPO")->AsString(), "CT-e");
  });
  auto r = db.exec(
      "SELECT ID_CTE, TIPO FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 80);
  EXPECT_EQ(r.Rows[0][1].AsString(), "C");
}

TEST_F(RelacionadosTest, OutgoingNotesAreSearchedWithinTheRomaneioOrAmongTheSuppliers) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NS'",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL) VALUES (60, 150, 'BOI GORDO TRANSPORTES')",
           // 9 carried by the supplier, 10 under it; 12 holds a note to the
           // supplier as a customer; 13 is nobody's.
           "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE, "
           "SEQUENCIAL_TRANSPORTADORA) VALUES (9, NULL, 60), (10, 9, NULL), (12, NULL, NULL), "
           "(13, NULL, NULL)",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
           "(61, 150, 'BOI GORDO VAREJO')",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
           "SEQUENCIAL_ROMANEIO, SITUACAO, CODIGO_CLIENTE, SERIE) VALUES "
           "(90, 900, 9, 'A', 60, '1'), (91, 901, 10, 'A', 60, '2'), (93, 903, 9, 'C', 60, '1'), "
           "(94, 904, 12, 'A', 61, '1'), (95, 905, 13, 'A', 60, '1')",
       })
    db.exec(sql);
  NaNota(101, [&](Detalhe& d) {
    TQuery* q = d.q_DocumentosRelacionados;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        // Romaneio 9 is offered because the supplier carried it, and 12 because note 904 in it
        // goes to the supplier as a customer. Romaneio 13 has neither link, and 10, which has no
        // carrier of its own, is not listed beside its master.
        EXPECT_EQ(Listados(p), (std::vector<int>{12, 9}));
        ASSERT_TRUE(p.Query->Locate("Romaneio", Variant(9)));
        p.B_OK->userClick();
      });
      // F3 in a code field opens its search
      f.edtRomaneio->SetFocus();
      // The key acts on the focused control, so the focus is set first. The handler for the search
      // must already be queued, since it opens within this call.
      f.pressKey(VK_F3);
      // the master's notes and those under it, none cancelled
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        EXPECT_EQ(Listados(p), (std::vector<int>{900, 901}));
        // The list shows the note's number first, but the row is located by its sequential key: 91
        // is note 901.
        ASSERT_TRUE(p.Query->Locate("Sequencial", Variant(91)));
        p.B_OK->userClick();
      });
      f.edtNumeroNS->SetFocus();
      f.pressKey(VK_F3);
      EXPECT_EQ(q->FieldByName("NUMERO_DOCUMENTO")->AsInteger(), 901);
      // The chosen note brings its own romaneio: the row held 9 for the search and now holds 10,
      // the one that note 901 is in.
      EXPECT_EQ(q->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 10);
      EXPECT_EQ(q->FieldByName("SERIE")->AsString(), "2");
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "ACOUGUE CENTRAL");
      // another romaneio drops the note chosen within the last one
      f.edtRomaneio->typeAndLeave("9");
      EXPECT_TRUE(q->FieldByName("NUMERO_DOCUMENTO")->IsNull());
      // Typing finds note 901 while the row holds romaneio 9, so a typed number reaches the notes
      // under the master just as the search does. The romaneio changes to 10 again.
      f.edtNumeroNS->typeAndLeave("901");
      EXPECT_EQ(q->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 10);
      f.B_Grava->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
    // Without a romaneio: the supplier's romaneios and its notes as a customer.
    ui.onModal<Dialogo>([&](Dialogo& f) {
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        // Note 900 comes through the romaneio the supplier carried and 904 through the supplier as
        // a customer. Note 903 is cancelled, 905 has no link to the supplier, and 901 was related
        // by the dialog before.
        EXPECT_EQ(Listados(p), (std::vector<int>{900, 904}));
        p.B_Cancela->userClick();
      });
      f.b_NotaSaida->userClick();
      f.edtNumeroNS->typeAndLeave("904");
      EXPECT_EQ(q->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 12);
      f.B_Grava->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  });
  auto r = db.exec(
      "SELECT NOTA_SAIDA_RELACIONADA FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE "
      "SEQUENCIAL_NOTA_ENTRADA = 1 ORDER BY 1");
  ASSERT_EQ(r.Rows.size(), 2u);
  // The rows hold the sequential keys, 91 for note 901 and 94 for note 904. Notes that were merely
  // listed in a search are not stored.
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 91);
  EXPECT_EQ(r.Rows[1][0].AsInteger(), 94);
}

TEST_F(RelacionadosTest, ACattleReceptionIsPickedByItsSuppliersProducersNoteAndReception) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'RG'",
           // 70 from Boi Gordo with receptions 71 and 72; 71 from another
           // supplier; 72 from Boi Gordo without a reception yet.
           "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
           "ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE) VALUES "
           "(70, 7, 150, 4321, '2'), (71, 8, 151, 555, '1'), (72, 9, 150, 777, '1')",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "VALOR_FRETE) VALUES (71, 7, 30), (72, 7, 40), (73, 8, 9)",
       })
    db.exec(sql);
  NaNota(101, [&](Detalhe& d) {
    TQuery* q = d.q_DocumentosRelacionados;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      EXPECT_TRUE(f.TabNFP->TabVisible);
      // The first save is tried on an empty row: without a producer's note there is nothing to
      // relate, and the dialog stays open for the rest of the test.
      ui.expectDlg(mtError,
                   "Operação não permitida! Uma nota fiscal de produtor deve ser informada!");
      f.B_Grava->userClick();
      EXPECT_TRUE(f.Visible());
      // The second character is the letter O and not a zero, so the code is not a number. The exit
      // handler is called directly to observe the EAbort that follows the message.
      q->FieldByName("CODIGO_FORNECEDOR")->SetAsString("5O");
      ui.expectDlg(mtError, "'5O' não é um número válido!");
      EXPECT_THROW(f.edtFornecedorRGExit(nullptr), EAbort);
      // An empty supplier is valid and means all of them, which is why the next search also lists
      // reception 73, of another supplier's order.
      f.edtFornecedorRG->typeAndLeave("");
      EXPECT_EQ(q->FieldByName("DESCRICAO_FORNECEDOR")->AsString(), "<Todos>");
      // every reception whose order has a producer's note; a cancelled
      // search empties the field
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        EXPECT_EQ(Listados(p), (std::vector<int>{73, 72, 71}));
        p.B_Cancela->userClick();
      });
      f.b_Recebimento->userClick();
      EXPECT_TRUE(q->FieldByName("ID_RECEBIMENTO_GADO")->IsNull());
      f.edtFornecedorRG->typeAndLeave("50");
      EXPECT_EQ(q->FieldByName("DESCRICAO_FORNECEDOR")->AsString(), "FRIGORIFICO BOI GORDO");
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        // With the supplier given, note 71 drops out as another supplier's and note 72 because its
        // order has no reception yet.
        EXPECT_EQ(Listados(p), std::vector<int>{70});
        p.B_OK->userClick();
      });
      f.b_NotaProdutor->userClick();
      EXPECT_EQ(q->FieldByName("DESCRICAO_NOTA")->AsString(), "4321 - ");
      EXPECT_EQ(q->FieldByName("SERIE")->AsString(), "2");
      // the first reception of the note's order comes with its freight
      EXPECT_EQ(q->FieldByName("ID_RECEBIMENTO_GADO")->AsInteger(), 71);
      EXPECT_EQ(q->FieldByName("VALOR_FRETE")->AsFloat(), 30);
      // Choosing the producer's note disables the reception's search button, but the field still
      // takes a typed number. Reception 72 belongs to the same order 7, so it replaces 71 and its
      // freight of 40 replaces the 30.
      EXPECT_FALSE(f.b_Recebimento->Enabled());
      f.edtRecebimento->typeAndLeave("72");
      EXPECT_EQ(q->FieldByName("VALOR_FRETE")->AsFloat(), 40);
      f.B_Grava->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
    ASSERT_EQ(q->RecordCount(), 1);
    // Shows that the list reads the freight from the reception stored in the row. Falling back on
    // the order's first reception would give 30.
    EXPECT_EQ(q->FieldByName("VALOR_FRETE")->AsFloat(), 40);
  });
  auto r = db.exec(
      "SELECT TIPO, ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO FROM "
      "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsString(), "R");
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 70);
  EXPECT_EQ(r.Rows[0][2].AsInteger(), 72);
}

TEST_F(RelacionadosTest, ARancherBringsHisFirstPropertyAndOnlyHisPropertiesAreOffered) {
  // Entities 400 and 401 are linked to the type PECUARISTA, but only 400 has properties; 402 is a
  // customer who owns property 41. Property 42 is inserted before 40, so the first property cannot
  // simply be the first one inserted.
  for (const char* sql : {
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NP'",
           "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, "
           "DESCRICAO) VALUES (1, 5, 'PECUARISTA'), (2, 1, 'CLIENTE')",
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES "
           "(400, 400, 'JOSE PECUARISTA'), (401, 401, 'ANA SEM FAZENDA'), (402, 402, 'NAO E')",
           "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
           "(400, 1), (401, 1), (402, 2)",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO) VALUES (42, 400, 'FAZENDA DOIS'), (40, 400, 'FAZENDA BOA VISTA'), "
           "(41, 402, 'FAZENDA ALHEIA')",
       })
    db.exec(sql);
  NaNota(101, [&](Detalhe& d) {
    TQuery* q = d.q_DocumentosRelacionados;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      EXPECT_TRUE(f.TabNP->TabVisible);
      // A new note is a producer's note; the model is chosen from the list.
      EXPECT_EQ(f.edtModeloNP->Text(), "04 - Nota Fiscal de Produtor");
      EXPECT_EQ(
          f.edtModeloNP->ListTexts(),
          (std::vector<std::string>{"1B - Nota Fiscal Avulsa", "04 - Nota Fiscal de Produtor",
                                    "55 - Nota Fiscal Eletrônica", "01 - Nota Fiscal Modelo 1",
                                    "GTA - Guia Trânsito Animal"}));
      // The model decides the species; only an electronic note keeps a key.
      const struct {
        const char* modelo;
        int codigo;
        const char* especie;
        bool chave;
      } modelos[] = {{"55 - Nota Fiscal Eletrônica", 5, "NFe", true},
                     {"01 - Nota Fiscal Modelo 1", 6, "NF", false},
                     {"GTA - Guia Trânsito Animal", 7, "GTA", false},
                     {"1B - Nota Fiscal Avulsa", 1, "NFP", false},
                     {"04 - Nota Fiscal de Produtor", 4, "NFP", false}};
      // The key is written again before each choice. Models that keep no key must therefore clear
      // it themselves, and the electronic one must leave it alone.
      for (const auto& m : modelos) {
        q->FieldByName("CHAVE_ACESSO")->SetAsString("35240311222333000181550010000007771000007770");
        f.edtModeloNP->userSelect(m.modelo);
        EXPECT_EQ(q->FieldByName("ESPECIE")->AsString(), m.especie) << m.modelo;
        EXPECT_EQ(f.edtChaveNP->Enabled(), m.chave) << m.modelo;
        EXPECT_EQ(q->FieldByName("CHAVE_ACESSO")->IsNull(), !m.chave) << m.modelo;
        // A click on another field leaves the model selector, after which its stored code is read.
        // The species and the state of the key field are already right on selection.
        f.edtNumeroNP->userClick();
        EXPECT_EQ(q->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->AsInteger(), m.codigo) << m.modelo;
      }
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        // Ranchers are offered whether or not they have a property, so 401 is listed. The customer
        // 402 is not.
        EXPECT_EQ(Listados(p), (std::vector<int>{401, 400}));
        p.B_Cancela->userClick();
      });
      f.b_Pecuarista->userClick();
      // Typing 402 brings two messages in this order, so both are queued before it. The second one
      // comes even though 402 owns property 41, and the row is left with no property.
      ui.expectDlg(mtInformation, "O Código selecionado não é um pecuarista válido! ");
      ui.expectDlg(mtInformation, "Não existe Propriedade Rural cadastrada para o Pecuarista! ");
      f.edtPecuarista->typeAndLeave("402");
      EXPECT_TRUE(q->FieldByName("NP_ID_PROPRIEDADE_RURAL")->IsNull());
      // The refused code does not block the field: a valid rancher typed next fills in the name
      // and property 40, the lower key of his two.
      f.edtPecuarista->typeAndLeave("400");
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "JOSE PECUARISTA");
      EXPECT_EQ(q->FieldByName("NP_ID_PROPRIEDADE_RURAL")->AsInteger(), 40);
      EXPECT_EQ(q->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), "FAZENDA BOA VISTA");
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        EXPECT_EQ(Listados(p), (std::vector<int>{40, 42}));
        ASSERT_TRUE(p.Query->Locate("Propriedade Rural", Variant(42)));
        p.B_OK->userClick();
      });
      f.b_Propriedade->userClick();
      EXPECT_EQ(q->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), "FAZENDA DOIS");
      // another rancher's property shows no description
      f.edtPropriedade->typeAndLeave("41");
      EXPECT_EQ(q->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), "");
      q->Cancel();
      f.B_Sair->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  });
}

TEST_F(RelacionadosTest, ThePartnerSearchOffersThoseWithNotesAndMatchesATypedPercentItself) {
  // Gives a second partner a note. Four notes then exist but only two partners have any, so the
  // search must list each partner once and leave out those without notes.
  InsereNota({4, 104, "A", kHoje, kEmbalagens});
  NaNota(101, [&](Detalhe& d) {
    TQuery* q = d.q_DocumentosRelacionados;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        EXPECT_EQ(p.Query->RecordCount(), 2);
        // A percent sign is a wildcard in an SQL LIKE, and the partner wanted here has one in its
        // name. The typed text has to find that partner and narrow the two rows to one.
        p.Word_Search->typeText("10%");
        p.B_Pesquisa->userClick();
        ASSERT_EQ(p.Query->RecordCount(), 1);
        p.B_OK->userClick();
      });
      f.b_FornecedorNE->userClick();
      // The accepted row fills the partner field with the CNPJ, the same form a clerk types there
      // by hand.
      EXPECT_EQ(q->FieldByName("CODIGO_FORNECEDOR")->AsString(), "77.888.999/0001-00");
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "EMBALAGENS 10%_OFF");
      q->Cancel();
      f.B_Sair->userClick();
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  });
}

}  // namespace
