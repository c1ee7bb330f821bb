// The Tavessa and Pirulan forms, read back from the preview's pages: the
// note printed to the client the list's row names, refused past the form's
// item lines, its observations as typed under the last item.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/tests/PlanCheck.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Pirulan.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Tavessa.h"
#include "layouts/entradas/tests/NotasEntradaTeste.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// The incoming-note list as the forms see it: the client and carrier its
// print dialog chose for the row.
class ListaNotasPrevia : public TComponent, public TOrigemNotaEntrada {
 public:
  using TComponent::TComponent;
  double Cliente = 11, Transportadora = 0;
  double ClienteAtual() const override { return Cliente; }
  double TransportadoraAtual() const override { return Transportadora; }
  void NumeroDaNota(double) override {}
};

class NotasEntradaPrevia : public NotasEntrada {
 protected:
  NotasEntradaPrevia() {
    lista = std::make_unique<ListaNotasPrevia>(nullptr);
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, ENDERECO, "
        "NUMERO, BAIRRO, CIDADE, UF, CEP, INSCRICAO_ESTADUAL, FONE) VALUES (11, 100, 'MERCADO "
        "BOM LTDA', '12345678000199', 'RUA DOIS', '20', 'VILA', 'CAMPO GRANDE', 'MS', "
        "'79000-000', '283', '6733330000')");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES "
        "(0, 'O MESMO')");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = :O",
            {{"O", Variant(std::string("PRIMEIRA LINHA\r\n  SEGUNDA, COMO DIGITADA"))}});
  }
  std::vector<Pagina> Folhas(Layout layout) {
    layout(lista.get(), &rd, 300);
    return Paginas(rd.Texto());
  }
  std::unique_ptr<ListaNotasPrevia> lista;
};

TEST_F(NotasEntradaPrevia, EachFormPrintsTheListsClientAndOpensThePreview) {
  const struct {
    Layout layout;
    const char* nome;
    std::vector<std::tuple<int, int, std::string>> campos;
  } casos[] = {
      {&Impressao_Nota_Entrada_Tavessa,
       "Tavessa",
       {{6, 61, "XX"},
        {14, 2, "MERCADO BOM LTDA"},
        {14, 53, "12.345.678/0001-99"},
        {14, 73, "15/03/2024"},
        {16, 62, "79000-000"},
        {25, 2, "    9"},
        {25, 36, "0201"},
        {25, 46, "     12,50"},
        {26, 76, "12"},
        {27, 8, "PRIMEIRA LINHA"},
        {28, 8, "  SEGUNDA, COMO DIGITADA"},
        {47, 70, "  1.234,50"},
        {49, 36, "0,00"},
        {52, 2, "O MESMO"},
        {52, 50, "2"},
        {52, 65, "..-"}}},
      {&Impressao_Nota_Entrada_Pirulan,
       "Pirulan",
       {{4, 125, "XX"},
        {4, 155, "000555"},
        {15, 2, "MERCADO BOM LTDA"},
        {17, 90, "VILA"},
        {32, 1, "    9"},
        {32, 97, "UN"},
        {32, 100, "     12,50"},
        {34, 2, "PRIMEIRA LINHA"},
        {60, 145, "  1.234,50"},
        {63, 110, "0,00"},
        {90, 151, "000555"}}},
  };
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, "
      "ID_CLASSIFICACAO_FISCAL) VALUES (1, 9, 1)");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    const std::vector<Pagina> f = Folhas(caso.layout);
    ASSERT_EQ(f.size(), 1u);
    for (const auto& [linha, coluna, texto] : caso.campos) {
      SCOPED_TRACE(std::to_string(linha) + "," + std::to_string(coluna));
      EXPECT_EQ(Copy(TextoEm(f[0], linha, coluna), 1, Length(texto)), texto);
    }
    EXPECT_EQ(Marca(), "I");
  }
  EXPECT_EQ(impressora.Previas, 2);
  EXPECT_EQ(impressora.Vezes, 1);  // the set-up on the list's first print only
}

TEST_F(NotasEntradaPrevia, TheFormsRefuseMoreItemsThanTheirLines) {
  for (int i = 3; i <= 11; ++i) Item(i, 100 + i, "PECA", 1, 1, 0);
  Folhas(&Impressao_Nota_Entrada_Tavessa);  // 11 items fit
  EXPECT_EQ(Marca(), "I");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
  Item(12, 112, "PECA", 1, 1, 0);
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Entrada_Tavessa(lista.get(), &rd, 300), EAbort);
  EXPECT_EQ(Marca(), "-");
  EXPECT_EQ(impressora.Previas, 1);
  Folhas(&Impressao_Nota_Entrada_Pirulan);  // 12 of its 20
  EXPECT_EQ(Marca(), "I");
}

// A client abroad has no postcode, state or registration on the form; a note
// without carrier prints with the list's, and the client is the list's even
// when the note names another.
TEST_F(NotasEntradaPrevia, TheClientAndCarrierAreTheListRowsChoice) {
  db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 11");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) "
      "VALUES (7, 'RAPIDO SUL', '98765432000110')");
  lista->Transportadora = 7;
  const Pagina p = Folhas(&Impressao_Nota_Entrada_Tavessa)[0];
  EXPECT_EQ(TextoEm(p, 14, 2).substr(0, 16), "MERCADO BOM LTDA");
  EXPECT_EQ(Trim(Copy(TextoEm(p, 16, 62), 1, 10)), "");  // no postcode
  EXPECT_EQ(TextoEm(p, 18, 49), "");
  EXPECT_EQ(TextoEm(p, 52, 2).substr(0, 10), "RAPIDO SUL");
  // Called by something else than the list: the note's own client.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'JOAO PRADO' WHERE CODIGO_CLIENTE = 10");
  Impressao_Nota_Entrada_Tavessa(nullptr, &rd, 300);
  EXPECT_EQ(TextoEm(Paginas(rd.Texto())[0], 14, 2).substr(0, 10), "JOAO PRADO");
}

TEST_F(NotasEntradaPrevia, PrintingANoteReadsNoLargeTableWhole) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  for (Layout layout : {&Impressao_Nota_Entrada_Tavessa, &Impressao_Nota_Entrada_Pirulan})
    SemVarreduras(db.connection(), grandes, {}, [&] { Folhas(layout); });
}

}  // namespace
}  // namespace vorta
