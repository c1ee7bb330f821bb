#pragma once
// The incoming note the form tests print: note 555 (key 300) of company 1,
// from supplier 20 (entity 200, a firm in Dourados) and for client 10
// (entity 100, a person), with two items, two payable titles and no
// carrier; and the clerk at the printer's set-up.
#include <string>
#include <vector>

#include "frame/tests/FrameTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/report/RDprint.h"

namespace vorta {

using Pagina = std::vector<std::string>;
using Layout = void (*)(TComponent*, TRDprint*, double);

// The clerk at the printer's set-up and at the preview, counted.
class Impressora : public PrintDialogs {
 public:
  // The dialogs in force are read before this object replaces them, so the destructor can restore
  // them. The saved pointer is borrowed, not owned.
  Impressora() : antes_(&CurrentPrintDialogs()) { SetPrintDialogs(this); }
  ~Impressora() override { SetPrintDialogs(antes_); }
  // Confirms each request and hands back the preview setting it was asked with.
  PrinterChoice ChoosePrinter(const PrintSetupRequest& pedido) override {
    ++Vezes;
    PrinterChoice c;
    c.Confirmed = true;
    c.Preview = pedido.Preview;
    return c;
  }
  // The preview, printed from.
  bool ShowPreview(const PreviewRequest&) override {
    ++Previas;
    return true;
  }
  // Neither counter is reset between prints, so a test that runs several layouts checks the sum.
  int Vezes = 0, Previas = 0;

 private:
  PrintDialogs* antes_;
};

class NotasEntrada : public FrameTest {
 protected:
  NotasEntrada() {
    StartPrintRecorder();
    // Five companies exist so that Empresa can move the note to another one; the Gorvane
    // continuous forms hand companies 4 and 5 over to other forms.
    for (int empresa = 1; empresa <= 5; ++empresa)
      db.exec(
          "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:E, 'FRIGORIFICO')",
          {{"E", Variant(empresa)}});
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) "
        "VALUES (7, 'COMPRA')");
    // Id, entity code and supplier code all differ (200, 45, 20), so a form that prints the wrong
    // one shows up.
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, "
        "RG_INSCRICAO, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE) VALUES "
        "(200, 45, 'CASA DO SAL', '12.345.678/0001-99', '283', 'RUA UM', '10', 'CENTRO', "
        "'79800-000', 'DOURADOS', 'MS', '6734210000')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, "
        "RG_INSCRICAO, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE) VALUES "
        "(100, 77, 'JOAO PRADO', '123.456.789-09', 'ISENTO', 'RUA DOIS', '20', 'VILA', "
        "'79000-000', 'CAMPO GRANDE', 'MS', '6733330000')");
    db.exec("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (20, 200)");
    db.exec("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (10, 100)");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
        "CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, "
        "DATA_EMISSAO, DATA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, PESO_BRUTO, "
        "PESO_LIQUIDO, ESPECIE_VOLUMES, OBSERVACOES) VALUES (300, 555, 1, 7, 20, 10, 45366, 45367, "
        "1234.5, 1234.5, 0, 101, 100, 'CX', 'ENTREGA PARCIAL')");
    // The credited tax agrees with its base and rate: 12% of 1000 is 120.
    db.exec(
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
        "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES (1, 300, 1, "
        "1, 1202, 1000, 12, 120)");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5202, "
        "'DEVOLUCAO DE COMPRA')");
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
        "CODIGO_CLASSIFICACAO) VALUES (1, '0201')");
    for (auto [id, especie] : {std::pair{1, "TIT"}, std::pair{2, "ADT"}})
      db.exec(
          "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE) "
          "VALUES (:I, :E)",
          {{"I", Variant(id)}, {"E", Variant(especie)}});
    // The items come to 2 x 200 = 400 and 12.5 x 66.76 = 834.50, together the note's 1234.50; the
    // two titles of 617.25 make the same sum.
    Item(1, 8, "SAL GROSSO", 2, 200, 12);
    Item(2, 9, "BARBANTE", 12.5, 66.76, 0);
    Titulo(1, "555/1", 45396, 617.25);
    Titulo(2, "555/2", 45426, 617.25);
    // Written directly because Titulo always uses species 1. With this row the note's titles add
    // up to 1244.50, 10 above its total.
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
        "SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) VALUES (99, 300, 2, "
        "'ADIANT', 45366, 10)");
  }
  ~NotasEntrada() override { StopPrintRecorder(); }

  // Adds a new material and an item of note 300 that uses it. The note's stored totals stay at
  // 1234.50 whatever items are added.
  void Item(int n, int material, const char* nome, double quantidade, double unitario,
            double icms) {
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_CLASSIFICACAO_FISCAL) VALUES "
        "(:M, :N, 1)",
        {{"M", Variant(material)}, {"N", Variant(nome)}});
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_UNITARIO_ITEM, VALOR_TOTAL, "
        "CODIGO_SITUACAO_TRIBUTARIA, ICMS) VALUES (:I, 300, :M, :Q, 'UN', :U, :T, '000', :C)",
        {{"I", Variant(n)},
         {"M", Variant(material)},
         {"Q", Variant(quantidade)},
         {"U", Variant(unitario)},
         {"T", Variant(quantidade * unitario)},
         {"C", Variant(icms)}});
  }
  void Titulo(int n, const char* numero, double vencimento, double valor) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
        "SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) VALUES (:I, 300, 1, "
        ":N, :D, :V)",
        {{"I", Variant(n)},
         {"N", Variant(numero)},
         {"D", Variant(vencimento)},
         {"V", Variant(valor)}});
  }
  // Has no WHERE clause: it relies on the fixture's single note, as Marca does.
  void Empresa(int empresa) {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = :E", {{"E", Variant(empresa)}});
  }

  // Takes the note by its key 300, not its number 555, and returns the first page only; at(0)
  // throws if nothing was printed.
  Pagina Imprime(Layout layout) {
    layout(nullptr, &rd, 300);
    return Paginas(rd.Texto()).at(0);
  }
  // Gives "-" while the note is unmarked and "I" once a form has marked it.
  std::string Marca() {
    return db.value("SELECT NVL(USO_INTERNO, '-') FROM VORTA_MAT.NOTA_ENTRADA").AsString();
  }

  TRDprint rd;
  // Built before the constructor's body runs and destroyed after the recorder stops. A test that
  // installs local dialogs sets this one back before they go out of scope.
  Impressora impressora;
};

}  // namespace vorta
