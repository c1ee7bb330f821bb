// Return notes whose forms carry a long note over to further sheets, or
// number it from the company's sequence, read back from the printed pages.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Amastel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalverine.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Pirulan.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tavessa.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Velmora.h"
#include "layouts/devolucao/tests/NotasDevolucaoTest.h"
#include "platform/db/Connection.h"
#include "platform/ui/Interaction.h"

namespace vorta {
namespace {

using ::testing::StartsWith;

// 22 rows: 11 on the first sheet, 10 after the carried total on the second
// (so that its carried-out line stays off the authorisation text), one on
// the third with the totals; each closed sheet starred out, numbered and
// given its stub.
TEST_F(NotasDevolucao, TavessaCarriesALongNoteOverWithItsRunningTotal) {
  for (int i = 0; i < 19; ++i) Item(200 + i, 9, 1, 1, 1);
  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Tavessa);
  ASSERT_EQ(p.size(), 3u);
  // 30,00 for the boxes, 125,00 for the picanha, 9 x 1,00.
  EXPECT_THAT(Em(p[0], 35, 8), StartsWith("PICANHA - 001"));
  EXPECT_EQ(Em(p[0], 36, 8), "A TRANSPORTAR" + std::string(43, '.') + "     164,00");
  EXPECT_EQ(Em(p[0], 37, 8), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(Em(p[0], 47, 2).substr(0, 10), std::string(10, '*'));
  EXPECT_EQ(Em(p[0], 65, 13), "Folha 01 / 03 - Continua...");
  EXPECT_EQ(Em(p[0], 69, 71), "000555");
  EXPECT_EQ(Em(p[1], 6, 70), "000555");
  EXPECT_EQ(Em(p[1], 25, 8), "DE TRANSPORTE" + std::string(43, '.') + "     164,00");
  EXPECT_THAT(Em(p[1], 35, 8), StartsWith("PICANHA - 001"));
  EXPECT_EQ(Em(p[1], 36, 8), "A TRANSPORTAR" + std::string(43, '.') + "     174,00");
  EXPECT_EQ(Em(p[1], 37, 8), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(Em(p[1], 65, 13), "Folha 02 / 03 - Continua...");
  EXPECT_EQ(Em(p[2], 25, 8), "DE TRANSPORTE" + std::string(43, '.') + "     174,00");
  EXPECT_THAT(Em(p[2], 26, 8), StartsWith("DESCONTO CONCEDIDO"));
  EXPECT_EQ(Em(p[2], 37, 1), "");
  EXPECT_EQ(Em(p[2], 47, 70), "    155,00");
  EXPECT_EQ(Em(p[2], 65, 13), "Folha 03 / 03");
  EXPECT_EQ(Marca(), "I/555/555");

  // Eleven rows fill one sheet and nothing more.
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM >= 208");
  const std::vector<Pagina> q = Imprime(&Impressao_Nota_Devolucao_Tavessa);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(Em(q[0], 36, 1), "");
  EXPECT_EQ(Em(q[0], 65, 1), "");
}

// An exempt client, a Suframa client whose code is valid for the order's
// category, and goods partly outside the ICMS base: the exempt marks, no
// ICMS rate, the code as a row and the groups' tax notes in slices of 70.
// The print dialog cancelled prints and marks nothing.
TEST_F(NotasDevolucao, TavessaPrintsTheExemptAndSuframaMarksAndTheTaxNotes) {
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'E', SUFRAMA = '2001', "
      "DATA_VALIDADE_SUFRAMA = 45400");
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, VALIDA_SUFRAMA) "
      "SELECT 3, 1 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO)");
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :O",
          {{"O", Variant(std::string(70, 'R') + "\r" + std::string(80, 'S'))}});
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 200");
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  ui.expectFileDialog("TPrintDialog").confirm();
  const Pagina p = Imprime(&Impressao_Nota_Devolucao_Tavessa).at(0);
  EXPECT_EQ(Em(p, 14, 53).substr(0, 18), "00.000.000/0000-00");
  EXPECT_EQ(Em(p, 18, 53), "ISENTO");
  EXPECT_EQ(Em(p, 25, 65), "     30,00");  // no rate at 76
  EXPECT_EQ(Em(p, 28, 8), "Cod. Suframa: 2001");
  EXPECT_EQ(Em(p, 56, 56).substr(0, 10), "     11,00");
  // One referenced note (lines 59 and 60), a blank line, the note's slices.
  EXPECT_EQ(Em(p, 62, 2), std::string(70, 'R'));
  EXPECT_EQ(Em(p, 63, 2), std::string(70, 'S'));
  EXPECT_EQ(Em(p, 64, 2), std::string(10, 'S'));
  EXPECT_EQ(Marca(), "I/555/555");

  // More notes stop above the page text and the stub.
  db.exec("UPDATE VORTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 2 WHERE CODIGO_PRODUTO = 9");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, "
      "DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, "
      "CODIGO_NATUREZA_OPERACAO, OBSERVACAO) VALUES (2, 2, 5, 3, '000', 12, 5202, :O)",
      {{"O", Variant(std::string(140, 'T'))}});
  ui.expectFileDialog("TPrintDialog").confirm();
  const Pagina q = Imprime(&Impressao_Nota_Devolucao_Tavessa).at(0);
  EXPECT_NE(Em(q, 64, 2), "");
  EXPECT_EQ(Em(q, 65, 1), "");
  EXPECT_EQ(Em(q, 66, 1), "");
  EXPECT_EQ(Em(q, 69, 24), "77 - MERCADO BOM                     142,50    000555");

  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  ui.expectFileDialog("TPrintDialog").cancel();
  Impressao_Nota_Devolucao_Tavessa(tela.get(), &rd);
  EXPECT_EQ(Marca(), "-/555/555");
  EXPECT_EQ(RecordedPrintJobs().size(), 2u);
}

// The line of a page whose text from the column on starts with Texto; 0
// when none.
int LinhaCom(const Pagina& pagina, int coluna, const std::string& texto) {
  for (int l = 1; l <= static_cast<int>(pagina.size()); ++l)
    if (Em(pagina, l, coluna).rfind(texto, 0) == 0) return l;
  return 0;
}

// 21 rows of 1,00 each (the form keeps the database's order): 15 on the
// first sheet with the carried total below them, 6 on the second after it;
// the sheets labelled 01 / 02 and 02 / 02. The special discount prints its
// legal reference and counts in the total.
TEST_F(NotasDevolucao, PirulanCarriesALongNoteOverWithItsRunningTotal) {
  for (int i = 0; i < 18; ++i) Item(200 + i, 9, 1, 1, 1);
  db.exec(
      "UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = 1, PESO = 1, VALOR_UNITARIO = 1");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_DESCONTO SET TIPO = 'SF', PERCENTUAL = 12, VALOR = 1");
  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Pirulan);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NE(Em(p[0], 46, 11), "");
  EXPECT_EQ(Em(p[0], 47, 8), "A TRANSPORTAR" + std::string(43, '.') + "      15,00");
  EXPECT_EQ(Em(p[0], 60, 3).substr(0, 10), std::string(10, '*'));
  EXPECT_EQ(Em(p[0], 89, 153), "01 / 02");
  EXPECT_EQ(Em(p[0], 90, 151), "000555");
  EXPECT_EQ(Em(p[1], 4, 155), "000555");
  EXPECT_EQ(Em(p[1], 32, 8), "DE TRANSPORTE" + std::string(43, '.') + "      15,00");
  EXPECT_NE(Em(p[1], 38, 11), "");
  EXPECT_EQ(Em(p[1], 39, 1), "");
  EXPECT_EQ(Em(p[1], 60, 145), "    155,00");
  EXPECT_EQ(Em(p[1], 89, 153), "02 / 02");
  const Pagina& com = LinhaCom(p[0], 11, "DESCONTO DE") ? p[0] : p[1];
  const int l = LinhaCom(com, 11, "DESCONTO DE");
  EXPECT_THAT(Em(com, l, 11), StartsWith("DESCONTO DE 12.00% (Art. 84 do anexo I do RICMS)  "));
  EXPECT_EQ(Em(com, l, 145), "      1,00");
  EXPECT_EQ(Marca(), "I/555/555");
}

// 20 rows of 1,00: 18 on the first sheet, the carried total, 2 on the
// second after it; the further sheet's header shows the CEP with its hyphen.
// Numbers print by their last six digits. With an ICMS note under every
// item, 9 items fill the first sheet's 18 lines and the totals go to a sheet
// of their own. A cancelled incoming note is not marked.
TEST_F(NotasDevolucao, DalverineCarriesALongNoteOverWithItsRunningTotal) {
  for (int i = 0; i < 18; ++i) Item(200 + i, 9, 1, 1, 1);
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = 1, VALOR_UNITARIO = 1");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CEP = '79000000'");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 1234567");
  std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Dalverine);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Em(p[0], 3, 124), "234567");
  EXPECT_EQ(Em(p[0], 12, 104).substr(0, 8), "79000000");
  EXPECT_THAT(Em(p[0], 14, 126), ::testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
  EXPECT_THAT(Em(p[0], 38, 1), StartsWith("       9 PICANHA"));
  EXPECT_EQ(Em(p[0], 38, 115), "       1,00          %");
  EXPECT_EQ(Em(p[0], 39, 28), "A TRANSPORTAR....    18,00");
  EXPECT_EQ(Em(p[0], 42, 14).substr(0, 6), "******");
  EXPECT_EQ(Em(p[0], 62, 1), "");
  EXPECT_EQ(Em(p[0], 63, 124), "234567");
  EXPECT_EQ(Em(p[1], 12, 104).substr(0, 9), "79000-000");
  EXPECT_EQ(Em(p[1], 21, 10), "DE TRANSPORTE .....  18,00");
  EXPECT_EQ(Em(p[1], 23, 10).substr(0, 7), "PICANHA");
  EXPECT_EQ(Em(p[1], 24, 1), "");
  EXPECT_EQ(Em(p[1], 42, 10).substr(0, 15), "         155,00");
  EXPECT_EQ(Em(p[1], 62, 124), "234567");
  EXPECT_EQ(Marca(), "I/0/9000");

  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM >= 207");
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO'");
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'C'");
  p = Imprime(&Impressao_Nota_Devolucao_Dalverine);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Em(p[0], 22, 15), "ICMS DIFERIDO");
  EXPECT_EQ(Em(p[0], 38, 15), "ICMS DIFERIDO");
  EXPECT_EQ(Em(p[0], 39, 28), "A TRANSPORTAR....    9,00");
  EXPECT_EQ(Em(p[1], 21, 1), "");
  EXPECT_EQ(Em(p[1], 42, 10).substr(0, 15), "         155,00");
  EXPECT_EQ(Marca(), "-/0/9000");
}

// The clerk's dialogs as the fixture scripts them, with a look, as each one
// shows, at whether another session could take the company's next number.
class OutraSessaoNumera : public Interaction {
 public:
  OutraSessaoNumera(ScriptedInteraction& ui, TestDatabase& db) : ui_(ui), db_(db) {
    SetInteraction(this);
  }
  ~OutraSessaoNumera() override { SetInteraction(&ui_); }
  std::vector<bool> Livre;  // at each message, whether the sequence was free

  TModalResult messageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                          int help) override {
    std::unique_ptr<Connection> outra = db_.openSession();
    try {
      outra->Run("Begin lock table vorta_mat.nota_saida_sequencia in exclusive mode; End;");
      Livre.push_back(true);
    } catch (const std::exception&) {
      Livre.push_back(false);
    }
    return ui_.messageDlg(text, kind, buttons, help);
  }
  int messageBox(const std::string& t, const std::string& c, int f) override {
    return ui_.messageBox(t, c, f);
  }
  void showMessage(const std::string& t) override { ui_.showMessage(t); }
  bool inputQuery(const std::string& c, const std::string& p, std::string& v) override {
    return ui_.inputQuery(c, p, v);
  }
  bool executeDialog(TCommonDialog& d) override { return ui_.executeDialog(d); }
  void runModal(TForm& f) override { ui_.runModal(f); }

 private:
  ScriptedInteraction& ui_;
  TestDatabase& db_;
};

// The number drawn from the sequence stays locked until the note that
// carries it is marked: a note refused for its items (14 do not fit above
// the observation) gives the number and its lock back before the clerk
// reads why, so that no other session waits on the box.
TEST_F(NotasDevolucao, VelmoraHoldsTheNumberItDrewUntilTheNoteIsMarked) {
  for (int i = 0; i < 12; ++i) Item(200 + i, 9, 1, 1, 1);
  OutraSessaoNumera sonda(ui, db);
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Devolucao_Velmora(tela.get(), &rd), EAbort);
  EXPECT_EQ(sonda.Livre, std::vector<bool>{true});
  EXPECT_EQ(Marca(), "-/0/9000");
  EXPECT_FALSE(db.database().InTransaction());

  // 13 items print, take the next number and free the sequence again.
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 211");
  EXPECT_EQ(Em(Imprime(&Impressao_Nota_Devolucao_Velmora).at(0), 40, 18).substr(0, 7), "PICANHA");
  EXPECT_EQ(Marca(), "I/9001/9001");
  EXPECT_FALSE(db.database().InTransaction());
}

// Controlled forms, or an incoming note printed before, keep the note's own
// number; a cancelled incoming note still takes one and is marked. The
// return's observation runs on to a second line past 120 characters.
TEST_F(NotasDevolucao, VelmoraNumbersByTheIncomingNoteAndItsConfiguration) {
  const struct {
    const char* controla;
    const char* situacao;
    const char* numero;
    const char* marca;
  } casos[] = {{"1", nullptr, "555", "I/555/555"},
               {"0", "I", "555", "-/0/9000"},
               {"0", "C", "9001", "I/9001/9001"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.controla) + "/" + (c.situacao ? c.situacao : "-"));
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9000");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = :C", {{"C", Variant(c.controla)}});
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = :S",
            {{"S", c.situacao ? Variant(c.situacao) : Variant()}});
    const Pagina p = Imprime(&Impressao_Nota_Devolucao_Velmora).at(0);
    EXPECT_EQ(Em(p, 7, 144), c.numero);
    EXPECT_EQ(Em(p, 68, 107), c.numero);
    EXPECT_EQ(Marca(), c.marca);
  }

  for (auto [tamanho, linha41, linha42] : {std::tuple{130, 130, 0}, std::tuple{200, 150, 50}}) {
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :O",
            {{"O", Variant(std::string(tamanho, 'O'))}});
    const Pagina p = Imprime(&Impressao_Nota_Devolucao_Velmora).at(0);
    EXPECT_EQ(Em(p, 41, 9), std::string(linha41, 'O'));
    EXPECT_EQ(Em(p, 42, 9), std::string(linha42, 'O'));
  }
}

// The plant's registration and collection point, and a returned batch of
// the first item whose stock movement takes the note's number.
class NotasDevolucaoAmastel : public NotasDevolucao {
 protected:
  NotasDevolucaoAmastel() {
    db.exec(
        "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, REGISTRO_FORMULARIO_DEVOLUCAO, "
        "LOCAL_DEVOLUCAO_EMBALAGEM) VALUES (4, 'REG. 12.345-6', :L)",
        {{"L", Variant("RUA DAS EMBALAGENS 100 - DOURADOS - MS - FONE 6734210000")}});
    db.exec(
        "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
        "SEQUENCIAL_PRODUTO) VALUES (700, 8)");
    db.exec(
        "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM_LOTE, "
        "ID_DEVOLUCAO_CLIENTE_ITEM, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 101, 700)");
  }
  std::string Documento() {
    return db
        .value(
            "SELECT NVL(DOCUMENTO, 0) FROM VORTA_VEN.CONTA_CORRENTE_PRODUTO "
            "WHERE SEQUENCIAL_CONTA_CORRENTE = 700")
        .AsString();
  }
};

// 20 product rows of 1,00 and the referenced notes' row: 15 on the first
// sheet, the carried total, 5 on the second after it, a blank line and the
// references. The next number 1000000 would print as 000000: the return
// takes 1000001 and is marked before its note prints; a reprint keeps it.
TEST_F(NotasDevolucaoAmastel, AmastelNumbersBeforePrintingAndCarriesLongNotesOver) {
  for (int i = 0; i < 18; ++i) Item(200 + i, 9, 1, 1, 1);
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = 1, VALOR_UNITARIO = 1");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999");
  std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Amastel);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NE(Em(p[0], 36, 2), "");
  EXPECT_EQ(Em(p[0], 37, 28), "A TRANSPORTAR....    15,00");
  EXPECT_EQ(Em(p[0], 40, 78), "REG. 12.345-6");
  EXPECT_EQ(Em(p[0], 42, 82), "******");
  EXPECT_EQ(Em(p[0], 61, 1), "");
  EXPECT_EQ(Em(p[0], 63, 5), "000001");
  EXPECT_EQ(Em(p[1], 2, 75), "XX");
  EXPECT_EQ(Em(p[1], 22, 1), "DE TRANSPORTE .....  15,00");
  EXPECT_NE(Em(p[1], 27, 2), "");
  EXPECT_EQ(Em(p[1], 28, 1), "");
  EXPECT_EQ(Em(p[1], 29, 2), "DEVOLUCAO REFERENTE NF(s): 4321");
  EXPECT_EQ(Em(p[1], 42, 82), "155,00");
  EXPECT_EQ(Em(p[1], 57, 2).substr(30), "RUA DAS EMBALAGENS 100 - DOURA");
  EXPECT_EQ(Em(p[1], 58, 2), "DOS - MS - FONE 6734210000");
  EXPECT_EQ(Em(p[1], 61, 5), "1000001");
  EXPECT_EQ(Marca(), "I/1000001/1000001");
  EXPECT_EQ(Documento(), "1000001");

  // 29 product rows and the references: the second sheet fills with 14
  // after its carried total, and the references go to a third rather than
  // over the return's observation on line 36.
  for (int i = 18; i < 27; ++i) Item(200 + i, 9, 1, 1, 1);
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = 1, VALOR_UNITARIO = 1");
  p = Imprime(&Impressao_Nota_Devolucao_Amastel);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(Em(p[1], 37, 28), "A TRANSPORTAR....    29,00");
  EXPECT_EQ(Em(p[2], 22, 1), "DE TRANSPORTE .....  29,00");
  EXPECT_EQ(Em(p[2], 24, 2), "DEVOLUCAO REFERENTE NF(s): 4321");

  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 5");
  db.exec("UPDATE VORTA_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = NULL");
  EXPECT_EQ(Em(Imprime(&Impressao_Nota_Devolucao_Amastel).at(2), 61, 5), "000555");
  EXPECT_EQ(Marca(), "I/1000001/5");
  EXPECT_EQ(Documento(), "0");
}

// Each return prints the rural property of its own first outgoing note, or
// its client's address when that note has none. A product's note with its
// batches follows its row; the groups' ICMS note runs on to a second line.
TEST_F(NotasDevolucaoAmastel, AmastelPrintsEachReturnsOwnPropertyAndItsProductsBatches) {
  db.exec(
      "INSERT INTO VORTA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE, "
      "UF) VALUES (8, 'FAZENDA BOA VISTA', 'ESTRADA 3', 'SIDROLANDIA', 'MS')");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 8");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO) VALUES (902, 4400, 4, 10, 3, "
      "45361)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
      "CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_ENTRADA, DATA_EMISSAO) VALUES (301, 556, 4, 10, "
      "45367, 45367)");
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) "
      "VALUES (2, 301)");
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
      "SEQUENCIAL_NOTA_SAIDA, ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (2, 902, 12)");
  InsereClausulaIn(0, Variant(2));
  db.exec(
      "UPDATE VORTA_VEN.PRODUTO SET OBSERVACAO = 'MANTER REFRIGERADO' WHERE CODIGO_PRODUTO = 8");
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE SET NUMERO_LOTE = 'L-77'");
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :O",
          {{"O", Variant(std::string(55, 'O') + std::string(65, 'P'))}});

  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Amastel);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Em(p[0], 12, 2).substr(0, 27), "FAZENDA BOA VISTA-ESTRADA 3");
  EXPECT_EQ(Em(p[0], 14, 2), "SIDROLANDIA" + std::string(47, ' ') + "MS  0");
  EXPECT_EQ(Em(p[0], 23, 8), "MANTER REFRIGERADO     Lotes: L-77");
  EXPECT_THAT(Em(p[0], 24, 2), StartsWith("9     PICANHA/LINHA BOI"));
  EXPECT_EQ(Em(p[0], 25, 1), "");
  EXPECT_EQ(Em(p[0], 26, 2), std::string(55, 'O'));
  EXPECT_EQ(Em(p[0], 27, 2), std::string(65, 'P'));
  EXPECT_EQ(Em(p[0], 28, 2), "DEVOLUCAO REFERENTE NF(s): 4321");
  EXPECT_EQ(Em(p[1], 12, 2).substr(0, 11), "RUA DOIS 20");
  EXPECT_EQ(Em(p[1], 22, 1), "");
  EXPECT_EQ(Em(p[1], 23, 2), "DEVOLUCAO REFERENTE NF(s): 4400");
  EXPECT_EQ(Em(p[1], 61, 5), "009002");
  EXPECT_EQ(db.value("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA").AsString(),
            "9002");

  // The printer's set-up cancelled: nothing numbered, printed or marked.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
  ImpressoraDevolucao cancela(false);
  EXPECT_THROW(Impressao_Nota_Devolucao_Amastel(tela.get(), &rd), EAbort);
  EXPECT_EQ(Marca(), "-/0/9002");
}

}  // namespace
}  // namespace vorta
