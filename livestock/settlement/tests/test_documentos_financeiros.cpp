// The financial documents of a settlement as the clerk previews them from
// the detail's "Documentos Financeiros": whose company heads them, how its
// documents are written, the dates in words and the logo.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "frame/U_Preview.h"
#include "livestock/settlement/U_RFaturamentoEntrada.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/report/Banded.h"

namespace vorta {
namespace {

// A 1 x 1 bitmap file of one white pixel.
Bytes UmPixel() {
  Bytes b = {'B', 'M'};
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  put(58, 4), put(0, 4), put(54, 4), put(40, 4), put(1, 4), put(1, 4), put(1, 2), put(24, 2);
  put(0, 4), put(4, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
  put(0xFFFFFF, 3), put(0, 1);
  return b;
}

struct Impresso {
  std::vector<std::string> textos;
  int imagens = 0;
  bool tem(const std::string& trecho) const {
    for (const std::string& t : textos)
      if (t.find(trecho) != std::string::npos) return true;
    return false;
  }
};

class DocumentosFinanceiros : public SettlementTest {
 protected:
  DocumentosFinanceiros() {
    for (const char* sql : {
             "UPDATE VORTA_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 1",
             "UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'UBERLANDIA', CGC = '112223330', "
             "INSCRICAO_ESTADUAL = '0620001', TELEFONE = '34 3210-0000' WHERE CODIGO_EMPRESA = 1",
             // Company 1 is a branch of company 7.
             "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CIDADE, UF, "
             "INSCRICAO_ESTADUAL, TELEFONE) VALUES (7, 'FRIGORIFICO MATRIZ SA', '800123456', "
             "'ASUNCION', 'AS', '0990001', '21 555-0101')",
             "INSERT INTO VORTA_FIS.FILIAL (CODIGO_EMPRESA_FILIAL, CODIGO_EMPRESA) VALUES (1, 7)",
             "UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET INSCRICAO_PRODUTOR = '445566778'",
         })
      db.exec(sql);
    db.exec("UPDATE VORTA_FIS.EMPRESA SET LOGOTIPO = :1 WHERE CODIGO_EMPRESA = 1",
            {{"1", Variant(UmPixel())}});
  }

  // Saves a settlement of the order, then previews from the detail each
  // document of `documentos` ("Nota Promissória", "Nota Promissória Rural"
  // or "Recibo") in turn.
  std::vector<Impresso> Visualiza(const std::vector<std::string>& documentos) {
    std::vector<Impresso> impressos;
    NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
      NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
      for (const std::string& documento : documentos) {
        Impresso& impresso = impressos.emplace_back();
        ui.onModal<TF_RFaturamentoEntrada>([&](TF_RFaturamentoEntrada& r) {
          for (TRadioButton* b : {r.RadioButton1, r.RadioButton2, r.RadioButton3})
            if (b->Caption == documento) b->userClick();
          ui.onModal<TF_Preview>([&](TF_Preview& p) {
            for (const Page& pagina : p.ppViewer1->Report()->Pages().Pages)
              for (const PageItem& item : pagina.Items) {
                if (const auto* x = std::get_if<TextItem>(&item))
                  impresso.textos.push_back(x->Text);
                if (const auto* x = std::get_if<ImageItem>(&item))
                  if (!x->Image.Empty()) ++impresso.imagens;
              }
            p.B_Sair->userClick();
          });
          r.B_Visualiza->userClick();
          r.B_Sair->userClick();
        });
        d.SpeedButton8->userClick();
      }
    });
    return impressos;
  }
};

// Both copies of the rural note and of the receipt carry the logo and the
// company block with its registration and phone; the title's issue date is
// written in words. The company is the settlement's own, although it is a
// branch.
TEST_F(DocumentosFinanceiros, TheRuralNoteAndTheReceiptCarryTheLogoTheCompanyAndTheDateInWords) {
  const std::vector<Impresso> impressos = Visualiza({"Nota Promissória Rural", "Recibo"});
  ASSERT_EQ(impressos.size(), 2u);
  for (const Impresso& i : impressos) {
    EXPECT_EQ(i.imagens, 2);
    EXPECT_TRUE(i.tem("FRIGORIFICO MODELO LTDA"));
    EXPECT_FALSE(i.tem("FRIGORIFICO MATRIZ SA"));
    for (const char* texto : {"Inscr. Est.", "0620001", "Fone/Fax", "34 3210-0000", "112223330"})
      EXPECT_TRUE(i.tem(texto)) << texto;
    EXPECT_TRUE(i.tem("15 de Março de 2024"));
  }
}

// For the companies of country 5860 the documents are headed by the
// company the settlement's is a branch of, its CNPJ (and on the receipt
// the producer's registration) under that country's mask, and the months
// in Spanish, on the promissory note too, whose due text keeps its
// Portuguese words.
TEST_F(DocumentosFinanceiros, InCountry5860TheHeadCompanyHeadsTheDocumentsInItsOwnWriting) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860");
  struct Caso {
    const char* documento;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  } casos[] = {
      {"Nota Promissória Rural",
       {"FRIGORIFICO MATRIZ SA", "80012345-6", "0990001", "Quince dia(s) del mes de Marzo de 2024",
        "15 de Marzo de 2024"},
       {"FRIGORIFICO MODELO LTDA", "800123456"}},
      {"Recibo",
       {"FRIGORIFICO MATRIZ SA", "80012345-6", "44556677-8", "15 de Marzo de 2024"},
       {"FRIGORIFICO MODELO LTDA", "800123456", "445566778"}},
      {"Nota Promissória", {"Quince dia(s) do mes de Marzo de 2024", "15 de Marzo de 2024"}, {}},
  };
  std::vector<std::string> documentos;
  for (const Caso& c : casos) documentos.push_back(c.documento);
  const std::vector<Impresso> impressos = Visualiza(documentos);
  ASSERT_EQ(impressos.size(), documentos.size());
  for (size_t k = 0; k < documentos.size(); ++k) {
    const Caso& c = casos[k];
    const Impresso& i = impressos[k];
    SCOPED_TRACE(c.documento);
    for (const std::string& t : c.tem) EXPECT_TRUE(i.tem(t)) << t;
    for (const std::string& t : c.naoTem) EXPECT_FALSE(i.tem(t)) << t;
  }
}

}  // namespace
}  // namespace vorta
