// The bank tabs whose payment forms come from the bank's own list
// (Banrisul, Safra, Sofisa, Sicoob): the clerk picks a form in the tab's
// list, and the page, the clearing code and the reset of the row follow the
// form just picked, pick after pick; a Banrisul row is then saved.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

struct Escolha {
  const char* forma;       // the list's text
  const char* pagina;      // the sub-page it shows
  const char* compensacao;  // CODIGO_COMPENSACAO afterwards ("" none)
};

struct Aba {
  int banco;
  const char* nome;
  const char* lista;  // the tab's list of payment forms
  std::vector<std::pair<const char*, const char*>> formas;  // code, text
  std::vector<Escolha> escolhas;  // picked one after the other
};

const std::vector<Aba>& Abas() {
  static const std::vector<Aba> kAbas = {
      {41,
       "BANRISUL",
       "cmbBanrisulModalidade",
       {{"03", "DOC"}, {"41", "TED"}, {"20", "Liquidação de Títulos"}, {"45", "PIX"}},
       {{"DOC", "tabBanrisulCredito", "700"},
        {"Liquidação de Títulos", "tabBanrisulLiquidacaoTitulos", ""},
        {"TED", "tabBanrisulCredito", "018"},
        {"PIX", "tabBanrisulCredito", "009"}}},
      {422,
       "SAFRA",
       "cmbSafraModalidade",
       {{"DOC", "DOC"}, {"COB", "Cobrança"}, {"TED", "TED"}},
       {{"DOC", "tabSafraCredito", ""},
        {"Cobrança", "tabSafraLiquidacaoTitulos", ""},
        {"TED", "tabSafraCredito", ""}}},
      {637,
       "SOFISA",
       "cmbSofisaModalidade",
       {{"03", "DOC"}, {"30", "Liquidação de Títulos"}, {"41", "TED"}, {"45", "PIX"}},
       {{"DOC", "tabSofisaCredito", "700"},
        {"Liquidação de Títulos", "tabSofisaLiquidacaoTitulos", ""},
        {"TED", "tabSofisaCredito", "018"},
        {"PIX", "tabSofisaPix", ""}}},
      {756,
       "SICOOB",
       "DBLkC_ModalidadeSicoob",
       {{"03", "DOC"}, {"30", "Liquidação de Títulos"}, {"41", "TED"}, {"01", "Crédito em Conta"}},
       {{"DOC", "TbSCreditoSicoob", "700"},
        {"Liquidação de Títulos", "TbSLiquidacaoTitulosSicoob", ""},
        {"TED", "TbSCreditoSicoob", "018"},
        {"Crédito em Conta", "TbSCreditoSicoob", ""}}},
  };
  return kAbas;
}

class Listados : public FinanceTest {
 protected:
  Listados() {
    for (const Aba& a : Abas()) {
      db.exec(
          "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
          "REMESSA_PAGAMENTO_ELETRONICO) VALUES (:B, :N, 'CNAB 240', 1)",
          {{"B", Variant(a.banco)}, {"N", Variant(a.nome)}});
      for (const auto& [codigo, texto] : a.formas)
        db.exec(
            "INSERT INTO VORTA_FIN.MODALIDADE_PAGTO_BANCO (CODIGO_BANCO, MODALIDADE_PAGAMENTO, "
            "DESCRICAO_MODALIDADE) VALUES (:B, :C, :T)",
            {{"B", Variant(a.banco)}, {"C", Variant(codigo)}, {"T", Variant(texto)}});
    }
    InsereTitulo(10, 300);
  }

  void NovaModalidade(const std::function<void(Modalidade&)>& acao, bool grava = false) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        acao(m);
        if (!grava) SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
};

TEST_F(Listados, ThePageAndClearingCodeFollowTheFormJustPicked) {
  NovaModalidade([&](Modalidade& m) {
    for (const Aba& a : Abas()) {
      m.DBEdit2->typeAndLeave(std::to_string(a.banco));
      auto* lista = m.Controle<TDBLookupComboBox>(a.lista);
      for (const Escolha& e : a.escolhas) {
        SCOPED_TRACE(std::string(a.nome) + " / " + e.forma);
        lista->userSelect(e.forma);
        TQuery* r = m.Detalhe()->Q_Titulo_Modalidade;
        EXPECT_EQ(r->FieldByName("DESCRICAO_MODALIDADE")->AsString(), e.forma);
        auto* pagina = m.Controle<TTabSheet>(e.pagina);
        EXPECT_TRUE(pagina->TabVisible);
        EXPECT_EQ(pagina->PageControl()->ActivePage(), pagina);
        if (*e.compensacao) {
          EXPECT_EQ(r->FieldByName("CODIGO_COMPENSACAO")->AsString(), e.compensacao);
        }
      }
    }
  });
}

TEST_F(Listados, ABanrisulTransferIsSaved) {
  NovaModalidade(
      [&](Modalidade& m) {
        m.DBEdit2->typeAndLeave("41");
        m.Controle<TDBLookupComboBox>("cmbBanrisulModalidade")->userSelect("TED");
        m.Detalhe()->Q_Titulo_Modalidade->FieldByName("VALOR")->SetAsFloat(300);
        m.B_Grava->userClick();
      },
      true);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR_MODALIDADE",
                     "CODIGO_BANCO_MODALIDADE = 41 AND MODALIDADE_PAGAMENTO = '41' AND "
                     "CODIGO_COMPENSACAO = '018'"),
            1);
}

}  // namespace
