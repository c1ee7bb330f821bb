// The seller firm's notes of a settlement as the clerk types them: a
// complement note is saved only when its species add up to its value; an
// NF-e access key gives the note's series and number.
#include <gtest/gtest.h>

#include <string>

#include "frame/RotinasDigitos.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

using Nota = TF_ItemFaturamentoDetalheNotasFiscais;
using Especie = TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento;

// The complement notes' entry category 52, the company's default one.
class NotasFiscaisAcerto : public SettlementTest {
 protected:
  NotasFiscaisAcerto() {
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
        "ATIVA, IMPRIME_NOTA_DEVOLUCAO, VISIBILIDADE, NOTA_COMPLEMENTO) VALUES (52, "
        "'COMPLEMENTO DE GADO', 1, 1, 'F', 1)");
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_COMPLEMENTO = 52");
  }

  // The firm's settlement, worth 13 140,00, with its third-party note of
  // 11 640,00 for the producer's note, then `acao` on a new note of its
  // item screen.
  void NaNovaNota(const std::function<void(Nota&, TF_ItemFaturamentoDetalhe&)>& acao) {
    NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
      AcertoPessoaJuridica(d);
      db.exec("UPDATE VORTA_PEC.ACERTO SET VALOR_BRUTO = 13140");
      db.exec(
          "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, "
          "ID_NOTA_FISCAL_PRODUTOR, TIPO_NOTA, NUMERO_NOTA, SERIE, ESPECIE, VALOR, "
          "MODELO_DOCUMENTO_FISCAL) SELECT 850, ID_ACERTO, 71, 'J', 123, '1', 'NFP', 11640, 4 "
          "FROM VORTA_PEC.ACERTO");
      ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
        ui.onModal<Nota>([&](Nota& n) { acao(n, i); });
        i.SpeedButton17->userClick();
        i.B_Sair->userClick();
      });
      d.SpeedButton5->userClick();
    });
  }
  void Especie1(Nota& n, const char* unitario) {
    ui.onModal<Especie>([&](Especie& e) {
      e.DBEditEspecie->typeAndLeave("1");
      e.DBEditUnitario->typeAndLeave(unitario);
      e.B_Grava->userClick();
    });
    n.SpeedButtonInclui->userClick();
  }
};

// 1 500,00 over species of 1 000,00 and 499,99 is refused and the note
// stays open; a third species of 0,01 makes it whole.
TEST_F(NotasFiscaisAcerto, AComplementNoteIsSavedWhenItsSpeciesAddUpToItsValue) {
  bool aberta = false;
  NaNovaNota([&](Nota& n, TF_ItemFaturamentoDetalhe&) {
    n.cxDBRadioTipoNota->userSelect("Terceiro Complemento");
    n.DBEditNumero->typeAndLeave("777");
    n.DBEditSerie->typeAndLeave("2");
    n.DBEditValor->typeAndLeave("1500");
    Especie1(n, "1000");
    Especie1(n, "499,99");
    ui.expectBox(
        "Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em "
        "Espécies que serão complementadas\rVerifique!");
    n.B_Grava->userClick();
    aberta = n.Visible();
    Especie1(n, "0,01");
    n.B_Grava->userClick();
    EXPECT_FALSE(n.Visible());
  });
  EXPECT_TRUE(aberta);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_NOTA_FISCAL",
                     "TIPO_NOTA = 'C' AND NUMERO_NOTA = 777 AND VALOR = 1500"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_ESPECIE_COMPLEMENTO"), 3);
}

// The key's series "001" is series 1; its nine number digits are the
// note's number.
TEST_F(NotasFiscaisAcerto, AnAccessKeyGivesTheSeriesAndTheNumber) {
  const std::string corpo = "3124031234567800019555001000054321112345678";
  const std::string chave = corpo + Modulo11(corpo, 9, false);
  NaNovaNota([&](Nota& n, TF_ItemFaturamentoDetalhe& i) {
    n.cxDBRadioTipoNota->userSelect("Terceiro Complemento");
    n.DBLookupComboBox1->userSelect("55 - Nota Fiscal Eletrônica");
    n.DBEdit10ChaveAcesso->typeAndLeave(chave);
    TQuery* nota = i.Q_AcertoNotaFiscal;
    EXPECT_EQ(nota->FieldByName("SERIE")->AsString(), "1");
    EXPECT_DOUBLE_EQ(nota->FieldByName("NUMERO_NOTA")->AsFloat(), 54321);
    EXPECT_EQ(nota->FieldByName("ESPECIE")->AsString(), "NFe");
    EXPECT_DOUBLE_EQ(nota->FieldByName("MODELO_DOCUMENTO_FISCAL")->AsFloat(), 5);
    n.B_Sair->userClick();
  });
}

}  // namespace
}  // namespace vorta
