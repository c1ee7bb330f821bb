// The stand-alone note's other saves under a database that fails at each of
// their statements: an item with its taxes and its deletion, an asset linked
// to an item and let go, a referenced document and its deletion, a title
// deleted, the closing of a note issued elsewhere with its NF-e, the release
// for a new print and the note's deletion are whole or not there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "standalone/note/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasDataSet.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

// Runs the note's forms the way a clerk does, by typing and clicking, and hands each save as a
// lambda to ExpectWholeOrNothing, which has to find it complete or absent. The fixture's
// constructor lays down the catalogue rows the typed codes refer to, and NaNota adds note 8 and
// opens its header on them. Modal handlers and dialog replies are queued before the click that
// needs them, since that click returns only when the form it opened is closed. What one step
// leaves unsaved is dropped before the next, so that each starts from stored rows.
class FalhasNota : public StandaloneTest {
 protected:
  // The rows lean on one another: product 101 belongs to ICMS group 1, whose row for category 30
  // and region CO, the region given to MS, brings situation 000, a rate of 12 and nature 5101. The
  // IPI and PIS/COFINS rows hold the codes 53 and 01 that the tests type or store. Change a code
  // here and the item forms below stop finding it.
  FalhasNota() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO')",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'Quilograma')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (1, 'Traseiro')",
             "INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS, "
             "DESCRICAO) VALUES (1, 10, 'CARNE')",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA, SEQUENCIAL_GRUPO_ICMS) "
             "VALUES (1, 101, 'Traseiro Bovino', 1, 'KG', NULL, 1), (2, 140, 'Traseiro "
             "(unidade)', 1, 'KG', 1, 1)",
             "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
             "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
             "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, CALCULA_ICMSST_RETIDO_ANT, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (1, 1, 30, 'CO', '000', 12, 0, '5101')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'Tributada integralmente', 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
             "TIPO_NATUREZA, OPERACAO, NOME) VALUES ('5101', 'Venda', 'DE', 'S', 'Venda')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
             "OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('53', 'Saída não tributada', 'S', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, ALIQ_PIS_NAO_CUMULATIVO, "
             "ALIQ_COFINS_NAO_CUMULATIVO) VALUES ('01', 'Alíquota básica', 'S', 1, 1.65, 7.6)",
             "UPDATE VORTA.CONFIG_VORTA SET METODO_PIS_COFINS = 'METODO_A'",
         })
      db.exec(sql);
    // The asset search goes through this global form, so it has to exist before an item's asset
    // button is clicked.
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  void TearDown() override {
    // The global outlives the fixture, so it is cleared before the base class tears down;
    // otherwise a later test would find a pointer to this test's form.
    F_PesquisaGlobal5 = nullptr;
    StandaloneTest::TearDown();
  }
  // Note 8 for client 10 with one item of product 101 of 100,00 (and, for
  // `itens` 2, a second one of 20,00) that it adds up to, opened on the
  // list; `tela` runs on its header, which the clerk then leaves without
  // saving.
  void NaNota(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& tela, int itens = 1) {
    // The header has to match its items from the start: 100 for one item, 100 + 20 = 120 for two.
    // The same value is bound to the products' total and the note's total, which the totals'
    // invariant requires to be equal.
    const Variant total(itens > 1 ? 120 : 100);
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, SITUACAO, DATA_EMISSAO, DATA_SAIDA, "
        "CODIGO_INDICE, SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, "
        "FINALIDADE_EMISSAO) VALUES (8, 88, 1, 10, 'NFE', '1', 'M', '', 45366, 45366, 1, 30, "
        ":T, :T, '1')",
        {{"T", total}});
    // An item's value comes from its weight, not its pieces: 25 kg at 4 is 100 and 5 kg at 4 is
    // 20, while the 10 and 2 pieces play no part in it.
    for (int i = 1; i <= itens; ++i)
      db.exec(
          "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, "
          "SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, "
          "CODIGO_SITUACAO_TRIBUTARIA, ICMS, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI, "
          "SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, CODIGO_UNIDADE_MEDIDA) VALUES "
          "(:I, 8, 101, :Q, :P, 4, :V, '000', 12, '5101', '53', '01', '01', 'KG')",
          {{"I", Variant(i)},
           {"Q", Variant(i == 1 ? 10 : 2)},
           {"P", Variant(i == 1 ? 25 : 5)},
           {"V", Variant(i == 1 ? 100 : 20)}});
    // The handler is queued first and runs inside the click on B_Altera below, so the captured
    // `tela` is still alive whenever it is called.
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      tela(d);
      // `tela` may have closed the header itself, as closing a sound note does; only a header
      // still open is left through its exit button.
      if (d.Visible()) {
        // The question is expected only when the header really has something unsaved, either in
        // pending updates or in the current record. Expecting it every time would leave an
        // unanswered reply queued after a `tela` that changed nothing.
        if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        d.B_Sair->userClick();
      }
    });
    Lista().B_Altera->userClick();
  }
};

TEST_F(FalhasNota, AnItemIsSavedWithItsTaxesAndTotalsOrNotAtAll) {
  NovaNota();
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsItens);
    ui.onModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      // The product goes first because it brings the unit and the ICMS situation and rate that the
      // later values are worked out with. The weight and price then give 25 x 4 = 100.
      i.DBEdit9->typeAndLeave("101");
      i.DBEditQuantidade->typeAndLeave("10");
      i.DBEditPeso->typeAndLeave("25");
      i.DBEditUnitario->typeAndLeave("4");
      i.DBEdit15->typeAndLeave("5101");
      i.PageControlImpostos->userSelect(i.tsIpi);
      i.DBEditSituacaoIpi->typeAndLeave("53");
      i.PageControlImpostos->userSelect(i.tsPisCofins);
      // Only the PIS situation is typed; the COFINS one follows it, so both reach the save as 01.
      i.DBEditSituacaoPis->typeAndLeave("01");
      FaultedSave save;
      save.Name = "a stand-alone note's item with its taxes";
      save.Save = [&] { i.B_Grava->userClick(); };
      ExpectWholeOrNothing(save);
      // The item is still unsaved in the form after the faulted runs, so leaving asks about it. No
      // drops it, and the header can then be left without a question of its own.
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_add_item->userClick();
    d.B_Sair->userClick();
  });
  Lista().B_Altera->userClick();
}

// A state in which a note's stored totals are not what its items add up to.
const char* const kTotaisForaDosItens = R"sql(
SELECT N.SEQUENCIAL_NOTA_SAIDA, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.PESO_BRUTO
  FROM VORTA_MAT.NOTA_SAIDA N
 WHERE EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_NOTA_SERVICO I
                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)
   AND (N.TOTAL_PRODUTOS <> (SELECT SUM(I.VALOR_TOTAL) FROM VORTA_MAT.ITEM_NOTA_SERVICO I
                              WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)
        OR N.VALOR_TOTAL <> N.TOTAL_PRODUTOS
        OR N.PESO_BRUTO <> (SELECT SUM(I.PESO) FROM VORTA_MAT.ITEM_NOTA_SERVICO I
                             WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA))
)sql";

// The clerk changes an item and deletes another, and each time leaves the
// header without saving it: the note's stored totals go with the item's
// save, whole or not at all.
TEST_F(FalhasNota, AnItemChangedOrDeletedTakesTheNotesTotalsWithIt) {
  // Two items are needed for the deletion: the invariant passes over a note without items, so
  // deleting an only item would leave the totals unchecked.
  NaNota(
      [&](TF_Nota_Avulsa_Detalhe& d) {
        d.PageControl1->userSelect(d.tsItens);
        ui.onModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) {
          // Either item moves the total: the 25 kg one goes from 100 to 125 and the note to 145,
          // the 5 kg one from 20 to 25 and the note to 125. A header left at 120 beside a changed
          // item is thus caught.
          i.DBEditUnitario->typeAndLeave("5");
          FaultedSave altera;
          altera.Name = "a stand-alone note's item changed, with the note's totals";
          altera.Save = [&] { i.B_Grava->userClick(); };
          // A row returned by the query is a breach: an item stored at 125 beside another of 20
          // with the header still at 120 brings note 8 back. A null gross weight makes its own
          // comparison unknown, so by itself it reports nothing.
          altera.Invariants = {kTotaisForaDosItens};
          ExpectWholeOrNothing(altera);
          // The new price is dropped here, so the deletion that follows starts from the stored
          // items and the stored total.
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
          i.B_Sair->userClick();
        });
        d.b_modifica_item->userClick();
        FaultedSave exclui;
        exclui.Name = "a stand-alone note's item deleted, with the note's totals";
        // The reply is queued inside the lambda because each attempt asks the question again;
        // queued once outside, it would serve the first attempt only.
        exclui.Save = [&] {
          ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
          d.b_exclui_item->userClick();
        };
        exclui.Invariants = {kTotaisForaDosItens};
        ExpectWholeOrNothing(exclui);
      },
      2);
}

TEST_F(FalhasNota, DeletingAnItemIsWholeOrNotAtAll) {
  NaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsItens);
    // The note's only item goes here, which leaves nothing to add up; the totals' invariant would
    // skip such a note, so it is not given.
    FaultedSave save;
    save.Name = "a stand-alone note's item deleted";
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.b_exclui_item->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasNota, AReferencedDocumentAndItsDeletionAreWholeOrNotAtAll) {
  const std::string chave = "50240311111111000111550010000000011000000019";
  // Set on the category before NaNota opens the header, so the form is opened with the setting
  // already stored.
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET INFORMAR_REF_NFE = 1");
  NaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentos);
    FaultedSave insere;
    insere.Name = "a stand-alone note's referenced document";
    insere.Save = [&] {
      ui.onModal<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
          [&](TF_Nota_Avulsa_Detalhe_Documentos_Referenciados& r) {
            r.rdbTerceiro->userClick();
            r.edtChaveAcesso->typeAndLeave(chave);
            r.b_confirmar->userClick();
            // A refused or failed save leaves the form open. Cancelling it lets the click that
            // opened it return, and the next attempt starts on a fresh form.
            if (r.Visible()) r.b_cancelar->userClick();
          });
      d.bAdicionaDocumentosReferenciados->userClick();
    };
    ExpectWholeOrNothing(insere);
    // The faulted runs leave no document behind, so one plain run supplies the document to be
    // deleted. A count of exactly 1 also shows that no failed attempt left a row of its own. If
    // the assertion fails it ends only this lambda, and NaNota still leaves the header.
    insere.Save();
    ASSERT_EQ(db.count("VORTA_MAT.NOTA_SAIDA_DOCUMENTOS"), 1);
    FaultedSave exclui;
    exclui.Name = "a stand-alone note's referenced document deleted";
    exclui.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.bExcluiDocumentosReferenciados->userClick();
    };
    ExpectWholeOrNothing(exclui);
  });
}

TEST_F(FalhasNota, AnAssetLinkedToAnItemIsWholeOrNotAtAll) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET CONTROLE_PATRIMONIAL = 1");
  // The description has to contain the text typed in the search below, and the asset has no
  // disposal date, since one already disposed of is not offered.
  db.exec(
      "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES (3, 3, 1, "
      "'BALANCA')");
  db.exec("INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, ATIVO) VALUES (7, 1)");
  NaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsItens);
    ui.onModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.PageControl1->userSelect(i.tsPatrimonio);
      i.PageControlPatrimonio->userSelect(i.tsLocalizacao);
      // The cost object is typed before the assets page is opened. It also leaves the item
      // changed, which is why linking an asset has the item's own save to do first.
      i.DBEditObjetoCusto->typeAndLeave("7");
      i.PageControlPatrimonio->userSelect(i.tsBens);
      FaultedSave liga;
      liga.Name = "an asset linked to a stand-alone note's item";
      liga.Steps = true;  // the item's own save goes first
      liga.Save = [&] {
        // Finding the asset is enough to choose it and close the search, so there is no click on
        // an OK button; a form still open has to be cancelled for the outer click to return.
        ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
          p.Word_Search->typeText("BAL");
          p.B_Localiza->userClick();
          if (p.Visible()) p.B_Cancela->userClick();  // the search itself failed
        });
        i.b_inclui_bem->userClick();
      };
      ExpectWholeOrNothing(liga);
      // As with the referenced document, a run without faults makes the one link that the next
      // save lets go.
      liga.Save();
      ASSERT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO_BEM"), 1);
      FaultedSave solta;
      solta.Name = "an asset let go from a stand-alone note's item";
      solta.Save = [&] {
        ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
        i.b_exclui_bem->userClick();
      };
      ExpectWholeOrNothing(solta);
      // No question is expected here: the successful link saved the item first, so nothing typed
      // is still pending.
      i.B_Sair->userClick();
    });
    d.b_modifica_item->userClick();
  });
}

TEST_F(FalhasNota, DeletingATitleOfTheNoteIsWholeOrNotAtAll) {
  NaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    const Variant nota(8);
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, NUMERO_TITULO) VALUES (81, :N, 1, 10, 100, "
        "'81')",
        {{"N", nota}});
    // The title is tied to note 8 both by its own column and by this row. A deletion that stopped
    // halfway would leave one without the other.
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (81, :N)",
        {{"N", nota}});
    d.PageControl1->userSelect(d.tsTitulos);
    FaultedSave save;
    save.Name = "a stand-alone note's title deleted";
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.b_exclui_titulo->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasNota, ClosingANoteTransmittedElsewhereAuthorisesItsNFeWithIt) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NFE_TRANSMITIDA_FORA_SISTEMA = 1");
  // Company, series, number and note repeat those NaNota inserts, and document type 1 is the
  // outgoing one, the type that closing authorises. The NF-e starts as P so that its change to A
  // can be told apart.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, SERIE, "
      "NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO) VALUES (5, 1, 'P', '1', 88, 8, 1)");
  NaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    FaultedSave save;
    save.Name = "closing a stand-alone note transmitted elsewhere";
    save.Steps = true;
    save.Save = [&d] { d.b_conferir_nota->userClick(); };
    // A note issued elsewhere is not closed with its NF-e left unauthorised.
    save.Invariants = {R"sql(
SELECT N.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_NFE.NOTA_FISCAL F
 WHERE F.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA
   AND N.SITUACAO = 'I'
   AND F.SITUACAO <> 'A'
)sql"};
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasNota, TheReleaseForANewPrintAndTheDeletionOfANoteAreWholeOrNotAtAll) {
  NovaNota();
  // Only an issued note (or one closed for emission) is released.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE ORIGEM = 'M'");
  TF_Nota_Avulsa& l = Lista();
  FaultedSave libera;
  libera.Name = "a stand-alone note released for a new print";
  // This is the same text as the information box expected inside the save; the two have to be
  // changed together.
  libera.Success = "Processo concluído com sucesso!";
  libera.Save = [&] {
    // The replies are queued in the order the release shows them, the question and then the
    // result. The space that ends the question belongs to the expected text.
    ui.expectDlg(mtConfirmation, "Deseja liberar as Notas Selecionadas para uma nova impressão? ")
        .reply(mrYes);
    ui.expectDlg(mtInformation, "Processo concluído com sucesso!");
    l.SpeedButton1->userClick();
  };
  ExpectWholeOrNothing(libera);
  FaultedSave exclui;
  exclui.Name = "a stand-alone note deleted";
  exclui.Save = [&] {
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    l.B_Exclui->userClick();
  };
  ExpectWholeOrNothing(exclui);
}

}  // namespace
}  // namespace vorta
