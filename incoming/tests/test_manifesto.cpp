// The recipient manifest of the XML import tab and the manifest history.
#include "incoming/U_HistoricoManifesto.h"
#include "incoming/U_Notas_Destinadas_Mde.h"
#include "incoming/tests/DocumentosDestinadosTest.h"

using namespace vorta;

namespace {

// Each test drives the tab through simulated clicks, then reads two results: the lines the batch
// wrote to the log and the rows left in HISTORICO_MANIFESTO. A handler for a dialog is registered
// with onModal before the click that opens it, because its checks and clicks have to run while
// that dialog is up.
class ManifestoTest : public DocumentosDestinadosTest {
 protected:
  ManifestoTest() { ParametrosXml(); }

  // The events of a key as the history stores them: code and justification.
  std::vector<std::pair<std::string, std::string>> Eventos(int id) {
    std::vector<std::pair<std::string, std::string>> r;
    // Ordering by id makes back() the latest event of the key. A NULL justification comes back as
    // "", so callers compare plain strings.
    for (const auto& l : db.exec("SELECT EVENTO, JUSTIFICATIVA FROM VORTA_NFE.HISTORICO_MANIFESTO "
                                 "WHERE CHAVE_ACESSO = :C ORDER BY ID_HISTORICO_MANIFESTO",
                                 {{"C", Variant(ChaveDe(id))}})
                             .Rows)
      r.emplace_back(l[0].AsString(), l[1].IsNull() ? "" : l[1].AsString());
    return r;
  }
};

TEST_F(ManifestoTest, AnNFeBatchSendsTheChosenEventAndReadsTheAnswerBack) {
  Insere({1});
  // A cancelled NF-e can still be manifested: its key goes out and is stored like the other one.
  Insere({2, "NFE", "CANCELADA"});
  AbreAba();
  Marca(1);
  Marca(2);
  ui.onModal<TF_Notas_Destinadas_Mde>([](TF_Notas_Destinadas_Mde& d) {
    EXPECT_EQ(d.Memo1->Lines.Count(), 2);
    EXPECT_TRUE(d.ComboBox1->Enabled());
    EXPECT_EQ(d.ComboBox1->Text(), "Conhecimento da Operação");
    EXPECT_EQ(d.ComboBox1->Items.IndexOf("Desacordo"), -1);
    d.ComboBox1->userSelect("Confirmação da Operação");
    d.Memo2->SetText("confirmada por telefone");
    d.SpeedButton2->userClick();
  });
  lista->b_mde->userClick();
  const std::string k1 = ChaveDe(1), k2 = ChaveDe(2);
  // The whole log is compared, so order and length count: one connection line, then three lines
  // per key, 1 + 2 x 3 = 7. Key 2 goes out before key 1 although it was marked second.
  EXPECT_EQ(Log(),
            (std::vector<std::string>{
                "Conectado no e-Doc (http://xmldb.local:8080). CNPJ: 11222333000181",
                "Chave: " + k2, "Enviando MDe a Sefaz...", "Operação executada com sucesso!",
                "Chave: " + k1, "Enviando MDe a Sefaz...", "Operação executada com sucesso!"}));
  // A confirmation goes without the justification typed.
  EXPECT_EQ(Eventos(1), (std::vector<std::pair<std::string, std::string>>{{"1", ""}}));
  EXPECT_EQ(Eventos(2), (std::vector<std::pair<std::string, std::string>>{{"1", ""}}));

  // The same event again: the authority's refusal as it came, in red.
  ui.onModal<TF_Notas_Destinadas_Mde>([](TF_Notas_Destinadas_Mde& d) {
    d.ComboBox1->userSelect("Desconhecimento da Operação");
    d.Memo2->SetText("nao reconhecemos");
    d.SpeedButton2->userClick();
  });
  // Nothing is marked again: both rows stay marked after a batch, so this one covers the same two
  // keys.
  lista->b_mde->userClick();
  // Event 3 is new to this key, so it is added after the confirmation already stored, and the
  // history then holds two rows.
  EXPECT_EQ(Eventos(1).back(), (std::pair<std::string, std::string>{"3", "nao reconhecemos"}));
  ui.onModal<TF_Notas_Destinadas_Mde>([](TF_Notas_Destinadas_Mde& d) {
    d.ComboBox1->userSelect("Desconhecimento da Operação");
    d.SpeedButton2->userClick();
  });
  lista->b_mde->userClick();
  const std::vector<std::string> log = Log();
  // The log holds the last batch alone. A refused key takes four lines instead of three, so 1 + 2
  // x 4 = 9. The assertion also stops the test before the indexes below could run past the end.
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(log[3], "Essa operação já foi executada!");
  EXPECT_EQ(log[4], "573|REJEITADA|Duplicidade de evento");
  EXPECT_EQ(lista->redtResultado->LineAttributes(4).Color, clRed);
}

// "Desacordo" is a CT-e's only event; it goes with the code of a
// confirmation and the kind CTE, and the database stores it as its own.
TEST_F(ManifestoTest, ACTeBatchCanOnlyDisagreeAndSendsTheJustification) {
  Insere({1, "CTE"});
  AbreAba();
  Marca(1);
  ui.onModal<TF_Notas_Destinadas_Mde>([](TF_Notas_Destinadas_Mde& d) {
    EXPECT_EQ(d.ComboBox1->Text(), "Desacordo");
    EXPECT_FALSE(d.ComboBox1->Enabled());
    EXPECT_EQ(d.CodigoEvento(), "1");
    d.Memo2->SetText("valor do frete divergente");
    d.SpeedButton2->userClick();
  });
  lista->b_mde->userClick();
  // A CT-e batch logs no line per key, only the connection and the outcome.
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "Conectado no e-Doc (http://xmldb.local:8080). CNPJ: 11222333000181",
                       "Operação executada com sucesso!"}));
  EXPECT_EQ(Eventos(1),
            (std::vector<std::pair<std::string, std::string>>{{"X", "valor do frete divergente"}}));
}

TEST_F(ManifestoTest, ABatchTakesOneToFiftyKeys) {
  // 51 is one above the limit, so selecting all must be refused and unmarking a single row must be
  // enough.
  for (int id = 1; id <= 51; ++id) Insere({id});
  AbreAba();
  lista->b_mde->userClick();
  // The refusal is the only line, with no connection line before it: the count is checked before
  // connecting.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Nenhuma nota foi selecionada para Manifestar!"}));
  lista->b_SelecionarTodos->userClick();
  lista->b_mde->userClick();
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"Selecione no mímino 1 chave e no máximo 50 chaves."}));
  // The row is already marked, so this call unmarks it and leaves 50.
  Marca(51);
  ui.onModal<TF_Notas_Destinadas_Mde>([](TF_Notas_Destinadas_Mde& d) {
    EXPECT_EQ(d.Memo1->Lines.Count(), 50);
    // This button leaves the dialog without sending, which is why the history is still empty
    // below.
    d.SpeedButton1->userClick();
  });
  lista->b_mde->userClick();
  EXPECT_EQ(db.count("VORTA_NFE.HISTORICO_MANIFESTO"), 0);
}

TEST_F(ManifestoTest, TheHistoryOfANotesKeyListsItsEventsNewestFirst) {
  Insere({1});
  const std::string chave = ChaveDe(1);
  InsereNota({1,
              101,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"CHAVE_ACESSO_NFE", "'" + chave + "'"}, {"IMPORTADA", "1"}}});
  db.exec(
      "INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, "
      "EVENTO, DATA_EVENTO) VALUES (1, :C, '2', :D)",
      {{"C", Variant(chave)}, {"D", Variant(TDateTime(kHoje - 2))}});
  // The stored code CO must also be described as a confirmation, like the code 1 that the batch
  // sends.
  db.exec(
      "INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, "
      "EVENTO, DATA_EVENTO) VALUES (2, :C, 'CO', :D)",
      {{"C", Variant(chave)}, {"D", Variant(TDateTime(kHoje - 1))}});
  AbreLista();
  // The checks inside the handler run only if the dialog opens; without this flag a click that
  // opened nothing would pass.
  bool aberto = false;
  ui.onModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& h) {
    aberto = true;
    EXPECT_TRUE(h.B_Grava->Visible());
    EXPECT_EQ(h.B_Grava->Caption, "&Sincronizar");
    TQuery* q = h.Q_Historico;
    ASSERT_EQ(q->RecordCount(), 2);
    q->First();
    EXPECT_EQ(q->FieldByName("DESCR_EVENTO")->AsString(), "Confirmação da Operação");
    // Added while the dialog is open, so the third row can appear only if the button reads the
    // history again.
    db.exec(
        "INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, "
        "EVENTO, DATA_EVENTO) VALUES (3, :C, '4', :D)",
        {{"C", Variant(chave)}, {"D", Variant(TDateTime(kHoje))}});
    h.B_Grava->userClick();
    ASSERT_EQ(q->RecordCount(), 3);
    q->First();
    EXPECT_EQ(q->FieldByName("DESCR_EVENTO")->AsString(), "Operação não Realizada");
    h.B_Sair->userClick();
  });
  // The imported note's "MDe" cell holds the history's button.
  lista->view_NotasEntrada->userClickCellButton(
      0, lista->view_NotasEntrada->GetColumnByFieldName("ULTIMO_EVENTO"));
  EXPECT_TRUE(aberto);
}

}  // namespace
