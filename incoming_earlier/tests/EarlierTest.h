#pragma once
// The fixture of the earlier incoming-note screens: the incoming notes'
// companies, categories and parties with the unified screens switched off,
// and the earlier list opened as the export opens it.
#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "incoming/tests/IncomingTest.h"
#include "incoming_earlier/U_Consulta_Divergencia_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"

namespace vorta {

class EarlierTest : public IncomingTest {
 protected:
  explicit EarlierTest(const std::string& usuario = "VORTA") : IncomingTest(usuario) {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0");
    // The divergences a closing found are looked at and left.
    ui.onModal<TF_Consulta_Divergencia_Detalhe>(
        [](TF_Consulta_Divergencia_Detalhe& f) { f.B_Sair->userClick(); }, true);
  }
  void TearDown() override {
    if (antiga) antiga->Free();
    antiga = nullptr;
    F_Nota_Entrada = nullptr;
    F_Nota_Entrada_Detalhe = nullptr;
    IncomingTest::TearDown();
  }
  TF_Nota_Entrada& AbreAntiga() {
    antiga = make<TF_Nota_Entrada>(&Application(), "F_Nota_Entrada");
    F_Nota_Entrada = antiga;
    antiga->Show();
    return *antiga;
  }
  std::vector<int> Listados() {
    std::vector<int> r;
    TQuery* q = antiga->Q_Nota_Entrada;
    if (!q->Active()) return r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName("NOTA_ENTRADA")->AsInteger());
    q->First();
    return r;
  }
  TF_Nota_Entrada* antiga{};

  // ---- closing, taxes and titles of a note ----
  // Opens note `numero` of the list (opened when it is not) for change and
  // hands the screen to `acao`, which leaves it.
  void NaNotaAntiga(int numero, const std::function<void(TF_Nota_Entrada_Detalhe&)>& acao) {
    if (!antiga) AbreAntiga();
    antiga->b_executa->userClick();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<TF_Nota_Entrada_Detalhe>(acao);
    antiga->B_Altera->userClick();
  }
  // One item of note `sequencial` worth its products: what the database's
  // validation needs to find nothing.
  void ItemConferido(int sequencial, double valor) {
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) SELECT 10, "
        "'SAL GROSSO', 'KG' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM VORTA_MAT.MATERIAL WHERE "
        "CODIGO_MATERIAL = 10)");
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL) VALUES (:S, :S, 10, 1, "
        ":V, :V)",
        {{"S", Variant(sequencial)}, {"V", Variant(valor)}});
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = :V WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
        {{"S", Variant(sequencial)}, {"V", Variant(valor)}});
  }
  // Leaving a note the validation found divergent on asks whether to leave.
  void AceitaDivergencias() {
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrYes);
  }

  // ---- a stored note opened on the detail screen, left unsaved ----
  // Opens note `numero` of the list for change, runs `acao` and leaves
  // without saving the header.
  void NaNotaAntigaSemGravar(int numero,
                             const std::function<void(TF_Nota_Entrada_Detalhe&)>& acao) {
    if (!antiga) AbreAntiga();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      acao(d);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }

  // ---- an item opened on the item form, and a title proposed ----
  // Note `numero` on the detail screen with its items shown; left without
  // saving the header.
  void NaNotaComItens(int numero, const std::function<void(TF_Nota_Entrada_Detalhe&)>& acao) {
    if (!antiga) AbreAntiga();
    // The list shows what the case changed since it was read.
    antiga->Q_Nota_Entrada->Close();
    antiga->Q_Nota_Entrada->Open();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      acao(d);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }
  // Item `sequencial` opened through "Modifica" on the detail shown.
  void ModificaItem(TF_Nota_Entrada_Detalhe& d, int sequencial,
                    const std::function<void(TF_Nota_Entrada_Detalhe_Item&)>& acao) {
    ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)));
    ui.onModal<TF_Nota_Entrada_Detalhe_Item>(acao);
    d.b_modifica_item->userClick();
  }
  // The note's category makes its titles one at a time on the payables
  // screens, of a species the user may issue.
  void TitulosPelasContasPagar() {
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0, SEQUENCIAL_ESPECIE_TITULO = 3");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (3, :U)",
        {{"U", Variant(db.value("SELECT USER FROM DUAL").AsString())}});
  }
  // The due date the payables detail shows for the title "Adiciona" of note
  // `numero`'s financial tab proposes, which is left unsaved; Null when the
  // clerk is left to type it.
  Variant VencimentoProposto(int numero) {
    Variant vencimento;
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
      vencimento = t.Titulo()->FieldByName("DATA_VENCIMENTO")->Value();
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      t.B_Sair->userClick();
    });
    NaNotaAntiga(numero, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetCusto);
      d.b_add_vencimento->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    return vencimento;
  }

  // ---- the documents a note relates ----
  // Note 101 (sequence 1) relating incoming notes, of a category that
  // relates documents typed by the clerk; `rateio` is its RATEIO_MANUAL.
  void NotaQueRelacionaDocumentos(int rateio) {
    db.exec(
        "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, "
        "PERMITIR_DIGITACAO_MANUAL = '1' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    InsereNota(
        {1,
         101,
         "A",
         kHoje,
         kBoiGordo,
         1,
         kCompra,
         {{"TIPO_DOCUMENTOS_RELACIONADOS", "'NE'"}, {"RATEIO_MANUAL", std::to_string(rateio)}}});
  }
};

}  // namespace vorta
