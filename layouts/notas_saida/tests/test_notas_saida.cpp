// Outgoing-note layouts run from the invoiced-notes list: each note printed
// on its customer's form and read back from the job it printed, numbered
// and marked as the clerk's batch asks.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/tests/FrameTestPrint.h"
#include "frame/tests/PlanCheck.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/tests/InvoicingTest.h"
#include "layouts/notas_saida/U_ImpressaoNotaSaidaEkron.h"
#include "layouts/notas_saida/U_ImpressaoNotaSaidaUlvenorNovo.h"
#include "layouts/notas_saida/U_ImpressaoNotaSaidaZolvita.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Brantel.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_BrantelCP.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Belquino.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Carvessi.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Continuo.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Hostrava.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Plimvar.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Lumbrel.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Morvalia.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Nestavo.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_NestavoNorte.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Pirulan.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Tavessa.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Ulvenor.h"
#include "layouts/tests/NotasFaturadas.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/Printer.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

const ExportEntry kExports[] = {
    {"ex_ImpressaoNotaSaidaZolvita", reinterpret_cast<void*>(&ImpressaoNotaSaidaZolvita)},
    {"ex_impressao_nota_saida_lumbrel", reinterpret_cast<void*>(&Impressao_Nota_Saida_Lumbrel)},
    {"ex_ImpressaoNotaSaidaEkron", reinterpret_cast<void*>(&ImpressaoNotaSaidaEkron)},
    {"ex_impressao_nota_saida_nestavo", reinterpret_cast<void*>(&Impressao_Nota_Saida_Nestavo)},
    {"ex_impressao_nota_saida_nestavonorte",
     reinterpret_cast<void*>(&Impressao_Nota_Saida_NestavoNorte)},
    {"ex_impressao_nota_saida_ulvenor", reinterpret_cast<void*>(&Impressao_Nota_Saida_Ulvenor)},
    {"ex_impressao_nota_saida_gorvane", reinterpret_cast<void*>(&Impressao_Nota_Saida_Gorvane)},
    {"ex_impressao_nota_saida_gorvane_carvessi",
     reinterpret_cast<void*>(&Impressao_Nota_Saida_Gorvane_Carvessi)},
    {"ex_impressao_nota_saida_gorvane_belquino",
     reinterpret_cast<void*>(&Impressao_Nota_Saida_Gorvane_Belquino)},
    {"ex_ImpressaoNotaSaidaUlvenorNovo", reinterpret_cast<void*>(&ImpressaoNotaSaidaUlvenorNovo)},
    {"ex_impressao_nota_saida_gorvane_continuo",
     reinterpret_cast<void*>(&Impressao_Nota_Saida_Gorvane_Continuo)},
    {"ex_impressao_nota_saida_plimvar",
     reinterpret_cast<void*>(&Impressao_Nota_Saida_Gorvane_Plimvar)},
    {"ex_impressao_nota_saida_gorvane_hostrava",
     reinterpret_cast<void*>(&Impressao_Nota_Saida_Gorvane_Hostrava)},
    {"ex_impressao_nota_saida_brantel", reinterpret_cast<void*>(&Impressao_Nota_Saida_Brantel)},
    {"ex_impressao_nota_saida_brantelcp", reinterpret_cast<void*>(&Impressao_Nota_Saida_BrantelCP)},
    {"ex_impressao_nota_saida_tavessa", reinterpret_cast<void*>(&Impressao_Nota_Saida_Tavessa)},
    {"ex_impressao_nota_saida_pirulan", reinterpret_cast<void*>(&Impressao_Nota_Saida_Pirulan)},
    {"ex_impressao_nota_saida_morvalia", reinterpret_cast<void*>(&Impressao_Nota_Saida_Morvalia)},
};

// What a page holds from line `l`, column `c` (both from 1), `n` characters.
std::string Em(const std::vector<std::string>& pagina, int l, int c, size_t n) {
  if (l < 1 || static_cast<size_t>(l) > pagina.size()) return "";
  const std::string& linha = pagina[l - 1];
  if (static_cast<size_t>(c) > linha.size()) return "";
  return linha.substr(c - 1, n);
}

// Romaneio 500 of the meat company: note 5000 (order 5000) of a company
// client with one item, a body observation, two instalments and freight;
// notes 5001 and 5002 of the same order, without items.
class NotasSaida : public InvoicingTest {
 protected:
  NotasSaida() {
    ExportsDaBiblioteca(kExports);
    Romaneio(500, Estado::Faturado);
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA) "
        "VALUES (1, 'VORTA', 1)");
    db.exec(
        "UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 0, "
        "IMPRIME_NOTA_SAIDA = 'ex_ImpressaoNotaSaidaZolvita'");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '12.345.678/0001-95', "
        "INSCRICAO_ESTADUAL = '28.123.456-7', ENDERECO = 'RUA DAS FLORES 10', BAIRRO = 'CENTRO', "
        "CIDADE = 'DOURADOS', UF = 'MS', CEP = '79800-000', TELEFONE = '6733334444'");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
        "ESPECIE, OPERACAO) VALUES (3, 'VENDA', '1', 'NF', 'V')");
    for (int n : {5001, 5002})
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
          "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO) VALUES (:N, "
          ":N, 5000, 1, 'G', 'A', 500)",
          {{"N", Variant(n)}});
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 3, CODIGO_CLIENTE = 10, "
        "DATA_EMISSAO = DATA_SAIDA, TOTAL_PRODUTOS = 200, VALOR_TOTAL = 210, FRETE = 10, "
        "TIPO_FRETE = 'C', SERIE = '1', ESPECIE = 'NF', PESO_BRUTO = 21, PESO_LIQUIDO = 20, QUANTIDADE_VOLUMES = 4, "
        "ESPECIE_VOLUMES = 'CAIXAS', SEQUENCIAL_TRANSPORTADORA = 5");
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA NA DOCA 3' "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 5000");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
        "DESCRICAO_FATURAMENTO, UNIDADE, CLASSIFICACAO_FISCAL, SEQUENCIAL_GRUPO_ICMS, "
        "ID_CLASSIFICACAO_FISCAL) VALUES (1, 101, 'PICANHA BOVINA RESFRIADA', 'KG', '02013', 1, "
        "1)");
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
        "CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (1, '02013', '02013000')");
    // The fiscal reference price lies above the price sold at.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET TABELA_PAUTA = 7");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
        "SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 7, 1, 15)");
    // The ICMS group items are kept by region, as an installation keeps
    // them: the client's state is of the Centre-West, and the order is of
    // the note's category.
    db.exec(
        "INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MS', "
        "'Mato Grosso do Sul', 'CO')");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
        "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA_ICMS) "
        "VALUES (1, 1, 3, 'CO', 12)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, "
        "CODIGO_SITUACAO_TRIBUTARIA) VALUES (1, 5000, 5000, 1, 4, 20, 10, '000')");
    db.exec(
        "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
        "VALOR_IMPOSTO) VALUES (5000, '5101', 1, 1, 200, 12, 24)");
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

    FaturamentoNoRomaneio(500);
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  }

  // Shows the list, selects the notes (by their key: printing renumbers
  // them) and presses the print button.
  void Imprime(const std::vector<int>& numeros) {
    if (!F_Nota_Faturada->Visible()) F_Nota_Faturada->Show();
    TcxGridDBTableView* view = F_Nota_Faturada->cxGrid1DBTableView1;
    view->ClearSelection();
    TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
    const int indice = q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Index();
    const std::vector<int> linhas = view->DataRecNos();
    for (size_t n = 0; n < numeros.size(); ++n)
      for (size_t i = 0; i < linhas.size(); ++i)
        if (q->RowValue(linhas[i], indice).AsInteger() == numeros[n])
          view->userClickRow(static_cast<int>(i), n == 0 ? ssNone : ssCtrl);
    F_Nota_Faturada->b_imprime_nota->userClick();
  }

  // The clerk confirms the printer of each of `n` notes.
  void Impressoras(int n) {
    for (int i = 0; i < n; ++i) ui.expectFileDialog("TPrintDialog").confirm();
  }

  // The operator's first form number in the dialog the list asks.
  void Formulario(const char* digitado) {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
    ui.onModal<TF_Numero_Nota>([=](TF_Numero_Nota& d) {
      d.Edit1->typeText(digitado);
      d.B_OK->userClick();
    });
  }

  // The printed (or, `previa`, previewed) notes' first pages, one per job.
  std::vector<std::vector<std::string>> Impressas(bool previa = false) {
    std::vector<std::vector<std::string>> notas;
    for (const PrintJob& job : RecordedPrintJobs())
      if ((job.Device == "Preview") == previa) notas.push_back(Paginas(job.Text)[0]);
    return notas;
  }

  // Each note's situation and number, as "5000:I:7001 5001:...".
  std::string Notas() { return SituacaoDasNotas(); }

  // `n` more product rows of 1,00 each after the note's first.
  void Itens(int n) {
    for (int i = 2; i <= n + 1; ++i)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
          "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
          "VALOR_UNITARIO) VALUES (:I, 5000, 5000 + :I, 1, 1, 1, 1)",
          {{"I", Variant(i)}});
  }
};

TEST_F(NotasSaida, EachFormPrintsTheNoteAtItsPositions) {
  struct Campo {
    int linha, coluna;
    std::string texto;
  };
  struct Layout {
    const char* exportacao;
    std::vector<Campo> campos;
    bool serie = true;         // the form's "XX" series mark
    const char* calculo = "";  // the configuration's billing calculation
    int dialogos = 1;          // printer dialogs the clerk confirms
    bool previa = false;       // the form shows each note in the preview first
  } layouts[] = {
      {"ex_ImpressaoNotaSaidaZolvita",
       {{4, 96, "XX"},
        {4, 128, "007001"},  // the company's next number
        {12, 1, "10 - CLIENTE DEZ"},
        {12, 96, "12.345.678/0001-95"},
        {14, 1, "RUA DAS FLORES 10"},
        {16, 90, "MS"},
        {16, 96, "28.123.456-7"},
        {18, 1, "7001-1  "},  // the instalments carry the form number
        {22, 1, "  101"},
        {22, 9, "PICANHA BOVINA RESFRIADA"},
        {22, 76, "02013"},
        {22, 93, "KG"},
        {22, 97, "  20,00"},
        {22, 127, "    200,00"},
        {22, 145, "12,0"},
        {23, 9, "NUMERO DO LACRE..........:  L-500"},
        {24, 11, "ENTREGA NA DOCA 3"},
        {26, 11,
         "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 10,00"},
        {41, 19, "200,00"},
        {41, 50, "24,00"},
        {41, 140, "200,00"},
        {43, 140, "210,00"},
        {46, 2, "TRANSPORTES CINCO"},
        {46, 73, "1"},
        {46, 105, "55555555000155"},
        {50, 11, "4"},
        {50, 20, "CAIXAS"},
        {51, 23, "Pedido No. - 5000"}}},
      {"ex_impressao_nota_saida_lumbrel",
       {{4, 106, "007001"},
        {6, 108, "XX"},
        {18, 12, "10 - CLIENTE DEZ"},
        {18, 110, "12.345.678/0001-95"},
        {23, 104, "28.123.456-7"},
        {26, 59, "              7001-1"},  // four fixed slots, right-aligned
        {29, 85, "              105,00"},
        {35, 11, "    101"},
        {35, 20, "PICANHA BOVINA RESFRIADA"},
        {35, 79, "    004"},
        {35, 145, "    200,00"},
        {36, 20, "NUMERO DO LACRE..........:  L-500"},
        {37, 20, "ENTREGA NA DOCA 3"},
        {61, 141, "200,00"},
        {64, 141, "210,00"},
        {68, 12, "TRANSPORTES CINCO"},
        {75, 23, "Pedido No. - 5000"},
        {78, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
        {79, 98, "  5101"},  // whole, though the base starts at 104
        {79, 135, "       24,00"},
        {78, 12, "Pauta Fiscal:"},
        {79, 12, "Produto   Valor Pauta"},
        {80, 12, "    101"},
        {80, 21, "       15,00"},
        {85, 97, "02013-02013000"}}},
      {"ex_ImpressaoNotaSaidaEkron",
       {{1, 127, "007001"},
        {15, 12, "10 - CLIENTE DEZ"},
        {23, 59, "              7001-1"},
        {26, 85, "              105,00"},
        {32, 11, "    101"},
        {58, 141, "200,00"},
        {61, 141, "210,00"},
        {65, 12, "TRANSPORTES CINCO"},
        {71, 43, "Pedido No. - 5000"},
        {75, 97, "Nat. Op. Base Calc. ICMS"},
        {75, 12, "Pauta Fiscal:"},
        {77, 12, "    101"},
        {82, 97, "02013-02013000"}},
       false},
      // items of the order's weight (the second item query), the slaughter
      // plant of company 1 and the receipt stub
      {"ex_impressao_nota_saida_nestavo",
       {{3, 60, "XX"},
        {3, 86, "007001"},
        {11, 2, "CLIENTE DEZ"},
        {11, 62, "12.345.678/0001-95"},
        {13, 53, "CENTRO"},
        {14, 86, "10:00"},
        {15, 62, "281.234.567"},  // the state registration as printed
        {19, 1, "  101"},
        {19, 7, "PICANHA BOVINA RESFRIADA"},
        {19, 57, "    004"},
        {19, 65, " 20,00"},
        {19, 83, "    200,00"},
        {19, 94, "12"},
        {35, 11, "ENTREGA NA DOCA 3"},
        {41, 8, "200,00"},
        {41, 24, "24,00"},
        {43, 82, "210,00"},
        {46, 75, "55.555.555/0001-55"},
        {50, 10, "4"},
        {50, 20, "DIVERSOS"},  // several units of the last item
        {50, 84, "20,000"},
        {57, 1, "GADO ABATIDO NO FRIGOIFICO FRIGORIFICO UM"},
        {58, 1, "CAMPO GRANDE/MS - CNPJ 11111111000111"},
        {62, 54, "RG:"},
        {62, 86, "007001"},
        {64, 20, "10 - CLIENTE DEZ"},
        {64, 75, "R$ 210,00"}},
       true,
       "METODO_E"},
      // the producer and SIF, the ICMS summary without a heading, the
      // reference prices and the stub with its items
      {"ex_impressao_nota_saida_gorvane_carvessi",
       {{3, 87, "XX"},
        {3, 120, "007001"},
        {11, 5, "10 - CLIENTE DEZ"},
        {11, 92, "12.345.678/0001-95"},
        {15, 92, "28.123.456-7"},
        {15, 123, "10:00:00"},
        {17, 12, "7001-1"},
        {17, 38, "14/04/2024"},
        {17, 57, "    105,00"},
        {17, 79, "7001-2"},
        {22, 6, "    101"},
        {22, 16, "PICANHA BOVINA RESFRIADA"},
        {22, 68, "    004"},
        {22, 91, "  20,00"},
        {22, 122, "    200,00"},
        {22, 134, "12,0"},
        {23, 16, "NUMERO DO LACRE..........:  L-500"},
        {24, 16, "ENTREGA NA DOCA 3"},
        {26, 16, "VENDA SOB. CLAUSULA CIF."},
        {43, 21, "200,00"},
        {45, 126, "210,00"},
        {48, 92, "ABC1234"},
        {54, 30, "Pedido No. - 5000"},
        {55, 5, "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 1234"},
        {55, 54, "   5101"},
        {56, 5, "Pauta Fiscal:"},
        {57, 5, "Produto   Valor Pauta"},
        {58, 5, "    101"},
        {58, 14, "       15,00"},
        {62, 54, "02013-02013000"},
        {66, 36, "Cliente: 10 - CLIENTE DEZ"},
        {66, 90, "Valor Total: 210,00"},
        {66, 118, "007001"},
        {70, 75, "500/007001"},
        {72, 9, "    101"}}},
      // the amount in words with the instalments one a line beside it
      {"ex_impressao_nota_saida_gorvane",
       {{6, 98, "XX"},
        {4, 98, "007001"},
        {16, 1, "10 - CLIENTE DEZ"},
        {21, 140, "10:00:00"},
        {25, 14, "DUZENTOS E DEZ REAIS"},
        {25, 101, "7001-1"},
        {25, 145, "    105,00"},
        {26, 101, "7001-2"},
        {33, 1, "    101"},
        {33, 60, "    004"},
        {33, 69, "02013"},
        {33, 97, "  20,00"},
        {33, 135, "    200,00"},
        {34, 11, "NUMERO DO LACRE"},
        {37, 11, "VENDA SOB. CLAUSULA CIF."},
        {56, 85, "0,00"},
        {59, 145, "210,00"},
        {63, 100, "ABC1234"},
        {70, 23, "Pedido No. - 5000"},
        {71, 2, "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 1234"},
        {72, 2, "Pauta Fiscal:"},
        {72, 81, "   5101"},
        {74, 2, "    101"},
        {77, 84, "02013-02013000"},
        {86, 36, "Cliente: 10 - CLIENTE DEZ"},
        {86, 104, "Valor Total: 210,00"}}},
      {"ex_impressao_nota_saida_gorvane_belquino",
       {{2, 85, "XX"},
        {2, 120, "007001"},
        {10, 5, "10 - CLIENTE DEZ"},
        {11, 88, "12.345.678/0001-95"},
        {21, 6, "    101"},
        {21, 72, "    004"},
        {21, 118, "    200,00"},
        {39, 21, "200,00"},
        {41, 126, "210,00"},
        {45, 5, "TRANSPORTES CINCO"},
        {49, 120, "20,00"},
        {50, 30, "Pedido No. - 5000"},
        {51, 5, "MERCADORIA PRODUZIDA POR"},
        {51, 54, "   5101"},
        {59, 5, "Pauta Fiscal:"},
        {60, 5, "Produto   Valor Pauta"},
        {61, 5, "    101"},
        {59, 54, "02013-02013000"},
        {64, 118, "007001"}}},
      // continuous forms: the amount in words, the instalments, the freight
      // line (the freight's ICMS for a company of MS), the stub
      {"ex_impressao_nota_saida_gorvane_continuo",
       {{3, 102, "XX"},
        {4, 147, "007001"},
        {85, 147, "007001"},
        {13, 3, "10 - CLIENTE DEZ"},
        {13, 104, "12.345.678/0001-95"},
        {17, 103, "28.123.456-7"},
        {17, 150, "10:00:00"},
        {20, 17, "DUZENTOS E DEZ REAIS"},
        {21, 107, "7001-1"},
        {21, 149, "    105,00"},
        {22, 107, "7001-2"},
        {28, 2, "    101"},
        {28, 14, "PICANHA BOVINA RESFRIADA"},
        {28, 61, "     004"},
        {28, 71, "02013"},
        {28, 100, "     20,00"},
        {28, 120, "     10,00"},
        {28, 140, "    200,00"},
        {28, 153, "12,0"},
        {29, 14, "NUMERO DO LACRE"},
        {30, 11, "ENTREGA NA DOCA 3"},
        {31, 11, "Base Cálculo FRETE:    10,00"},
        {31, 43, "Valor ICMS Frete:    0,00 Aliq:"},  // one byte on for the accent
        {57, 19, "200,00"},
        {57, 145, "200,00"},
        {59, 145, "210,00"},
        {63, 3, "TRANSPORTES CINCO"},
        {67, 149, "     20,00"},
        {70, 23, "Pedido No. - 5000"},
        {71, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 1234"},
        {72, 3, "Pauta Fiscal:"},
        {72, 87, "  5101"},
        {74, 3, "    101"},
        {76, 88, "02013-02013000"},
        {85, 40, "Cliente: 10 - CLIENTE DEZ"},
        {85, 108, "Valor Total: 210,00"}}},
      {"ex_impressao_nota_saida_plimvar",
       {{3, 104, "XX"},
        {1, 147, "007001"},
        {13, 3, "10 - CLIENTE DEZ"},
        {19, 150, "10:00:00"},
        {22, 22, "7001-1"},
        {22, 50, "    105,00"},
        {23, 22, "7001-2"},
        {28, 1, "    101"},
        {28, 10, "PICANHA BOVINA RESFRIADA"},
        {28, 53, "     004"},
        {28, 64, "02013"},
        {28, 75, "KG"},
        {28, 79, "    20,00"},  // whole, ending where the unit value's box starts
        {28, 88, "     10,00"},
        {28, 110, "    200,00"},
        {28, 132, "12,0"},
        {29, 10, "NUMERO DO LACRE"},
        {30, 11, "ENTREGA NA DOCA 3"},
        {53, 145, "200,00"},
        {56, 145, "210,00"},
        {60, 3, "TRANSPORTES CINCO"},
        {67, 23, "Pedido No. - 5000"},
        {68, 3, "MERCADORIA PRODUZIDA POR"},
        {71, 3, "   5101"},
        {73, 3, "02013-02013000"},
        {81, 147, "007001"},
        {84, 2, "Cliente: 10 - CLIENTE DEZ"},
        {84, 68, "Valor Total: 210,00"}}},
      {"ex_impressao_nota_saida_gorvane_hostrava",
       {{2, 102, "XX"},
        {3, 145, "007001"},
        {12, 3, "10 - CLIENTE DEZ"},
        {19, 17, "DUZENTOS E DEZ REAIS"},
        {19, 107, "7001-1"},
        {20, 107, "7001-2"},
        {27, 2, "    101"},
        {27, 100, "     20,00"},
        {27, 120, "     10,00"},
        {27, 153, "12,0"},
        {28, 14, "NUMERO DO LACRE"},
        {29, 11, "ENTREGA NA DOCA 3"},
        {31, 11, "VENDA SOB. CLAUSULA CIF."},  // after a blank line
        {52, 145, "200,00"},
        {54, 145, "210,00"},
        {58, 3, "TRANSPORTES CINCO"},
        {65, 3, "Pedido No. - 5000"},
        {66, 3, "MERCADORIA PRODUZIDA POR"},
        {69, 3, "   5101"},
        {69, 108, "007001"},
        {70, 3, "02013-02013000"},
        {83, 145, "007001"},
        {84, 40, "Cliente: 10 - CLIENTE DEZ"}}},
      // the note's own number, the ICMS rate on the row, the weight, the
      // footer on the sheet; no printer set-up: the billing type's port
      {"ex_impressao_nota_saida_brantel",
       {{4, 106, "XX"},
        {4, 144, "005000"},
        {12, 2, "10 - CLIENTE DEZ"},
        {12, 104, "12.345.678/0001-95"},
        {16, 106, "28.123.456-7"},
        {20, 2, "    101"},
        {20, 12, "PICANHA BOVINA RESFRIADA"},
        {20, 58, "  20,00"},
        {20, 87, "    004"},
        {20, 100, "     10,00"},
        {20, 120, "    200,00"},
        {20, 136, "12,0"},
        {21, 12, "NUMERO DO LACRE"},
        {39, 12, "200,00"},
        {41, 138, "210,00"},
        {44, 2, "TRANSPORTES CINCO"},
        {49, 30, "Pedido No. - 5000"},
        {50, 2, "Nat. Op. Base Calculo ICMS"},
        {51, 2, "   5101"},
        {52, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS"},
        {53, 16, "    101"},
        {53, 28, "      100,00   0,00"},  // 20 kg at 15,00 less the 200,00 sold
        {61, 30, "Cliente: 10 - CLIENTE DEZ"},
        {61, 95, "Valor Total: 210,00"}},
       true,
       "",
       0},
      {"ex_impressao_nota_saida_brantelcp",
       {{8, 102, "XX"},
        {4, 144, "005000"},
        {17, 2, "10 - CLIENTE DEZ"},
        {25, 2, "    101"},
        {25, 72, "  20,00"},
        {25, 145, "    200,00"},
        {25, 156, "12,0"},
        {42, 12, "200,00"},
        {44, 138, "210,00"},
        {47, 2, "TRANSPORTES CINCO"},
        {52, 30, "Pedido No. - 5000"},
        {53, 2, "Nat. Op. Base Calculo ICMS"},
        {63, 63, "Cliente: 10 - CLIENTE DEZ"},
        {63, 115, "Total: 210,00"}}},
      {"ex_impressao_nota_saida_nestavonorte",
       {{2, 60, "XX"},
        {2, 86, "007001"},
        {10, 2, "CLIENTE DEZ"},
        {10, 86, "15/03/2024"},
        {14, 62, "281.234.567"},
        {23, 1, "  101"},
        {23, 54, "KG"},
        {23, 64, " 20,00"},
        {34, 11, "ENTREGA NA DOCA 3"},
        {40, 82, "200,00"},
        {42, 82, "210,00"},
        {45, 75, "55555555000155"},
        {56, 1, "GADO ABATIDO NO FRIGORIFICO FRIGORIFICO UM"},
        {61, 86, "007001"},
        {63, 75, "R$ 210,00"}},
       true,
       "METODO_E"},
      // the note's own number, the instalments in slots, the seller and the
      // stub; the carrier's document punctuated by its type
      {"ex_impressao_nota_saida_tavessa",
       {{6, 52, "XX"},
        {6, 70, "005000"},
        {14, 2, "10 - CLIENTE DEZ"},
        {14, 53, "12.345.678/0001-95"},
        {18, 53, "28.123.456-7"},
        {21, 19, "    105,00"},
        {21, 45, "    105,00"},
        {25, 2, "  101"},
        {25, 8, "PICANHA BOVINA RESFR - 004"},
        {25, 36, "0201"},
        {25, 40, "000"},
        {25, 44, "KG"},
        {25, 49, "20,000"},  // ends where twelve condensed characters from 45 end
        {25, 65, "    200,00"},
        {25, 76, "12"},
        {26, 8, "NUMERO DO LACRE"},
        {27, 2, "ENTREGA NA DOCA 3"},
        {47, 70, "    200,00"},
        {49, 70, "    210,00"},
        {52, 2, "TRANSPORTES CINCO"},
        {52, 65, "55.555.555/0001-55"},
        {56, 6, "4"},
        {56, 70, "     20,00"},
        {57, 13, "Vendedor: REPRESENTANTE6733331111"},
        {58, 7, "5000"},
        {69, 24, "10 - CLIENTE DEZ"},
        {69, 57, "    210,00"},
        {69, 71, "005000"}},
       true,
       "",
       1,
       true},
      {"ex_impressao_nota_saida_pirulan",
       {{4, 110, "XX"},
        {4, 155, "005000"},
        {15, 2, "10 - CLIENTE DEZ"},
        {15, 110, "12.345.678/0001-95"},
        {20, 115, "28.123.456-7"},
        {25, 52, "    105,00"},
        {25, 120, "    105,00"},
        {32, 1, "  101"},
        {32, 11, "PICANHA BOVINA RESFRIADA"},
        {32, 69, "      20,000"},
        {32, 103, "       4,000"},
        {32, 145, "    200,00"},
        {33, 11, "NUMERO DO LACRE"},
        {34, 2, "ENTREGA NA DOCA 3"},
        {60, 145, "    200,00"},
        {63, 145, "    210,00"},
        {67, 135, "55.555.555/0001-55"},
        {77, 2, "02013-02013000"},
        {90, 151, "005000"}},
       true,
       "",
       1,
       true},
      // the weight of a product sold by the kilo, the ICMS summary and the
      // footer on the form
      {"ex_impressao_nota_saida_morvalia",
       {{3, 103, "XX"},
        {3, 144, "005000"},
        {11, 1, "10 - CLIENTE DEZ"},
        {11, 104, "12.345.678/0001-95"},
        {15, 106, "28.123.456-7"},
        {19, 2, "    101"},
        {19, 14, "PICANHA BOVINA RESFRIADA - 004"},
        {19, 91, "      20,000"},
        {19, 106, "   10,0000"},
        {19, 126, "    200,00"},
        {19, 140, "12,0"},
        {20, 14, "NUMERO DO LACRE"},
        {21, 1, "ENTREGA NA DOCA 3"},
        {42, 12, "200,00"},
        {44, 138, "210,00"},
        {47, 1, "TRANSPORTES CINCO"},
        {47, 128, "55.555.555/0001-55"},
        {52, 30, "Pedido No. - 5000"},
        {54, 1, "Nat. Op. Base Calculo ICMS"},
        {55, 1, "   5101"},
        {56, 1, "02013-02013000"},
        {63, 40, "Cliente: 10 - CLIENTE DEZ"},
        {63, 105, "Valor Total: 210,00"},
        {63, 144, "005000"}}},
  };
  db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET TIPO_PESSOA = 'J'");
  db.exec(
      "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA, FONE) VALUES "
      "(77, 'REPRESENTANTE', '6733331111')");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 77");
  db.exec(
      "UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'CAMPO GRANDE', UF = 'MS', SIF = '1234' "
      "WHERE CODIGO_EMPRESA = 1");
  db.exec("INSERT INTO VORTA_VEN.TIPO_FATURAMENTO VALUES (3, 'LPT1')");
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET SERIE = '1'");
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.exportacao);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N, CALCULO_FATURAMENTO = :C",
            {{"N", Variant(l.exportacao)}, {"C", Variant(l.calculo)}});
    // each form prints the note as it was before any print
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7000");
    F_Nota_Faturada->RDprint->OpcoesPreview.Preview = false;
    StartPrintRecorder();
    Impressoras(l.dialogos);
    Imprime({5000});
    const auto notas = Impressas(l.previa);
    ASSERT_EQ(notas.size(), 1u);
    for (const Campo& c : l.campos)
      EXPECT_EQ(Em(notas[0], c.linha, c.coluna, c.texto.size()), c.texto)
          << "line " << c.linha << ", column " << c.coluna;
    bool serie = false;
    for (const std::string& linha : notas[0])
      serie = serie || linha.find("XX") != std::string::npos;
    EXPECT_EQ(serie, l.serie);
  }
}

TEST_F(NotasSaida, TheOperatorsNumbersRunThroughTheBatchAndOnlyNewNotesTakeOne) {
  // 5001 was printed before: it shows the current number, which neither
  // advances nor is stored, so 5002 gets the same one.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 5001");
  Formulario("5003");  // the proposal: the highest number of the series plus one
  Impressoras(3);
  Imprime({5000, 5001, 5002});
  const auto notas = Impressas();
  ASSERT_EQ(notas.size(), 3u);
  EXPECT_EQ(Em(notas[0], 4, 128, 6), "005003");
  EXPECT_EQ(Em(notas[1], 4, 128, 6), "005004");
  EXPECT_EQ(Em(notas[2], 4, 128, 6), "005004");
  EXPECT_EQ(Notas(), "5000:I:5003 5001:I:5001 5002:I:5004");
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 5005);
  EXPECT_EQ(AbreQuery("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA")
                ->FieldByName("SEQUENCIA_NOTA")
                ->AsInteger(),
            5004);
}

TEST_F(NotasSaida, AnOverlongBodyIsRefusedAfterTheNotesBeforeItWereMarked) {
  std::string linhas;
  for (int i = 1; i <= 13; ++i) linhas += "LINHA " + std::to_string(i) + "\r\n";
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :O WHERE SEQUENCIAL_NOTA_SAIDA = 5001",
      {{"O", Variant(linhas)}});
  Impressoras(2);
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  Imprime({5000, 5001, 5002});
  ui.verifyAllConsumed();
  // The refused note, unmarked, is not printed either: only the note
  // before it went out.
  const auto notas = Impressas();
  EXPECT_EQ(notas.size(), 1u);
  EXPECT_EQ(Notas(), "5000:I:7001 5001:G:5001 5002:G:5002");

  // Refused itself, a note leaves its order's titles under their numbers.
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', OBSERVACOES_CORPO = :O "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 5000",
      {{"O", Variant(linhas)}});
  StartPrintRecorder();
  Impressoras(1);
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  Imprime({5000});
  ui.verifyAllConsumed();
  EXPECT_TRUE(Impressas().empty());
  EXPECT_EQ(db.value("SELECT MIN(NUMERO_TITULO) || ' ' || MAX(NUMERO_TITULO) N "
                     "FROM VORTA_FIN.TITULO_RECEBER")
                .AsString(),
            "7001-1 7001-2");
  EXPECT_EQ(Notas(), "5000:G:7001 5001:G:5001 5002:G:5002");
}

// The note's own discounts, the order's delivery place and the SUFRAMA
// relief follow the products and the seal as text rows of the body.
TEST_F(NotasSaida, TheBodyCarriesDiscountsDeliveryPlaceAndIcmsReliefAfterTheProducts) {
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 2.5, DESCONTO_CONCEDIDO = 1, "
      "SEQUENCIAL_LOCAL_ENTREGA = 9");
  db.exec(
      "INSERT INTO VORTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, "
      "NUMERO, BAIRRO, CIDADE, CEP, UF) VALUES (9, 10, 'AV BRASIL', '900', 'JARDIM', 'ITAPORA', "
      "'79890-000', 'MS')");
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_LOCAL_ENTREGA = 'ENTREGAR EM:'");
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
  const char* tipos[][2] = {{"PR", "5"}, {"CO", "2"}, {"SF", "7"}, {"IC", "3"}, {"ES", "4"}};
  int id = 0;
  for (const auto& t : tipos)
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, "
        "SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR) VALUES (:I, 5000, :T, :V)",
        {{"I", Variant(++id)}, {"T", Variant(t[0])}, {"V", Variant(std::stod(t[1]))}});
  struct Caso {
    double validade;                 // of the client's SUFRAMA registration, days from today
    std::vector<std::string> corpo;  // lines 23 on, from the description column
  } casos[] = {
      {10,
       {"DESCONTO PROMOCIONAL.....:  2.50%", "DESCONTO CONCEDIDO.......:  1.00%",
        "NUMERO DO LACRE..........:  L-500", "  ENTREGA NA DOCA 3",
        "  ENTREGAR EM:", "  Local de Entrega: CLIENTE DEZ Endereco: AV BRASIL 900",
        "  Bairro: JARDIM Cidade: ITAPORA Cep: 79890-000 UF: MS",
        "  Desconto Referente ICMS Suframa", "  ICMS DISPENSADO"}},
      // expired: no SUFRAMA relief line, the dispensed ICMS stays
      {-10,
       {"DESCONTO PROMOCIONAL.....:  2.50%", "DESCONTO CONCEDIDO.......:  1.00%",
        "NUMERO DO LACRE..........:  L-500", "  ENTREGA NA DOCA 3",
        "  ENTREGAR EM:", "  Local de Entrega: CLIENTE DEZ Endereco: AV BRASIL 900",
        "  Bairro: JARDIM Cidade: ITAPORA Cep: 79890-000 UF: MS", "  ICMS DISPENSADO", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.validade);
    db.exec("UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = '123456', DATA_VALIDADE_SUFRAMA = :D",
            {{"D", Variant(TDateTime(kHoje + c.validade))}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto notas = Impressas();
    ASSERT_EQ(notas.size(), 1u);
    for (size_t i = 0; i < c.corpo.size(); ++i) {
      std::string lido = Em(notas[0], 23 + static_cast<int>(i), 9, 60);
      lido.erase(lido.find_last_not_of(' ') + 1);
      EXPECT_EQ(lido, c.corpo[i]) << "line " << 23 + i;
    }
  }
  // the discounts' values in the total column, the relief's on its own line
  EXPECT_EQ(Em(Impressas()[0], 23, 135, 10), "      5,00");
  EXPECT_EQ(Em(Impressas()[0], 24, 135, 10), "      2,00");
}

// Printing a batch seeks the notes, their rows and their marks: with the
// planner seeing a plant's tables, no large table is read whole.
TEST_F(NotasSaida, PrintingANoteReadsNoLargeTableWhole) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  db.exec("INSERT INTO VORTA_VEN.TIPO_FATURAMENTO VALUES (3, 'LPT1')");
  for (const char* exportacao :
       {"ex_ImpressaoNotaSaidaZolvita", "ex_impressao_nota_saida_lumbrel",
        "ex_impressao_nota_saida_nestavo", "ex_impressao_nota_saida_nestavonorte",
        "ex_impressao_nota_saida_tavessa", "ex_impressao_nota_saida_pirulan",
        "ex_impressao_nota_saida_morvalia"}) {
    SCOPED_TRACE(exportacao);
    F_Nota_Faturada->RDprint->OpcoesPreview.Preview = false;
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(exportacao)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    Impressoras(1);
    if (!F_Nota_Faturada->Visible()) F_Nota_Faturada->Show();
    SemVarreduras(db.connection(), grandes, {}, [&] { Imprime({5000}); });
  }
}

// The two Nestavo forms number every note, one printed before again; a
// sequence landing on six zeros skips that number on the six-digit form.
TEST_F(NotasSaida, NestavoFormsNumberAndMarkEveryNoteAgain) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 5000");
  struct Caso {
    const char* exportacao;
    int linha, coluna;
    std::string impresso;
    const char* notas;
  } casos[] = {
      {"ex_impressao_nota_saida_nestavo", 3, 86, "000001",
       "5000:I:1000001 5001:G:5001 5002:G:5002"},
      {"ex_impressao_nota_saida_nestavonorte", 2, 86, "1000000",
       "5000:I:1000000 5001:G:5001 5002:G:5002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exportacao);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
            {{"N", Variant(c.exportacao)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto notas = Impressas();
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_EQ(Em(notas[0], c.linha, c.coluna, c.impresso.size()), c.impresso);
    EXPECT_EQ(Notas(), c.notas);
  }
}

// One job for the run: each note on its page, numbered from the operator's
// first number.
TEST_F(NotasSaida, NestavoFormsPrintTheRunOnOneJobAPagePerNote) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_nestavo'");
  Formulario("5003");
  StartPrintRecorder();
  Impressoras(1);
  Imprime({5000, 5001, 5002});
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  const auto paginas = Paginas(RecordedPrintJobs()[0].Text);
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_EQ(Em(paginas[2], 3, 86, 6), "005005");
  EXPECT_EQ(Notas(), "5000:I:5003 5001:I:5004 5002:I:5005");
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 5006);
}

// A run on one job that fails halfway (the second note's marking cannot be
// written) delivers nothing and leaves every note of the run as it was.
TEST_F(NotasSaida, NestavoRunsStoppedHalfwayDeliverAndMarkNothing) {
  FalhaAoGravar(db.connection().Native(), "vorta_mat.nota_saida", "SEQUENCIAL_NOTA_SAIDA", 5001);
  for (const char* e :
       {"ex_impressao_nota_saida_nestavo", "ex_impressao_nota_saida_nestavonorte"}) {
    SCOPED_TRACE(e);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(e)}});
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000, 5001, 5002});
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_TRUE(RecordedPrintJobs().empty());
    EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
    EXPECT_EQ(db.value("SELECT MIN(NUMERO_TITULO) N FROM VORTA_FIN.TITULO_RECEBER").AsString(),
              "5000-1");
    EXPECT_EQ(db.value("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA").AsInteger(),
              7000);
  }
}

// The long forms hold 20 body lines, the rows and their text lines: a note
// of 20 prints its last on the area's last line and is marked; one of 21 is
// refused, neither printed nor marked.
TEST_F(NotasSaida, LumbrelAndEkronHoldTwentyBodyLines) {
  struct Caso {
    const char* exportacao;
    int ultima;  // the body area's last line
  } casos[] = {{"ex_impressao_nota_saida_lumbrel", 54}, {"ex_ImpressaoNotaSaidaEkron", 51}};
  for (const Caso& c : casos) {
    for (int linhas : {20, 21}) {  // 18 or 19 products, the seal and the observation
      SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(linhas));
      db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
              {{"N", Variant(c.exportacao)}});
      db.exec("DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO > 1");
      db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
      db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7000");
      Itens(linhas - 3);
      StartPrintRecorder();
      Impressoras(1);
      if (linhas > 20) ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
      Imprime({5000});
      ui.verifyAllConsumed();
      if (linhas > 20) {
        EXPECT_TRUE(Impressas().empty());
        EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
        continue;
      }
      const auto notas = Impressas();
      ASSERT_EQ(notas.size(), 1u);
      EXPECT_EQ(Em(notas[0], c.ultima - 2, 20, 7), "PICANHA");
      EXPECT_EQ(Em(notas[0], c.ultima, 20, 17), "ENTREGA NA DOCA 3");
      EXPECT_EQ(Notas(), "5000:I:7001 5001:G:5001 5002:G:5002");
    }
  }
}

TEST_F(NotasSaida, FormsAskingForThePrinterPrintAndMarkNothingWhenItsDialogIsCancelled) {
  db.exec("INSERT INTO VORTA_VEN.TIPO_FATURAMENTO VALUES (3, 'LPT1')");
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET SERIE = '1'");
  for (const char* e :
       {"ex_impressao_nota_saida_nestavo", "ex_impressao_nota_saida_nestavonorte",
        "ex_impressao_nota_saida_morvalia", "ex_ImpressaoNotaSaidaZolvita",
        "ex_impressao_nota_saida_lumbrel", "ex_ImpressaoNotaSaidaEkron",
        "ex_impressao_nota_saida_gorvane_carvessi", "ex_impressao_nota_saida_gorvane_continuo",
        "ex_impressao_nota_saida_brantelcp", "ex_impressao_nota_saida_tavessa",
        "ex_impressao_nota_saida_pirulan"}) {
    SCOPED_TRACE(e);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(e)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
    StartPrintRecorder();
    ui.expectFileDialog("TPrintDialog").cancel();
    Imprime({5000});
    ui.verifyAllConsumed();
    EXPECT_TRUE(RecordedPrintJobs().empty());
    EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
  }
}

// The tax observations fill the box; on the northern form the due dates of
// a boleto order take the box's last line when the origin lines follow it,
// and the observations stop above them rather than be printed over.
TEST_F(NotasSaida, NestavoTaxObservationsFillTheirBoxAndLeaveTheDueDatesTheirLine) {
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) "
      "VALUES (4, 'BOLETO', 'CO')");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 4");
  std::string observacao;
  for (int i = 1; i <= 30; ++i) observacao += "OBS" + std::to_string(100 + i) + " ";
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :O", {{"O", Variant(observacao)}});
  struct Caso {
    const char* exportacao;
    int primeira, ultima;  // the observation lines printed
    int vencimentos;       // 0: none
  } casos[] = {
      {"ex_impressao_nota_saida_nestavo", 53, 56, 0},
      {"ex_impressao_nota_saida_nestavonorte", 52, 54, 55},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exportacao);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
            {{"N", Variant(c.exportacao)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto notas = Impressas();
    ASSERT_EQ(notas.size(), 1u);
    for (int l = c.primeira; l <= c.ultima; ++l)
      EXPECT_EQ(Em(notas[0], l, 2, 3), "OBS") << "line " << l;
    EXPECT_EQ(Em(notas[0], c.ultima + 1, 2, 3) == "OBS", false);
    if (c.vencimentos) {
      const std::string venc = Em(notas[0], c.vencimentos, 1, 200);
      EXPECT_THAT(venc, ::testing::StartsWith("Venc. "));
      EXPECT_THAT(venc, ::testing::Not(::testing::HasSubstr("OBS")));
    }
  }
}

// The Ulvenor forms take the notes of the other branches from the list's
// text of keys; each note is numbered and marked before it is printed.
class NotasUlvenor : public NotasSaida {
 protected:
  NotasUlvenor() {
    db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 1");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET PEDIDO_CLIENTE = 'PC-77'");
    db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_ICMS = 12, VALOR_IPI = 3");
  }
  std::vector<std::vector<std::string>> Paginas5000(const char* exportacao) {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(exportacao)}});
    StartPrintRecorder();
    Imprime({5000});
    EXPECT_EQ(RecordedPrintJobs().size(), 1u);
    return RecordedPrintJobs().empty() ? std::vector<std::vector<std::string>>{}
                                       : Paginas(RecordedPrintJobs()[0].Text);
  }
};

TEST_F(NotasUlvenor, EachFormPrintsTheNoteAtItsPositions) {
  struct Campo {
    int linha, coluna;
    std::string texto;
  };
  const std::vector<Campo> comuns = {
      {3, 104, "X"},
      {3, 130, "7001"},
      {11, 24, "10- CLIENTE DEZ"},
      {11, 101, "12.345.678/0001-95"},
      {15, 102, "28.123.456-7"},
      {16, 45, "Titulo : 7001-1  VENC : "},
      {19, 24, "    101"},
      {19, 33, "PICANHA BOVINA RESFRIADA"},
      {19, 60, "  4"},
      {19, 65, "PC"},
      {41, 24, "         200,00"},
      {43, 24, "          10,00"},
      {43, 105, "               210,00"},
      {46, 24, "TRANSPORTES CINCO"},
      {50, 64, "DIVERSAS"},
      {50, 83, "5000"},
      {51, 55, "Ref. Pedido Nº PC-77"},
      {64, 124, "7001"},
  };
  struct Layout {
    const char* exportacao;
    std::vector<Campo> campos;
  } layouts[] = {
      {"ex_impressao_nota_saida_ulvenor",
       {{19, 89, "000"},
        {19, 93, "KG"},
        {19, 95, "    20,000"},
        {19, 122, "     200,00"},
        {19, 133, "  12%"}}},
      {"ex_ImpressaoNotaSaidaUlvenorNovo",
       {{19, 80, "000"},
        {19, 88, "KG"},  // whole, though the weight's box starts at 89
        {19, 93, "20,000"},
        {19, 111, "     200,00"},
        {19, 123, "12%"},
        {19, 129, "%    3,00"}}},  // the IPI rate's sign stays beside its amount
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.exportacao);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7000");
    const auto paginas = Paginas5000(l.exportacao);
    ASSERT_EQ(paginas.size(), 1u);
    std::vector<Campo> campos = comuns;
    campos.insert(campos.end(), l.campos.begin(), l.campos.end());
    for (const Campo& c : campos)
      EXPECT_EQ(Em(paginas[0], c.linha, c.coluna, c.texto.size()), c.texto)
          << "line " << c.linha << ", column " << c.coluna;
    EXPECT_EQ(Notas(), "5000:I:7001 5001:G:5001 5002:G:5002");
  }
}

// A number past six digits fills the form's number boxes with its last six;
// the title line carries the whole number, the one the titles now hold.
TEST_F(NotasUlvenor, ASevenDigitNumberPrintsWholeOnTheTitleLine) {
  for (const char* exportacao :
       {"ex_impressao_nota_saida_ulvenor", "ex_ImpressaoNotaSaidaUlvenorNovo"}) {
    SCOPED_TRACE(exportacao);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1234566");
    const auto paginas = Paginas5000(exportacao);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(Em(paginas[0], 3, 130, 7), "234567");
    EXPECT_EQ(Em(paginas[0], 64, 124, 7), "234567");
    EXPECT_EQ(Em(paginas[0], 16, 45, 26), "Titulo : 1234567-1  VENC :");
    EXPECT_EQ(Notas(), "5000:I:1234567 5001:G:5001 5002:G:5002");
  }
}

// The ICMS substitution's amount stands whole beside the products total,
// whose box starts inside its own.
TEST_F(NotasUlvenor, TheSubstitutionAmountIsNotErasedByTheProductsTotal) {
  db.exec(
      "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
      "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
      "VALOR_IMPOSTO) VALUES (5000, '5101', 1, 2, 10288, 12, 1234.56)");
  for (const char* exportacao :
       {"ex_impressao_nota_saida_ulvenor", "ex_ImpressaoNotaSaidaUlvenorNovo"}) {
    SCOPED_TRACE(exportacao);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA");
    const auto paginas = Paginas5000(exportacao);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(Em(paginas[0], 41, 94, 15), "       1.234,56");
    EXPECT_EQ(Em(paginas[0], 41, 109, 17), "           200,00");
  }
}

// 20 rows a page: past them the running total is carried to the next page,
// whose carry-in line leaves room for 19; the pages before the last have
// their amounts struck out.
TEST_F(NotasUlvenor, RowsPastAPageCarryTheirTotalToTheNext) {
  struct Caso {
    int linhas;
    size_t paginas;
    std::string carregado;  // page 1, line 39
    int ultimaLinha2;       // page 2's last row line
  } casos[] = {
      {20, 1, "", 0},
      {21, 2, "A TRANSPORTAR....    219,00", 20},
      {39, 3, "A TRANSPORTAR....    219,00", 38},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas);
    db.exec("DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO > 1");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7000");
    Itens(c.linhas - 1);
    const auto paginas = Paginas5000("ex_impressao_nota_saida_ulvenor");
    ASSERT_EQ(paginas.size(), c.paginas);
    EXPECT_EQ(Em(paginas[0], 39, 32, c.carregado.size() + 1), c.carregado);
    if (c.paginas == 1) {
      EXPECT_EQ(Em(paginas[0], 41, 24, 15), "         200,00");
      continue;
    }
    EXPECT_EQ(Em(paginas[0], 41, 24, 6), "******");  // struck on a continued page
    EXPECT_EQ(Em(paginas[0], 64, 124, 4), "7001");
    EXPECT_EQ(Em(paginas[1], 3, 130, 4), "7001");
    EXPECT_EQ(Em(paginas[1], 16, 45, 8), "");  // the title line only on the first page
    EXPECT_EQ(Em(paginas[1], 19, 32, 27), "DE TRANSPORTE .....  219,00");
    EXPECT_EQ(Em(paginas[1], c.ultimaLinha2, 122, 11), "       1,00");
    EXPECT_EQ(Em(paginas[1], c.ultimaLinha2 + 1, 122, 11), "");
    EXPECT_EQ(Em(paginas.back(), 41, 24, 15), "         200,00");
  }
}

TEST_F(NotasUlvenor, PrintingReadsNoLargeTableWhole) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  for (const char* e : {"ex_impressao_nota_saida_ulvenor", "ex_ImpressaoNotaSaidaUlvenorNovo"}) {
    SCOPED_TRACE(e);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(e)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    if (!F_Nota_Faturada->Visible()) F_Nota_Faturada->Show();
    SemVarreduras(db.connection(), grandes, {}, [&] { Imprime({5000}); });
  }
}

// The Ulvenor forms number and mark each note before its pages: a run that
// fails at its second note gives the first note's number back too and
// delivers nothing.
TEST_F(NotasUlvenor, ARunStoppedHalfwayNumbersMarksAndDeliversNothing) {
  FalhaAoGravar(db.connection().Native(), "vorta_mat.nota_saida", "SEQUENCIAL_NOTA_SAIDA", 5001);
  for (const char* e : {"ex_impressao_nota_saida_ulvenor", "ex_ImpressaoNotaSaidaUlvenorNovo"}) {
    SCOPED_TRACE(e);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(e)}});
    StartPrintRecorder();
    Imprime({5000, 5001, 5002});
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_TRUE(RecordedPrintJobs().empty());
    EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
    EXPECT_EQ(db.value("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA").AsInteger(),
              7000);
  }
}

// The list's text of keys reaches the statement only as numbers.
TEST_F(NotasUlvenor, AKeyListThatIsNotNumbersIsRefusedBeforeAnythingIsPrinted) {
  F_Nota_Faturada->clausula_in = "5000) OR (1 = 1";
  StartPrintRecorder();
  EXPECT_THROW(Impressao_Nota_Saida_Ulvenor(&F_Nota_Faturada), Exception);
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
  // An empty list (a meat-packing company's notes wait under key 0) is
  // refused in words, with nothing printed or marked.
  F_Nota_Faturada->clausula_in.clear();
  EXPECT_THROW(Impressao_Nota_Saida_Ulvenor(&F_Nota_Faturada), Exception);
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
}

// The Gorvane plants' bodies hold what fits above their totals: a line more
// is refused with the message, before the totals are printed over.
TEST_F(NotasSaida, GorvaneBodiesAreRefusedPastTheLinesAboveTheirTotals) {
  struct Caso {
    const char* exportacao;
    int linhas;  // of the body observation; with the item, seal and clause: + 3
    bool recusada;
  } casos[] = {
      {"ex_impressao_nota_saida_gorvane_carvessi", 17, false},
      {"ex_impressao_nota_saida_gorvane_carvessi", 18, true},
      {"ex_impressao_nota_saida_gorvane_belquino", 15, false},
      {"ex_impressao_nota_saida_gorvane_belquino", 16, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(c.linhas));
    std::string texto;
    for (int i = 1; i <= c.linhas; ++i)
      texto += "L" + std::to_string(i) + (i < c.linhas ? "\r\n" : "");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', OBSERVACOES_CORPO = :O",
            {{"O", Variant(texto)}});
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
            {{"N", Variant(c.exportacao)}});
    StartPrintRecorder();
    Impressoras(1);
    if (c.recusada) ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
    Imprime({5000});
    ui.verifyAllConsumed();
    EXPECT_EQ(Notas().substr(0, 6), c.recusada ? "5000:G" : "5000:I");
  }
}

// The driver of the shipment: below the classifications on Carvessi's form;
// on Belquino's, on the line of the reference prices, to their right.
TEST_F(NotasSaida, GorvaneFormsNameTheShipmentsDriverClearOfThePrices) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET NOME = 'JOAO DA SILVA'");
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 1");
  struct Caso {
    const char* exportacao;
    int linha, coluna;
  } casos[] = {
      {"ex_impressao_nota_saida_gorvane_carvessi", 63, 5},
      {"ex_impressao_nota_saida_gorvane_belquino", 61, 32},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exportacao);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
            {{"N", Variant(c.exportacao)}});
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto notas = Impressas();
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_EQ(Em(notas[0], c.linha, c.coluna, 24), "Motorista: JOAO DA SILVA");
  }
  EXPECT_EQ(Em(Impressas()[0], 61, 5, 7), "    101");  // the price the driver would cover
}

// The group's companies 2 and 6, and on the Hostrava form its company 9,
// sign the producing-company line of every Gorvane form with the legal names
// the installation keeps for that form; without one kept, and any other
// company, with its own. The line of a form that cuts it is read slice by
// slice.
TEST_F(NotasSaida, GorvaneFormsNameTheGroupsCompaniesByTheLegalNamesKeptForTheForm) {
  db.exec("INSERT INTO VORTA_VEN.TIPO_FATURAMENTO VALUES (3, 'LPT1')");
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES "
      "(3, 'COMERCIAL TRES', 'FRIG'), (6, 'COMERCIAL SEIS', 'FRIG'), (9, 'COMERCIAL NOVE', 'FRIG')");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG', SIF = '1234'");
  // No reference prices: the Carvessi form prints their heading on the
  // line of the producing company's second slice.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET TABELA_PAUTA = NULL");
  for (int empresa : {2, 3, 6, 9})
    db.exec("INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA VALUES (" + std::to_string(empresa) +
            ", '1', 7000)");
  struct Forma {
    const char* exportacao;
    int linha, coluna;
    bool fatiada;  // in slices of 48 characters, one a line
    std::vector<int> nomesFixos;
  } formas[] = {{"ex_impressao_nota_saida_gorvane", 71, 2, false, {2, 6}},
                {"ex_impressao_nota_saida_gorvane_belquino", 51, 5, true, {2, 6}},
                {"ex_impressao_nota_saida_gorvane_carvessi", 55, 5, true, {2, 6}},
                {"ex_impressao_nota_saida_gorvane_continuo", 71, 3, false, {2, 6}},
                {"ex_impressao_nota_saida_plimvar", 68, 3, false, {2, 6}},
                {"ex_impressao_nota_saida_gorvane_hostrava", 66, 3, false, {2, 6, 9}}};
  const std::map<int, std::string> proprios = {
      {2, "COMERCIAL DOIS"}, {3, "COMERCIAL TRES"}, {6, "COMERCIAL SEIS"}, {9, "COMERCIAL NOVE"}};
  for (const Forma& f : formas) {
    for (bool guardados : {true, false}) {
      db.exec("DELETE FROM VORTA.TEXTO_LAYOUT");
      if (guardados)
        for (int empresa : {2, 3, 6, 9})
          db.exec("INSERT INTO VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE, TEXTO) VALUES (:N, :C, :T)",
                  {{"N", Variant(f.exportacao)},
                   {"C", Variant("EMPRESA_" + std::to_string(empresa))},
                   {"T", Variant("FRIGORIFICO " + std::to_string(empresa) + " DO GRUPO S/A")}});
      db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
              {{"N", Variant(f.exportacao)}});
      for (int empresa : {2, 3, 6, 9}) {
        SCOPED_TRACE(std::string(f.exportacao) + ", company " + std::to_string(empresa) +
                     (guardados ? ", names kept" : ", none kept"));
        db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', CODIGO_EMPRESA = " +
                std::to_string(empresa));
        // The list as it reads the note now.
        if (F_Nota_Faturada->Q_Nota_Fiscal->Active()) {
          F_Nota_Faturada->Q_Nota_Fiscal->Close();
          F_Nota_Faturada->Q_Nota_Fiscal->Open();
        }
        StartPrintRecorder();
        Impressoras(1);
        Imprime({5000});
        const auto notas = Impressas();
        ASSERT_EQ(notas.size(), 1u);
        const bool fixo = guardados && std::find(f.nomesFixos.begin(), f.nomesFixos.end(),
                                                 empresa) != f.nomesFixos.end();
        const std::string esperado =
            "MERCADORIA PRODUZIDA POR " +
            (fixo ? "FRIGORIFICO " + std::to_string(empresa) + " DO GRUPO S/A"
                  : proprios.at(empresa)) +
            " SIF 1234";
        // A slice's trailing blank is not on the page.
        const auto sem_brancos = [](std::string t) { return t.erase(t.find_last_not_of(' ') + 1); };
        const size_t fatia = f.fatiada ? 48 : esperado.size();
        for (size_t k = 0; k * fatia < esperado.size(); ++k)
          EXPECT_EQ(sem_brancos(Em(notas[0], f.linha + static_cast<int>(k), f.coluna, fatia)),
                    sem_brancos(esperado.substr(k * fatia, fatia)));
      }
    }
  }
}

// Past four reference prices the list goes on in a column to the right,
// under a heading of its own; the block's title stays above the first.
TEST_F(NotasSaida, EachColumnOfReferencePricesHasItsHeading) {
  for (int p = 2; p <= 5; ++p) {
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
        "DESCRICAO_FATURAMENTO, UNIDADE, SEQUENCIAL_GRUPO_ICMS) VALUES (:P, 100 + :P, 'CORTE', "
        "'KG', 1)",
        {{"P", Variant(p)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
        "SEQUENCIAL_PRODUTO, PRECO) VALUES (:P, 7, :P, 15)",
        {{"P", Variant(p)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
        "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
        "VALUES (:P, 5000, :P, 1, 1, 10)",
        {{"P", Variant(p)}});
  }
  db.exec(
      "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = "
      "'ex_impressao_nota_saida_gorvane_carvessi'");
  StartPrintRecorder();
  Impressoras(1);
  Imprime({5000});
  const auto notas = Impressas();
  ASSERT_EQ(notas.size(), 1u);
  EXPECT_EQ(Em(notas[0], 56, 5, 13), "Pauta Fiscal:");
  EXPECT_EQ(Em(notas[0], 56, 32, 13), "");
  EXPECT_EQ(Em(notas[0], 57, 5, 21), "Produto   Valor Pauta");
  EXPECT_EQ(Em(notas[0], 61, 5, 7), "    104");
  EXPECT_EQ(Em(notas[0], 57, 32, 21), "Produto   Valor Pauta");
  EXPECT_EQ(Em(notas[0], 58, 32, 7), "    105");
}

// The firm's form is chosen by the company of the list's current note: the
// plants' forms for companies 4 and 5 print the whole run, which then ends
// as cancelled; any other company's notes go on the firm's own form.
TEST_F(NotasSaida, TheGorvaneFormHandsTheRunToThePlantOfTheListsCurrentNote) {
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) "
      "SELECT 4, 'CARVESSI', 'FRIG' FROM DUAL UNION ALL SELECT 5, 'BELQUINO', 'FRIG' FROM DUAL");
  db.exec("INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA VALUES (4, '1', 400), (5, '1', 500)");
  struct Caso {
    const char* exportacao;
    int empresa;
    int linha, coluna;  // where the form has its series mark
  } casos[] = {
      // the continuous form reads the company's state as well: one not of MS
      // has the CIF clause for its freight
      {"ex_impressao_nota_saida_gorvane_continuo", 4, 3, 87},
      {"ex_impressao_nota_saida_gorvane_continuo", 1, 3, 102},
      {"ex_impressao_nota_saida_gorvane", 4, 3, 87},
      {"ex_impressao_nota_saida_gorvane", 5, 2, 85},
      {"ex_impressao_nota_saida_gorvane", 1, 6, 98},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(c.empresa));
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
            {{"N", Variant(c.exportacao)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', CODIGO_EMPRESA = :E",
            {{"E", Variant(c.empresa)}});
    F_Nota_Faturada->Q_Nota_Fiscal->Close();
    F_Nota_Faturada->Q_Nota_Fiscal->Open();
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto notas = Impressas();
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_EQ(Em(notas[0], c.linha, c.coluna, 2), "XX");
    if (c.linha == 3 && c.coluna == 102) {
      EXPECT_EQ(Em(notas[0], 31, 11, 24), "VENDA SOB. CLAUSULA CIF.");
    }
  }
  EXPECT_EQ(Em(Impressas()[0], 25, 14, 20), "DUZENTOS E DEZ REAIS");  // the amount in words
  EXPECT_EQ(F_Nota_Faturada->extenso, "DUZENTOS E DEZ REAIS");
}

// A company outside the meat-packing branches gets its notes from the list
// as the list's text of keys, not under key 0: the forms print and mark
// every note chosen all the same.
TEST_F(NotasSaida, NotesOfAnotherBranchPrintFromTheListsTextOfKeys) {
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 1");
  for (const char* exportacao :
       {"ex_impressao_nota_saida_gorvane", "ex_impressao_nota_saida_gorvane_continuo"}) {
    SCOPED_TRACE(exportacao);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(exportacao)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    F_Nota_Faturada->Q_Nota_Fiscal->Close();
    F_Nota_Faturada->Q_Nota_Fiscal->Open();
    StartPrintRecorder();
    Impressoras(2);
    Imprime({5000, 5002});
    EXPECT_EQ(Impressas().size(), 2u);
    EXPECT_EQ(Notas().substr(0, 6), "5000:I");
    EXPECT_NE(Notas().find("5001:G:5001 5002:I"), std::string::npos) << Notas();
  }
}

// The continuous forms run a long body over pages: the line past the page's
// limit carries the total of the rows printed so far to the next page, whose
// first item line brings it; every page but the last has its boxes struck
// out, and the last one carries the totals.
TEST_F(NotasSaida, ContinuousFormsCarryTheTotalOfALongBodyToTheNextPage) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 0");
  struct Caso {
    const char* exportacao;
    int linhas;  // item lines that fit on the first page
    int transportar, deTransporte, totais, cliente;
  } casos[] = {
      {"ex_impressao_nota_saida_gorvane_continuo", 25, 53, 28, 57, 13},
      {"ex_impressao_nota_saida_plimvar", 24, 52, 28, 53, 13},
      {"ex_impressao_nota_saida_gorvane_hostrava", 25, 52, 27, 52, 12},
  };
  for (const Caso& c : casos) {
    for (int extra : {0, 1}) {
      SCOPED_TRACE(std::string(c.exportacao) + " +" + std::to_string(extra));
      // the product and the seal, then the body text's lines
      const int texto = c.linhas - 2 + extra;
      std::string corpo;
      for (int i = 1; i <= texto; ++i) corpo += "L" + std::to_string(i) + (i < texto ? "\r\n" : "");
      db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', OBSERVACOES_CORPO = :O",
              {{"O", Variant(corpo)}});
      db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
              {{"N", Variant(c.exportacao)}});
      StartPrintRecorder();
      Impressoras(1);
      Imprime({5000});
      std::vector<std::vector<std::string>> paginas;
      for (const PrintJob& job : RecordedPrintJobs())
        if (job.Device != "Preview") paginas = Paginas(job.Text);
      ASSERT_EQ(paginas.size(), extra ? 2u : 1u);
      const std::vector<std::string>& ultima = paginas.back();
      EXPECT_EQ(Em(ultima, c.totais, 145, 6), "200,00");
      if (!extra) {
        for (const std::string& linha : ultima)
          EXPECT_EQ(linha.find("A TRANSPORTAR"), std::string::npos) << "no carry-over on one page";
        continue;
      }
      const std::vector<std::string>& primeira = paginas[0];
      EXPECT_EQ(Em(primeira, c.transportar, 10, 34), "A TRANSPORTAR....           200,00");
      // Hostrava's carry-over shares its line with the first totals: the
      // boxes it covers keep its text, the others are struck out
      EXPECT_EQ(Em(primeira, c.totais, 145, 8), "********");
      EXPECT_NE(Em(primeira, c.transportar - 1, 11, 4).find("L" + std::to_string(texto - 1)),
                std::string::npos);
      EXPECT_EQ(Em(ultima, c.deTransporte, 10, 34), "DE TRANSPORTE....           200,00");
      EXPECT_EQ(Em(ultima, c.deTransporte + 1, 11, 4), "L" + std::to_string(texto));
      EXPECT_EQ(Em(ultima, c.cliente, 3, 16), "10 - CLIENTE DEZ") << "the header on every page";
    }
  }
  EXPECT_EQ(Notas().substr(0, 6), "5000:I");
}

// Each continuous form has room for so many instalments; the ones past it
// are left off.
TEST_F(NotasSaida, ContinuousFormsPrintTheInstalmentsTheirBoxesHold) {
  for (int t = 3; t <= 10; ++t) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "DATA_VENCIMENTO) VALUES (:T, :N, 21, :D)",
        {{"T", Variant(t)},
         {"N", Variant("5000-" + std::to_string(t))},
         {"D", Variant(TDateTime(kHoje + 30 * t))}});
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 5000, 5000)",
        {{"T", Variant(t)}});
  }
  struct Caso {
    const char* exportacao;
    std::vector<TPosicao> ultimas;  // where the last instalments of each column go
    std::string numeros;            // and what they show
    TPosicao alem;                  // where one more would go
  } casos[] = {
      {"ex_impressao_nota_saida_gorvane_continuo", {{24, 107}}, "7001-4 ", {25, 107}},
      {"ex_impressao_nota_saida_gorvane_hostrava", {{24, 107}}, "7001-6 ", {25, 107}},
      {"ex_impressao_nota_saida_plimvar", {{25, 22}, {26, 60}}, "7001-4 7001-9 ", {27, 60}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exportacao);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7000");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
            {{"N", Variant(c.exportacao)}});
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto notas = Impressas();
    ASSERT_EQ(notas.size(), 1u);
    std::string ultimas;
    for (const TPosicao& p : c.ultimas) ultimas += Em(notas[0], p.linha, p.coluna, 6) + " ";
    EXPECT_EQ(ultimas, c.numeros);
    EXPECT_EQ(Trim(Em(notas[0], c.alem.linha, c.alem.coluna, 6)), "");
  }
}

TEST_F(NotasSaida, AForeignClientShowsNoDocumentAndIsExempt) {
  db.exec("UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX'");
  StartPrintRecorder();
  Impressoras(1);
  Imprime({5000});
  const auto notas = Impressas();
  ASSERT_EQ(notas.size(), 1u);
  EXPECT_EQ(Em(notas[0], 12, 96, 18), "00.000.000/0000-00");
  EXPECT_EQ(Em(notas[0], 16, 96, 6), "ISENTO");
  EXPECT_EQ(Em(notas[0], 16, 90, 2), "  ");
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

TEST_F(NotasSaida, AValidSuframaRegistrationDropsTheIcmsRateAndSummary) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
  struct Caso {
    const char* exportacao;
    double validade;  // days from today
    int linha, coluna;
    std::string texto;
  } casos[] = {
      {"ex_ImpressaoNotaSaidaZolvita", 10, 22, 145, ""},
      {"ex_ImpressaoNotaSaidaZolvita", -10, 22, 145, "12,0"},  // expired: the rate stays
      {"ex_impressao_nota_saida_lumbrel", 10, 79, 12, "CADASTRO SUFRAMA Nº 123456"},
      {"ex_impressao_nota_saida_lumbrel", 10, 78, 97, ""},  // no ICMS summary
      {"ex_impressao_nota_saida_lumbrel", 10, 85, 97, "02013-02013000"},
      {"ex_impressao_nota_saida_lumbrel", -10, 78, 97, "Nat. Op."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(c.validade));
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N",
            {{"N", Variant(c.exportacao)}});
    db.exec("UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = '123456', DATA_VALIDADE_SUFRAMA = :D",
            {{"D", Variant(TDateTime(kHoje + c.validade))}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto notas = Impressas();
    ASSERT_EQ(notas.size(), 1u);
    // an empty text: nothing but blanks in the box's first columns
    std::string lido = Em(notas[0], c.linha, c.coluna, c.texto.empty() ? 8 : c.texto.size());
    if (c.texto.empty())
      lido.erase(0, lido.find_first_not_of(' ') == std::string::npos ? lido.size() : 0);
    EXPECT_EQ(lido, c.texto);
  }
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// The clerk who switches the preview on in the printer dialog and closes
// each preview window without printing.
class ClerkComPreview : public PrintDialogs {
 public:
  ClerkComPreview() : antes_(&CurrentPrintDialogs()) { SetPrintDialogs(this); }
  ~ClerkComPreview() override { SetPrintDialogs(antes_); }
  PrinterChoice ChoosePrinter(const PrintSetupRequest&) override {
    PrinterChoice c;
    c.Preview = true;
    return c;
  }
  bool ShowPreview(const PreviewRequest& r) override {
    botoes.push_back(r.PrintButton);
    return false;
  }
  std::vector<TPreviewButton> botoes;

 private:
  PrintDialogs* antes_;
};

TEST_F(NotasSaida, APreviewedBatchIsNeitherNumberedNorMarkedNorPrintableFromThePreview) {
  Formulario("5003");
  std::vector<TPreviewButton> botoes;
  {
    ClerkComPreview clerk;
    Imprime({5000, 5001, 5002});
    botoes = clerk.botoes;
  }
  EXPECT_EQ(botoes, std::vector<TPreviewButton>(3, TPreviewButton::Inativo));
  std::vector<std::string> numeros;
  for (const PrintJob& job : RecordedPrintJobs())
    if (job.Device == "Preview") numeros.push_back(Em(Paginas(job.Text)[0], 4, 128, 6));
  EXPECT_EQ(numeros, std::vector<std::string>(3, "005003"));
  EXPECT_EQ(Notas(), "5000:G:5000 5001:G:5001 5002:G:5002");
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 5003);
  F_Nota_Faturada->RDprint->OpcoesPreview.Preview = false;
}

// The Brantel group's forms: the notes keep their numbers, go to the port
// of their billing type and are marked with their company's series.
class NotasBrantel : public NotasSaida {
 protected:
  NotasBrantel() {
    db.exec("INSERT INTO VORTA_VEN.TIPO_FATURAMENTO VALUES (3, 'LPT1')");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET SERIE = '1'");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_brantel'");
  }

  // Every page of every job, in order.
  std::vector<std::vector<std::string>> Folhas() {
    std::vector<std::vector<std::string>> folhas;
    for (const PrintJob& job : RecordedPrintJobs())
      for (auto& p : Paginas(job.Text)) folhas.push_back(p);
    return folhas;
  }

  std::string Marcacao() {
    return AbreQuery(
               "SELECT N.SITUACAO || ':' || N.SERIE || ':' || N.NOTA_SAIDA || ':' || "
               "NVL2(P.DATA_IMPRESSAO_NOTA, 'D', '-') M FROM VORTA_MAT.NOTA_SAIDA N, "
               "VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND "
               "N.SEQUENCIAL_NOTA_SAIDA = 5000")
        ->FieldByName("M")
        ->AsString();
  }
};

// 15 rows: 14 on the first sheet, the total carried at its foot and at the
// head of the second, whose rows leave room for the carry-in line; the
// first sheet's amounts struck out.
TEST_F(NotasBrantel, ALongNoteCarriesItsTotalToTheNextSheetAndKeepsItsNumber) {
  for (int i = 2; i <= 13; ++i)
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, "
        "CODIGO_SITUACAO_TRIBUTARIA) VALUES (:I, 5000, 5000, 1, 4, 20, 10, '000')",
        {{"I", Variant(i)}});
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = NULL");  // printed before
  StartPrintRecorder();
  Imprime({5000});
  const auto folhas = Folhas();
  ASSERT_EQ(folhas.size(), 2u);
  const std::string carregado = Em(folhas[0], 34, 28, 34);
  EXPECT_THAT(carregado, testing::StartsWith("A TRANSPORTAR....    "));
  EXPECT_FALSE(Trim(Em(folhas[0], 33, 1, 60)).empty());  // the 14th row
  EXPECT_EQ(Em(folhas[0], 39, 12, 6), "******");
  EXPECT_EQ(Em(folhas[0], 36, 12, 15), "EMISSAO AUTORIZ");
  EXPECT_EQ(Em(folhas[0], 56, 2, 27), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(Em(folhas[0], 62, 144, 6), "005000");
  EXPECT_EQ(Em(folhas[1], 4, 144, 6), "005000");
  EXPECT_EQ(Em(folhas[1], 20, 10, 21), "DE TRANSPORTE .....  ");
  EXPECT_EQ(Trim(Em(folhas[1], 20, 31, 14)), Trim(carregado.substr(21)));
  EXPECT_FALSE(Trim(Em(folhas[1], 21, 1, 60)).empty());
  EXPECT_EQ(Em(folhas[1], 36, 88, 15), "EMISSAO AUTORIZ");
  EXPECT_EQ(Em(folhas[1], 39, 12, 6), "200,00");
  EXPECT_EQ(Em(folhas[1], 56, 2, 13), "Folha 02 / 02");
  EXPECT_EQ(Trim(Em(folhas[1], 56, 15, 14)), "");  // the last sheet does not continue
  EXPECT_EQ(Marcacao(), "I:1:5000:D");
}

// A note that cannot be sent stops the run with the clerk told why and is
// left unmarked, and nothing of it is printed: without its billing type's
// port it is not laid out; without its company's series its pages laid out
// so far are dropped with it.
TEST_F(NotasBrantel, ANoteWithoutPortOrSeriesIsNotMarked) {
  struct Caso {
    const char* ajuste;
    const char* aviso;
    size_t trabalhos;
  } casos[] = {
      {"UPDATE VORTA_VEN.PARAMETROS SET SERIE = NULL",
       "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, "
       "para a empresa 1.",
       0},
      {"DELETE FROM VORTA_VEN.TIPO_FATURAMENTO",
       "Não há cadastro de porta para impressão para o tipo de faturamento.", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ajuste);
    db.exec(c.ajuste);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL");
    StartPrintRecorder();
    ui.expectDlg(mtWarning, c.aviso);
    Imprime({5000});
    EXPECT_EQ(RecordedPrintJobs().size(), c.trabalhos);
    EXPECT_EQ(Marcacao(), "G::5000:-");
  }
}

// The note under the list's cursor belongs to the chemicals company: the
// batch goes to its form, on the printer the clerk picks, with the IPI of
// each product, and a seal row without a number is left out.
TEST_F(NotasBrantel, TheChemicalsCompanysNotesGoToItsOwnForm) {
  // The list shows the session company's notes; the note moves to the
  // chemicals company once it is on the list.
  F_Nota_Faturada->Show();
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6");
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE) VALUES (6, '2')");
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = '.'");
  db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 10");
  StartPrintRecorder();
  Impressoras(1);
  Imprime({5000});
  const auto folhas = Folhas();
  ASSERT_EQ(folhas.size(), 1u);
  const auto& f = folhas[0];
  EXPECT_EQ(Em(f, 4, 108, 2), "XX");
  EXPECT_EQ(Em(f, 12, 5, 16), "10 - CLIENTE DEZ");
  EXPECT_EQ(Em(f, 20, 6, 7), "    101");
  EXPECT_EQ(Em(f, 20, 22, 24), "PICANHA BOVINA RESFRIADA");
  EXPECT_EQ(Em(f, 20, 112, 10), "    200,00");
  EXPECT_EQ(Em(f, 20, 142, 1), "5");
  EXPECT_EQ(Em(f, 20, 150, 5), "10,00");
  EXPECT_EQ(Em(f, 21, 3, 17), "ENTREGA NA DOCA 3");  // the seal row is gone
  for (const std::string& linha : f) EXPECT_EQ(linha.find("NUMERO DO LACRE"), std::string::npos);
  EXPECT_THAT(Em(f, 56, 5, 60), testing::StartsWith("Data Vencimento:  / "));
  EXPECT_EQ(Em(f, 61, 31, 25), "Cliente: 10 - CLIENTE DEZ");
  EXPECT_EQ(Marcacao(), "I:2:5000:D");
}

// The Tavessa, Pirulan and Morvalia forms: the note's own number, one job
// per note, the running total carried from page to page.
class NotasNumeroProprio : public NotasBrantel {
 protected:
  // `n` more products on note 5000, after its first.
  void Itens(int n) {
    for (int i = 2; i < 2 + n; ++i)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
          "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, "
          "CODIGO_SITUACAO_TRIBUTARIA) VALUES (:I, 5000, 5000, 1, 4, 20, 10, '000')",
          {{"I", Variant(i)}});
  }

  void Layout(const char* exportacao) {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(exportacao)}});
  }
};

// A body one row longer than a page: the first page's total goes to its
// foot and to the head of the next page, the boxes of the first page are
// struck out and each page says which of how many it is. Morvalia's body
// text ends each of its lines with a carriage return: its lines take rows
// of their own, so its forms are counted on what the body takes.
TEST_F(NotasNumeroProprio, ALongBodyCarriesItsTotalFromPageToPage) {
  struct Campo {
    size_t folha;
    int linha, coluna;
    std::string texto;
  };
  struct Caso {
    const char* exportacao;
    int itens;  // products besides the first; the seal and the body text follow
    const char* corpo;
    std::vector<Campo> campos;
  } casos[] = {
      {"ex_impressao_nota_saida_tavessa",
       9,
       "ENTREGA NA DOCA 3",
       {{0, 35, 8, "NUMERO DO LACRE"},
        {0, 36, 8, "A TRANSPORTAR..........................................."},
        {0, 36, 67, "2.000,00"},
        {0, 37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {0, 47, 2, "**********"},
        {0, 56, 71, "**********"},
        {0, 65, 13, "Folha 01 / 02 - Continua..."},
        {0, 69, 71, "005000"},
        {1, 6, 70, "005000"},
        {1, 18, 74, ""},  // the exit time is on the first page only
        {1, 25, 8, "DE TRANSPORTE..........................................."},
        {1, 25, 65, "  2.000,00"},
        {1, 26, 2, "ENTREGA NA DOCA 3"},
        {1, 37, 8, "EMISSAO AUTORIZADA"},
        {1, 47, 70, "  2.000,00"},
        {1, 65, 13, "Folha 02 / 02"},
        {1, 65, 26, ""}}},
      {"ex_impressao_nota_saida_pirulan",
       18,
       "ENTREGA NA DOCA 3",
       {{0, 51, 11, "NUMERO DO LACRE"},
        {0, 52, 8, "A TRANSPORTAR"},
        {0, 52, 67, "3.800,00"},
        {0, 60, 3, "**********"},
        {0, 72, 150, "**********"},
        {0, 89, 153, "01 / 02"},
        {0, 90, 151, "005000"},
        {1, 20, 152, "10:00:00"},  // the exit time stands on every page
        {1, 32, 8, "DE TRANSPORTE"},
        {1, 33, 2, "ENTREGA NA DOCA 3"},
        {1, 60, 145, "  3.800,00"},
        {1, 78, 2, "02013-02013000"},  // a line lower on a note of pages
        {1, 89, 153, "02 / 02"}}},
      {"ex_impressao_nota_saida_morvalia",
       31,
       "A\r\nB",
       {{0, 35, 2, "    101"},
        {0, 36, 28, "A TRANSPORTAR....    3.400,00"},
        {0, 39, 12, "EMISSAO AUTORIZADA"},
        {0, 42, 12, "******"},
        {0, 59, 2, "Folha 01 / 03 - Continua..."},
        {0, 63, 144, "005000"},
        {1, 19, 10, "DE TRANSPORTE .....  3.400,00"},
        {1, 35, 14, "NUMERO DO LACRE"},  // 16 rows under the carried total
        {1, 36, 28, "A TRANSPORTAR....    6.400,00"},
        {1, 59, 2, "Folha 02 / 03 - Continua..."},
        {2, 19, 10, "DE TRANSPORTE .....  6.400,00"},
        {2, 20, 1, "A"},
        {2, 21, 1, "B"},
        {2, 42, 138, "6.400,00"},
        {2, 55, 2, "Folha 03 / 03"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exportacao);
    Layout(c.exportacao);
    db.exec("DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO > 1");
    Itens(c.itens);
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', OBSERVACOES_CORPO = :O, "
        "TOTAL_PRODUTOS = :T WHERE SEQUENCIAL_NOTA_SAIDA = 5000",
        {{"O", Variant(c.corpo)}, {"T", Variant(200.0 * (c.itens + 1))}});
    F_Nota_Faturada->RDprint->OpcoesPreview.Preview = false;
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    ui.verifyAllConsumed();
    const auto folhas = Folhas();
    ASSERT_EQ(folhas.size(), c.campos.back().folha + 1);
    for (const Campo& f : c.campos)
      if (f.texto.empty())
        EXPECT_EQ(Trim(Em(folhas[f.folha], f.linha, f.coluna, 20)), "")
            << "sheet " << f.folha << ", line " << f.linha << ", column " << f.coluna;
      else
        EXPECT_EQ(Em(folhas[f.folha], f.linha, f.coluna, f.texto.size()), f.texto)
            << "sheet " << f.folha << ", line " << f.linha << ", column " << f.coluna;
    EXPECT_EQ(Marcacao(), "I:1:5000:D");
  }
}

// A note printed before: the preview forms leave it as it is, Morvalia's
// marks it again; a new note takes its company's series only where the
// company numbers its notes. A note that cannot be finished is not marked:
// no port for its billing type (nothing laid out). A carrier document
// without digits prints as stored, and the note is marked as printed.
TEST_F(NotasNumeroProprio, ANoteIsMarkedOnlyWhenItWasLaidOutWhole) {
  struct Caso {
    const char* exportacao;
    const char* ajuste;
    const char* antes;  // the note's marks before the run
    const char* depois;
    size_t trabalhos;
    std::function<void(ScriptedInteraction&)> avisos;
    const char* erro = "";  // the failure the screen shows
  } casos[] = {
      {"ex_impressao_nota_saida_tavessa", "", "I::5000:-", "I::5000:-", 1, nullptr},
      {"ex_impressao_nota_saida_pirulan", "", "I::5000:-", "I::5000:-", 1, nullptr},
      {"ex_impressao_nota_saida_morvalia", "", "I::5000:-", "I:1:5000:D", 1, nullptr},
      {"ex_impressao_nota_saida_tavessa",
       "UPDATE VORTA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1, SERIE = '3'", "G::5000:-",
       "I:3:5000:D", 1, nullptr},
      {"ex_impressao_nota_saida_morvalia",
       "UPDATE VORTA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 0, SERIE = '3'", "G::5000:-",
       "I:1:5000:D", 1, nullptr},
      {"ex_impressao_nota_saida_tavessa", "DELETE FROM VORTA_VEN.TIPO_FATURAMENTO", "G::5000:-",
       "G::5000:-", 0,
       [](ScriptedInteraction& ui) {
         ui.expectDlg(mtWarning,
                      "Não há cadastro de porta para impressão para o tipo de faturamento.");
       }},
      {"ex_impressao_nota_saida_pirulan", "UPDATE VORTA_VEN.TRANSPORTADORA SET CGC = 'SEM CNPJ'",
       "G::5000:-", "I:1:5000:D", 1, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.exportacao) + " " + c.ajuste);
    Layout(c.exportacao);
    if (*c.ajuste) db.exec(c.ajuste);
    const std::string antes = c.antes;
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = :S, SERIE = NULL",
            {{"S", Variant(antes.substr(0, 1))}});
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = NULL");
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET TIPO_PESSOA = 'J'");
    F_Nota_Faturada->RDprint->OpcoesPreview.Preview = false;
    StartPrintRecorder();
    if (c.trabalhos || *c.erro) Impressoras(1);  // the set-up comes before the failure
    if (c.avisos) c.avisos(ui);
    Imprime({5000});
    ui.verifyAllConsumed();
    std::vector<std::string> erros;
    for (const ShownError& e : takeErrors()) erros.push_back(e.Shown);
    EXPECT_EQ(erros, *c.erro ? std::vector<std::string>{c.erro} : std::vector<std::string>{});
    EXPECT_EQ(RecordedPrintJobs().size(), c.trabalhos);
    EXPECT_EQ(Marcacao(), c.depois);
  }
}

// A client abroad has no state: Morvalia's form gives its additional data
// to the export contract and the order's observation, in lines of 79 from
// line 54, and the classifications follow from line 59.
TEST_F(NotasNumeroProprio, AClientAbroadGetsTheContractAndTheOrdersObservation) {
  Layout("ex_impressao_nota_saida_morvalia");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX'");
  db.exec(
      "INSERT INTO VORTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_CONTRATO) VALUES (1, 'CT-77')");
  db.exec("INSERT INTO VORTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (1, 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (1, 1, "
      "5000)");
  const std::string observacao = std::string(79, 'A') + "\r\n" + std::string(10, 'B');
  db.exec("UPDATE VORTA_VEN.PEDIDO SET OBSERVACAO_NOTA = :O", {{"O", Variant(observacao)}});
  StartPrintRecorder();
  Impressoras(1);
  Imprime({5000});
  const auto folhas = Folhas();
  ASSERT_EQ(folhas.size(), 1u);
  const auto& f = folhas[0];
  EXPECT_EQ(Em(f, 11, 104, 18), "00.000.000/0000-00");
  EXPECT_EQ(Em(f, 15, 106, 6), "ISENTO");
  EXPECT_EQ(Em(f, 52, 60, 5), "CT-77");
  EXPECT_EQ(TextoEm(f, 54, 1), std::string(79, 'A'));
  EXPECT_EQ(Trim(TextoEm(f, 55, 1)), std::string(10, 'B'));
  EXPECT_EQ(Em(f, 59, 1, 14), "02013-02013000");
  for (int l = 50; l <= 58; ++l) EXPECT_EQ(TextoEm(f, l, 1).find("Nat. Op."), std::string::npos);
  EXPECT_EQ(Marcacao(), "I:1:5000:D");
}

// The body of the preview forms: each product priced on its weight, on its
// quantity when sold by the unit or under a unit of its own, less its
// discount; then the note's discounts but the special and SUFRAMA ones, the
// seal, the body text and, while the client's SUFRAMA registration holds,
// the relief of each ICMS rate and the registration; last the ICMS-group
// observations, which only the larger form lists.
TEST_F(NotasNumeroProprio, TheBodyPricesEachProductByItsUnitAndListsTheTextRowsAfter) {
  Layout("ex_impressao_nota_saida_pirulan");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
      "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, "
      "CODIGO_UNIDADE_MEDIDA, DESCONTO, TIPO_UNIDADE_MEDIDA) VALUES (2, 5000, 5000, 1, 4, 20, "
      "10, 'CX', 10, NULL), (3, 5000, 5000, 1, 3, 20, 10, NULL, NULL, 'U')");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 2.5");
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO'");
  const char* tipos[][2] = {{"PR", "5"}, {"ES", "4"}, {"SF", "7"}};
  int id = 0;
  for (const auto& t : tipos)
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, "
        "SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR) VALUES (:I, 5000, :T, :V)",
        {{"I", Variant(++id)}, {"T", Variant(t[0])}, {"V", Variant(std::stod(t[1]))}});
  struct Caso {
    double validade;  // of the client's SUFRAMA registration, days from today
    const char* aliquota;
    std::vector<std::string> corpo;  // lines 35 on, from column 2
  } casos[] = {
      {10,
       "",
       {"DESCONTO PROMOCIONAL.....:  2.50%" + std::string(36, ' ') + "5,00",
        "         NUMERO DO LACRE..........:  L-500", "ENTREGA NA DOCA 3",
        "Desconto de 12% (Art. 84 do anexo I do RICMS)" + std::string(24, ' ') + "7,00",
        "Cod. Suframa: 123456", "ICMS DIFERIDO", ""}},
      {-10,
       "12",
       {"DESCONTO PROMOCIONAL.....:  2.50%" + std::string(36, ' ') + "5,00",
        "         NUMERO DO LACRE..........:  L-500", "ENTREGA NA DOCA 3", "ICMS DIFERIDO", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.validade);
    db.exec("UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = '123456', DATA_VALIDADE_SUFRAMA = :D",
            {{"D", Variant(TDateTime(kHoje + c.validade))}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    F_Nota_Faturada->RDprint->OpcoesPreview.Preview = false;
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto folhas = Folhas();
    ASSERT_EQ(folhas.size(), 1u);
    std::multiset<std::string> totais;
    for (int l = 32; l <= 34; ++l) {
      totais.insert(Em(folhas[0], l, 145, 10));
      EXPECT_EQ(Em(folhas[0], l, 160, 2), c.aliquota);
    }
    EXPECT_EQ(totais, (std::multiset<std::string>{"     30,00", "     36,00", "    200,00"}));
    for (size_t i = 0; i < c.corpo.size(); ++i)
      EXPECT_EQ(TextoEm(folhas[0], 35 + static_cast<int>(i), 2), c.corpo[i]) << "line " << 35 + i;
  }
}

// Tavessa's additional data: a sale to a public body shows the ICMS it
// leaves out, other sales the base of each reduced rate; then the tax
// observations in slices of 70, three at most, and the classifications
// under them.
TEST_F(NotasNumeroProprio, TavessaShowsTheIcmsLeftOutOrTheReducedBasesAboveTheObservations) {
  Layout("ex_impressao_nota_saida_tavessa");
  db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET BASE_CALCULO = 200");
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET REDUCAO = 10, OBSERVACAO = :O",
          {{"O", Variant(std::string(70, 'A') + std::string(70, 'B') + std::string(160, 'C'))}});
  db.exec("UPDATE VORTA_FIS.TRIBUTACAO_SAIDA SET OBSERVACOES = 'REDUZIDA'");
  db.exec(
      "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO, "
      "TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, VALOR_IMPOSTO, OBSERVACOES) VALUES "
      "(5000, '5102', 1, 1, 50, 7, 3.5, 'REDUZIDA')");
  struct Caso {
    double orgaoPublico;
    std::vector<std::pair<int, std::string>> linha59;  // column, text
  } casos[] = {
      {1, {{2, "Valor do ICMS descontado R$ 21,60"}}},  // 12% of 200 less its 10%
      // by rate; the base's box starts inside the caption's
      {0,
       {{2, "Base C.Reduz.7%.R$"},
        {15, "     50,00"},
        {27, "Base C.Reduz.12%.R$"},
        {40, "    200,00"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.orgaoPublico);
    db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = :V",
            {{"V", Variant(c.orgaoPublico)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G'");
    F_Nota_Faturada->RDprint->OpcoesPreview.Preview = false;
    StartPrintRecorder();
    Impressoras(1);
    Imprime({5000});
    const auto folhas = Folhas();
    ASSERT_EQ(folhas.size(), 1u);
    const auto& f = folhas[0];
    // in the text, a base takes the columns it shares with its caption
    for (const auto& [coluna, texto] : c.linha59) {
      const size_t n = texto.rfind("Base", 0) == 0 ? 13 : texto.size();
      EXPECT_EQ(Em(f, 59, coluna, n), texto.substr(0, n)) << "column " << coluna;
    }
    EXPECT_EQ(TextoEm(f, 60, 2), std::string(70, 'A'));
    EXPECT_EQ(TextoEm(f, 61, 2), std::string(70, 'B'));
    EXPECT_EQ(TextoEm(f, 62, 2), std::string(70, 'C'));
    EXPECT_EQ(Em(f, 63, 2, 14), "02013-02013000");
  }
}

// Under a database that fails at each statement, a run of three notes stops
// at the end of a note: each note printed is numbered and marked, and the
// number it took is the sequence's, or it is as it was.
TEST_F(NotasSaida, ARunOfNotesIsNumberedAndMarkedNoteByNoteOrNotAtAll) {
  struct Caso {
    const char* exportacao;
    bool porNota;  // a job per note: each note is its own piece of work
  } casos[] = {{"ex_ImpressaoNotaSaidaZolvita", true}, {"ex_impressao_nota_saida_nestavo", false}};
  for (const Caso& c : casos) {
    const char* exportacao = c.exportacao;
    SCOPED_TRACE(exportacao);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = :N", {{"N", Variant(exportacao)}});
    FaultedSave save;
    save.Name = std::string("printing a run of outgoing notes on ") + exportacao;
    save.Steps = c.porNota;
    if (!F_Nota_Faturada->Visible()) F_Nota_Faturada->Show();
    save.Save = [&] {
      Impressoras(3);
      Imprime({5000, 5001, 5002});
    };
    save.Invariants = {R"sql(
SELECT N.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_MAT.NOTA_SAIDA_SEQUENCIA S
 WHERE S.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND N.SITUACAO = 'I'
   AND N.NOTA_SAIDA > S.SEQUENCIA_NOTA
)sql"};
    ExpectWholeOrNothing(save);
  }
}

}  // namespace
}  // namespace vorta
