// What invoicing does to the titles once the notes exist - they take their
// notes' numbers, also the wholesalers' receivable and payable titles - the
// boleto accounts it checks on the way, and the list's row colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/ui/Controls.h"

using namespace vorta;

namespace {

using Estado = InvoicingTest::Estado;

class Titulos : public InvoicingTest {
 protected:
  Titulos() { Parametro("IDENTIFICACAO_AMBIENTE_NFE", "1"); }

  // Romaneio `numero` ready to invoice, its order (numero * 10) worth 100.
  void RomaneioComPreco(int numero) {
    Romaneio(numero, Estado::Apto);
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 20 WHERE SEQUENCIAL_PEDIDO = :P",
            {{"P", Variant(numero * 10)}});
  }
  // Lists every state, so that a romaneio stays visible once invoiced.
  TF_Faturamento& AbreTodos() {
    TF_Faturamento& f = Abre();
    for (TCheckBox* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
      if (!c->Checked()) c->userClick();
    return f;
  }
  // Ticks the romaneio, invoices it and confirms.
  void Fatura(TF_Faturamento& f, int romaneio) {
    Marca(f.grdRomaneioDBTableView1, romaneio);
    ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
    f.b_faturar->userClick();
    ui.verifyAllConsumed();
  }
  std::string Numero(const char* tabela, int titulo) {
    const std::string chave = std::string(tabela) == "TITULO_PAGAR" ? "SEQUENCIAL_TITULO_PAGAR"
                                                                    : "SEQUENCIAL_TITULO_RECEBER";
    return db
        .value("SELECT NUMERO_TITULO FROM VORTA_FIN." + std::string(tabela) + " WHERE " + chave +
                   " = :T",
               {{"T", Variant(titulo)}})
        .AsString();
  }
};

// ---- renumbering after invoicing ----------------------------------------------------

struct Renumeracao {
  const char* antigo;
  double valor;
  double icmsst;
  const char* preparo;  // run before invoicing; may be empty
  const char* novo;
};

void PrintTo(const Renumeracao& c, std::ostream* os) {
  *os << c.antigo << " -> " << c.novo << (*c.preparo ? " after " : "") << c.preparo;
}

class RenumeraTitulos : public Titulos, public ::testing::WithParamInterface<Renumeracao> {};

// Romaneio 700 holds order 7001 invoiced earlier (note 7001, number 345, its
// title 900) and order 7000 to invoice now.
TEST_P(RenumeraTitulos, TitlesTakeTheirNotesNumberKeepingTheSuffix) {
  const Renumeracao& c = GetParam();
  RomaneioComPreco(700);
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (7001, 7001, 1, 10, 'F', 700)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
      "CODIGO_EMPRESA, DATA_SAIDA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO) VALUES (7001, 345, "
      "7001, 1, :D, 'G', 'A', 700)",
      {{"D", Variant(TDateTime(kHoje))}});
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, NUMERO_TITULO, VALOR, VALOR_ICMSST_ANTECIPADO) VALUES (900, 1, 10, :N, "
      ":V, :I)",
      {{"N", Variant(c.antigo)}, {"V", Variant(c.valor)}, {"I", Variant(c.icmsst)}});
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (900, 7001, 7001)");
  if (*c.preparo) db.exec(c.preparo);

  TF_Faturamento& f = AbreTodos();
  Fatura(f, 700);
  EXPECT_EQ(Numero("TITULO_RECEBER", 900), c.novo);
  // Only titles whose number changes are written: the one invoiced now is
  // numbered after its note already.
  EXPECT_EQ(f.Q_Atualiza_Nr_Titulo->RowsAffected(), std::string(c.antigo) == c.novo ? 0 : 1);
  EXPECT_EQ(db.value("SELECT TR.NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER TR, "
                     "VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE "
                     "RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND "
                     "RT.SEQUENCIAL_PEDIDO = 7000")
                .AsString(),
            "1-1");
}

const Renumeracao kRenumeracoes[] = {
    {"99-2", 100, 0, "", "345-2"},
    {"99", 100, 0, "", "345"},
    {"", 100, 0, "", "345"},
    {"345-2", 100, 0, "", "345-2"},
    {"99-2/3", 100, 0, "", "345-2/3"},
    {"99-2", 100, 100, "", "ICMS Antecipado / 345-2"},
    {"ICMS Antecipado / 345-2", 40, 40, "", "ICMS Antecipado / 345-2"},
    // A note on a child romaneio of the one invoiced counts too.
    {"99-2", 100, 0,
     "BEGIN INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
     "SEQUENCIAL_ROMANEIO_MESTRE) VALUES (701, 1, 700); UPDATE VORTA_VEN.PEDIDO SET "
     "SEQUENCIAL_ROMANEIO = 701 WHERE SEQUENCIAL_PEDIDO = 7001; INSERT INTO VORTA_VEN.PEDIDO "
     "(SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
     "SEQUENCIAL_ROMANEIO) VALUES (7010, 7010, 1, 10, 'A', 701); INSERT INTO "
     "VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE, "
     "QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (7010, 7010, 1, 1, 5); END;",
     "345-2"},
    // Notes already authorised, already handed to the NF-e file, or of a
    // category without fiscal value keep their titles' numbers.
    {"99-2", 100, 0, "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE NOTA_SAIDA = 345",
     "99-2"},
    // Nor does a note that has no number yet.
    {"99-2", 100, 0, "UPDATE VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE NOTA_SAIDA = 345",
     "99-2"},
    {"99-2", 100, 0,
     "INSERT INTO VORTA_MAT.ARQUIVO_TEXTO_NFE (SEQUENCIAL_NOTA_SAIDA) VALUES (7001)", "99-2"},
    {"99-2", 100, 0,
     "BEGIN INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
     "GERA_DOC_SEM_VALIDADE_FISCAL, CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (4, 1, 0); UPDATE "
     "VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 4 WHERE SEQUENCIAL_PEDIDO = 7001; END;",
     "99-2"},
};

INSTANTIATE_TEST_SUITE_P(Casos, RenumeraTitulos, ::testing::ValuesIn(kRenumeracoes),
                         [](const ::testing::TestParamInfo<Renumeracao>& info) {
                           return NomeDoCaso(
                               std::string("de ") + info.param.antigo + " para " + info.param.novo,
                               info.index);
                         });

// With automatic wholesaler distribution the romaneio's order is invoiced,
// the distribution becomes the wholesaler's note, and then one note of the
// romaneio's order names the receivable titles of the order and the payable
// titles related to that note.
TEST_F(Titulos, WholesalerDistributionRenumbersReceivableAndPayableTitles) {
  Parametro("DISTRIBUICAO_VAZODAZO", "'A'");
  RomaneioComPreco(750);
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 750");
  db.exec("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (11, 'ATACADO')");
  db.exec(
      "INSERT INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO (ID_DISTRIBUICAO_VAZODAZO, "
      "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (1, 750, 7500, 11)");
  db.exec(
      "INSERT INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM (ID_DISTRIBUICAO_VAZODAZO_ITEM, "
      "ID_DISTRIBUICAO_VAZODAZO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, PESO) VALUES (1, 1, 7500, 2, "
      "20)");
  // Payable titles of the notes the packages will write (keyed 1 and 2 in a
  // fresh database, in the order they write them).
  struct Pagar {
    int titulo;
    int nota;
    const char* numero;
  };
  for (Pagar p :
       {Pagar{31, 1, "NF-7"}, Pagar{32, 1, "AB12"}, Pagar{33, 1, "AB1"}, Pagar{41, 2, "NF-7"}}) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
        "NUMERO_TITULO) VALUES (:T, 1, :N)",
        {{"T", Variant(p.titulo)}, {"N", Variant(p.numero)}});
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :N)",
        {{"T", Variant(p.titulo)}, {"N", Variant(p.nota)}});
  }

  TF_Faturamento& f = AbreTodos();
  Fatura(f, 750);
  EXPECT_TRUE(f.distribuido);
  // Note 1 (number 1) is the order's own, found first; note 2 (number 2)
  // the wholesaler's, whose receivable title is the order's too.
  ASSERT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 2 AND CODIGO_CLIENTE = 11"),
            1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 2);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO = '1-1'"), 2);
  // Letters, note number, then the old suffix or "-" and the title's place.
  EXPECT_EQ(Numero("TITULO_PAGAR", 31), "NF1-7");
  EXPECT_EQ(Numero("TITULO_PAGAR", 32), "AB1-2");
  EXPECT_EQ(Numero("TITULO_PAGAR", 33), "AB1-3");
  EXPECT_EQ(Numero("TITULO_PAGAR", 41), "NF-7");
}

// ---- boleto accounts ------------------------------------------------------------------

// Romaneio 600 with boletos of two charge kinds: order 6000 on account
// 12345-6 (kind 1), order 6001 on account 777-0 (kind 2).
TEST_F(Titulos, BoletoAccountsStopAtTheFirstOneNotHomologatedWithItsWarning) {
  struct Caso {
    std::vector<std::pair<int, int>> homologadas;  // kind, account
    std::vector<std::string> avisos;
  };
  const Caso casos[] = {
      {{}, {"conta 12345-6, espécie de cobrança 00001"}},
      {{{1, 4}}, {"conta 777-0, espécie de cobrança 00002"}},
      {{{2, 5}}, {"conta 12345-6, espécie de cobrança 00001"}},
      {{{1, 4}, {2, 5}}, {}},
  };
  Parametro("INCLUIR_LINHA_DIGITAVEL_DANFE", "1");
  for (auto [especie, conta, numero] : {std::tuple{1, 4, "12345"}, std::tuple{2, 5, "777"}}) {
    db.exec("INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO, CODIGO_CARTEIRA) "
            "VALUES (:E, 'CO', '17')",
            {{"E", Variant(especie)}});
    db.exec(
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "NUMERO_CONTA, DIGITO, CODIGO_EMPRESA_BANCO) VALUES (:C, 1, :N, :D, '1234567')",
        {{"C", Variant(conta)}, {"N", Variant(numero)}, {"D", Variant(conta == 4 ? "6" : "0")}});
    db.exec(
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ESPECIE (SEQUENCIAL_CONTA_CORRENTE, "
        "ID_ESPECIE_COBRANCA, CODIGO_EMPRESA) VALUES (:C, :E, 1)",
        {{"C", Variant(conta)}, {"E", Variant(especie)}});
  }
  int romaneio = 600;
  for (const Caso& c : casos) {
    SCOPED_TRACE(romaneio);
    db.exec("DELETE FROM VORTA_FIN.HOMOLOGACAO_BOLETO");
    int id = 0;
    for (auto [especie, conta] : c.homologadas)
      db.exec(
          "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
          "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (:I, :E, :C, 1)",
          {{"I", Variant(++id)}, {"E", Variant(especie)}, {"C", Variant(conta)}});
    Romaneio(romaneio, Estado::Apto);
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (:P, :P, 1, 10, 'A', :R)",
        {{"P", Variant(romaneio * 10 + 1)}, {"R", Variant(romaneio)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (:P, :P, 1, 1, 5)",
        {{"P", Variant(romaneio * 10 + 1)}});
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = SEQUENCIAL_PEDIDO - :R * 10 + 1 "
        "WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", Variant(romaneio)}});
    const size_t antes = ui.log().size();
    TF_Faturamento& f = AbreTodos();
    Fatura(f, romaneio);  // the invoice goes on either way
    std::vector<std::string> avisos;
    for (size_t i = antes; i < ui.log().size(); ++i)
      if (ui.log()[i].kind == DialogKind::MessageBox) {
        EXPECT_EQ(ui.log()[i].caption, ".:: Advertência ::.");
        avisos.push_back(ui.log()[i].text);
      }
    ASSERT_EQ(avisos.size(), c.avisos.size());
    for (size_t i = 0; i < avisos.size(); ++i)
      EXPECT_NE(avisos[i].find("ATENÇÃO: Não está homologada a impressão de boleto para a " +
                               c.avisos[i]),
                std::string::npos)
          << avisos[i];
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_ROMANEIO = " + std::to_string(romaneio)),
              2);
    f.Free();
    F_Faturamento = nullptr;
    ++romaneio;
  }
}

// ---- the list's colours ---------------------------------------------------------------

TEST_F(Titulos, RowsTakeTheirStatesColourAndTheFocusedRowIsWhiteOnBlue) {
  struct Linha {
    int romaneio;
    Estado estado;
    TColor texto;
  };
  const Linha linhas[] = {
      {401, Estado::Faturado, clNavy},
      {402, Estado::Pendente, clBlack},
      {403, Estado::Autorizado, 0x008000},
      {404, Estado::Apto, 0xF0CAA6},
  };
  for (const Linha& l : linhas) Romaneio(l.romaneio, l.estado);
  TF_Faturamento& f = AbreTodos();
  TcxGridDBTableView* v = f.grdRomaneioDBTableView1;
  TcxGridDBColumn* coluna = v->GetColumnByFieldName("SEQUENCIAL_ROMANEIO");
  ASSERT_NE(coluna, nullptr);
  ASSERT_EQ(Lista().size(), std::size(linhas));
  for (int foco = 0; foco < v->RowCount(); ++foco) {
    v->userClickRow(foco);
    for (int i = 0; i < v->RowCount(); ++i) {
      const int romaneio = v->CellValue(i, coluna).AsInteger();
      SCOPED_TRACE(std::to_string(romaneio) + (i == foco ? " focused" : ""));
      TcxCellStyle estilo = v->CellStyle(i, coluna);
      if (i == foco) {
        EXPECT_EQ(estilo.Color, 6956042);
        EXPECT_EQ(estilo.TextColor, clWhite);
        continue;
      }
      auto l = std::find_if(std::begin(linhas), std::end(linhas),
                            [&](const Linha& x) { return x.romaneio == romaneio; });
      ASSERT_NE(l, std::end(linhas));
      EXPECT_EQ(estilo.TextColor, l->texto);
      EXPECT_EQ(estilo.Color, clWindow);
    }
  }
}

}  // namespace
