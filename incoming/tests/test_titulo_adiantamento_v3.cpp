// "Titulo Adiantamento" of the current mapping form: the supplier's paid
// advances the clerk picks become advance rows of the proposed payables.
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "incoming/tests/IncomingTest.h"

namespace vorta {
namespace {

using Dialogo = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

class TituloAdiantamentoV3Test : public IncomingTest {
 protected:
  TituloAdiantamentoV3Test() {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ORIGEM, "
        "VALOR, CODIGO_EMPRESA, NUMERO_TITULO, DATA_VENCIMENTO, DATA_BAIXA) VALUES "
        "(801, 51, 'A', 800, 1, 'ADT-8', 45341, 45341), "
        "(802, 51, 'T', 120, 1, 'CTR-2', 45342, 45342)");
    TabelasMapeamentoXML tabelas;
    tabelas.Adiantamentos = true;
    titulos =
        TabelaMapeamentoXML(&Application(), "RxMTitulos", CamposTitulosMapeamentoXML(tabelas));
  }

  // The dialog on the supplier's titles for a note of `total`; `pessoa`
  // works it.
  void Mostra(double total, const std::function<void(Dialogo&)>& pessoa) {
    auto* d = make<Dialogo>(&Application(), "F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
    d->Titulos = titulos;
    d->rVALOR_TOTAL = total;
    d->AbreTitulosV3(Variant("77.888.999/0001-00"), Variant(1));
    ui.onModal<Dialogo>([&](Dialogo& f) {
      pessoa(f);
      f.B_Sair->userClick();
    });
    d->ShowModal();
    d->Free();
  }

  TMemTable* titulos = nullptr;
};

// One advance picked alone is not weighed against the note: it settles at
// most the note's total, and leaves the list once it is among the payables.
TEST_F(TituloAdiantamentoV3Test, AnAdvanceAboveTheNoteSettlesTheNotesTotal) {
  Mostra(500, [](Dialogo& d) {
    TcxGridDBTableView* v = d.view_Titulo_Adiantamento;
    ASSERT_EQ(v->RowCount(), 2);
    v->userClickRow(0);
    d.btnAdicionaVencimento->userClick();
    EXPECT_EQ(v->RowCount(), 1);
  });
  ASSERT_EQ(titulos->RecordCount(), 1);
  titulos->First();
  EXPECT_EQ(titulos->FieldByName("NumeroDuplicata")->AsString(), "ADT-8");
  EXPECT_EQ(titulos->FieldByName("Valor")->AsFloat(), 500);
  EXPECT_EQ(titulos->FieldByName("Adiantamento")->AsInteger(), 1);
  EXPECT_EQ(titulos->FieldByName("SequencialTitulo")->AsFloat(), 801);

  // Shown again for the same note: the advance already taken is not offered.
  Mostra(500, [](Dialogo& d) { EXPECT_EQ(d.view_Titulo_Adiantamento->RowCount(), 1); });
}

}  // namespace
}  // namespace vorta
