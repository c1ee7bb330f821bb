// PIX keys of a modality: each key type takes its own form of key; e-mail
// and random keys are the payee's as typed, telephone keys carry "+55",
// CPF and CNPJ keys must have right check digits. A key of the wrong form
// is refused with its message and the row keeps the key it had.
#include <gtest/gtest.h>

#include <string>

#include "finance/tests/FinanceTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

// Types PIX keys into a new Itaú transfer and watches two places, the key edit and the row's
// CHAVE_PIX. Text stays in the edit until the focus leaves it; that is when the key is checked and
// either written to the row or refused. NovoPix opens the dialog on title 10 for each test and
// leaves it unsaved if the steps did not close it.
class Pix : public FinanceTest {
 protected:
  Pix() { InsereTitulo(10, 300); }

  // A new Itaú PIX transfer of title 10.
  void NovoPix(const std::function<void(Modalidade&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        // The bank is typed before EscolhaModalidade is called, as the cast below counts on the
        // control it returns being a combo box.
        m.DBEdit2->typeAndLeave("341");
        dynamic_cast<TComboBox*>(m.EscolhaModalidade())->userSelect("PIX TRANSFERÊNCIA");
        acao(m);
        if (m.Visible()) SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
  static TField* Chave(Modalidade& m) {
    return m.Detalhe()->Q_Titulo_Modalidade->FieldByName("CHAVE_PIX");
  }
};

TEST_F(Pix, EachKeyTypeTakesItsFormOfKey) {
  // After "+55" a telephone has 11 digits or 10, as in 3132345678; 119876543 has 9 and is refused.
  // 11111111111 satisfies the check digit sums, yet is refused. 529982247250 has 12 digits and
  // fails by its length.
  const struct {
    const char* tipo;
    const char* chave;
    const char* mensagem;  // "" when the key is taken
  } casos[] = {
      {"E-mail", "Financeiro@BoiGordo.com.br", ""},
      {"E-mail", "financeiro.boigordo.com.br",
       "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
      {"Chave Aleatória", "123e4567-e89b-12d3-a456-426614174000", ""},
      {"Telefone", "+5511987654321", ""},
      {"Telefone", "+553132345678", ""},
      {"Telefone", "+55119876543",
       "O padrão do Tipo Chave Telefone está incorreto\r\nFavor verificar."},
      {"Telefone", "11987654321",
       "O padrão do Tipo Chave Telefone está incorreto\r\nFavor verificar."},
      {"CPF/CNPJ", "52998224725", ""},
      {"CPF/CNPJ", "11444777000161", ""},
      {"CPF/CNPJ", "52998224726", "CPF da Chave Pix inválido !"},
      {"CPF/CNPJ", "11111111111", "CPF da Chave Pix inválido !"},
      {"CPF/CNPJ", "11444777000162", "CNPJ da Chave Pix inválido !"},
      {"CPF/CNPJ", "529982247250",
       "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
  };
  NovoPix([&](Modalidade& m) {
    auto* tipo = m.Controle<TDBRadioGroup>("cxTipoChave");
    auto* chave = m.Controle<TCustomEdit>("memoChave");
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.tipo) + " " + c.chave);
      tipo->userSelect(c.tipo);
      // A known old key goes straight into the row, so a refusal that wrote anything, even an
      // empty key, would show.
      m.Detalhe()->Q_Titulo_Modalidade->FieldByName("CHAVE_PIX")->SetAsString("antiga");
      chave->typeText(c.chave);
      if (*c.mensagem) {
        ui.expectDlg(mtError, c.mensagem);
        // The refusal comes from leaving the edit: the move of focus is aborted, and the edit
        // keeps both focus and text for correction.
        EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
        EXPECT_TRUE(chave->Focused());
        EXPECT_EQ(chave->Text(), c.chave);
        EXPECT_EQ(Chave(m)->AsString(), "antiga");
        // Emptied so that the next move of focus is let through; the row then takes the empty key,
        // hence the "" expected below.
        chave->typeText("");
      }
      m.EditValor()->SetFocus();
      EXPECT_EQ(Chave(m)->AsString(), *c.mensagem ? "" : c.chave);
    }
  });
}

TEST_F(Pix, ATelephoneKeyTypedDigitByDigitGetsTheCountryCode) {
  NovoPix([&](Modalidade& m) {
    m.Controle<TDBRadioGroup>("cxTipoChave")->userSelect("Telefone");
    auto* chave = m.Controle<TCustomEdit>("memoChave");
    chave->SetFocus();
    // Goes key by key through the form: the letter is dropped and "+55" put in front. The same
    // digits set at once by typeText, as in the table above, get no prefix and are refused.
    for (char c : std::string("11A987654321")) m.pressKey(static_cast<Word>(c));
    EXPECT_EQ(chave->Text(), "+5511987654321");
    m.EditValor()->SetFocus();
    EXPECT_EQ(Chave(m)->AsString(), "+5511987654321");
  });
}

TEST_F(Pix, TheSuppliersKeyIsSavedAsItIs) {
  NovoPix([&](Modalidade& m) {
    // Nothing has been typed yet: type and key are already proposed when the transfer is picked.
    EXPECT_EQ(m.Detalhe()->Q_Titulo_Modalidade->FieldByName("TIPO_CHAVE")->AsString(), "02");
    EXPECT_EQ(Chave(m)->AsString(), "financeiro@boigordo.com.br");
    m.Controle<TCustomEdit>("dbeValorItau")->typeAndLeave("300");
    m.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT TIPO_CHAVE || ' ' || CHAVE_PIX FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE "
                     "WHERE SEQUENCIAL_TITULO_PAGAR = 10")
                .AsString(),
            "02 financeiro@boigordo.com.br");
}

}  // namespace
