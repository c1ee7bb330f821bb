/*
 * Gives the layout tests a database holding one complete return, a print recorder and a clerk who
 * confirms the printer's set-up. A test adjusts the rows with Item or db, passes a layout to
 * Imprime and reads the pages by line and column through Em; Marca then tells what the print wrote
 * back. The layout sees the screen through TelaDevolucoes, while ImpressoraDevolucao takes the
 * place of the current PrintDialogs for as long as it lives.
 */
#pragma once
// The return-notes screen, the printer's set-up and a return of one client
// as the return-note layout tests print them.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/RotinasClausulaIn.h"
#include "frame/tests/FrameTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using Pagina = std::vector<std::string>;
using Layout = void (*)(TComponent*, TRDprint*);

// Gives the line's text from the column to its end, so a test that checks one field cuts the
// result with substr.
inline std::string Em(const Pagina& pagina, int linha, int coluna) {
  return TextoEm(pagina, linha, coluna);
}

// The return-notes screen as the layouts see it: the rural property chosen.
class TelaDevolucoes : public TComponent, public TOrigemNotaDevolucao {
 public:
  using TComponent::TComponent;
  // 0 is no property chosen, and the client's own address prints.
  double Propriedade = 0;
  // Null unless a test sets it; the forms that ask on this dialog then print without asking on it.
  TPrintDialog* PrintDialog1 = nullptr;
  double Atual = 1;
  double PropriedadeRuralImpressao() const override { return Propriedade; }
  double DevolucaoAtual() const override { return Atual; }
  TPrintDialog* DialogoImpressao() override { return PrintDialog1; }
};

// The clerk at the printer's set-up, who confirms it or cancels it.
// Named for this area: the test program links other areas' fixtures.
class ImpressoraDevolucao : public PrintDialogs {
 public:
  // Remembers the current PrintDialogs before replacing it. A second one made inside a test
  // overrides the fixture's and gives it back at the end of its scope; they must go in reverse
  // order of creation, or a destroyed one would become current again.
  explicit ImpressoraDevolucao(bool confirma = true)
      : confirma_(confirma), antes_(&CurrentPrintDialogs()) {
    SetPrintDialogs(this);
  }
  ~ImpressoraDevolucao() override { SetPrintDialogs(antes_); }
  PrinterChoice ChoosePrinter(const PrintSetupRequest&) override {
    PrinterChoice c;
    c.Confirmed = confirma_;
    return c;
  }

 private:
  bool confirma_;
  PrintDialogs* antes_;
};

// Return 1 of client 10 (company in Campo Grande) came back on outgoing note
// 4321 with 3 boxes of product 8 at 10,00 and 10 kg of product 9 at 12,50;
// the note had a 5% discount of 12,50. It is documented by incoming note 555
// of company 4.
class NotasDevolucao : public FrameTest {
 protected:
  NotasDevolucao() {
    StartPrintRecorder();
    tela = std::make_unique<TelaDevolucoes>(nullptr);
    db.exec("INSERT INTO VORTA.CONFIG_VORTA (FORMA_FATURAMENTO) VALUES ('R')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (100, 77, "
        "'MERCADO BOM')");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
        "TIPO_PESSOA, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, INSCRICAO_ESTADUAL, FONE) VALUES "
        "(10, 100, 'MERCADO BOM', '12345678000199', 'J', 'RUA DOIS', '20', 'VILA', "
        "'CAMPO GRANDE', 'MS', '79000-000', '283', '6733330000')");
    db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MS', 'MS', 5)");
    db.exec("INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (1, 'C')");
    // DESTINO 5 matches the region given to MS above, and category 3 that of outgoing note 900
    // below; a change to one side has to be made on the other.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, "
        "DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS) VALUES "
        "(1, 1, 5, 3, '000', 12)");
    for (auto [p, nome, unidade] :
         {std::tuple{8, "CAIXA DE OSSO", "CX"}, std::tuple{9, "PICANHA", "KG"}})
      db.exec(
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
          "DESCRICAO_FATURAMENTO, CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_GRUPO_ICMS, "
          "CLASSIFICACAO_FISCAL) VALUES (:P, :P, :N, :N, :U, 1, '02011000')",
          {{"P", Variant(p)}, {"N", Variant(nome)}, {"U", Variant(unidade)}});
    // Day number 45360 is 09/03/2024; the incoming note's 45366 is 15/03/2024.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO) VALUES (900, 4321, 4, 10, 3, "
        "45360)");
    for (int p : {8, 9})
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
          "SEQUENCIAL_PRODUTO, DESCONTO) VALUES (:P, 900, :P, 0)",
          {{"P", Variant(p)}});
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, "
        "SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (1, 900, 'CO', 5, 12.5)");
    // Products come to 3 x 10,00 + 10 kg x 12,50 = 155,00, and less the 12,50 discount to 142,50.
    // The observation's line break prints as one blank, giving 250 characters, which slices of 122
    // split into 122 A's, a blank with 121 B's, and a blank with the five C's.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
        "CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, "
        "FRETE, PESO_BRUTO, PESO_LIQUIDO, OBSERVACOES) VALUES (300, 555, 4, 10, 45366, 45366, "
        "155, 142.5, 0, 11, 10, :O)",
        {{"O", Variant(std::string(122, 'A') + "\r\n" + std::string(121, 'B') + " CCCCC")}});
    db.exec(
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
        "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES (1, 300, 1, "
        "1, 1202, 155, 12, 18.6)");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5202, "
        "'DEVOLUCAO DE VENDA')");
    db.exec(
        "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) "
        "VALUES (1, 300)");
    db.exec(
        "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
        "SEQUENCIAL_NOTA_SAIDA, ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (1, 900, 11)");
    // Product 8 has no weight and is worth 3 x 10,00 = 30,00. Product 9 is worth 10 x 12,50 =
    // 125,00 on forms that go by weight but 2 x 12,50 = 25,00 on those that multiply the quantity,
    // so its row tells the two rules apart.
    Item(101, 8, 3, 0, 10);
    Item(102, 9, 2, 10, 12.5);
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) "
        "VALUES (4, '1', 9000)");
    // The outgoing note's order, billed as the products; the ICMS row's
    // operation reverses to 1202 on a return.
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES "
        "(50, 3)");
    // Without a WHERE this reaches the notes present now, so it must follow the insert of note
    // 900; notes a test adds later have no order.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 50");
    for (int p : {8, 9})
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
          "SEQUENCIAL_PRODUTO) VALUES (:P, 50, :P)",
          {{"P", Variant(p)}});
    db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = 5202");
    db.exec("UPDATE VORTA_MAT.NATUREZA_OPERACAO SET CODIGO_NATUREZA_REVERSA = 1202");
    // Both products of material 70, whose single-kilo product (9) carries
    // the ICMS group; both of the beef line.
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, "
        "CODIGO_UNIDADE_MEDIDA) VALUES (70, 1, 1, 'KG')");
    db.exec("INSERT INTO VORTA_MAT.FAMILIA (CODIGO_FAMILIA, DESCRICAO) VALUES (1, 'CARNES')");
    db.exec(
        "INSERT INTO VORTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES (1, 1, "
        "'BOVINOS')");
    db.exec("INSERT INTO VORTA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO) VALUES (5, 'LINHA BOI')");
    db.exec(
        "UPDATE VORTA_VEN.PRODUTO SET CODIGO_MATERIAL = 70, SEQUENCIAL_LINHA = 5, "
        "QUANTIDADE_CAIXA = 1");
    // Puts return 1 on the list the layouts print from; a test adds another return with a second
    // call.
    InsereClausulaIn(0, Variant(1));
  }
  ~NotasDevolucao() override { StopPrintRecorder(); }

  // Adds a row to return 1 under its link 11 to note 900. The id must be new (101 and 102 are
  // taken), and the incoming note's totals stay at 155,00 and 142,50 however many rows are added.
  void Item(int id, int produto, double quantidade, double peso, double unitario) {
    db.exec(
        "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
        "ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
        "VALOR_UNITARIO) VALUES (:I, 1, 11, :P, :Q, :W, :U)",
        {{"I", Variant(id)},
         {"P", Variant(produto)},
         {"Q", Variant(quantidade)},
         {"W", Variant(peso)},
         {"U", Variant(unitario)}});
  }

  // Runs the layout (the printer's set-up confirmed); its pages.
  std::vector<Pagina> Imprime(Layout layout) {
    // If the layout throws, no pages come back; such a test calls the layout itself and reads
    // rd.Texto() afterwards.
    layout(tela.get(), &rd);
    return Paginas(rd.Texto());
  }

  // State, number and last sequence number joined by slashes, with - and 0 for nulls: an untouched
  // return gives -/0/9000, one numbered from the sequence I/9001/9001. The second query has no
  // WHERE and counts on a single sequence row.
  std::string Marca() {
    return db.value(
                 "SELECT NVL(SITUACAO, '-') || '/' || NVL(NUMERO_NOTA_ENTRADA, 0) FROM "
                 "VORTA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 1")
               .AsString() +
           "/" + db.value("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA").AsString();
  }

  std::unique_ptr<TelaDevolucoes> tela;
  TRDprint rd;
  ImpressoraDevolucao impressora;  // confirms the set-up unless a test cancels it
};

// A text expected at a line and column of a page; an empty one stands for nothing printed from
// that column on.
struct Campo {
  int linha, coluna;
  std::string texto;
};

}  // namespace vorta
