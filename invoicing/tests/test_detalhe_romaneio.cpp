// The romaneio detail screen opened from the invoicing list, in its closing
// and freight modes, and the romaneio checks its save runs.
#include <gtest/gtest.h>

#include <functional>

#include "frame/RotinasDataSet.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// The question the screen puts when it is left with a changed row. SaiSemGravar expects it by this
// text, so rewording the message in the screen breaks the tests that leave that way.
constexpr const char* kPerguntaFechar = "Dados alterados. Deseja gravar o registro?";

// Shared ground of the tests here: one pending romaneio, 3001, and helpers to open, leave and read
// it. A test first scripts the detail screen with ui.onModal and then clicks the button that opens
// it, because that click returns only once the screen has closed. The checks on the open screen
// therefore live inside the callback.
class DetalheRomaneio : public InvoicingTest {
 protected:
  DetalheRomaneio() {
    Romaneio(3001, Estado::Pendente);
    // The carriers stop issuing CT-e. Otherwise a save would be refused for want of a CT-e order,
    // which is what the CarrierIssuesCTe case provokes by setting this back to 1.
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
  }

  // The invoicing list with romaneio 3001 ticked and focused.
  TF_Faturamento& AbreMarcado() {
    // The default search must list 3001, which holds while it is pending. A test that seals or
    // invoices it first has to call Abre itself and tick further filters before marking the row.
    TF_Faturamento& f = Abre();
    Marca(f.grdRomaneioDBTableView1, 3001);
    return f;
  }

  // Leaves the screen without saving what is left in the row.
  void SaiSemGravar(Detalhe& d) {
    // The answer is queued before the click because B_Sair asks inside it. Call this only when the
    // row has changed: with an unchanged row nothing is asked and the expectation stays unused.
    ui.expectDlg(mtConfirmation, kPerguntaFechar).reply(mrNo);
    d.B_Sair->userClick();
  }
  // Opening and looking changes nothing: leaving asks nothing.
  void Sai(Detalhe& d) { d.B_Sair->userClick(); }

  // Reads the stored row as text in column order, so two readings can be compared without naming
  // columns. It reads the database and not the screen's dataset, so edits not yet saved do not
  // show here.
  std::vector<std::string> Linha() {
    std::vector<std::string> linha;
    // Rows[0] relies on the row being there; the constructor inserts it.
    auto resultado = db.exec("SELECT * FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 3001");
    for (const Variant& v : resultado.Rows[0]) linha.push_back(v.AsString());
    return linha;
  }
};

TEST_F(DetalheRomaneio, ClosingButtonOpensTheTickedRomaneioInClosingMode) {
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'B'");  // shipped by weighing: listed
  TF_Faturamento& f = AbreMarcado();
  // The checks sit in the callback, so a screen that never opened would pass unnoticed. This flag,
  // tested after the click, rules that out.
  bool aberto = false;
  ui.onModal<Detalhe>([&](Detalhe& d) {
    aberto = true;
    EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, &d);
    // The detail screen edits the list's own dataset and not a copy, which is why the row is
    // already in edit when the screen shows.
    EXPECT_EQ(d.MainTable, f.Q_Romaneio);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_EQ(d.DBEdit1->Text(), "3001");
    EXPECT_EQ(d.Caption, "Detalhes Romaneio");
    // Closing mode: the hooks panel is there and the freight page and its buttons are not. The
    // freight test below asserts the reverse.
    EXPECT_FALSE(d.tbsFrete->TabVisible);
    EXPECT_TRUE(d.pnlGanchos->Visible());
    EXPECT_FALSE(d.btnCalcularFrete->Visible());
    EXPECT_FALSE(d.b_FecharFrete->Visible());
    EXPECT_TRUE(d.btnImportarPesos->Visible());  // the romaneio has an item
    EXPECT_EQ(d.btnEncerrar->Caption, "&Fechar Romaneio");
    EXPECT_EQ(d.vRamoAtividade, "FRIG");
    Sai(d);
  });
  f.b_fechamento->userClick();
  EXPECT_TRUE(aberto);
  EXPECT_TRUE(takeErrors().empty());
  // The global pointer is set only while the screen is open, and the list may rely on null
  // afterwards.
  EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
}

// A set-up query that fails is shown; the clerk leaves the screen and the
// invoicing screen goes on with its automatic search.
TEST_F(DetalheRomaneio, AFailingOpeningIsShownAndTheScreenLetGo) {
  Parametro("PESQUISA_AUTOMATICA_ROMANEIO", "1");
  TF_Faturamento& f = Abre();
  // With the automatic search on, the list is filled by the timer and not by Abre. The clock has
  // to move and the messages have to run before there is a row to mark.
  clock.AdvanceSeconds(61);
  Application().ProcessMessages();  // the first search comes with the timer
  Marca(f.grdRomaneioDBTableView1, 3001);
  // The table is dropped after the list is loaded and marked, so the failure falls in the set-up
  // of the detail screen and not in the list's search.
  db.exec("DROP TABLE VORTA_VEN.CONTAINER");
  // The error is shown over the screen, which the clerk then leaves.
  ui.onModal<Detalhe>([](Detalhe& d) { d.B_Sair->userClick(); });
  f.b_fechamento->userClick();
  const std::vector<ShownError> erros = takeErrors();
  // An ASSERT, because the next line reads erros[0] and must not run on an empty vector.
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("CONTAINER"), std::string::npos) << erros[0].Raw;
  EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
  EXPECT_EQ(f.Q_Romaneio->State(), dsBrowse);  // the row it had put in edit is given back
  // The automatic search goes on after the failure: an opening that broke halfway must not leave
  // the timer stopped or the freight flag raised.
  EXPECT_TRUE(f.Timer1->Enabled());
  EXPECT_FALSE(f.frete);
}

TEST_F(DetalheRomaneio, FreightButtonOpensTheFreightModeOfTheParameters) {
  // The parameter's value, as written into the SQL, and whether the screen should then calculate
  // the freight itself.
  struct Caso {
    const char* automatico;
    bool calcular;
  };
  TF_Faturamento& f = Abre();
  // Both cases run on the same open list, so the second also shows that the parameter is read at
  // each opening and that nothing of the first mode lingers.
  for (const Caso& c : {Caso{"1", true}, Caso{"0", false}}) {
    SCOPED_TRACE(c.automatico);
    Parametro("CALCULA_FRETE_AUTOMATICO", c.automatico);
    Marca(f.grdRomaneioDBTableView1, 3001);  // leaving without saving took the tick back
    ui.onModal<Detalhe>([&](Detalhe& d) {
      EXPECT_TRUE(f.frete);
      // The flag marks a romaneio saved from the detail screen, as
      // AGoodSaveWritesTheRowAndMarksARomaneioSave shows. Opening alone must not raise it.
      EXPECT_FALSE(f.grava_romaneio);
      EXPECT_TRUE(d.tbsFrete->TabVisible);
      EXPECT_FALSE(d.pnlGanchos->Visible());
      // With "1" the automatic page shows, together with the calculate button, the delivery sector
      // and the change button, and the freight value is read-only. With "0" the manual page takes
      // its place and the value can be typed.
      EXPECT_EQ(d.tbsFretesPedidoAutomatico->TabVisible, c.calcular);
      EXPECT_EQ(d.tbsFretesPedidoManual->TabVisible, !c.calcular);
      EXPECT_EQ(d.btnCalcularFrete->Visible(), c.calcular);
      EXPECT_TRUE(d.b_FecharFrete->Visible());
      EXPECT_EQ(d.pnlSetorEntrega->Visible(), c.calcular);
      EXPECT_EQ(d.edtValorFrete->ReadOnly, c.calcular);
      EXPECT_EQ(d.btnAlterar->Visible(), c.calcular);
      EXPECT_TRUE(d.vRamoAtividade.empty());
      Sai(d);
    });
    Application().Dispatch([&] { f.b_frete->Click(); });
    EXPECT_TRUE(takeErrors().empty());
    // The freight flag lives on the list form and outlasts the detail screen, so it must be down
    // again before the next opening, or closing mode would be taken for freight mode.
    EXPECT_FALSE(f.frete);
  }
}

TEST_F(DetalheRomaneio, ASealedRomaneioOpensLocked) {
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-1'");
  TF_Faturamento& f = Abre();
  // A seal moves the romaneio from the pending ones to those ready to invoice, so without this
  // filter there would be no row 3001 to mark.
  f.cbAptosFaturar->userClick();
  Marca(f.grdRomaneioDBTableView1, 3001);
  ui.onModal<Detalhe>([&](Detalhe& d) {
    EXPECT_EQ(d.btnEncerrar->Caption, "&Reabrir Romaneio");
    EXPECT_TRUE(d.DBEdit2->ReadOnly);
    EXPECT_FALSE(d.b_FecharFrete->Enabled());
    // Unsealing gives back what the lock took, and only that.
    d.BloqueiaRomaneioLacrado("");
    EXPECT_FALSE(d.DBEdit2->ReadOnly);
    // This field, which shows the romaneio's number, stays disabled without the seal. An unlock
    // that simply enabled every control would fail here.
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_EQ(d.btnEncerrar->Caption, "&Fechar Romaneio");
    Sai(d);  // locking and unlocking the screen changed nothing of the romaneio
  });
  f.b_fechamento->userClick();
  EXPECT_TRUE(takeErrors().empty());
}

// What the romaneio and the parameters make of the screen as it opens for
// closing. Each case starts from the pending romaneio 3001 of a Brazilian
// company; the plain romaneio is a case of its own, each other case asserts
// what it turns around.
struct Abertura {
  // Names the case in failure output and, through NomeDoCaso, in the test's name.
  const char* nome;
  // The text is cut at every ';' without regard to quotes, so no literal in a statement may
  // contain one.
  const char* preparo;  // statements separated by ';' ("" for none)
  // Runs while the screen is open, before it is left, so it sees the controls as the opening set
  // them.
  std::function<void(TF_Faturamento_Detalhe_Romaneio&)> confere;
  // Needed for a romaneio that is no longer pending. The test then also expects the import button
  // to be disabled.
  bool semPendentes = false;  // the list searched without "Pendentes"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Abertura. Without it a failing case would be printed as raw bytes.
void PrintTo(const Abertura& caso, std::ostream* os) { *os << caso.nome; }

class AberturaDetalhe : public DetalheRomaneio, public ::testing::WithParamInterface<Abertura> {};

TEST_P(AberturaDetalhe, SetsUpTheHeaderAndColumnsByTheRomaneioAndParameters) {
  const Abertura& c = GetParam();
  // Country code 55 makes the company Brazilian, which the plate mask of the plain case depends
  // on. The foreign client case turns the masks off again.
  db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS) VALUES (1, 55)");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET UF_PLACA = 'MS'");
  std::string preparo = c.preparo;
  // Runs one statement per turn and erases it with its separator. For "A;B", fim is 1: "A" runs
  // and two characters go, leaving "B". Then fim is npos: "B" runs and erase(0, npos) empties the
  // text. The conditional is needed because npos + 1 wraps to 0, which would erase nothing and
  // loop forever. The body assigns fim before the loop's step reads it.
  for (size_t fim; !preparo.empty(); preparo.erase(0, fim == std::string::npos ? fim : fim + 1)) {
    fim = preparo.find(';');
    db.exec(preparo.substr(0, fim));
  }
  TF_Faturamento& f = Abre();
  // The preparation may leave the romaneio in another state, so the other filters are ticked as
  // well and the row is found in any of them.
  for (TCheckBox* b : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) b->userClick();
  // Pendentes starts ticked, as AbreMarcado relies on, so this click clears it.
  if (c.semPendentes) f.cbPendentes->userClick();
  Marca(f.grdRomaneioDBTableView1, 3001);
  bool aberto = false;
  ui.onModal<Detalhe>([&](Detalhe& d) {
    aberto = true;
    // The warehouse return is imported from the pending romaneios only.
    EXPECT_EQ(d.btnImportar->Enabled(), !c.semPendentes);
    c.confere(d);
    // Some cases change the row merely by opening, for instance by taking a container or a
    // modality. Only then does leaving ask to save, so the way out is chosen by the row and not by
    // the case.
    if (RegistroAlterado(d.MainTable))
      SaiSemGravar(d);
    else
      Sai(d);
  });
  f.b_fechamento->userClick();
  EXPECT_TRUE(aberto);
  EXPECT_TRUE(takeErrors().empty());
}

// A preparation runs on top of the Brazilian company and the plate state 'MS'. The cases do not
// build on one another.
const Abertura kAberturas[] = {
    {"plain", "",
     [](Detalhe& d) {
       EXPECT_TRUE(d.pnlVeiculo->Enabled());
       EXPECT_EQ(d.DBEdit7->Color, clWindow);
       EXPECT_TRUE(d.b_veiculo->Enabled());
       EXPECT_TRUE(d.DBEdit_HorarioLacre->Enabled());
       EXPECT_FALSE(d.pnlContainer->Visible());
       // Hooks and pallets are closed to a user without the right to type them; the "hooks right"
       // case grants one of the two.
       EXPECT_FALSE(d.DBEdit_Gancho->Enabled());
       EXPECT_FALSE(d.DBEdit_Pallet->Enabled());
       EXPECT_FALSE(d.DBEdit_SeloFiscalNumero->Visible());
       // The full width of the panel, which the fiscal seal case measures its 22 less against.
       EXPECT_EQ(d.pnlEsquerdo->Width, 560);
       EXPECT_FALSE(d.grdItensDBTableView1NUMERO_LOTE_PRODUTO->Visible);
       EXPECT_FALSE(d.grdItensDBTableView1NUMERO_LOTE_PRODUTO->Options.Editing);
       EXPECT_FALSE(d.v_pedido_exportacao);
       EXPECT_EQ(d.DBEdit_Placa->EditMask, "lll 9a99");
       EXPECT_TRUE(d.btnEncerrar->Enabled());
       EXPECT_TRUE(d.grdItensDBTableView1QUANTIDADE_PESO->Options.Editing);
     }},
    // Once its notes exist the romaneio's vehicle, crew, hooks, containers
    // and seal time are no longer the clerk's to change.
    {"notes",
     "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
     "CODIGO_EMPRESA, DATA_SAIDA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO) "
     "VALUES (1, 1, 30010, 1, 45366, 'G', 'A', 3001);"
     "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F'",
     [](Detalhe& d) {
       EXPECT_FALSE(d.pnlVeiculo->Enabled());
       EXPECT_FALSE(d.pnlGanchos->Enabled());
       EXPECT_FALSE(d.pnlContainer->Enabled());
       // The grey of clMenu goes with the lock, where the plain case has clWindow, so the clerk
       // can see that the field takes no typing.
       EXPECT_EQ(d.DBEdit7->Color, clMenu);
       EXPECT_EQ(d.DBEdit2->Color, clMenu);
       EXPECT_FALSE(d.b_veiculo->Enabled());
       EXPECT_FALSE(d.b_transportadora->Enabled());
       EXPECT_FALSE(d.DBEdit_HorarioLacre->Enabled());
       EXPECT_FALSE(d.btnEncerrar->Enabled());  // invoiced: neither closed nor reopened here
     },
     true},
    {"containers",
     "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER) "
     "VALUES (2, 30010, 'CONT-2');"
     "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER) "
     "VALUES (3, 30010, 'CONT-3')",
     [](Detalhe& d) {
       EXPECT_TRUE(d.pnlContainer->Visible());
       // Two containers are registered for the order and the romaneio takes the first, CONT-2,
       // into its own field.
       EXPECT_EQ(d.MainTable->FieldByName("NUMERO_CONTAINER")->AsString(), "CONT-2");
     }},
    // A plant of country 5860 ships in containers: the panel shows, empty.
    {"country 5860",
     "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860;"
     "UPDATE VORTA_VEN.ROMANEIO SET NUMERO_CONTAINER = 'VELHO'",
     [](Detalhe& d) {
       EXPECT_TRUE(d.pnlContainer->Visible());
       // No container is registered for the order, so the old number 'VELHO' on the romaneio is
       // cleared and not carried along.
       EXPECT_TRUE(d.MainTable->FieldByName("NUMERO_CONTAINER")->IsNull());
     }},
    {"hooks right",
     "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
     "PERMITE_INF_QTDE_GANCHOS_ROMAN, PERMITE_INF_QTDE_PALLET_ROMAN) "
     "SELECT 99, ' ' || USER || ' ', 1, 0 FROM DUAL",
     [](Detalhe& d) {
       // The right comes from the employee whose USERNAME is the connected database user. The name
       // is stored with a blank on both sides, so the comparison has to ignore them. Only the
       // hooks right is 1, and the pallet field stays closed.
       EXPECT_TRUE(d.DBEdit_Gancho->Enabled());
       EXPECT_FALSE(d.DBEdit_Pallet->Enabled());
     }},
    {"fiscal seal", "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1",
     [](Detalhe& d) {
       EXPECT_TRUE(d.DBEdit_SeloFiscalNumero->Visible());
       EXPECT_TRUE(d.DBEdit_SeloFiscalSerie->Visible());
       // The panel gives up 22 of its 560, leaving 538, when the fiscal seal fields show.
       EXPECT_EQ(d.pnlEsquerdo->Width, 560 - 22);
     }},
    {"lot numbers", "UPDATE VORTA_VEN.PARAMETROS SET INF_NUMERO_LOTE_PRODUTO = 1",
     [](Detalhe& d) {
       EXPECT_TRUE(d.grdItensDBTableView1NUMERO_LOTE_PRODUTO->Visible);
       // The parameter only makes the column visible. Typing in it depends on the romaneio being
       // an export, as the next case shows.
       EXPECT_FALSE(d.grdItensDBTableView1NUMERO_LOTE_PRODUTO->Options.Editing);
     }},
    // A foreign client makes the romaneio an export: plates of any country,
    // lot numbers typed.
    {"foreign client",
     "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, TIPO_ENTIDADE) VALUES (10, 'E');"
     "UPDATE VORTA_FIN.CLIENTE SET ID_ENTIDADE = 10",
     [](Detalhe& d) {
       EXPECT_TRUE(d.v_pedido_exportacao);
       EXPECT_EQ(d.DBEdit_Placa->EditMask, "");
       EXPECT_EQ(d.DBEdit_Carreta->EditMask, "");
       EXPECT_TRUE(d.grdItensDBTableView1NUMERO_LOTE_PRODUTO->Options.Editing);
     }},
    // A plant that asks the plate at the expedition: a weighed romaneio's
    // weighing and plate are the scale's.
    {"plate asked at expedition",
     "UPDATE VORTA_VEN.PARAMETROS SET SOLICITA_PLACA_EXPEDICAO = 1;"
     "UPDATE VORTA_VEN.ROMANEIO SET ID_PESAGEM = 77",
     [](Detalhe& d) {
       // The element type is spelled out because the controls are of different classes and a bare
       // braced list could not settle on their common base.
       for (TControl* c : std::initializer_list<TControl*>{d.DBEdit13, d.btn_pesagem,
                                                           d.DBEdit_Placa, d.DBCombo_UF}) {
         EXPECT_FALSE(c->Enabled()) << c->Name();
         EXPECT_EQ(c->Color, clMenu) << c->Name();
       }
     }},
    // Without a modality the romaneio takes the first one offered.
    {"no modality",
     "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = NULL;"
     "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) "
     "VALUES (1, 'DESTINATARIO');"
     "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) "
     "VALUES (0, 'EMITENTE')",
     [](Detalhe& d) {
       // Modality 1 is inserted before 0, and its description also sorts first, yet 0 is taken.
       // The offer is therefore ordered by code.
       EXPECT_EQ(d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString(), "0");
     }},
    // An indirect export sale's item that went out in an export lot keeps
    // its quantities.
    {"indirect export sent",
     "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
     "VENDA_EXPORTACAO_INDIRETA) VALUES (5, 1);"
     "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 5;"
     "UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'B';"
     "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
     "SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 30010)",
     [](Detalhe& d) {
       // Both quantity columns are locked. The plain case finds the weight column open, so the
       // lock comes from the category and the export lot prepared here.
       EXPECT_FALSE(d.grdItensDBTableView1QUANTIDADE_PESO->Options.Editing);
       EXPECT_FALSE(d.grdItensDBTableView1QUANTIDADE_EXPEDIDO->Options.Editing);
     }},
};

// The case names contain blanks, which GoogleTest does not accept in a test name, so NomeDoCaso
// turns name and index into a usable one.
INSTANTIATE_TEST_SUITE_P(Casos, AberturaDetalhe, ::testing::ValuesIn(kAberturas),
                         [](const auto& info) { return NomeDoCaso(info.param.nome, info.index); });

struct Recusa {
  const char* nome;
  const char* preparo;  // SQL run before the list opens ("" for none)
  // Receives the list form as well as the dataset, because one rule depends on a flag of the list
  // form and not on a field.
  std::function<void(TF_Faturamento&, TQuery&)> digita;  // what the clerk changes
  bool caixa;                                            // a message box rather than a dialog
  // Used only for a dialog; when caixa is true the test does not look at it.
  TMsgDlgType tipo;
  const char* mensagem;
  // Opens the screen by the freight button. The seal rule about closing the freight is the case
  // that needs it.
  bool modoFrete = false;
};

class RecusaGravacao : public DetalheRomaneio, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaGravacao, RefusesTheSaveAndWritesNothing) {
  const Recusa& c = GetParam();
  std::string preparo = c.preparo;
  for (size_t fim; !preparo.empty(); preparo.erase(0, fim == std::string::npos ? fim : fim + 1)) {
    fim = preparo.find(';');
    db.exec(preparo.substr(0, fim));
  }
  // Read after the preparation, so that its own updates do not count as something the refused save
  // wrote.
  const std::vector<std::string> antes = Linha();
  TF_Faturamento& f = AbreMarcado();
  ui.onModal<Detalhe>([&](Detalhe& d) {
    // The change goes straight into the dataset, past the edit controls. The lookups on leaving a
    // field do not run, and the refusal has to come from the save itself.
    c.digita(f, *d.MainTable);
    if (c.caixa)
      ui.expectBox(c.mensagem);
    else
      ui.expectDlg(c.tipo, c.mensagem);
    d.B_Grava->userClick();
    EXPECT_EQ(d.MainTable->State(), dsEdit);  // the screen stays, the changes too
    SaiSemGravar(d);
  });
  if (c.modoFrete)
    Application().Dispatch([&] { f.b_frete->Click(); });
  else
    f.b_fechamento->userClick();
  EXPECT_TRUE(takeErrors().empty());
  // Compares the whole stored row, so a refusal that had already written any column would be
  // caught.
  EXPECT_EQ(Linha(), antes);
}

// Builds the change of a single field. The lambda copies its captures because it outlives this
// call inside the table below; campo is copied as a pointer only, so it must be a string literal
// or live as long.
auto Muda(const char* campo, Variant valor) {
  return [=](TF_Faturamento&, TQuery& q) { q.FieldByName(campo)->SetValue(valor); };
}

// Where the fault lies in the database alone, the case writes 'x' to OBSERVACOES just to have a
// change to save. In HooksAboveBoneIn the load is 2 and the clerk types -3: it is refused as above
// the load, so the size counts and not the sign. In the lots case two lots of one item allow 2
// hooks, and 3 are refused.
const Recusa kRecusas[] = {
    {"SealNeedsFreightClosing", "", Muda("NUMERO_LACRE", Variant("L-9")), false, mtWarning,
     "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!",
     true},
    {"TransportOperationType", "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1",
     Muda("ID_TIPO_OPERACAO_TRANSP", Variant(0)), false, mtInformation,
     "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."},
    {"SealWithOrdersStillInExpedition", "UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 0",
     Muda("NUMERO_LACRE", Variant("L-9")), true, mtWarning,
     "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram "
     "encerrados na Expedição. Por favor, verifique!"},
    {"CarrierMissing", "", Muda("SEQUENCIAL_TRANSPORTADORA", Variant()), false, mtError,
     "É necessário selecionar a Transportadora !"},
    {"HooksWithoutBoneIn", "", Muda("QUANTIDADE_GANCHO", Variant(3)), false, mtError,
     "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui "
     "carregamento de carne com osso!"},
    {"HooksAboveBoneIn",
     "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, TIPO_CLASSIFICACAO) VALUES (1, 'CCO');"
     "UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1;"
     "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 1, EXPEDIDO = 1, "
     "QUANTIDADE_EXPEDIDO = 2",
     Muda("QUANTIDADE_GANCHO", Variant(-3)), false, mtError,
     "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso "
     "(2)!"},
    // Bone-in cuts loaded in lots count one hook per lot, not per item.
    {"HooksAboveTheBoneInLots",
     "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, TIPO_CLASSIFICACAO) VALUES (1, 'CCO');"
     "UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1;"
     "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 1, EXPEDIDO = 1;"
     "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) "
     "VALUES (1, 30010);"
     "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) "
     "VALUES (2, 30010)",
     Muda("QUANTIDADE_GANCHO", Variant(3)), false, mtError,
     "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso "
     "(2)!"},
    {"WeighingRequired", "UPDATE VORTA_VEN.PARAMETROS SET SOLICITA_PLACA_EXPEDICAO = 1",
     Muda("OBSERVACOES", Variant("x")), true, mtError,
     "É necessário informar uma pesagem para este romaneio."},
    {"CarrierIssuesCTe", "UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1",
     Muda("OBSERVACOES", Variant("x")), false, mtInformation,
     "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
     "Transporte.\r\nÉ necessário informar o Pedido CT-e. "},
    {"CTeOrderUnknown", "", Muda("ID_CTE_PEDIDO", Variant(77)), false, mtInformation,
     "Atenção! Pedido CT-e não cadastrado."},
    {"CTeOrderClosed",
     "UPDATE VORTA_VEN.TRANSPORTADORA SET ID_ENTIDADE = 50;"
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'F', 50, 10)",
     Muda("ID_CTE_PEDIDO", Variant(77)), false, mtInformation,
     "Atenção! O Pedido CT-e informado já está Fechado."},
    {"CTeOrderWithoutBalance",
     "UPDATE VORTA_VEN.TRANSPORTADORA SET ID_ENTIDADE = 50;"
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'A', 50, 0)",
     Muda("ID_CTE_PEDIDO", Variant(77)), false, mtInformation,
     "Atenção! O Saldo do Pedido CT-e deve ser maior que zero."},
    {"ReturnNoteOfAnotherWarehouse", "UPDATE VORTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A'",
     Muda("SEQUENCIAL_NOTA_ENTRADA", Variant(5)), false, mtError,
     "Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro "
     "Romaneio! "},
    {"ShortFreightJustification", "",
     [](TF_Faturamento& f, TQuery& q) {
       // The justification is demanded only while the list form says that the freight is being
       // saved.
       f.GravandoFreteRomaneio = true;
       // The text has 17 characters with its blanks but 13 without those at the ends. Its refusal
       // shows that the outer blanks are not counted.
       q.FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->SetAsString("  catorze letra  ");
     },
     false, mtWarning, "É Necessário informar uma Justificativa maior que 15 caracteres"},
    {"InactiveDriver",
     "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (70, 0);"
     "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) "
     "VALUES (7, 70, 'JOSE');"
     "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 7",
     Muda("OBSERVACOES", Variant("x")), false, mtError,
     "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de "
     "Entidades! "},
    {"InactiveVehicleEvenWithoutCarrier",
     "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ATIVO_INATIVO) VALUES (3, 'I');"
     "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 9",
     Muda("CODIGO_VEICULO", Variant(3)), false, mtWarning,
     "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
};

// These names are already plain identifiers, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(Casos, RecusaGravacao, ::testing::ValuesIn(kRecusas),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DetalheRomaneio, AGoodSaveWritesTheRowAndMarksARomaneioSave) {
  // With the order still in expedition the seal typed below would be refused, as in
  // SealWithOrdersStillInExpedition.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1");
  // A leftover operation type. The multi CT-e integration is not turned on here, and the save is
  // expected to clear the field to null.
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET ID_TIPO_OPERACAO_TRANSP = 3");
  db.exec(
      "INSERT INTO VORTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) "
      "VALUES (40, 4, 'CENTRO')");
  TF_Faturamento& f = AbreMarcado();
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.DBEdit_Lacre->typeAndLeave("L-9");
    // Only the sector's code is set, and past its edit control, so no lookup runs on leaving it.
    // The id 40 expected in the stored row must come from the save.
    d.MainTable->FieldByName("CODIGO_SETOR_ENTREGA")->SetValue(Variant(4));
    // A justification of exactly fifteen characters passes.
    f.GravandoFreteRomaneio = true;
    // 6 letters, a blank, 6 letters and 2 marks make 15, the shortest text accepted.
    d.MainTable->FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->SetAsString("quinze letras!!");
    // A good save closes the screen by itself, so the callback ends without leaving it.
    d.B_Grava->userClick();
  });
  f.b_fechamento->userClick();
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_TRUE(f.grava_romaneio);
  // A single count over all the conditions: the result is 1 only if every column was written in
  // the same row.
  EXPECT_EQ(
      db.count("VORTA_VEN.ROMANEIO",
               "SEQUENCIAL_ROMANEIO = 3001 AND NUMERO_LACRE = 'L-9' AND ID_SETOR_ENTREGA = 40 "
               "AND ID_TIPO_OPERACAO_TRANSP IS NULL "
               "AND JUSTIFICATIVA_ALTERACAO_FRETE = 'quinze letras!!'"),
      1);
  // The list is searched again: sealed, the romaneio is ready to invoice and
  // leaves the list of the pending ones.
  EXPECT_EQ(Lista(), std::vector<int>{});
}

}  // namespace
}  // namespace vorta
