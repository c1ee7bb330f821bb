// The invoicing screen's billing-date control: the status of the typed date,
// opening and closing it, and the dashboard of the day's notes.
#include <gtest/gtest.h>

#include "edocs/lookups/U_DocumentosInconsistentes.h"
#include "frame/RotinasBD.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Query.h"

using namespace vorta;

namespace {

class PainelFaturamento : public InvoicingTest {
 protected:
  PainelFaturamento() { Parametro("ATIVAR_CONTROLE_DT_FATURAMENTO", "1"); }

  // An outgoing note of invoicing with its NF-e and its order.
  void Nota(int numero, const char* situacaoNFe, int forma, double dia, const char* pedido,
            int empresa = 1, const char* origem = "A") {
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES "
        "(:N, :S, :F)",
        {{"N", Variant(numero)}, {"S", Variant(situacaoNFe)}, {"F", Variant(forma)}});
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES "
        "(:N, :E, :S)",
        {{"N", Variant(numero)}, {"E", Variant(empresa)}, {"S", Variant(pedido)}});
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
        "CODIGO_EMPRESA, DATA_SAIDA, ORIGEM, ID_NOTA_FISCAL) VALUES (:N, :N, :E, :D, :O, :N)",
        {{"N", Variant(numero)},
         {"E", Variant(empresa)},
         {"D", Variant(TDateTime(dia))},
         {"O", Variant(origem)}});
  }

  std::vector<std::string> Contagens(TF_Faturamento& f) {
    std::vector<std::string> c;
    for (TDBEdit* t :
         {f.DBTXT_Faturadas, f.DBTXT_Autorizadas, f.DBTXT_Digitacao, f.DBTXT_Processamento,
          f.DBTXT_Contingencia, f.DBTXT_Anteriores, f.DBTXT_Denegadas, f.DBTXT_Canceladas})
      c.push_back(t->Text());
    return c;
  }
};

TEST_F(PainelFaturamento, TilesCountTheDaysNotesByTheStateOfTheirDocument) {
  Nota(1, "A", 1, kHoje, "F");           // invoiced order, authorised
  Nota(2, "D", 1, kHoje, "F");           // invoiced order, still typed
  Nota(3, "P", 1, kHoje, "A");           // processing
  Nota(4, "P", 3, kHoje, "F");           // contingency of the day: not under "Faturadas"
  Nota(5, "P", 2, kHoje - 1, "A");       // contingency of an earlier day
  Nota(6, "P", 1, kHoje - 1, "A");       // processing of an earlier day: nowhere
  Nota(7, "G", 1, kHoje, "A");           // denied
  Nota(8, "C", 4, kHoje, "A");           // cancelled, whatever its emission form
  Nota(9, "A", 1, kHoje, "F", 2);        // another company
  Nota(10, "A", 1, kHoje, "F", 1, "M");  // a stand-alone note
  TF_Faturamento& f = Abre();
  EXPECT_EQ(Contagens(f), (std::vector<std::string>{"2", "1", "1", "1", "1", "1", "1", "1"}));

  Nota(11, "A", 1, kHoje, "A");
  EXPECT_EQ(Contagens(f)[1], "1");  // nothing refreshes by itself
  f.btnAtualizar->userClick();
  EXPECT_EQ(Contagens(f)[1], "2");

  // "<Todas>" counts the notes of company 0: none.
  f.combo_empresas->userSelect("<Todas>");
  EXPECT_EQ(Contagens(f), std::vector<std::string>(8, "0"));

  // Every tile, by its panel or its count, leads to the note list: company
  // 0 has none to list.
  ui.expectDlg(mtInformation, "Sem dados para exibir!");
  f.pnlDenegadas->userClick();
  ui.expectDlg(mtInformation, "Sem dados para exibir!");
  f.DBTXT_Anteriores->userClick();
}

// The list of a tile hands its romaneios to the invoicing list under key 99
// (a romaneio once per listed note), which then shows those romaneios
// whatever their day and takes the period they span.
TEST_F(PainelFaturamento, ATilesNoteListShowsItsRomaneiosOnTheInvoicingList) {
  auto nfe = [&](int nota, int pedido, int romaneio, const char* situacao, int forma, double dia) {
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO, "
        "NUMERO_DOCUMENTO, SERIE, ESPECIE) VALUES (:N, :S, :F, :N, '1', 'NFE')",
        {{"N", Variant(nota)}, {"S", Variant(situacao)}, {"F", Variant(forma)}});
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
        "CODIGO_EMPRESA, DATA_SAIDA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL) "
        "VALUES (:N, :P, 1, :D, 'I', 'A', :R, :N)",
        {{"N", Variant(nota)},
         {"P", Variant(pedido)},
         {"D", Variant(TDateTime(dia))},
         {"R", Variant(romaneio)}});
  };
  for (int r : {51, 52, 53, 54}) Romaneio(r, Estado::Faturado, kHoje - (54 - r) - 0.5);
  db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA");
  nfe(5101, 510, 51, "P", 2, kHoje - 3);  // contingencies of earlier days
  nfe(5201, 520, 52, "P", 3, kHoje - 2);
  nfe(5202, 520, 52, "P", 4, kHoje - 2);
  nfe(5301, 530, 53, "P", 2, kHoje);      // of the day
  nfe(5401, 540, 54, "A", 1, kHoje - 1);  // authorised
  TF_Faturamento& f = Abre();
  std::vector<std::string> documentos;
  ui.onModal<TF_DocumentosInconsistentes>([&](TF_DocumentosInconsistentes& l) {
    TQuery& q = *l.Q_DocumentosInconsistentes;
    for (q.First(); !q.Eof(); q.Next())
      documentos.push_back(q.FieldByName("NUMERO_DOCUMENTO")->AsString());
    l.B_Localiza->userClick();
  });
  f.DBTXT_Anteriores->userClick();

  EXPECT_EQ(documentos, (std::vector<std::string>{"5101", "5201", "5202"}));
  std::vector<int> chave99;
  for (auto q = AbreQuery("SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 99"); !q->Eof();
       q->Next())
    chave99.push_back(q->FieldByName("NUMERO")->AsInteger());
  EXPECT_EQ(chave99, (std::vector<int>{51, 52, 52}));
  EXPECT_EQ(f.exibindoNotasPaineis(), 1);
  for (TCheckBox* c : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
    EXPECT_TRUE(c->Checked()) << c->Name();
  EXPECT_EQ(Lista(), (std::vector<int>{51, 52}));
  EXPECT_EQ(f.DataInicial->Text(), "11/03/2024");
  EXPECT_EQ(f.DataFinal->Text(), "12/03/2024");

  // The person's own search ends the dashboard's view: the list follows its
  // period again and the timer may refresh it.
  f.B_Localiza->userClick();
  EXPECT_EQ(f.exibindoNotasPaineis(), 0);
  EXPECT_EQ(f.DataInicial->Text(), "15/03/2024");
  EXPECT_EQ(Lista(), (std::vector<int>{}));  // none of the day
}

TEST_F(PainelFaturamento, StatusAndCountsFollowTheTypedDate) {
  db.exec(
      "INSERT INTO VORTA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, "
      "CODIGO_EMPRESA, DATA_FATURAMENTO, USUARIO_ABERTURA, DATA_ABERTURA, USUARIO_FECHAMENTO, "
      "DATA_FECHAMENTO, SITUACAO) VALUES (1, 1, :D, 'ANA', :A, 'RUI', :F, 'F')",
      {{"D", Variant(TDateTime(kHoje - 1))},
       {"A", Variant(TDateTime(kHoje - 1 + 7.5 / 24))},
       {"F", Variant(TDateTime(kHoje - 1 + 18.0 / 24))}});
  Nota(1, "A", 1, kHoje - 1, "F");
  TF_Faturamento& f = Abre();
  EXPECT_EQ(f.lblAbertura->Caption, "Abertura:");
  EXPECT_EQ(f.lblFechamento->Caption, "Fechamento:");
  EXPECT_FALSE(f.pnl_EtiquetaSituacaoFat->Visible());
  EXPECT_EQ(f.DBTXT_Autorizadas->Text(), "0");

  // Typing is enough: the clerk need not leave the edit.
  f.RuzaviDateTimeEdit3_new->typeText("14/03/2024");
  EXPECT_TRUE(f.pnl_EtiquetaSituacaoFat->Visible());
  EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->Caption, "FECHADO");
  EXPECT_TRUE(f.btn_abrir->Enabled());
  EXPECT_FALSE(f.btn_Fechar->Enabled());
  EXPECT_EQ(f.DBTXT_Abertura->Text(), "ANA 14/03/2024 07:30:00");
  EXPECT_EQ(f.DBTXT_Fechamento->Text(), "RUI 14/03/2024 18:00:00");
  EXPECT_EQ(f.DBTXT_Autorizadas->Text(), "1");

  // A half-typed date is no date: no status, nothing counted.
  f.RuzaviDateTimeEdit3_new->typeText("14/03/");
  EXPECT_FALSE(f.pnl_EtiquetaSituacaoFat->Visible());
  EXPECT_TRUE(f.btn_abrir->Enabled());
  EXPECT_FALSE(f.btn_Fechar->Enabled());
  EXPECT_EQ(f.DBTXT_Autorizadas->Text(), "0");
}

TEST_F(PainelFaturamento, PackageRefusalIsShownAndLeavesTheStatusAsItWas) {
  TF_Faturamento& f = Abre();
  ui.expectDlg(mtConfirmation, "Deseja Abrir o Faturamento do dia 15/03/2024?").reply(mrYes);
  f.btn_abrir->userClick();
  ASSERT_EQ(f.pnl_EtiquetaSituacaoFat->Caption, "ABERTO");

  // The package keeps one open date per company.
  f.RuzaviDateTimeEdit3_new->typeAndLeave("14/03/2024");
  ui.expectDlg(mtConfirmation, "Deseja Abrir o Faturamento do dia 14/03/2024?").reply(mrYes);
  ui.expectDlg(mtInformation,
               "Erro: ORA-20001: A Data de Faturamento 15/03/2024 está aberta. Feche-a antes de "
               "abrir outra data!");
  f.btn_abrir->userClick();
  EXPECT_FALSE(f.pnl_EtiquetaSituacaoFat->Visible());
  EXPECT_TRUE(f.btn_abrir->Enabled());
  EXPECT_EQ(db.count("VORTA_FIS.CONTROLE_DATA_FATURAMENTO"), 1);
}

}  // namespace
