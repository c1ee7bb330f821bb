// The slaughter romaneio printed from the order detail's batches page: the
// layout the configuration names, on the text printer's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/U_Preview.h"
#include "frame/tests/FrameTestPrint.h"
#include "livestock/purchasing/U_ImprimeRelatorioPesagens.h"
#include "livestock/purchasing/U_ImprimeRomaneioPadrao.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Line n (from 1) of the first page of a text job.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.find('\f') != std::string::npos) break;
    linhas.push_back(l);
  }
  return linhas;
}

}  // namespace

class Romaneio : public PurchasingTest {
 protected:
  Romaneio() {
    InsereOrdem({.numero = 1, .situacao = "AP"});
    InsereLote(501, 1, 7,
               {{"DATA_INICIO", "TO_DATE('15/03/2024 06:30', 'DD/MM/YYYY HH24:MI')"},
                {"DATA_FIM", "TO_DATE('15/03/2024 09:05', 'DD/MM/YYYY HH24:MI')"},
                {"OBSERVACOES", "'LOTE DE TESTE'"},
                {"ID_DESTINO_ABATE", "3"}});
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA) VALUES "
             "(3, 'MERCADO INTERNO', 'MI')",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES (11, 1, 'PESADO', 270, "
             "999)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES (12, 1, 'LEVE', 0, 269)",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(21, 'NORMAL')",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, SIGLA, "
             "DESCONTO, CONDENACAO, GRAXARIA) VALUES (31, 'MACHO', 'M', 0, 0, 0)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, SIGLA, "
             "DESCONTO, CONDENACAO, GRAXARIA) VALUES (32, 'TF', 'N', 10, 1, 0)",
             "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
             "ID_ENTIDADE, ID_PROPRIEDADE_RURAL) VALUES (61, 1, 180, 10)",
             "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
             "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (62, 61, 1, 3)",
             "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
             "ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (63, 501, 62, 'C01', 3)",
         })
      db.exec(sql);
    // Three carcasses: two heavy, one light condemned as "TF".
    Carcaca(1001, 1, 140.5, 139.5, 11, 31);
    Carcaca(1002, 3, 150, 152, 11, 31);
    Carcaca(1003, 5, 120, 118, 12, 32);
  }

  void Carcaca(int id, int numero, double peso1, double peso2, int classe, int tipificacao) {
    db.exec(
        "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
        "PESO1, CARCACA2, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, "
        "ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO) VALUES (:I, 501, :N, :P1, :N2, :P2, 1, :C, "
        "21, :T)",
        {{"I", Variant(id)},
         {"N", Variant(numero)},
         {"N2", Variant(numero + 1)},
         {"P1", Variant(peso1)},
         {"P2", Variant(peso2)},
         {"C", Variant(classe)},
         {"T", Variant(tipificacao)}});
  }

  void Configura(const std::string& layout, const std::string& variante) {
    db.exec(
        "UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = :L, "
        "LAYOUT_PESAGEM_CARCACA = :V",
        {{"L", layout.empty() ? Variant() : Variant(layout)},
         {"V", variante.empty() ? Variant() : Variant(variante)}});
  }

  // Prints the romaneio of the order's batch and gives the first page.
  std::vector<std::string> Imprime() {
    std::string texto;
    if (!lista) AbreLista();
    NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->SetActivePage(d.TabSheet12);
      EXPECT_TRUE(d.SpeedButton3->Enabled());
      ui.expectFileDialog("Romaneio de Abate").confirm();
      d.SpeedButton3->userClick();
      texto = d.RDprint1->Texto();
      SaiSemGravar(d);
    });
    return Linhas(texto);
  }

  // Previews the banded romaneio of the order's batch and gives every text
  // its pages show.
  std::vector<std::string> Visualiza() {
    std::vector<std::string> textos;
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
    if (!lista) AbreLista();
    NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->SetActivePage(d.TabSheet12);
      d.SpeedButton3->userClick();
      SaiSemGravar(d);
    });
    return textos;
  }
};

// What a page shows at a line and column.
struct Trecho {
  int linha;
  int coluna;
  std::string texto;
};

struct CasoRomaneio {
  const char* nome;
  const char* layout;
  const char* variante;
  std::vector<Trecho> trechos;
};

// Each layout and variant on the same batch: three carcasses of one species,
// two heavy ones typed "M" and a light one condemned as "TF" (abbreviation
// "N", never printed), the last with a weight discount of 1.5 %.
TEST_F(Romaneio, EachConfiguredLayoutPrintsTheBatchAtItsPlaces) {
  db.exec(
      "UPDATE VORTA_PEC.CARCACA_PESAGEM SET PERCENTUAL_DESCONTO_PESO = 1.5 "
      "WHERE ID_CARCACA_PESAGEM = 1003");
  const std::string sep74(74, '-');
  const std::vector<CasoRomaneio> casos = {
      {"two carcasses a line under the company's name",
       "",
       "LAYOUT_A",
       {{1, 29, "FRIGORIFICO MODELO LTDA"},
        {3, 1, "PECUARISTA:  ANTONIO DA BOA VISTA"},
        {3, 65, "LOTE:7"},
        {4, 60, "SEQUENCIA:7"},
        {7, 65, "DATA:15/03/2024"},
        {8, 1, "DESTINO:     MI - MERCADO INTERNO"},
        {8, 65, "HORA:06:30"},
        {10, 1, sep74},
        {11, 1, "0001 140,50 0002 139,50 = 280,00 Bo M  0003 150,00 0004 152,00 = 302,00 Bo M"},
        // the odd carcass stands alone and the separator comes after it
        {12, 1, "0005 120,00 0006 118,00 = 238,00 Bo  "},
        {13, 1, sep74},
        {15, 35, "TOTAL GERAL"},
        {18, 1, "Boi Gordo"},
        {24, 1, "PESADO           0002,0         582,00         291,00"},
        {25, 1, "LEVE             0001,0         238,00         238,00"},
        {29, 1, "MACHO            0002,0         582,00"},
        {34, 1, "NORMAL           0003,0         820,00         273,33"},
        {37, 1, "RESUMO"}}},
      {"one carcass a line with the pieces' total",
       "",
       "LAYOUT_C",
       {{1, 1, ""},
        {2, 1, "PECUARISTA:"},
        {10, 1, "0001    140,50                 0002    139,50 = 280,00   Boi Gordo M  0000"},
        {12, 58, "Boi Gordo    0000"},
        {14, 1, "Total Pecas: 00006,0        820,00  Kg   Media Arroba:    18,22"}}},
      {"one table for the whole batch",
       "",
       "LAYOUT_D",
       {{9, 1, std::string(80, '-')},
        {18, 1, "ESPECIE        CLASSIFICACAO  TIPIFICACAO QUALIDADE   QTD.      PESO     MEDIA"},
        {20, 1, "Boi Gordo      LEVE           TF          NORMAL    0001,0    238,00    238,00"},
        {21, 1, "Boi Gordo      PESADO         MACHO       NORMAL    0002,0    582,00    291,00"},
        {24, 1, "RESUMO"}}},
      {"a lower-case variant is no variant",
       "",
       "layout_a",
       {{1, 1, ""}, {10, 1, "0001    140,50 "}}},
      {"layout K: date and time on the heads line, no sequence",
       "layout_k",
       "",
       {{3, 65, "OC:  1"},
        {5, 35, "DATA: 15/03/2024"},
        {5, 65, "HORA:06:30"},
        {7, 1, "OBS:         LOTE DE TESTE"},
        {9, 58, "Boi Gordo  M"}}},
      {"layout L: headings, items and arrobas",
       "LAYOUT_L",
       "LAYOUT_A",
       {{1, 29, "FRIGORIFICO MODELO LTDA"},
        {8, 1, "DESTINO:     MI - MERCADO INTERNO"},
        {11, 1, "Seq.  Especie      Banda A  Peso A   Banda B Peso B =  Total(KG)   Peso @"},
        {13, 1, "1     Boi Gordo    0001     140,50   0002    139,50 =  280,00      18,67 @"},
        {15, 1, "3     Boi Gordo    0005     120,00   0006    118,00 =  238,00      15,87 @"},
        {24, 29, "TOTAL@:    54,66  @   MÉDIA POR CAB.: 18,22@"},
        // no batch prices: no weight-class table
        {27, 1, "TIPIFICACAO        QTD.           PESO"}}},
      {"layout G: two columns, sequestered animals apart",
       "LAYOUT_G",
       "",
       {{1, 20, "RELATORIO DE PESAGENS"},
        {3, 60, "LOTE...:  0007"},
        {4, 1, "FORNECEDOR:  JOSE ASSESSOR"},
        {5, 60, "TERMINO:  09:05"},
        {7, 41, "SEQ  PRODUTO             PESO KGS"},
        {9, 1, "001  Boi Gordo PESADO    150,0 + 152,0 ="},
        {9, 41, "003  Boi Gordo LEVE TF   120,0 + 118,0 = 238,0"},
        {10, 1, "002  Boi Gordo PESADO    140,5 + 139,5 = 280,0"},
        {11, 1, std::string(80, '=')},
        {12, 20, "RESUMO DE PESAGENS"},
        {16, 1, "Boi Gordo PESADO        0002,0          00582,0            0291,0"},
        {20, 10, "RESUMO DE ANIMAIS SEQUESTRADOS"},
        {24, 1, "Boi Gordo LEVE-TF       0001,0          00238,0            0238,0"},
        {28, 1, "TOTAL GERAL:            0003,0          00820,0            0273,3"}}},
      {"layout J: the discounted weights of each carcass",
       "LAYOUT_J",
       "",
       {{3, 1, "LOTE......: 00007  DATA:  15/03/2024"},
        {6, 50, "CONTRATO...: 1"},
        {12, 1, "000 Boi Gordo 120,00 118,00 238,00 118,20 116,23 234,43 15,63 TF        LEVE"},
        {18, 1,
         "Boi GordTF        LEVE              0001 0238,00     003,57  0234,43       234,43  15,63"},
        {20, 19, "TOTAL:            0003 0820,00     003,57  0816,43       272,14"}}},
  };
  for (const CasoRomaneio& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Configura(caso.layout, caso.variante);
    const std::vector<std::string> linhas = Imprime();
    for (const Trecho& t : caso.trechos) {
      ASSERT_LT(t.linha - 1, static_cast<int>(linhas.size())) << "line " << t.linha;
      const std::string& l = linhas[t.linha - 1];
      const std::string visto =
          t.coluna - 1 < static_cast<int>(l.size()) ? l.substr(t.coluna - 1, t.texto.size()) : "";
      EXPECT_EQ(visto + std::string(t.texto.size() - visto.size(), ' '), t.texto)
          << "line " << t.linha << ", column " << t.coluna;
    }
  }
}

// What a page of a job shows at a line and column.
struct TrechoPagina {
  int pagina;
  int linha;
  int coluna;
  std::string texto;
};

// A batch longer than a page, with a species weighed as one piece, an animal
// slaughtered under sanitary rules, observations of two lines and a price
// for one weight class: every layout goes on at line 2 of a new page from
// line 64 on, repeating nothing.
TEST_F(Romaneio, ALongBatchGoesOnToTheNextPageWithItsOverflowRules) {
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET OBSERVACOES = :O WHERE ID_LOTE_ABATE = 501",
          {{"O", Variant(std::string(75, 'A') + std::string(30, 'B'))}});
  for (const char* sql : {
           "UPDATE VORTA_PEC.ESPECIE_GADO SET PESAGEM = 'U' WHERE ID_ESPECIE_GADO = 2",
           "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
           "ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES (13, 2, 'UNICA', 0, 999)",
           "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
           "PESO1, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
           "ID_TIPIFICACAO_GADO) VALUES (1200, 501, 201, 210, 0, 2, 13, 21, 31)",
           "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
           "PESO1, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
           "ID_TIPIFICACAO_GADO) VALUES (1201, 501, 203, 220, 0, 2, 13, 21, 31)",
           "INSERT INTO VORTA_PEC.ABATE_SANITARIO (ID_ABATE_SANITARIO, ID_LOTE_ABATE, "
           "ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, PESO_MEDIO) VALUES (1, "
           "501, 1, 31, 21, 250)",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, QUANTIDADE, PESO, VALOR_UNITARIO) "
           "VALUES (41, 501, 'M', 11, 31, 2, 582, 300)",
       })
    db.exec(sql);
  // Sixty more heavy carcasses, numbered 11 to 130: 63 of the ox, 2 cows.
  for (int i = 0; i < 60; ++i) Carcaca(1100 + i, 11 + 2 * i, 100 + i, 101 + i, 11, 31);

  const std::string sep74(74, '-');
  const std::string obs1(75, 'A'), obs2(30, 'B');
  const std::string branco(40, ' ');
  struct Caso {
    const char* nome;
    const char* layout;
    const char* variante;
    std::vector<TrechoPagina> trechos;
  };
  const std::vector<Caso> casos = {
      {"one carcass a line",
       "",
       "",
       {{1, 8, 14, obs1},
        {1, 9, 14, obs2 + " "},
        {1, 10, 1, sep74},
        {1, 11, 1, "0001    140,50"},
        {1, 63, 1, "0109    149,00"},
        {2, 1, 1, branco},
        {2, 2, 1, "0111    150,00"},
        // the cows weighed as one piece: a running count and one weight
        {2, 12, 1, "0001    210,00                                = 210,00   Vaca GordaM  0000"},
        {2, 13, 1, "0002    220,00 "},
        {2, 14, 1, sep74},
        {2, 16, 35, "TOTAL GERAL"},
        // the sanitary animal counts among the heads, typings and qualities,
        // never among the weight classes
        {2, 21, 1, "QUANT. DE ANIMAIS: 00064,0  TOTAL: 16.670,00  Kg  MEDIA:    260,47  Kg"},
        {2, 25, 1, "PESADO           0062,0      16.182,00         261,00"},
        {2, 30, 1, "MACHO            0063,0      16.432,00"},
        {2, 35, 1, "NORMAL           0064,0      16.670,00         260,47"},
        {2, 44, 1, "UNICA            0002,0         430,00         215,00"},
        {2, 55, 1, "RESUMO"},
        {2, 57, 1, "QUANT. DE ANIMAIS: 00066,0  TOTAL: 17.100,00  Kg  MEDIA:    259,09  Kg"}}},
      {"wide tables and no qualities",
       "",
       "LAYOUT_B",
       {{1, 63, 1, "0109    149,00"},
        {2, 2, 1, "0111    150,00"},
        // the weighed halves only
        {2, 15, 1, "Total Pecas: 00130,0      16850,00  Kg   Media Arroba:    17,28"},
        {2, 22, 1, "QUANT. DE ANIMAIS: 00064,0  TOTAL:  16670,00  Kg"},
        {2, 24, 1, "CLASSIFICACAO          QTD.              PESO                MEDIA"},
        {2, 26, 1, "PESADO               0062,0          16182,00               261,00"},
        {2, 29, 1, "TIPIFICACAO            QTD.              PESO"},
        {2, 31, 1, "MACHO                0063,0          16432,00"},
        {2, 33, 1, branco},
        {2, 35, 1, "Vaca Gorda"},
        {2, 48, 1, "RESUMO"},
        {2, 50, 1, "QUANT. DE ANIMAIS: 00066,0  TOTAL: 17.100,00  Kg"}}},
      {"layout K with wide tables",
       "LAYOUT_K",
       "LAYOUT_B",
       {{1, 7, 14, obs1},
        {1, 8, 14, obs2},
        {1, 9, 1, sep74},
        {1, 63, 1, "0111    150,00"},
        {2, 2, 1, "0113    151,00"},
        {2, 11, 1, "0001    210,00                                = 210,00   Vaca Gorda M "},
        {2, 25, 1, "PESADO                 0062          16182,00"},
        {2, 49, 1, "QUANT. DE ANIMAIS: 00066,0  TOTAL:  17100,00  Kg"}}},
      {"two carcasses a line",
       "",
       "LAYOUT_A",
       {{1, 9, 14, obs1},
        {1, 10, 14, obs2},
        {1, 11, 1, sep74},
        {1, 43, 1, "0129 159,00 0130 160,00 = 319,00 Bo M  0001 210,00             = 210,00 Va M"},
        {1, 44, 1, "0002 220,00             = 220,00 Va M "},
        {1, 45, 1, sep74},
        // the break falls inside the tables: the next heading opens page 2
        {1, 62, 1, "TF               0001,0         238,00"},
        {2, 1, 1, branco},
        {2, 2, 1, "QUALIDADE          QTD.           PESO          MEDIA"},
        {2, 24, 1, "RESUMO"}}},
      {"layout L",
       "LAYOUT_L",
       "",
       {{1, 9, 14, obs1},
        {1, 10, 14, obs2},
        {1, 11, 1, sep74},
        {1, 12, 1, "Seq.  Especie"},
        {1, 13, 1, sep74},
        {1, 63, 1, "50    Boi Gordo    0103"},
        {2, 2, 1, "51    Boi Gordo    0105"},
        {2, 15, 1, "0001 210,00                                         =  210,00      14,00 @"},
        {2, 17, 1, sep74},
        {2, 19, 35, "TOTAL GERAL"},
        {2, 25, 29, "TOTAL@:  1111,33  @"},
        // only the class priced in the batch, at its price per arroba
        {2, 27, 1, "CLASSIFICACAO      QTD.        PESO       MEDIA      MEDIA@      VALOR@"},
        {2, 29, 1, "PESADO             0062    16182,00      261,00       17,40      300,00"},
        {2, 30, 1, branco},
        {2, 31, 1, "TIPIFICACAO        QTD.           PESO"},
        {2, 33, 1, "MACHO            0063,0       16432,00"},
        {2, 41, 1, "Vaca Gorda"},
        {2, 46, 1, branco},
        {2, 47, 1, "TIPIFICACAO"},
        {2, 58, 1, "QUANT. DE ANIMAIS: 00066,0  TOTAL:  17100,00  Kg  MEDIA:    259,09  Kg"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Configura(caso.layout, caso.variante);
    std::string texto;
    if (!lista) AbreLista();
    NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->SetActivePage(d.TabSheet12);
      ui.expectFileDialog("Romaneio de Abate").confirm();
      d.SpeedButton3->userClick();
      texto = d.RDprint1->Texto();
      SaiSemGravar(d);
    });
    std::vector<std::vector<std::string>> paginas(1);
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.front() == '\f') {
        paginas.emplace_back();
        l.erase(0, 1);
      }
      paginas.back().push_back(l);
    }
    EXPECT_EQ(paginas.size(), 2u);
    for (const TrechoPagina& t : caso.trechos) {
      ASSERT_LE(t.pagina, static_cast<int>(paginas.size()));
      const std::vector<std::string>& linhas = paginas[t.pagina - 1];
      ASSERT_LT(t.linha - 1, static_cast<int>(linhas.size())) << "line " << t.linha;
      const std::string& l = linhas[t.linha - 1];
      std::string visto =
          t.coluna - 1 < static_cast<int>(l.size()) ? l.substr(t.coluna - 1, t.texto.size()) : "";
      visto.resize(t.texto.size(), ' ');
      EXPECT_EQ(visto, t.texto) << "page " << t.pagina << ", line " << t.linha;
    }
  }
}

// Layout L's class table goes by the batch's price rows: a class priced
// twice prints a line per price, each with all the class's carcasses.
TEST_F(Romaneio, LayoutLPrintsAClassOncePerPrice) {
  Configura("LAYOUT_L", "");
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, QUANTIDADE, PESO, VALOR_UNITARIO) "
           "VALUES (41, 501, 'M', 11, 31, 1, 280, 300)",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, QUANTIDADE, PESO, VALOR_UNITARIO) "
           "VALUES (42, 501, 'M', 11, 31, 1, 302, 310)",
       })
    db.exec(sql);
  std::vector<std::string> classes;
  for (const std::string& l : Imprime())
    if (l.rfind("PESADO", 0) == 0 || l.rfind("LEVE", 0) == 0) classes.push_back(l);
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(classes,
            (std::vector<std::string>{
                "PESADO             0002      582,00      291,00       19,40      300,00",
                "PESADO             0002      582,00      291,00       19,40      310,00"}));
}

// Two batches printed one after the other on the same screen: each print
// takes its own carcass range, so the second one's summaries hold only its
// own carcass.
TEST_F(Romaneio, EachPrintSummarisesItsOwnBatch) {
  InsereLote(502, 1, 8);
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
      "PESO1, CARCACA2, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
      "ID_TIPIFICACAO_GADO) VALUES (1010, 502, 41, 200, 42, 201, 1, 11, 21, 31)");
  Configura("", "");
  AbreLista();
  NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->SetActivePage(d.TabSheet12);
    std::vector<std::pair<double, std::string>> impressos;
    for (int linha : {0, 1}) {
      d.cxGrid2DBTableView1->userClickRow(linha, ssNone);
      ui.expectFileDialog("Romaneio de Abate").confirm();
      d.SpeedButton3->userClick();
      std::string resumo;
      const std::vector<std::string> l = Linhas(d.RDprint1->Texto());
      for (size_t i = 0; i + 2 < l.size(); ++i)
        if (l[i] == "RESUMO") resumo = l[i + 2].substr(0, 48);
      impressos.emplace_back(d.Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsFloat(), resumo);
    }
    std::sort(impressos.begin(), impressos.end());
    const std::vector<std::pair<double, std::string>> esperados = {
        {501, "QUANT. DE ANIMAIS: 00003,0  TOTAL:    820,00  Kg"},
        {502, "QUANT. DE ANIMAIS: 00001,0  TOTAL:    401,00  Kg"}};
    EXPECT_EQ(impressos, esperados);
    SaiSemGravar(d);
  });
}

// What the clerk typed on the batch is stored before the romaneio reads it.
TEST_F(Romaneio, ThePrintStoresTheBatchsPendingEditFirst) {
  Configura("", "");
  AbreLista();
  NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->SetActivePage(d.TabSheet12);
    d.DBMemoObservacoesAcerto->typeText("Conferido na balança");
    ui.expectFileDialog("Romaneio de Abate").confirm();
    d.SpeedButton3->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE",
                       "ID_LOTE_ABATE = 501 AND OBSERVACOES_ACERTO = 'Conferido na balança'"),
              1);
    SaiSemGravar(d);
  });
}

// Without a carcass sent to rendering the condemned totals read "0" and
// "0,0".
TEST_F(Romaneio, LayoutMWithoutCondemnedShowsZeroTotals) {
  Configura("LAYOUT_M", "");
  const std::vector<std::string> textos = Visualiza();
  auto tem = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
  EXPECT_EQ(tem("Total Condenados:"), 1);
  EXPECT_EQ(tem("0"), 1);
  EXPECT_EQ(tem("0,0"), 1);
}

// Layout I lists only the carcasses with a slaughter record: without one
// there is nothing to print.
TEST_F(Romaneio, LayoutIPrintsOnlyRecordedCarcasses) {
  Configura("LAYOUT_I", "");
  AbreLista();
  NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->SetActivePage(d.TabSheet12);
    ui.expectDlg(mtInformation, "Não há dados para impressão do relatório!");
    d.SpeedButton3->userClick();
    EXPECT_FALSE(d.RDprint1->Aberto());
    db.exec(
        "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, "
        "ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (71, 12, 1002, 501)");
    ui.expectFileDialog("Romaneio de Abate").confirm();
    d.SpeedButton3->userClick();
    const std::vector<std::string> l = Linhas(d.RDprint1->Texto());
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[9].substr(0, 34), "012 Boi Gordo 150,00 152,00 302,00");
    // the carcasses without a record follow it
    EXPECT_EQ(l[10].substr(0, 20), "000 Boi Gordo 140,50");
    EXPECT_EQ(l[12], std::string(90, '-'));
    SaiSemGravar(d);
  });
}

// Layout H previews the banded romaneio of the batch: each half numbered in
// sequence, and the class summary by half carcass where the company asks,
// the second half only when the B half has its own typing.
TEST_F(Romaneio, LayoutHPreviewsTheBandedRomaneio) {
  Configura("LAYOUT_H", "");
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET UTILIZA_DESCLASSIFICACAO_BANDA = 1");
  db.exec(
      "UPDATE VORTA_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO_B = 32 WHERE "
      "ID_CARCACA_PESAGEM = 1002");
  const std::vector<std::string> textos = Visualiza();
  auto tem = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
  EXPECT_EQ(tem("Romaneio de Abate"), 1);
  EXPECT_EQ(tem("ANTONIO DA BOA VISTA"), 1);
  for (const char* seq : {"0001", "0002", "0005", "0006"}) EXPECT_EQ(tem(seq), 1) << seq;
  EXPECT_EQ(tem("820,00"), 3);  // the halves' total and the species summary's
  // Class summary by half carcass: the A halves of 1001 and 1002 as MACHO
  // (one head, 290,50 kg, weight and average), 1002's B half as TF, 1003's
  // A half as TF; a carcass without its own B typing gives its A half only.
  EXPECT_EQ(tem("1,0"), 1);
  EXPECT_EQ(tem("290,50"), 2);
  EXPECT_EQ(tem("0,5"), 2);
  EXPECT_EQ(tem("562,50"), 1);
  // The species summary's head counts go as they are, unformatted.
  EXPECT_EQ(tem("3,0"), 0);
}

// Layout M previews the banded romaneio with the batch's prices of the
// order's weight basis; the carcass sent to rendering counts only among the
// condemned and the qualities.
TEST_F(Romaneio, LayoutMPreviewsPricesTypingsAndTheCondemned) {
  Configura("LAYOUT_M", "");
  for (const char* sql : {
           "UPDATE VORTA_PEC.TIPIFICACAO_GADO SET GRAXARIA = 1 WHERE ID_TIPIFICACAO_GADO = 32",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, QUANTIDADE, PESO, VALOR_UNITARIO) "
           "VALUES (41, 501, 'M', 11, 31, 2, 582, 300)",
           // a live-weight row the dead-weight order leaves out
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, QUANTIDADE, PESO, VALOR_UNITARIO) "
           "VALUES (42, 501, 'V', 11, 31, 5, 999, 1)",
       })
    db.exec(sql);
  const std::vector<std::string> textos = Visualiza();
  auto tem = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
  std::string todos;
  for (const std::string& t : textos) todos += t + "|";
  SCOPED_TRACE(todos);
  EXPECT_EQ(tem("ANTONIO DA BOA VISTA"), 1);
  EXPECT_EQ(tem("MI - MERCADO INTERNO"), 1);
  EXPECT_EQ(tem("54,667"), 2);  // the species' arrobas, and the batch's
  // Classificação: the dead-weight row only (two heads, 582 kg, 38,8 @ at 300)
  // its quantity, the species' "Total Produto", MACHO's in Tipificação and
  // "Total Geral"
  EXPECT_EQ(tem("0002.0"), 4);
  EXPECT_EQ(tem("38,800"), 3);  // the class's arrobas, the species' and Total Geral's
  EXPECT_EQ(tem("300,000"), 1);
  EXPECT_EQ(tem("11.640,000"), 2);  // the species' value and the romaneio's
  EXPECT_EQ(tem("TF"), 1);          // among the condemned only
  EXPECT_EQ(tem("0003.0"), 2);      // the heads of the title, and Qualidade counting every half
  EXPECT_EQ(tem("136,667"), 1);
  EXPECT_EQ(tem("238,00"), 3);  // the carcass's line, the condemned row and their total
  EXPECT_EQ(tem("0,0"), 0);
}

// Layout N previews the batch's slaughter records with its weights from
// the farm to the carcass, shrinkage and yields.
TEST_F(Romaneio, LayoutNPreviewsTheRecordsAndTheBatchsYields) {
  Configura("LAYOUT_N", "");
  for (const char* sql : {
           "UPDATE VORTA_PEC.LOTE_ABATE SET PESO_FAZENDA = 900, DESCONTO_QUILOS_LOTE = 10, "
           "PESO_BALANCAO_BRUTO = 880, PESO_BALANCAO_LIQUIDO = 870 WHERE ID_LOTE_ABATE = 501",
           "INSERT INTO VORTA_PEC.CAMARA (ID_CAMARA, CODIGO, DESCRICAO) VALUES (1, 'C1', "
           "'CAMARA FRIA')",
           "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, "
           "ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEXO, ID_TIPIFICACAO, ID_CAMARA) VALUES (71, 1, "
           "1001, 501, 'F', 31, 1)",
           "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, "
           "ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEXO, ID_TIPIFICACAO) VALUES (72, 2, 1002, 501, "
           "'M', 31)",
           "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, "
           "ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEXO, ID_TIPIFICACAO) VALUES (73, 3, 1003, 501, "
           "'M', 31)",
       })
    db.exec(sql);
  const std::vector<std::string> textos = Visualiza();
  auto tem = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
  std::string todos;
  for (const std::string& t : textos) todos += t + "|";
  SCOPED_TRACE(todos);
  EXPECT_EQ(tem("FÊMEA"), 1);
  // two records' sex, two carcasses' typing and the three records' destination
  EXPECT_EQ(tem("MACHO"), 7);
  // the record's chamber, wrapped inside its column
  EXPECT_EQ(tem("C1 - CAMARA"), 1);
  EXPECT_EQ(tem("FRIA"), 1);
  EXPECT_EQ(tem("00000080 - ANTONIO DA BOA VISTA"), 1);
  EXPECT_EQ(tem("Fazenda Boa Vista"), 1);
  EXPECT_EQ(tem("890,00"), 1);   // the farm's net weight
  EXPECT_EQ(tem("20,00"), 1);    // shrinkage: farm weight less the plant's gross
  EXPECT_EQ(tem("296,67"), 1);   // the farm's net weight per head
  EXPECT_EQ(tem("290,00"), 1);   // the plant's
  EXPECT_EQ(tem("273,33"), 1);   // the carcasses'
  EXPECT_EQ(tem("92,13 %"), 1);  // carcasses over the farm's net weight
  EXPECT_EQ(tem("94,25 %"), 1);  // over the plant's
  EXPECT_EQ(tem("2,22 %"), 1);
  EXPECT_EQ(tem("Negociação Peso de Carcaça (Morto)"), 0);  // not grouped by unit value
}

// A company that groups its items by unit value sees the negotiation of the
// batch: the value per arroba or per kilogram as the company buys, less the
// funrural at the order's rate and the fund per head.
TEST_F(Romaneio, LayoutNValuesTheNegotiationInTheCompanysUnit) {
  Configura("LAYOUT_N", "");
  for (const char* sql : {
           "UPDATE VORTA_PEC.PARAMETROS SET AGRUPAR_ITENS_VALOR_UNITARIO = 1, "
           "VALOR_FUNDESA_CABECA = 1.5",
           "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ALIQUOTA_FUNRURAL = 1.5",
           "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, "
           "ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEXO, ID_TIPIFICACAO) VALUES (71, 1, 1001, 501, "
           "'M', 31)",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, QUANTIDADE, PESO, DESCONTO_PESO, "
           "PESO_LIQUIDO, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA) VALUES (41, 501, 'M', 11, 31, 2, "
           "582, 2, 580, 300, 1)",
           // a live-weight row the dead-weight order does not negotiate
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, QUANTIDADE, PESO, DESCONTO_PESO, "
           "PESO_LIQUIDO, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA) VALUES (42, 501, 'V', 11, 31, 9, "
           "999, 0, 999, 7, 1)",
       })
    db.exec(sql);
  struct Caso {
    const char* unidade;
    std::vector<const char*> valores;  // gross, funrural, net: each on its row and the total
  };
  const std::vector<Caso> casos = {
      {"A", {"11.600,00", "174,00", "11.423,00"}},
      {"KG", {"174.000,00", "2.610,00", "171.387,00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unidade);
    db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UNIDADE_COMPRA = :U",
            {{"U", Variant(c.unidade)}});
    const std::vector<std::string> textos = Visualiza();
    auto tem = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
    std::string todos;
    for (const std::string& t : textos) todos += t + "|";
    SCOPED_TRACE(todos);
    EXPECT_EQ(tem("Negociação Peso de Carcaça (Morto)"), 1);
    EXPECT_EQ(tem(std::string("Valor (") + c.unidade + ")"), 1);
    for (const char* v : c.valores) EXPECT_EQ(tem(v), 2) << v;
    EXPECT_EQ(tem("3,00"), 2);  // two heads at 1,50
  }
}

// The settlement e-mail's romaneios need no screen: each writes its own
// file, counts whole carcasses (a B half typed apart still counts once under
// its carcass's typing) and prints head counts as whole numbers.
TEST_F(Romaneio, TheSettlementsRomaneioFilesCountWholeCarcasses) {
  db.exec(
      "UPDATE VORTA_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO_B = 32 WHERE "
      "ID_CARCACA_PESAGEM = 1002");
  const std::string arquivo =
      (std::filesystem::temp_directory_path() / "vorta-romaneio-acerto.txt").string();
  struct Caso {
    const char* nome;
    std::function<void(TRDprint&)> imprime;
    std::vector<Trecho> trechos;
  };
  const std::vector<Caso> casos = {
      {"the default romaneio",
       [&](TRDprint& rd) { ImprimeRomaneioPadraoAcerto(&rd, false, arquivo, 1, 501); },
       {{2, 1, "PECUARISTA:  ANTONIO DA BOA VISTA"},
        {3, 65, "OC:  1"},
        {5, 35, "DATA: 15/03/2024"},
        {7, 1, "DESTINO:     MI - MERCADO INTERNO"},
        // the typing's abbreviation at 69, no slaughter sequence after it
        {10, 1, "0001    140,50                 0002    139,50 = 280,00   Boi Gordo  M   "},
        {20, 1, "QUANT. DE ANIMAIS:   00003  TOTAL:    820,00  Kg"},
        {24, 1, "PESADO             0002"},
        // carcass 1002 whole under MACHO, though its B half is typed TF
        {29, 1, "MACHO              0002         582,00"},
        {30, 1, "TF                 0001         238,00"},
        {34, 1, "NORMAL             0003         820,00"}}},
      {"the weighing report",
       [&](TRDprint& rd) { ImprimeRelatorioPesagensAcerto(&rd, false, arquivo, 501); },
       {{1, 20, "RELATORIO DE PESAGENS"},
        {16, 1, "Boi Gordo PESADO        0002            00582,0            0291,0"},
        {28, 1, "TOTAL GERAL:            0003            00820,0            0273,3"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TRDprint rd;
    c.imprime(rd);
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    const std::vector<std::string> linhas = Linhas(ReadFileText(arquivo));
    std::string todas;
    for (size_t i = 0; i < linhas.size(); ++i)
      todas += std::to_string(i + 1) + "|" + linhas[i] + "\n";
    SCOPED_TRACE(todas);
    for (const Trecho& t : c.trechos) {
      ASSERT_LT(t.linha - 1, static_cast<int>(linhas.size())) << "line " << t.linha;
      const std::string& l = linhas[t.linha - 1];
      std::string visto =
          t.coluna - 1 < static_cast<int>(l.size()) ? l.substr(t.coluna - 1, t.texto.size()) : "";
      visto.resize(t.texto.size(), ' ');
      EXPECT_EQ(visto, t.texto) << "line " << t.linha;
    }
    std::filesystem::remove(arquivo);
  }
}

// A batch of the settlement with no weighing, only an animal slaughtered
// under sanitary rules: no carcass line, its species' section alone, and no
// closing summary.
TEST_F(Romaneio, TheSettlementsRomaneioOfABatchWithoutWeighings) {
  InsereLote(502, 1, 8);
  db.exec(
      "INSERT INTO VORTA_PEC.ABATE_SANITARIO (ID_ABATE_SANITARIO, ID_LOTE_ABATE, "
      "ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, PESO_MEDIO) VALUES (1, 502, 2, "
      "31, 21, 250)");
  const std::string arquivo =
      (std::filesystem::temp_directory_path() / "vorta-romaneio-sem-pesagem.txt").string();
  TRDprint rd;
  ImprimeRomaneioPadraoAcerto(&rd, false, arquivo, 1, 502);
  const std::vector<std::string> linhas = Linhas(ReadFileText(arquivo));
  std::filesystem::remove(arquivo);
  std::string todas;
  for (size_t i = 0; i < linhas.size(); ++i)
    todas += std::to_string(i + 1) + "|" + linhas[i] + "\n";
  SCOPED_TRACE(todas);
  ASSERT_GE(linhas.size(), 20u);
  EXPECT_EQ(linhas[8], std::string(74, '-'));  // the separator under the header
  EXPECT_EQ(linhas[9], std::string(74, '-'));  // and at once the one under the carcasses
  EXPECT_EQ(linhas[14], "Vaca Gorda");
  EXPECT_EQ(linhas[16].substr(0, 48), "QUANT. DE ANIMAIS:   00001  TOTAL:    250,00  Kg");
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "Boi Gordo"), 0);
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "RESUMO"), 0);
}

// A cancelled print dialog prints nothing, and a layout that fails halfway
// leaves no half-printed romaneio behind.
TEST_F(Romaneio, ACancelledOrFailedJobReachesNoPrinter) {
  Configura("", "");
  AbreLista();
  NaOrdem(1, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->SetActivePage(d.TabSheet12);
    ui.expectFileDialog("Romaneio de Abate").cancel();
    d.SpeedButton3->userClick();
    EXPECT_TRUE(RecordedPrintJobs().empty());
    ui.expectFileDialog("Romaneio de Abate").confirm();
    d.SpeedButton3->userClick();
    EXPECT_EQ(RecordedPrintJobs().size(), 1u);

    db.exec("DROP TABLE VORTA_PEC.ABATE_SANITARIO");
    d.SpeedButton3->userClick();
    const std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("ABATE_SANITARIO"), std::string::npos);
    EXPECT_FALSE(d.RDprint1->Aberto());
    EXPECT_EQ(RecordedPrintJobs().size(), 1u);
    SaiSemGravar(d);
  });
}

}  // namespace vorta
