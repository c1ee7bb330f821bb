// Outgoing-note forms that print a run on one job, and the forms that list
// their own notes and carry long ones over to further forms: each run from
// the invoiced-notes list's print button, read back from the job it printed,
// and its notes' numbers and marks read from the database.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "frame/U_Library.h"
#include "frame/tests/FrameTestPrint.h"
#include "frame/tests/PlanCheck.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/tests/InvoicingTest.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Amastel.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Dalverin.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Ostravel.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Quilbra.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Velmora.h"
#include "layouts/tests/NotasFaturadas.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/db/Query.h"
#include "platform/report/Printer.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

const ExportEntry kExports[] = {
    {"ex_impressao_nota_saida_velmora", reinterpret_cast<void*>(&Impressao_Nota_Saida_Velmora)},
    {"ex_impressao_nota_saida_ostravel", reinterpret_cast<void*>(&Impressao_Nota_Saida_Ostravel)},
    {"ex_impressao_nota_saida_quilbra", reinterpret_cast<void*>(&Impressao_Nota_Saida_Quilbra)},
    {"ex_impressao_nota_saida_dalverin", reinterpret_cast<void*>(&Impressao_Nota_Saida_Dalverin)},
    {"ex_impressao_nota_saida_amastel", reinterpret_cast<void*>(&Impressao_Nota_Saida_Amastel)},
};

using Pagina = std::vector<std::string>;

// What a page holds from line `l`, column `c` (both from 1), as many
// characters as `texto` has.
std::string Em(const Pagina& pagina, int l, int c, const std::string& texto) {
  if (l < 1 || static_cast<size_t>(l) > pagina.size()) return "";
  const std::u16string linha = Utf8ToUtf16(pagina[l - 1]);
  if (static_cast<size_t>(c) > linha.size()) return "";
  return Utf16ToUtf8(linha.substr(c - 1, Utf8ToUtf16(texto).size()));
}

struct Campo {
  int linha, coluna;
  std::string texto;
};

void Confere(const Pagina& pagina, const std::vector<Campo>& campos) {
  for (const Campo& c : campos)
    EXPECT_EQ(Em(pagina, c.linha, c.coluna, c.texto), c.texto)
        << "line " << c.linha << ", column " << c.coluna;
}

// Romaneio 500 of the meat company: note 5000 (order 5000) of a company
// client with one item of 20 kg at 10,00, a tax row, two instalments and
// freight; notes 5001 and 5002 of the same order, without items.
class NotasSaida2 : public InvoicingTest {
 protected:
  NotasSaida2() {
    ExportsDaBiblioteca(kExports);
    Romaneio(500, Estado::Faturado);
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA) "
        "VALUES (1, 'VORTA', 1)");
    db.exec(
        "UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 0, "
        "IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_velmora'");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '12.345.678/0001-95', "
        "INSCRICAO_ESTADUAL = '283000001', ENDERECO = 'RUA DAS FLORES 10', BAIRRO = 'CENTRO', "
        "CIDADE = 'DOURADOS', UF = 'MS', CEP = '79800-000', TELEFONE = '6733334444', "
        "SEQUENCIAL_REGIAO_VENDA = 4, ID_ENTIDADE = 10");
    // Under the entity calculation methods the address comes from the entity.
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE, "
        "INSCRICAO_ESTADUAL, ENDERECO, BAIRRO, CIDADE, UF, CEP, TELEFONE) VALUES (10, "
        "'CLIENTE DEZ', '12.345.678/0001-95', 'J', '283000001', 'RUA DAS FLORES 10', 'CENTRO', "
        "'DOURADOS', 'MS', '79800-000', '6733334444')");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
        "ESPECIE, OPERACAO, DESTACA_ICMS) VALUES (3, 'VENDA', '2', 'NF', 'V', 1)");
    for (int n : {5001, 5002})
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
          "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO) VALUES (:N, "
          ":N, 5000, 1, 'G', 'A', 500)",
          {{"N", Variant(n)}});
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 3, CODIGO_CLIENTE = 10, "
        "DATA_EMISSAO = DATA_SAIDA, TOTAL_PRODUTOS = 200, VALOR_TOTAL = 210, FRETE = 10, "
        "ALIQUOTA_FRETE = 12, TIPO_FRETE = 'C', SERIE = '1', ESPECIE = 'NF', PESO_BRUTO = 21, "
        "PESO_LIQUIDO = 20, QUANTIDADE_VOLUMES = 4, ESPECIE_VOLUMES = 'CAIXAS', "
        "SEQUENCIAL_TRANSPORTADORA = 5");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DATA_EMISSAO = :D", {{"D", Variant(TDateTime(kHoje))}});
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
        "DESCRICAO_FATURAMENTO, UNIDADE, CLASSIFICACAO_FISCAL, SEQUENCIAL_GRUPO_ICMS, "
        "ID_CLASSIFICACAO_FISCAL, TIPO_FRETE) VALUES (1, 101, 'PICANHA BOVINA RESFRIADA', 'KG', "
        "'02013', 1, 1, 'C')");
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
        "CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (1, '02013', '02013000')");
    // The ICMS group items are kept by region: the client's state is of the
    // Centre-West, and the order is of the note's category.
    db.exec(
        "INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MS', "
        "'Mato Grosso do Sul', 'CO')");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
        "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA_ICMS) "
        "VALUES (1, 1, 3, 'CO', 12)");
    Itens(1);
    db.exec(
        "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
        "VALOR_IMPOSTO, OBSERVACAO) VALUES (5000, '5101', 1, 1, 200, 12, 24, 'VENDA')");
    for (int t : {1, 2}) {
      db.exec(
          "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
          "VALOR, DATA_VENCIMENTO) VALUES (:T, :N, 105, :D)",
          {{"T", Variant(t)},
           {"N", Variant("5000-" + std::to_string(t))},
           {"D", Variant(TDateTime(kHoje + 30 * t))}});
      db.exec(
          "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
          "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 5000, 5000)",
          {{"T", Variant(t)}});
    }
    db.exec("INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, '1', 7000)");
    // The client's town prices CIF freight: the freight box shows the note's.
    db.exec(
        "INSERT INTO VORTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, CIDADE_DESTINO, UF_DESTINO, "
        "TIPO_FRETE, PRECO) VALUES (1, 1, 'DOURADOS', 'MS', 1, 1)");

    FaturamentoNoRomaneio(500);
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  }

  // Note 5000 with `n` items: the first the picanha above, the others of
  // one kilogram at 1,00.
  void Itens(int n) {
    db.exec("DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO");
    for (int i = 1; i <= n; ++i)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
          "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
          "VALOR_UNITARIO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS) VALUES (:I, 5000, 5000, "
          "1, :Q, :P, :V, '000', 12)",
          {{"I", Variant(i)},
           {"Q", Variant(i == 1 ? 4 : 1)},
           {"P", Variant(i == 1 ? 20 : 1)},
           {"V", Variant(i == 1 ? 10 : 1)}});
  }

  void Layout(const char* exportacao, const char* calculo = "METODO_C") {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N, CALCULO_FATURAMENTO = :C",
            {{"N", Variant(exportacao)}, {"C", Variant(calculo)}});
  }

  void Imprime(const std::vector<int>& notas) { ImprimeNotasDaLista(notas); }

  // The clerk confirms `n` printer dialogs.
  void Impressoras(int n) {
    for (int i = 0; i < n; ++i) ui.expectFileDialog("TPrintDialog").confirm();
  }

  // The operator's first form number in the dialog the list asks, and his
  // yes when it differs from the number the list proposes.
  void Formulario(const char* digitado, int proposta) {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 5");
    ui.onModal<TF_Numero_Nota>([=](TF_Numero_Nota& d) {
      d.Edit1->typeText(digitado);
      d.B_OK->userClick();
    });
    ui.expectDlg(mtConfirmation, "A última Nota de Saída impressa foi a " +
                                     std::to_string(proposta) +
                                     "\rConfirma a Impressão da Nota de número: " + digitado + "?")
        .reply(mrYes);
  }

  // The run of one form over the notes: the pages of its only job.
  std::vector<Pagina> Paginas(const std::vector<int>& notas, int dialogos = 1) {
    StartPrintRecorder();
    Impressoras(dialogos);
    Imprime(notas);
    std::vector<Pagina> paginas;
    for (const PrintJob& job : RecordedPrintJobs())
      for (const Pagina& p : vorta::Paginas(job.Text)) paginas.push_back(p);
    return paginas;
  }

  std::string Notas() { return SituacaoDasNotas(); }

  void Reinicia() {
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7000");
  }
};

TEST_F(NotasSaida2, EachFormPrintsTheNoteAtItsPositions) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_TIPO_NOTA = 1, IMPRIME_FRETE_NOTA = 1");
  struct Forma {
    const char* exportacao;
    std::vector<Campo> campos;
  } layouts[] = {
      {"ex_impressao_nota_saida_velmora",
       {{7, 148, "007001"},  // the company's next number
        {8, 105, "XX"},
        {17, 5, "10 - CLIENTE DEZ"},
        {17, 115, "12.345.678/0001-95"},
        {21, 98, "MS"},
        {21, 120, "283000001"},
        {26, 65, "NCM"},
        {28, 5, "    101"},
        {28, 15, "PICANHA BOVINA RESFRIADA"},
        {28, 60, "02013000"},
        {28, 77, "      20,000"},
        {28, 92, "000"},
        {28, 97, "KG"},
        {28, 105, "    004"},
        {28, 147, "    200,00"},
        {28, 159, "12,00"},
        {45, 26, "200,00"},
        {45, 60, "24,00"},  // the category shows its ICMS
        {45, 148, "200,00"},
        {47, 26, "0,00"},  // freight only for the category that carries it
        {47, 148, "210,00"},
        {50, 9, "TRANSPORTES CINCO"},
        {50, 94, "1"},
        {54, 20, "4"},
        {54, 34, "CAIXAS"},
        {54, 152, "20,000"},
        {57, 10, "Nat. Op. Base Calculo dos PRODUTOS"},
        {58, 10, "   5101"},
        {58, 19, "      190,00"},  // less the freight the company prints
        {58, 32, "VENDA"},
        {58, 57, "       22,80"},
        {58, 74, "12,00"},
        {59, 10, "Base Cálculo FRETE:"},
        {59, 30, "    10,00"},
        {59, 42, "Valor ICMS Frete:"},  // its colon kept by the value beside it
        {59, 59, "    1,20"},
        {60, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."},
        {61, 10, "Pedido No. - 5000"},
        {61, 33, " - 4"},
        {61, 38, " - 15/03/2024"},
        {68, 107, "007001"}}},
      {"ex_impressao_nota_saida_ostravel",
       {{2, 61, "XX"},
        {2, 88, "007001"},
        {10, 2, "CLIENTE DEZ"},
        {10, 62, "12.345.678/0001-95"},
        {14, 62, "283.000.001"},  // the registration as the database prints it
        {23, 1, "  101"},
        {23, 7, "PICANHA BOVINA RESFRIADA"},
        {23, 57, "    004"},  // the figures against the box's right edge
        {23, 65, " 20,00"},
        {23, 83, "    200,00"},
        {23, 94, "12"},
        {40, 14, "200,00"},
        {40, 82, "200,00"},
        {42, 14, "10,00"},
        {42, 82, "210,00"},
        {45, 2, "TRANSPORTES CINCO"},
        {49, 20, "DIVERSOS"},  // several units in the last item
        {49, 84, "20,000"},
        {51, 20, "Pedido No. - 5000"},
        {52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq"},
        {53, 2, "   5101"},
        {53, 11, "      190,00"},
        {53, 24, "VENDA"},
        {53, 49, "       22,80"},
        {54, 2, "Base de Cálculo do Frete: "},
        {54, 57, "ICMS Frete:      1,20"},  // the caption whole before its value
        {61, 86, "007001"},
        {63, 20, "10 - CLIENTE DEZ"},
        {63, 75, "R$ 210,00"}}},
      {"ex_impressao_nota_saida_quilbra",
       {{7, 106, "007001"},
        {17, 12, "10 - CLIENTE DEZ"},
        {17, 110, "12.345.678/0001-95"},
        {22, 104, "283000001"},
        {25, 59, "              7001-1"},  // titles renumbered, in four slots
        {28, 85, "              105,00"},
        {34, 10, "    101"},
        {34, 20, "PICANHA BOVINA RESFRIADA"},
        {34, 79, "    004"},
        {34, 143, "    200,00"},
        {34, 156, "12,0"},
        {35, 20, "NUMERO DO LACRE..........:  L-500"},
        {60, 23, "200,00"},
        {63, 23, "10,00"},
        {63, 141, "210,00"},
        {67, 12, "JOAO MOTORISTA"},
        {67, 99, "1"},
        {67, 133, "123.456.789-01"},
        {72, 15, "4"},
        {72, 45, "CAIXAS"},
        {72, 145, "20,00"},
        {76, 10, "Pedido No. - 5000"}}},
  };
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE) "
      "VALUES (77, 'JOAO MOTORISTA', '12345678901', 'F')");
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) "
      "VALUES (7, 'JOAO MOTORISTA', 77)");
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 7");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET UF = 'MS' WHERE CODIGO_EMPRESA = 1");
  for (const Forma& l : layouts) {
    SCOPED_TRACE(l.exportacao);
    Layout(l.exportacao);
    Reinicia();
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), 1u);
    Confere(paginas[0], l.campos);
    EXPECT_EQ(Notas(), "5000:I:7001 5001:G:5001 5002:G:5002");
  }
}

// One job for the run, each note on a new form: the operator's numbers run
// through the batch and stay on the screen for the next run; without them
// each note takes the sequence's next number, the one before already
// stored by its marking.
TEST_F(NotasSaida2, ScreenFormsNumberTheBatchOnOneJob) {
  struct Caso {
    const char* digitado;  // the operator's first form number; null: the system's
    std::vector<std::string> numeros;
    const char* notas;
    double proximo;
  } casos[] = {
      {"1200", {"001200", "001201"}, "5000:I:1200 5001:I:1201 5002:G:5002", 1202},
      {nullptr, {"007001", "007002"}, "5000:I:7001 5001:I:7002 5002:G:5002", 7002},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado ? c.digitado : "system");
    Reinicia();
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 0");
    if (c.digitado) Formulario(c.digitado, 1);
    const auto paginas = Paginas({5000, 5001});
    EXPECT_EQ(RecordedPrintJobs().size(), 1u);
    ASSERT_EQ(paginas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Em(paginas[i], 7, 148, "000000"), c.numeros[i]);
    EXPECT_EQ(Notas(), c.notas);
    EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, c.proximo);
  }
  // Cancelling the printer dialog starts nothing and marks nothing.
  Reinicia();
  StartPrintRecorder();
  ui.expectFileDialog("TPrintDialog").cancel();
  Imprime({5000});
  ui.verifyAllConsumed();
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
}

// A run that fails at its second note (its marking cannot be written)
// delivers nothing: the first note keeps no number or mark, its titles keep
// theirs and the sequence is where it was.
TEST_F(NotasSaida2, ScreenFormsStoppedHalfwayDeliverAndMarkNothing) {
  FalhaAoGravar(db.connection().Native(), "vorta_mat.nota_saida", "SEQUENCIAL_NOTA_SAIDA", 5001);
  for (const char* e : {"ex_impressao_nota_saida_velmora", "ex_impressao_nota_saida_ostravel"}) {
    SCOPED_TRACE(e);
    Layout(e);
    const auto paginas = Paginas({5000, 5001, 5002});
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_TRUE(paginas.empty());
    EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
    EXPECT_EQ(db.value("SELECT MIN(NUMERO_TITULO) FROM VORTA_FIN.TITULO_RECEBER").AsString(),
              "5000-1");
    EXPECT_EQ(db.value("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA").AsInteger(),
              7000);
  }
}

// The discount block and the observations take their lines by the count of
// items above them.
TEST_F(NotasSaida2, VelmoraPlacesTheDiscountAndObservationsByTheItemCount) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA NA DOCA 3'");
  struct Caso {
    int itens;
    double desconto;
    int linhaDesconto;  // 0: no block
    int linhaObservacao;
  } casos[] = {{9, 5, 35, 39}, {10, 5, 38, 41}, {12, 0, 0, 39}, {13, 5, 37, 41}};
  Layout("ex_impressao_nota_saida_velmora");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    Reinicia();
    Itens(c.itens);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = :D", {{"D", Variant(c.desconto)}});
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), 1u);
    const Pagina& p = paginas[0];
    EXPECT_EQ(Em(p, 28 + c.itens - 2, 5, "    101"), "    101");
    EXPECT_EQ(Em(p, c.linhaObservacao, 9, "ENTREGA NA DOCA 3"), "ENTREGA NA DOCA 3");
    if (c.linhaDesconto == 0) continue;
    Confere(p, {{c.linhaDesconto, 121, "SUBTOTAL.........: "},
                {c.linhaDesconto + 1, 121, "DESCONTO (5,00%) :"},
                {c.linhaDesconto + 1, 147, "     10,00"},  // of the products' 200,00
                {c.linhaDesconto + 3, 121, "VALOR TOTAL......: "},
                {c.linhaDesconto + 3, 147, "    210,00"}});
  }
}

// The freight and ICMS block by the company's transport-service base; the
// lines after it follow wherever it ends.
TEST_F(NotasSaida2, VelmoraPrintsTheIcmsSummaryOrTheTransportServiceIcms) {
  db.exec(
      "INSERT INTO VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE, TEXTO) VALUES "
      "('ex_impressao_nota_saida_velmora', 'RESPONSAVEL_ICMS', 'TRANSPORTES CINCO LTDA')");
  struct Caso {
    const char* nome;
    double percentual, freteNota;
    const char* ufEmpresa;
    const char* ramo;
    std::vector<Campo> campos;
  } casos[] = {
      {"summary as stored",
       0,
       0,
       "MS",
       "FRIG",
       {{57, 10, "Nat. Op. Base Calculo"},
        {58, 19, "      200,00"},
        {58, 57, "       24,00"},
        {59, 10, "FAVOR DEVOLVER"},
        {60, 10, "Pedido No. - 5000"}}},
      {"service between states",
       10,
       1,
       "SP",
       "FRIG",
       {{57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
        {58, 10, "VALOR DA PRESTACAO R$               10,00"},
        {59, 10, "BASE DE CALCULO    R$                1,00"},
        {60, 10, "ICMS A SER RETIDO  R$                0,12"},
        {61, 10, "RESPONSAVEL PELO ICMS - TRANSPORTES CINCO LTDA"},
        {62, 10, "FAVOR DEVOLVER"}}},
      {"service in the state",
       10,
       1,
       "MS",
       "FRIG",
       {{58, 10, "VALOR DA PRESTACAO R$"},
        {59, 10, "RESPONSAVEL PELO ICMS - "},
        {60, 10, "FAVOR DEVOLVER"}}},
      // no freight printed: nothing between the observations and the stub request
      {"no block", 10, 0, "MS", "FRIG", {{57, 10, ""}, {39, 10, "FAVOR DEVOLVER"}}},
      {"soap company",
       0,
       0,
       "MS",
       "SOAP",
       {{59, 10, "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"},
        {61, 10, "DO RICMS."},
        {62, 10, "FAVOR DEVOLVER"}}},
  };
  Layout("ex_impressao_nota_saida_velmora");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Reinicia();
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_BASE = :P, IMPRIME_FRETE_NOTA = :F",
            {{"P", Variant(c.percentual)}, {"F", Variant(c.freteNota)}});
    db.exec("UPDATE VORTA_FIS.EMPRESA SET UF = :U, RAMO_ATIVIDADE = :R WHERE CODIGO_EMPRESA = 1",
            {{"U", Variant(c.ufEmpresa)}, {"R", Variant(c.ramo)}});
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), 1u);
    Confere(paginas[0], c.campos);
  }
}

// Under a billing calculation whose item text has no NCM the notes still
// print, with the NCM column empty, and are marked.
TEST_F(NotasSaida2, VelmoraPrintsWithoutNcmUnderTheScreensOwnItemText) {
  Layout("ex_impressao_nota_saida_velmora", "METODO_E");
  const auto paginas = Paginas({5000});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Em(paginas[0], 28, 15, "PICANHA"), "PICANHA");
  EXPECT_EQ(Em(paginas[0], 28, 60, "        "), "        ");
  EXPECT_EQ(Notas(), "5000:I:7001 5001:G:5001 5002:G:5002");
}

// Observations wrap at word breaks within 61 columns, one text after the
// other, from the line the item count leaves them.
TEST_F(NotasSaida2, OstravelWrapsTheObservationsBelowTheItems) {
  const std::string corpo =
      "MERCADORIA ENTREGUE NA DOCA TRES DO CLIENTE MEDIANTE AGENDAMENTO PREVIO COM O SETOR "
      "DE RECEBIMENTO DA LOJA";
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :O", {{"O", Variant(corpo)}});
  db.exec(
      "INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (1, '1')");
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO'");
  struct Caso {
    int itens, primeira;
  } casos[] = {{1, 34}, {10, 33}, {11, 35}, {13, 36}};
  Layout("ex_impressao_nota_saida_ostravel");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    Reinicia();
    Itens(c.itens);
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), 1u);
    const Pagina& p = paginas[0];
    Confere(p, {{c.primeira, 11, "MERCADORIA ENTREGUE NA DOCA TRES DO CLIENTE MEDIANTE"},
                {c.primeira + 1, 11, "AGENDAMENTO PREVIO COM O SETOR DE RECEBIMENTO DA LOJA"},
                {c.primeira + 2, 11, "ICMS DIFERIDO"}});
    EXPECT_EQ(Em(p, c.primeira, 63, "A"), "");
  }
}

// Seven products priced under the reference table: five a column under the
// headings, the rest in a column 24 to the right.
TEST_F(NotasSaida2, QuilbraListsTheReferencePricesInColumnsOfFive) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET TABELA_PAUTA = 7");
  for (int p = 2; p <= 7; ++p)
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
        "DESCRICAO_FATURAMENTO, UNIDADE, SEQUENCIAL_GRUPO_ICMS) VALUES (:P, 100 + :P, 'CORTE', "
        "'KG', 1)",
        {{"P", Variant(p)}});
  Itens(7);
  db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET SEQUENCIAL_PRODUTO = ID_ITEM_SAIDA_PRODUTO");
  for (int p = 1; p <= 7; ++p)
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
        "SEQUENCIAL_PRODUTO, PRECO) VALUES (:P, 7, :P, 15)",
        {{"P", Variant(p)}});
  Layout("ex_impressao_nota_saida_quilbra");
  const auto paginas = Paginas({5000});
  ASSERT_EQ(paginas.size(), 1u);
  Confere(paginas[0], {{78, 12, "Pauta Fiscal:"},
                       {79, 12, "Produto   Valor Pauta"},
                       {80, 12, "    101"},
                       {80, 21, "       15,00"},
                       {84, 12, "    105"},
                       {79, 36, "Produto   Valor Pauta"},
                       {80, 36, "    106"},
                       {81, 36, "    107"},
                       {81, 45, "       15,00"},
                       {85, 12, ""}});
}

// The forms with their own note lists print the notes of the other
// branches: the company is a trader here, and its notes were loaded on the
// order's shipment as goods.
class NotasPropria : public NotasSaida2 {
 protected:
  NotasPropria() {
    db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 1");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_TRANSPORTADORA = 5");
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES = 'ENTREGAR CEDO' "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 5000");
    for (int n : {5000, 5001, 5002})
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, "
          "SEQUENCIAL_PEDIDO, TIPO_ITEM) VALUES (500, :N, 5000, 'GE')",
          {{"N", Variant(n)}});
    db.exec(
        "INSERT INTO VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE, TEXTO) VALUES "
        "('ex_impressao_nota_saida_amastel', 'REGISTRO', 'SIF 99')");
  }
};

TEST_F(NotasPropria, EachFormPrintsTheNoteAtItsPositions) {
  struct Forma {
    const char* exportacao;
    std::vector<Campo> campos;
    const char* notas;
  } layouts[] = {
      {"ex_impressao_nota_saida_dalverin",
       {{2, 90, "XX"},
        {3, 124, "5000"},  // the note's own number
        {10, 2, "CLIENTE DEZ"},
        {10, 90, "12.345.678/0001-95"},
        {14, 84, "MS"},
        {17, 2, "5000-1"},
        {17, 24, "14/04/2024"},
        {17, 44, "               105,00"},
        {17, 66, "5000-2"},
        {21, 1, "     101"},
        {21, 10, "PICANHA BOVINA RESFRIADA"},
        {21, 62, "02013"},
        {21, 67, "000"},
        {21, 74, "KG"},
        {21, 84, " 20,00"},
        {21, 95, "       10,00"},
        {21, 119, "        200,00"},  // whole, though the rate's box starts on its last digit
        {21, 134, "12%"},
        {23, 15, "ENTREGAR CEDO"},  // the note's observation row, after a blank line
        {42, 114, "               200,00"},
        {44, 10, "          10,00"},
        {44, 114, "               210,00"},
        {47, 2, "TRANSPORTES CINCO"},
        {47, 81, "1"},
        {47, 107, "55.555.555/0001-55"},
        {51, 4, "4"},
        {51, 103, "   21,000"},
        {63, 124, "5000"}},
       "5000:I:5000 5001:G:5001 5002:G:5002"},
      {"ex_impressao_nota_saida_amastel",
       {{2, 63, "XX"},
        {10, 2, "CLIENTE DEZ"},
        {10, 64, "12.345.678/0001-95"},
        {12, 2, "RUA DAS FLORES 10"},
        {14, 60, "MS"},
        {17, 2, "7001-1"},  // numbered before it was printed
        {17, 17, "14/04/2024"},
        {17, 31, "         105,00"},
        {18, 2, "7001-2"},
        {21, 2, "101"},
        {21, 8, "PICANHA BOVINA RESFRIADA/"},
        {21, 48, "000"},
        {21, 52, "KG"},
        {21, 55, " 20,00"},
        {21, 65, "   10,000000"},
        {21, 79, "        200,00"},
        {21, 94, "12%"},
        {34, 2, "ENTREGAR CEDO"},
        {39, 8, "Nr. Pedido: 5000"},
        {40, 78, "SIF 99"},
        {42, 82, "200,00"},
        {44, 3, "10,00"},
        {44, 82, "210,00"},
        {47, 4, "TRANSPORTES CINCO - "},
        {47, 58, "1"},
        {47, 60, "ABC1234"},
        {47, 75, "55.555.555/0001-55"},
        {51, 10, "4"},
        {51, 20, "CAIXAS"},
        {51, 72, "   21,000"},
        {51, 85, "   20,000"},
        {53, 2, "Declaramos que o(s) produto(s) esta(ao) adequadamente embala"},
        {54, 2, "do(s) e acondicionado(s) para suportar os riscos de carregam"}},
       "5000:I:7001 5001:G:5001 5002:G:5002"},
  };
  for (const Forma& l : layouts) {
    SCOPED_TRACE(l.exportacao);
    Layout(l.exportacao);
    Reinicia();
    db.exec(
        "UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '5000' || "
        "SUBSTR(NUMERO_TITULO, INSTR(NUMERO_TITULO, '-'))");
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), 1u);
    Confere(paginas[0], l.campos);
    EXPECT_EQ(Notas(), l.notas);
  }
}
// 18 rows on a note's first form and 17 on each further one, the running
// total carried over; the forms before the last have their boxes struck out.
TEST_F(NotasPropria, DalverinCarriesALongNoteOverToFurtherForms) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES = NULL");
  struct Caso {
    int linhas;
    size_t formularios;
    std::vector<std::pair<size_t, Campo>> campos;  // form (from 0) and field
  } casos[] = {
      {17,
       1,
       {{0, {37, 1, "     101"}}, {0, {38, 28, ""}}, {0, {42, 114, "               200,00"}}}},
      {18,
       2,
       {{0, {38, 1, "     101"}},
        {0, {39, 28, "A TRANSPORTAR....    217,00"}},
        {0, {42, 14, "******"}},
        {0, {63, 124, "5000"}},
        {1, {3, 124, "5000"}},
        {1, {21, 10, ""}},  // no row follows: nothing brought forward
        {1, {42, 114, "               200,00"}}}},
      {40,
       3,
       {{0, {39, 28, "A TRANSPORTAR....    217,00"}},
        {1, {21, 10, "DE TRANSPORTE .....  217,00"}},
        {1, {38, 1, "     101"}},
        {1, {39, 28, "A TRANSPORTAR....    234,00"}},
        {2, {21, 10, "DE TRANSPORTE .....  234,00"}},
        {2, {26, 1, "     101"}},
        {2, {27, 1, ""}},
        {2, {42, 114, "               200,00"}}}},
  };
  Layout("ex_impressao_nota_saida_dalverin");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas);
    Reinicia();
    Itens(c.linhas);
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), c.formularios);
    for (const auto& [f, campo] : c.campos) Confere(paginas[f], {campo});
  }
}

// The operator's numbers go on the forms and the notes take the form's
// series, keeping their own numbers; a number of seven digits shows its
// last six. A note loaded by two goods items prints once.
TEST_F(NotasPropria, DalverinNumbersTheFormsAndMarksTheNotes) {
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, "
      "SEQUENCIAL_PEDIDO, TIPO_ITEM) VALUES (500, 5000, 5000, 'EX')");
  Layout("ex_impressao_nota_saida_dalverin");
  Reinicia();
  Formulario("1200", 7001);
  auto paginas = Paginas({5000, 5001});
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(Em(paginas[0], 3, 124, "1200"), "1200");
  EXPECT_EQ(Em(paginas[1], 3, 124, "1201"), "1201");
  EXPECT_EQ(Notas(), "5000:I:5000 5001:I:5001 5002:G:5002");
  EXPECT_EQ(db.value("SELECT SERIE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5001"),
            Variant("U"));
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 1202);

  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 0");
  Reinicia();
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1234567 WHERE SEQUENCIAL_NOTA_SAIDA = 5000");
  paginas = Paginas({5000});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(TextoEm(paginas[0], 3, 124), "234567");
}

// A run of the forms with their own lists that fails at its second note
// delivers nothing and marks none of its notes.
TEST_F(NotasPropria, ARunStoppedHalfwayDeliversAndMarksNothing) {
  FalhaAoGravar(db.connection().Native(), "vorta_mat.nota_saida", "SEQUENCIAL_NOTA_SAIDA", 5001);
  for (const char* e : {"ex_impressao_nota_saida_amastel", "ex_impressao_nota_saida_dalverin"}) {
    SCOPED_TRACE(e);
    Layout(e);
    const auto paginas = Paginas({5000, 5001, 5002});
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_TRUE(paginas.empty());
    EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
    EXPECT_EQ(db.value("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA").AsInteger(),
              7000);
  }
}

// 15 item units a form, the first holding one more; a product's remark
// takes a unit a line.
TEST_F(NotasPropria, AmastelCarriesTheItemsOverByTheirUnits) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES = NULL");
  struct Caso {
    int linhas;
    int observacao;  // characters of the first product's remark
    size_t formularios;
    std::vector<std::pair<size_t, Campo>> campos;
  } casos[] = {
      {16, 0, 1, {{0, {36, 2, "102"}}, {0, {38, 28, ""}}}},
      {17,
       0,
       2,
       {{0, {38, 28, "A TRANSPORTAR....    215,00"}},
        {0, {42, 8, "******"}},
        {0, {39, 8, "Nr. Pedido: 5000"}},
        {1, {22, 1, "DE TRANSPORTE .....  215,00"}},
        {1, {23, 2, "102"}},
        {1, {42, 82, "200,00"}}}},
      // item line, 55 characters, one character: three units
      {14,
       56,
       1,
       {{0, {21, 2, "101"}},
        {0, {22, 7, std::string(55, 'L')}},
        {0, {23, 7, "L"}},
        {0, {24, 2, "102"}}}},
  };
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO, "
      "UNIDADE) VALUES (2, 102, 'CORTE', 'KG')");
  Layout("ex_impressao_nota_saida_amastel");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas);
    Reinicia();
    Itens(c.linhas);
    db.exec("UPDATE VORTA_VEN.PRODUTO SET OBSERVACAO = :O WHERE SEQUENCIAL_PRODUTO = 1",
            {{"O", c.observacao ? Variant(std::string(c.observacao, 'L')) : Variant()}});
    db.exec(
        "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET SEQUENCIAL_PRODUTO = 2 "
        "WHERE ID_ITEM_SAIDA_PRODUTO > 1");
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), c.formularios);
    for (const auto& [f, campo] : c.campos) Confere(paginas[f], {campo});
  }
}

// At most four instalments, at the index the titles are kept in; titles
// kept in the currency print their own amount.
TEST_F(NotasPropria, AmastelPrintsFourInstalmentsAtTheirIndex) {
  for (int t : {3, 4, 5}) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
        "VALOR, DATA_VENCIMENTO) VALUES (:T, :N, 105, :D)",
        {{"T", Variant(t)},
         {"N", Variant("5000-" + std::to_string(t))},
         {"D", Variant(TDateTime(kHoje + 30 * t))}});
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 5000, 5000)",
        {{"T", Variant(t)}});
  }
  db.exec("INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (3, 'DOLAR')");
  db.exec("INSERT INTO VORTA_FIN.VALOR_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (3, :D, 2)",
          {{"D", Variant(TDateTime(kHoje - 1))}});
  struct Caso {
    const char* indice;  // of the titles
    std::string valor;
  } casos[] = {{nullptr, "         105,00"}, {"3", "         210,00"}};
  Layout("ex_impressao_nota_saida_amastel");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.indice ? c.indice : "none");
    Reinicia();
    db.exec(
        "UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '5000' || "
        "SUBSTR(NUMERO_TITULO, INSTR(NUMERO_TITULO, '-')), CODIGO_INDICE = :I",
        {{"I", c.indice ? Variant(c.indice) : Variant()}});
    const auto paginas = Paginas({5000});
    ASSERT_EQ(paginas.size(), 1u);
    const Pagina& p = paginas[0];
    Confere(p, {{17, 2, "7001-1"},
                {17, 31, c.valor},
                {18, 2, "7001-2"},
                {17, 50, "7001-3"},
                {18, 50, "7001-4"},
                {19, 2, ""}});
    EXPECT_EQ(Em(p, 18, 78, std::string(21, ' ')), std::string(21 - c.valor.size(), ' ') + c.valor);
  }
}

// A note printed before keeps its number; the sequence never gives one
// ending in six zeros; the operator's numbers go one a note onto the
// product current account of each note's order.
TEST_F(NotasPropria, AmastelNumbersBeforePrintingAndStampsTheCurrentAccount) {
  Layout("ex_impressao_nota_saida_amastel");
  Reinicia();
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 5000");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999");
  Paginas({5000, 5001});
  EXPECT_EQ(Notas(), "5000:I:5000 5001:I:1000001 5002:G:5002");

  // Note 5001 on an order of its own, each order's lot on its current account.
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (5010, 5010, 1, 10, 'F', 500)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) "
      "VALUES (5010, 5010)");
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 5010 WHERE SEQUENCIAL_NOTA_SAIDA = 5001");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_ROMANEIO SET SEQUENCIAL_PEDIDO = 5010 WHERE SEQUENCIAL_NOTA_SAIDA = 5001");
  for (int p : {5000, 5010}) {
    db.exec("INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE) VALUES (:P)",
            {{"P", Variant(p)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_CONTA_CORRENTE) VALUES (:P, :P, :P)",
        {{"P", Variant(p)}});
  }
  Reinicia();
  Formulario("500", 7001);
  Paginas({5000, 5001});
  EXPECT_EQ(db.value("SELECT DOCUMENTO FROM VORTA_VEN.CONTA_CORRENTE_PRODUTO "
                     "WHERE SEQUENCIAL_CONTA_CORRENTE = 5000")
                .AsString(),
            "500");
  EXPECT_EQ(db.value("SELECT DOCUMENTO FROM VORTA_VEN.CONTA_CORRENTE_PRODUTO "
                     "WHERE SEQUENCIAL_CONTA_CORRENTE = 5010")
                .AsString(),
            "501");
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 502);
  EXPECT_EQ(db.value("SELECT SERIE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5001"),
            Variant("U"));
}

// A note whose order has no carrier is carried by the plant itself: its
// driver beside 'O PROPRIO' and the carrier's document as bare punctuation.
TEST_F(NotasPropria, AmastelNamesTheDriverOfANoteWithoutCarrier) {
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_TRANSPORTADORA = NULL");
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET NOME_MOTORISTA = 'JOSE DA SILVA'");
  Layout("ex_impressao_nota_saida_amastel");
  const auto paginas = Paginas({5000});
  ASSERT_EQ(paginas.size(), 1u);
  Confere(paginas[0], {{47, 4, "O PROPRIO - JOSE DA SILVA"}, {47, 75, "../-"}});
}

// Printing seeks the notes, their rows and their marks: with the planner
// seeing a plant's tables, no large table is read whole.
TEST_F(NotasPropria, PrintingReadsNoLargeTableWhole) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  struct Caso {
    const char* exportacao;
    const char* ramo;
  } casos[] = {{"ex_impressao_nota_saida_velmora", "FRIG"},
               {"ex_impressao_nota_saida_ostravel", "FRIG"},
               {"ex_impressao_nota_saida_quilbra", "FRIG"},
               {"ex_impressao_nota_saida_dalverin", "COME"},
               {"ex_impressao_nota_saida_amastel", "COME"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exportacao);
    Layout(c.exportacao);
    Reinicia();
    db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R WHERE CODIGO_EMPRESA = 1",
            {{"R", Variant(c.ramo)}});
    Impressoras(1);
    SemVarreduras(db.connection(), grandes, {}, [&] { Imprime({5000}); });
  }
}

}  // namespace
}  // namespace vorta
