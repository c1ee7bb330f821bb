/*
 * Runs settlement commands on screens it reaches through global pointers: the list, the detail and
 * the item screen. The buttons hold the actions, while the popup items with an action only click
 * an enabled button, so Habilita governs mouse and keyboard alike. A caller sets Habilita before
 * showing the window. FormShow then reads the parameters of the list row's company, whose funrural
 * name goes into the captions and later into the rate message.
 */
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_CalculoFaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoPesquisa.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_FaturamentoEntradaAtalhos* F_FaturamentoEntradaAtalhos = nullptr;

namespace {

const char* const kSqlParametrosAtalhos = R"sql(
SELECT /*PRG# 3320*/ P.* FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

TF_FaturamentoEntradaAtalhos::TF_FaturamentoEntradaAtalhos(TComponent* owner)
    : TCF_FaturamentoEntradaAtalhos(owner) {
  Caption = "Atalhos para o Faturamento de Entrada";
  Width = 330;
  Height = 190;
  F_FaturamentoEntradaAtalhos = this;

  // Stays closed until FormShow binds the company, so a reader outside FormShow has to test Active
  // first.
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametrosAtalhos);

  SpeedButton3 = Botao(this, "SpeedButton3", this, "&Visualiza Todos os Registros");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton5 = Botao(this, "SpeedButton5", this, "&Insere Acerto Real");
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  SpeedButton2 = Botao(this, "SpeedButton2", this, "&Recalcular Acerto sobre a Pauta");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  // The captions name the company's funrural label once shown.
  SpeedButton4 = Botao(this, "SpeedButton4", this, "Visualiza &Alíquota Desconto");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  Label1 = Rotulo(this, "Label1", this, "");
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", this);
  CheckBox1->Caption = "&Utilizar 2.3 para a Alíquota Desconto";

  // The item clicks the button instead of calling the handler, and tests Enabled first, so Ctrl+T
  // does nothing where the caller has not offered the command. The next three items follow the
  // same pattern.
  ItemMenu(this, PopupMenu3, "VisualizaTodos1", "&Visualiza Todos os Registros", "Ctrl+T",
           [this](TObject*) {
             if (SpeedButton3->Enabled()) SpeedButton3->Click();
           });
  ItemMenu(this, PopupMenu3, "InsereAcertoReal1", "&Insere Acerto Real", "Ctrl+R",
           [this](TObject*) {
             if (SpeedButton5->Enabled()) SpeedButton5->Click();
           });
  ItemMenu(this, PopupMenu3, "Recalcular1", "&Recalcular Acerto sobre a Pauta", "Ctrl+F",
           [this](TObject*) {
             if (SpeedButton2->Enabled()) SpeedButton2->Click();
           });
  ItemMenu(this, PopupMenu3, "VisualizaAliquota1", "Visualiza &Alíquota ", "Ctrl+A",
           [this](TObject*) {
             if (SpeedButton4->Enabled()) SpeedButton4->Click();
           });
  // A command the window never carried out: kept out of sight rather than
  // offered doing nothing.
  Utilizar22 = ItemMenu(this, PopupMenu3, "Utilizar22", "&Utilizar 2.2 para Alíquota Funrural",
                        "Ctrl+U", nullptr);
  Utilizar22->Visible = false;
}

TF_FaturamentoEntradaAtalhos::~TF_FaturamentoEntradaAtalhos() {
  // Cleared only if it still points here: destroying an older window must not wipe the pointer to
  // a newer one.
  if (F_FaturamentoEntradaAtalhos == this) F_FaturamentoEntradaAtalhos = nullptr;
}

// Sets all four commands at once, so nothing carries over from the previous caller. With (true,
// true, false, false), for example, Ctrl+T and Ctrl+R work while Ctrl+F and Ctrl+A are ignored.
// CheckBox1 is not affected.
void TF_FaturamentoEntradaAtalhos::Habilita(bool VisualizaTodos, bool InsereReal, bool Recalcula,
                                            bool Aliquota) {
  SpeedButton3->SetEnabled(VisualizaTodos);
  SpeedButton5->SetEnabled(InsereReal);
  SpeedButton2->SetEnabled(Recalcula);
  SpeedButton4->SetEnabled(Aliquota);
  Label1->SetEnabled(Aliquota);
}

void TF_FaturamentoEntradaAtalhos::FormShow(TObject* Sender) {
  TCF_FaturamentoEntradaAtalhos::FormShow(Sender);
  TF_FaturamentoEntrada* lista = F_FaturamentoEntrada;
  // Without a current row there is no company to look up; the captions and the option keep what
  // they had.
  if (!lista || lista->MainTable->IsEmpty()) return;
  Q_Parametros->Close();
  // The company comes from the list's current row, not from its combo.
  Q_Parametros->ParamByName("CODIGO_EMPRESA")
      .SetValue(lista->MainTable->FieldByName("Empresa")->AsVariant());
  Q_Parametros->Open();
  const std::string nome = Q_Parametros->IsEmpty()
                               ? std::string()
                               : Q_Parametros->FieldByName("DESCRICAO_FUNRURAL")->AsString();
  CheckBox1->Caption = "&Utilizar 2.3 para a Alíquota " + nome;
  SpeedButton4->Caption = "Visualiza &Alíquota " + nome;
  Label1->Caption = nome;
  // The option is preset only while a detail is open and the company's parameter is 1; otherwise
  // the user's last choice stays. A row with Funrural 1 unticks it, one with 0 ticks it.
  if (F_FaturamentoDetalhe && !Q_Parametros->IsEmpty() &&
      ValorOuZero(Q_Parametros->FieldByName("UTILIZA_ALIQUOTA_DESCONTO")->Value()) == 1)
    CheckBox1->SetChecked(NumeroCampo(lista->MainTable, "Funrural") != 1);
}

// Flips the list's hidden checkbox, then runs the search, which reads that checkbox while
// composing its statements. The order matters: searching first would show the old state.
void TF_FaturamentoEntradaAtalhos::SpeedButton3Click(TObject*) {
  TF_FaturamentoEntrada* lista = F_FaturamentoEntrada;
  if (!lista) return;
  lista->CheckBox1->SetChecked(!lista->CheckBox1->Checked());
  lista->F_FaturamentoPesquisa->SpeedButton1->Click();
}

void TF_FaturamentoEntradaAtalhos::SpeedButton5Click(TObject*) {
  F_FaturamentoDetalheSituacao =
      make<TF_FaturamentoDetalheSituacao>(this, "F_FaturamentoDetalheSituacao");
  // Frees the dialog on every way out, exceptions included, and resets the global so that nobody
  // finds a dead window.
  ScopeExit libera([] {
    if (F_FaturamentoDetalheSituacao) F_FaturamentoDetalheSituacao->Free();
    F_FaturamentoDetalheSituacao = nullptr;
  });
  F_FaturamentoDetalheSituacao->ShowModal();
}

void TF_FaturamentoEntradaAtalhos::SpeedButton2Click(TObject*) {
  TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
  // The recalculation needs a current lot, so the item screen must exist and its lots be open and
  // not empty.
  if (!item || !item->Q_LotesAbatidos->Active() || item->Q_LotesAbatidos->IsEmpty()) return;
  auto* calculo = make<TF_CalculoFaturamentoEntrada>(this, "F_CalculoFaturamentoEntrada");
  ScopeExit libera([calculo] { calculo->Free(); });
  // The lot must be set before ShowModal, which returns only after the dialog closes.
  calculo->lote = NumeroCampo(item->Q_LotesAbatidos, "ID_LOTE_ABATE");
  calculo->ShowModal();
}

void TF_FaturamentoEntradaAtalhos::SpeedButton4Click(TObject*) {
  if (!F_FaturamentoDetalhe || F_FaturamentoDetalhe->Q_Acerto->IsEmpty()) return;
  // The parameters can still be closed here if FormShow found an empty list; the message then
  // shows the rate without a name.
  const std::string nome = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                               ? Q_Parametros->FieldByName("DESCRICAO_FUNRURAL")->AsString()
                               : std::string();
  MessageDlg("Alíquota " + nome + ": " +
                 F_FaturamentoDetalhe->Q_Acerto->FieldByName("ALIQUOTA_FUNRURAL")->AsString(),
             mtInformation, {mbOK});
}

}  // namespace vorta
