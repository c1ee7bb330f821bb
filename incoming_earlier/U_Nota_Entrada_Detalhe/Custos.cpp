// The note's account and cost object on the "Contábil" sub-tab, its
// financial distribution on "Fin&anceiro" with the totals that gate its
// payable titles, and the tab "Histórico do Bem". Distribution lines and
// history remarks are saved by their dialogs' own transactions, apart from
// the note's save; the note is saved first so that the lines refer to a
// stored note.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Custo.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

using namespace listas_nota_entrada;

namespace {

// DBEdit23Exit tests the two flags separately, so that each has its own message.
constexpr const char* kSqlEmpenhoAtivo = R"sql(
 Select ativo, tipo_empenho_financeiro from vorta_ger.empenho Where codigo_empenho = :codigo_empenho
)sql";

// The note's accounts to choose from: active financial empenhos; under the
// unified chart only leaf accounts of the note's company or of its head
// office.
constexpr const char* kSqlPesquisaEmpenhoNotaFinanceiro = R"sql(
 SELECT X.* FROM( SELECT descricao "Descrição", Codigo_Empenho "Código" FROM VORTA_GER.Empenho Where ativo = 1 and tipo_empenho_financeiro = 1 )X
)sql";

// The empenho code is matched with the account number cc.conta. If company 5 is registered in
// filial as a branch of company 1, a note of company 5 is offered the accounts of 5 and of 1. An
// account that has children is left out.
constexpr const char* kSqlPesquisaEmpenhoNotaUnificado = R"sql(
 SELECT X.* FROM( SELECT descricao "Descrição", Codigo_Empenho "Código" FROM VORTA_GER.Empenho Where ativo = 1 and tipo_empenho_financeiro = 1 )X
 ,vorta_fis.conta_contabil cc
 Where X."Código" = cc.conta
   and (cc.codigo_empresa = :codigo_empresa
        or cc.codigo_empresa in (select f.codigo_empresa from vorta_fis.filial f
                                  where f.codigo_empresa_filial = :codigo_empresa))
   and vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
)sql";

// Returns no row for an unknown code, which DBEdit24Exit refuses as it does an inactive one.
constexpr const char* kSqlObjetoCustoAtivo = R"sql(
SELECT ativo from VORTA_ger.objeto_custo where codigo_objeto_custo = :codigo_objeto_custo
)sql";

constexpr const char* kSqlPesquisaObjetoCusto = R"sql(
SELECT descricao "Descrição", Codigo_Objeto_Custo "Código" FROM VORTA_ger.Objeto_Custo Where Ativo = 1
)sql";

// Under the unified chart an account with several cost objects offers only
// those.
constexpr const char* kSqlPesquisaObjetoCustoDaConta = R"sql(
SELECT descricao "Descrição", Codigo_Objeto_Custo "Código" FROM VORTA_ger.Objeto_Custo Where Ativo = 1
 and exists (select 1 from vorta_fis.conta_contabil_objeto_custo co
              where co.codigo_objeto_custo = Objeto_Custo.codigo_objeto_custo
                and co.codigo_conta_contabil = :codigo_conta_contabil )
)sql";

// The field is made read-only rather than disabled, so it can still take the focus, and the grey
// colour shows the lock. The search button is disabled with it, since a choice there would write
// the column too.
void TravaCampo(TDBEdit* e, TSpeedButton* b, bool travado) {
  e->ReadOnly = travado;
  e->Color = travado ? clMenu : clWindow;
  b->SetEnabled(!travado);
}

}  // namespace

// Builds both tabs in order of dependence: queries and update objects first, then the grids and
// texts that show them, and the two line dialogs at the end.
void TF_Nota_Entrada_Detalhe::CriaCustos() {
  TDataSource* nota = DS_Nota();

  // "Contábil": the note's own account and cost object.
  tbsContabil = Pagina(this, "tbsContabil", PageControl2, "Contábil");
  DBEdit23 = CampoDB(this, "DBEdit23", tbsContabil, nota, "CODIGO_EMPENHO");
  lblEmpenho = RotuloDe(this, "lblEmpenho", DBEdit23, "Empenho");
  DBEdit23->OnExit = [this](TObject* s) { DBEdit23Exit(s); };
  b_empenho = BotaoTela(this, "b_empenho", tbsContabil, "", &T::b_empenhoClick);
  b_empenho->Hint = "Pesquisa Empenho";
  LigaF3(DBEdit23, b_empenho);
  TextoDB(this, "DBTextEmpenho", tbsContabil, nota, "DESCRICAO_EMPENHO");
  DBEdit24 = CampoDB(this, "DBEdit24", tbsContabil, nota, "CODIGO_OBJETO_CUSTO");
  RotuloDe(this, "lblDBEdit24", DBEdit24, "Objeto Custo");
  DBEdit24->OnExit = [this](TObject* s) { DBEdit24Exit(s); };
  b_objeto_custo = BotaoTela(this, "b_objeto_custo", tbsContabil, "", &T::b_objeto_custoClick);
  b_objeto_custo->Hint = "Pesquisa Objeto Custo";
  LigaF3(DBEdit24, b_objeto_custo);
  TextoDB(this, "DBTextObjetoCusto", tbsContabil, nota, "DESCRICAO_OBJETO_CUSTO");

  // "Fin&anceiro": the distribution.
  // The titles' concern may have laid out the tab already.
  if (!TabSheetCusto) TabSheetCusto = Pagina(this, "TabSheetCusto", PageControl1, "Fin&anceiro");
  GrCusto = Grupo(this, "GrCusto", TabSheetCusto, "Distribuição Financeira");
  TPanel* botoes = Painel(this, "PnlBotoesCusto", GrCusto, alTop);
  b_AdicionaCusto =
      BotaoTela(this, "b_AdicionaCusto", botoes, "Adiciona", &T::b_AdicionaCustoClick);
  b_ModificaCusto =
      BotaoTela(this, "b_ModificaCusto", botoes, "Modifica", &T::b_ModificaCustoClick);
  b_ExcluiCusto = BotaoTela(this, "b_ExcluiCusto", botoes, "Exclui", &T::b_ExcluiCustoClick);
  {
    // CriaLista hands back plain pointers, which are copied to the members because the handlers
    // reach the list through them. The block keeps the name l free for the history list.
    const TListaNota l = CriaLista(this, "Q_DistribuicaoCusto", "Upd_DistribuicaoCusto",
                                   "DS_DistribuicaoCusto", kSqlDistribuicaoCusto);
    Q_DistribuicaoCusto = l.Q;
    Upd_DistribuicaoCusto = l.Upd;
    DS_DistribuicaoCusto = l.DS;
  }
  // CriaLista leaves the update object without statements; without these three texts a cached line
  // could not be written.
  Upd_DistribuicaoCusto->InsertSQL.SetText(kSqlInsereCusto);
  Upd_DistribuicaoCusto->ModifySQL.SetText(kSqlAlteraCusto);
  Upd_DistribuicaoCusto->DeleteSQL.SetText(kSqlExcluiCusto);
  // The events carry the rules of a line: the insert fills keys and proposed value, the post is
  // checked, and moving between lines refreshes totals and the delete button.
  Q_DistribuicaoCusto->AfterInsert = [this](TDataSet& d) { Q_DistribuicaoCustoAfterInsert(d); };
  Q_DistribuicaoCusto->BeforePost = [this](TDataSet& d) { Q_DistribuicaoCustoBeforePost(d); };
  Q_DistribuicaoCusto->AfterScroll = [this](TDataSet& d) { Q_DistribuicaoCustoAfterScroll(d); };
  Q_DistribuicaoCusto->AfterOpen = [this](TDataSet& d) { Q_DistribuicaoCustoAfterOpen(d); };
  Q_Total_Custo = QueryDaTela(this, "Q_Total_Custo", kSqlTotalCusto);
  // Opening the totals is also what switches the title buttons, so the handler is tied before
  // anything opens the query.
  Q_Total_Custo->AfterOpen = [this](TDataSet& d) { Q_Total_CustoAfterOpen(d); };
  DS_Total_Custo = FonteDe(this, "DS_Total_Custo", Q_Total_Custo);
  Q_VerificaNotasReferenciadas =
      QueryDaTela(this, "Q_VerificaNotasReferenciadas", kSqlNotasReferenciadas);
  // Grade returns the view and sets DBGrid8 through its address; the popup menu below needs that
  // pointer.
  view_DistribuicaoCusto =
      Grade(this, "DBGrid8", GrCusto, DS_DistribuicaoCusto, &DBGrid8, "view_DistribuicaoCusto");
  Coluna(view_DistribuicaoCusto, "CODIGO_EMPENHO", "Cód.");
  Coluna(view_DistribuicaoCusto, "DESCRICAO_EMPENHO", "Empenho");
  Coluna(view_DistribuicaoCusto, "CODIGO_OBJETO_CUSTO", "Cód.");
  Coluna(view_DistribuicaoCusto, "DESCRICAO_OBJETO_CUSTO", "Objeto Custo");
  Coluna(view_DistribuicaoCusto, "CONTA", "Cód.");
  Coluna(view_DistribuicaoCusto, "DESCRICAO_CONTA_CONTABIL", "Conta Contábil");
  Coluna(view_DistribuicaoCusto, "VALOR", "Valor");
  // The handler tests the button's state itself, so a double click can't get past a disabled
  // button.
  view_DistribuicaoCusto->OnDblClick = [this](TObject* s) { b_ModificaCustoClick(s); };
  // The menu runs the same handlers as the buttons, so the checks live in the handlers and hold
  // for the shortcuts too.
  auto* menu = make<TPopupMenu>(this, "PopupMenuCusto");
  MenuItem2 = ItemMenu(this, menu, "MenuItem2", "Adiciona", "Ins",
                       [this](TObject* s) { b_AdicionaCustoClick(s); });
  MenuItem4 = ItemMenu(this, menu, "MenuItem4", "Modifica", "Enter",
                       [this](TObject* s) { b_ModificaCustoClick(s); });
  MenuItem5 = ItemMenu(this, menu, "MenuItem5", "Exclui", "Ctrl+Del",
                       [this](TObject* s) { b_ExcluiCustoClick(s); });
  DBGrid8->PopupMenu = menu;
  TPanel* totais = Painel(this, "PnlTotaisCusto", GrCusto, alBottom);
  DBText_ValorNota = TextoDB(this, "DBText_ValorNota", totais, DS_Total_Custo, "VALOR_TOTAL");
  RotuloDe(this, "lbValorNota", DBText_ValorNota, "Valor Nota");
  DBText_Distribuido =
      TextoDB(this, "DBText_Distribuido", totais, DS_Total_Custo, "VALOR_DISTRIBUIDO");
  RotuloDe(this, "lbDistribuido", DBText_Distribuido, "Distribuído");
  DBText_ADistribuir = TextoDB(this, "DBText_ADistribuir", totais, DS_Total_Custo, "A_DISTRIBUIR");
  RotuloDe(this, "lbADistribuir", DBText_ADistribuir, "A Distribuir");
  Panel9 = Painel(this, "Panel9", GrCusto, alTop);
  Edit2 = make<TEdit>(this, "Edit2", Panel9);
  RotuloDe(this, "lbTabela", Edit2, "Tabela");
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  SpeedButton2 = BotaoTela(this, "SpeedButton2", Panel9, "", &T::SpeedButton2Click);
  SpeedButton2->Hint = "Pesquisa Tabela";
  LigaF3(Edit2, SpeedButton2);
  SpeedButton3 = BotaoTela(this, "SpeedButton3", Panel9, "", &T::SpeedButton3Click);
  SpeedButton3->Hint = "Aplica Tabela";
  Label39 = Rotulo(this, "Label39", Panel9, "");

  // "Histórico do Bem".
  TabSheetEquipamento = Pagina(this, "TabSheetEquipamento", PageControl1, "Histórico do Bem");
  TPanel* hist = Painel(this, "PnlBotoesHistorico", TabSheetEquipamento, alTop);
  b_AdicionaHistorico =
      BotaoTela(this, "b_AdicionaHistorico", hist, "Adiciona", &T::b_AdicionaHistoricoClick);
  b_ModificaHist = BotaoTela(this, "b_ModificaHist", hist, "Modifica", &T::b_ModificaHistClick);
  b_ExcluiHistorico =
      BotaoTela(this, "b_ExcluiHistorico", hist, "Exclui", &T::b_ExcluiHistoricoClick);
  {
    // The history list follows the same pattern as the distribution, with its own statements and
    // row events.
    const TListaNota l = CriaLista(this, "Q_HistoricoEquip", "Upd_HistoricoEquip",
                                   "DS_HistoricoEquip", kSqlHistorico);
    Q_HistoricoEquip = l.Q;
    Upd_HistoricoEquip = l.Upd;
    DS_HistoricoEquip = l.DS;
  }
  Upd_HistoricoEquip->InsertSQL.SetText(kSqlInsereHistorico);
  Upd_HistoricoEquip->ModifySQL.SetText(kSqlAlteraHistorico);
  Upd_HistoricoEquip->DeleteSQL.SetText(kSqlExcluiHistorico);
  Q_HistoricoEquip->AfterInsert = [this](TDataSet& d) { Q_HistoricoEquipAfterInsert(d); };
  Q_HistoricoEquip->BeforePost = [this](TDataSet& d) { Q_HistoricoEquipBeforePost(d); };
  view_HistoricoEquip = Grade(this, "DBGrid9", TabSheetEquipamento, DS_HistoricoEquip, &DBGrid9,
                              "view_HistoricoEquip");
  Coluna(view_HistoricoEquip, "CODIGO_BEM", "Bem");
  Coluna(view_HistoricoEquip, "DESCRICAO", "Descrição");
  Coluna(view_HistoricoEquip, "OBSERVACAO", "Observação");
  view_HistoricoEquip->OnDblClick = [this](TObject* s) {
    if (b_ModificaHist->Enabled()) b_ModificaHistClick(s);
  };
  auto* menuHist = make<TPopupMenu>(this, "PopupMenuHistorico");
  MenuItem6 = ItemMenu(this, menuHist, "MenuItem6", "Adiciona", "Ins",
                       [this](TObject* s) { b_AdicionaHistoricoClick(s); });
  MenuItem7 = ItemMenu(this, menuHist, "MenuItem7", "Modifica", "Enter",
                       [this](TObject* s) { b_ModificaHistClick(s); });
  MenuItem8 = ItemMenu(this, menuHist, "MenuItem8", "Exclui", "Ctrl+Del",
                       [this](TObject* s) { b_ExcluiHistoricoClick(s); });
  DBGrid9->PopupMenu = menuHist;

  // The row events of both lists go through these dialogs' controls, so the dialogs must exist
  // before a line is posted.
  F_Nota_Entrada_Detalhe_Custo =
      make<TF_Nota_Entrada_Detalhe_Custo>(this, "F_Nota_Entrada_Detalhe_Custo");
  F_Nota_Entrada_Detalhe_Historico_Equipamento =
      make<TF_Nota_Entrada_Detalhe_Historico_Equipamento>(
          this, "F_Nota_Entrada_Detalhe_Historico_Equipamento");
}

// ---- the note's account and cost object ----

void TF_Nota_Entrada_Detalhe::DBEdit23Exit(TObject*) {
  // Runs when the clerk leaves the field and again, called by hand, after a choice in
  // b_empenhoClick.
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  const Variant empenho = n->FieldByName("CODIGO_EMPENHO")->Value();
  // The description is rewritten before the Null test, so an emptied code doesn't leave through
  // the return below with the old account's name untouched.
  n->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", empenho));
  if (empenho.IsNull()) return;
  const bool unificado = plano_contas_unificado == 1;
  // The cost object is adjusted first, so it already matches the new account even if one of the
  // refusals below sends the clerk back to the field.
  if (unificado) verifica_conta_contabil(ValorOuZero(empenho));
  auto e = AbreQuery(kSqlEmpenhoAtivo, {{"codigo_empenho", empenho}});
  if (e->IsEmpty()) return;
  if (ValorOuZero(e->FieldByName("ATIVO")->Value()) == 0)
    Recusa(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", mtWarning, DBEdit23);
  if (ValorOuZero(e->FieldByName("TIPO_EMPENHO_FINANCEIRO")->Value()) == 0)
    Recusa(unificado ? "Conta Contábil não ativada para Financeiro!!"
                     : "Empenho não ativado para Financeiro!!",
           mtWarning, DBEdit23);
}

// Adapts the cost object to the account in three ways. With a cost centre and exactly one object,
// that object is filled in and locked; with a cost centre and another count, the clerk chooses;
// without a cost centre the object is emptied and locked. For example, PossuiCentroCusto 1 with
// PossuiObjetoCusto 3 unlocks the field.
void TF_Nota_Entrada_Detalhe::verifica_conta_contabil(double codigo_empenho) {
  TQuery* n = Nota();
  const TDadosContaEmpenho conta = DadosContaEmpenho(codigo_empenho, Valor(n, "CODIGO_EMPRESA"));
  // Kept on the screen because b_objeto_custoClick chooses its list by it and the check of a
  // distribution line receives it.
  possui_objeto_custo = conta.PossuiObjetoCusto;
  // Two of the branches write columns, which needs the note in edit state. It is entered whichever
  // branch follows, so a mere check can leave the note being edited.
  if (!EmEdicao(n)) n->Edit();
  if (conta.PossuiCentroCusto == 1 && conta.PossuiObjetoCusto == 1) {
    n->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(conta.CodigoObjetoCusto);
    n->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(Variant(conta.DescricaoObjetoCusto));
    TravaCampo(DBEdit24, b_objeto_custo, true);
  } else if (conta.PossuiCentroCusto != 0) {
    // A closed note keeps the field as it was left.
    if (n->FieldByName("SITUACAO")->AsString() != "F") TravaCampo(DBEdit24, b_objeto_custo, false);
  } else {
    // The columns are cleared before the lock, because the clerk could not empty a locked field.
    n->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    n->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    TravaCampo(DBEdit24, b_objeto_custo, true);
  }
}

// The list offered depends on the chart in use; the choice then passes the same check as a typed
// code.
void TF_Nota_Entrada_Detalhe::b_empenhoClick(TObject*) {
  TQuery* n = Nota();
  if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
  const Variant escolha =
      plano_contas_unificado == 1
          ? PesquisaLista(kSqlPesquisaEmpenhoNotaUnificado, 2,
                          {{"codigo_empresa", n->FieldByName("CODIGO_EMPRESA")->Value()}})
          : PesquisaLista(kSqlPesquisaEmpenhoNotaFinanceiro, 2);
  if (escolha.IsNull()) return;
  // Edit state is entered only after a choice, so a search given up leaves the note as it was.
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("CODIGO_EMPENHO")->SetValue(escolha);
  // Assigning the column from code doesn't fire the field's exit event, so description and checks
  // are run by hand.
  DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe::b_objeto_custoClick(TObject*) {
  TQuery* n = Nota();
  if (DBEdit24->CanFocus()) DBEdit24->SetFocus();
  const bool unificado = plano_contas_unificado == 1;
  Variant contaContabil;
  // Refreshes possui_objeto_custo for the account now on the note before it is tested below. The
  // call may also fill, clear or lock the cost object.
  if (unificado) {
    verifica_conta_contabil(Valor(n, "CODIGO_EMPENHO"));
    contaContabil = DadosContaEmpenho(Valor(n, "CODIGO_EMPENHO"), Valor(n, "CODIGO_EMPRESA"))
                        .CodigoContaContabil;
  }
  // With 0 or 1 object, or without the unified chart, the general list is used. contaContabil may
  // then stay Null, since only the account's own list takes it.
  const bool daConta = unificado && possui_objeto_custo > 1;
  const Variant escolha = daConta ? PesquisaLista(kSqlPesquisaObjetoCustoDaConta, 2,
                                                  {{"codigo_conta_contabil", contaContabil}})
                                  : PesquisaLista(kSqlPesquisaObjetoCusto, 2);
  if (escolha.IsNull()) return;
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(escolha);
  DBEdit24Exit(DBEdit24);
}

void TF_Nota_Entrada_Detalhe::DBEdit24Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  const Variant objeto = n->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  // As with the account, the description is renewed before the Null test so an emptied code passes
  // through here too.
  n->FieldByName("DESCRICAO_OBJETO_CUSTO")
      ->SetValue(
          BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", objeto));
  if (objeto.IsNull()) return;
  auto o = AbreQuery(kSqlObjetoCustoAtivo, {{"codigo_objeto_custo", objeto}});
  // An unknown code is refused like an inactive one.
  if (o->IsEmpty() || ValorOuZero(o->FieldByName("ATIVO")->Value()) == 0)
    Recusa("Objeto de Custo não esta Ativo!!", mtWarning, DBEdit24);
}

// ---- the financial distribution ----

TQuery* TF_Nota_Entrada_Detalhe::TitulosPagar() const { return Q_Titulo_Pagar; }

// Menu items have an enabled state of their own, so they are switched together with the buttons;
// otherwise the menu would still offer what the buttons deny.
void TF_Nota_Entrada_Detalhe::HabilitaBotoesVencimento(bool Adiciona, bool Modifica, bool Exclui) {
  b_add_vencimento->SetEnabled(Adiciona);
  b_modifica_vencimento->SetEnabled(Modifica);
  b_exclui_vencimento->SetEnabled(Exclui);
  AdicionaVencimento1->Enabled = Adiciona;
  ModificaVencimento1->Enabled = Modifica;
  ExcluiVencimento1->Enabled = Exclui;
}

void TF_Nota_Entrada_Detalhe::Q_DistribuicaoCustoAfterInsert(TDataSet& d) {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // The key is drawn from the sequence at insertion, so a line given up leaves a gap in the
  // numbering.
  d.FieldByName("ID_NOTA_ENTRADA_CUSTO")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_CUSTO")));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
  // "M" sets the line apart from those with origin "A", which can be neither changed nor deleted
  // here.
  d.FieldByName("ORIGEM")->SetAsString("M");
  // A new line proposes what is still to distribute.
  Reabre(Q_Total_Custo, nota);
  // With 1000 to distribute and 600 already placed, the new line starts at 400. Without a totals
  // row the value starts Null.
  d.FieldByName("VALOR")->SetValue(
      Q_Total_Custo->IsEmpty() ? Variant() : Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
}

// Runs at each move between lines. Reopening the totals also fires Q_Total_CustoAfterOpen, so the
// title buttons are decided again along with the delete button.
void TF_Nota_Entrada_Detalhe::Q_DistribuicaoCustoAfterScroll(TDataSet& d) {
  // On a closed note neither totals nor delete button are touched, and they stay as they were last
  // set.
  if (Nota()->FieldByName("SITUACAO")->AsString() == "F") return;
  Reabre(Q_Total_Custo, Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // An empty list counts as manual, which leaves the button enabled; b_ExcluiCustoClick itself
  // stops when there is no line.
  const bool manual = d.IsEmpty() || d.FieldByName("ORIGEM")->AsString() != "A";
  b_ExcluiCusto->SetEnabled(manual);
  MenuItem5->Enabled = manual;
}

// Decides from the balance which title buttons work, so reopening Q_Total_Custo after a change to
// the distribution is what keeps them up to date.
void TF_Nota_Entrada_Detalhe::Q_Total_CustoAfterOpen(TDataSet& d) {
  // The note's value sits beside the totals it is split into, in their form.
  for (const char* campo : {"VALOR_TOTAL", "VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
    d.FieldByName(campo)->DisplayFormat = ",0.00";
  TQuery* n = Nota();
  // Outside the cost system the balance has no say, and the title buttons keep the state they
  // have.
  if (!NoSistemaDeCusto(*n)) return;
  const bool semCredito = v_credito_icms_ativo_permanente == 0;
  // The balance is compared through Centavos, since sums of decimals held in a double seldom come
  // to exactly 0. A result without rows doesn't count as a pending balance.
  if (!d.IsEmpty() && Centavos(Valor(&d, "A_DISTRIBUIR")) != 0) {
    // Titles wait until the whole value is distributed.
    DBGrid2->SetEnabled(true);
    // The grid stays enabled so that existing titles can still be looked at.
    HabilitaBotoesVencimento(false, false, false);
  } else if (n->FieldByName("SITUACAO")->AsString() != "F" && vObrigatorioTituloPagar != 2) {
    // Reached with nothing left to distribute on a note that isn't closed. A
    // v_credito_icms_ativo_permanente other than 0 still keeps all three off.
    HabilitaBotoesVencimento(semCredito, semCredito, semCredito);
  } else {
    // A closed note, or a vObrigatorioTituloPagar of 2, allows at most changing a title, not
    // adding or deleting one.
    HabilitaBotoesVencimento(false, semCredito, false);
  }
}

void TF_Nota_Entrada_Detalhe::b_AdicionaCustoClick(TObject*) {
  // Menu and shortcut call the handler without going through the button, so its state is tested
  // here.
  if (!b_AdicionaCusto->Enabled()) return;
  TQuery* n = Nota();
  // The refusals come before the save, so a refused click doesn't store the note as a side effect.
  RecusaAntesDoCusto(*n);
  if (EmEdicao(n)) GravaNotaAntes();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // Read after the save, since the total to distribute may have changed with it.
  Reabre(Q_Total_Custo, nota);
  // Both figures are needed. Value 1000 with 1000 distributed leaves 0 and is refused; a note of
  // value 0 with nothing distributed also leaves 0 but may still receive a line.
  if (!Q_Total_Custo->IsEmpty() && Centavos(Valor(Q_Total_Custo, "A_DISTRIBUIR")) == 0 &&
      Centavos(Valor(Q_Total_Custo, "VALOR_DISTRIBUIDO")) > 0)
    Recusa("Não há mais Saldo a ser Distribuído!!!");
  // A list already open is kept, so the dialog inserts into the rows the grid is showing.
  if (!Q_DistribuicaoCusto->Active()) Reabre(Q_DistribuicaoCusto, nota);
  F_Nota_Entrada_Detalhe_Custo->NovoRegistro(Q_DistribuicaoCusto);
  // Shows the balance the dialog left and, through its AfterOpen, frees or holds the title
  // buttons.
  Reabre(Q_Total_Custo, nota);
}

void TF_Nota_Entrada_Detalhe::b_ModificaCustoClick(TObject*) {
  if (Vazio(Q_DistribuicaoCusto)) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // This test and the next stand before the one on the button, so the clerk is told the reason
  // even when the button is disabled.
  if (LinhaDoItem(nota, Q_DistribuicaoCusto->FieldByName("CODIGO_EMPENHO")->Value()))
    Recusa(kItemAlteraDistribuicao, mtInformation);
  if (Q_DistribuicaoCusto->FieldByName("ORIGEM")->AsString() == "A")
    Recusa(kOrigemItemDistribuicao, mtInformation);
  if (!b_ModificaCusto->Enabled()) return;
  // PermiteExcluir covers changing as well as deleting a line; at 0 both are refused.
  const TPermissoesDistribuicao permissoes = PermissoesDistribuicao();
  if (permissoes.PermiteExcluir == 0)
    Recusa("Usuário não possui permissão para alterar a Distribuição Financeira !", mtInformation);
  TQuery* titulos = TitulosPagar();
  // The titles are examined only if the configuration asks for approval, there are titles, and the
  // user has TemFuncionario set with AlterarDistribuicao 0. Missing one of these, the change goes
  // on without looking at them.
  if (ValorOuZero(ValorConfiguracao("APROVACAO_PAGAMENTO")) == 1 && titulos && !Vazio(titulos) &&
      permissoes.TemFuncionario && permissoes.AlterarDistribuicao == 0) {
    // From the title the clerk stands on to the last.
    for (; !titulos->Eof(); titulos->Next())
      if (TituloAprovado(titulos))
        Recusa(
            "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !",
            mtInformation);
  }
  // Shared by the normal path and the second attempt below, so both reset the dialog's flag and
  // read the totals again afterwards.
  auto mostra = [&] {
    F_Nota_Entrada_Detalhe_Custo->vchecaFormShow = 0;
    F_Nota_Entrada_Detalhe_Custo->AlteraRegistro(Q_DistribuicaoCusto);
    Reabre(Q_Total_Custo, nota);
  };
  try {
    // A closed note isn't saved here even if it is in edit state; its line goes straight to the
    // dialog.
    if (EmEdicao(n) && n->FieldByName("SITUACAO")->AsString() != "F") GravaNotaAntes();
    mostra();
  } catch (const EAbort&) {
    // EAbort is the silent way out of an operation. It has to be caught before the general
    // handler, which would show a message and open the dialog again.
    throw;
  } catch (const std::exception& e) {
    // The line can still be corrected; the note's pending changes go.
    Application().MessageBox(e.what(), "Atenção", MB_ICONWARNING);
    // Cancel drops what could not be saved and ends the edit state, so the note is put back into
    // it before the dialog reopens. This second attempt is outside the try: a new error leaves the
    // method.
    n->Cancel();
    if (!EmEdicao(n)) n->Edit();
    mostra();
  }
}

void TF_Nota_Entrada_Detalhe::b_ExcluiCustoClick(TObject*) {
  // The emptiness test also protects the reading of a current line by the dialog's deletion.
  if (!b_ExcluiCusto->Enabled() || Vazio(Q_DistribuicaoCusto)) return;
  const TPermissoesDistribuicao permissoes = PermissoesDistribuicao();
  if (permissoes.PermiteExcluir == 0)
    Recusa("Usuário não possui permissão para excluir a Distribuição Financeira !", mtInformation);
  TQuery* titulos = TitulosPagar();
  if (ValorOuZero(ValorConfiguracao("APROVACAO_PAGAMENTO")) == 1 && titulos && !Vazio(titulos) &&
      TituloAprovado(titulos) && permissoes.TemFuncionario && permissoes.AlterarDistribuicao == 0)
    Recusa(
        "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !",
        mtInformation);
  F_Nota_Entrada_Detalhe_Custo->ExcluiRegistro(Q_DistribuicaoCusto);
  // The deleted line's value returns to the balance, which may hold the title buttons again.
  Reabre(Q_Total_Custo, Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

// Gathers what the shared check needs from the note and the open dialog and leaves the rules to
// VerificaLinhaDistribuicao. The post comes from the dialog, so its controls and its copy of
// plano_contas_unificado are used, not the screen's.
void TF_Nota_Entrada_Detalhe::Q_DistribuicaoCustoBeforePost(TDataSet& d) {
  TQuery* n = Nota();
  TF_Nota_Entrada_Detalhe_Custo* editor = F_Nota_Entrada_Detalhe_Custo;
  TContextoLinhaDistribuicao c;
  c.Empresa = Valor(n, "CODIGO_EMPRESA");
  c.Unificado = editor->plano_contas_unificado == 1;
  c.PossuiObjetoCusto = possui_objeto_custo;
  // A reference query that is closed or empty counts as 0, not referenced.
  c.Referencia = {Vazio(Q_VerificaNotasReferenciadas)
                      ? 0
                      : static_cast<int>(Valor(Q_VerificaNotasReferenciadas, "REFERENCIADA")),
                  n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()};
  // Controls of the dialog, not of this screen, since that is where the line is being typed.
  c.FocoObjeto = editor->DBEdit1;
  c.FocoConta = editor->DBEdit3;
  // The editor shows what the account allows before the line is read.
  c.VerificaConta = [editor](double empenho) { editor->verifica_conta_contabil(empenho); };
  VerificaLinhaDistribuicao(d, c);
}

void TF_Nota_Entrada_Detalhe::SpeedButton2Click(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaTabelaRateio, 1, "", pgWordSearch, 1, 2);
  if (escolha.IsNull()) return;
  // Text set from code doesn't fire the exit event, so Edit2Exit is called to show the table's
  // name.
  Edit2->SetText(escolha.AsString());
  Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe::Edit2Exit(TObject*) {
  // An id without a description gives an empty caption, so the name of a table chosen earlier
  // doesn't stay beside a new id. The text itself isn't checked here; SpeedButton3Click does that
  // before using it.
  Label39->Caption = Nvl(BuscaValorCampo("VORTA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO",
                                         Variant(Trim(Edit2->Text()))),
                         Variant(""))
                         .AsString();
}

// Fills the distribution from an apportionment table. The order is refusals, save of the note,
// check of the id, confirmation, and then the inclusion.
void TF_Nota_Entrada_Detalhe::SpeedButton3Click(TObject*) {
  TQuery* n = Nota();
  RecusaAntesDoCusto(*n);
  if (EmEdicao(n)) GravaNotaAntes();
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  // The table's id is typed by the clerk: only a number reaches the call.
  const double id = TextoParaValor(tabela, -1);
  // The second test catches text that yields a number but isn't made of digits alone: "12" passes,
  // while "1,5" and "-3" are refused.
  if (id < 0 || SomenteNumeros(tabela) != tabela)
    Recusa("'" + tabela + "' não é uma tabela de rateio válida!", mtError, Edit2);
  // Pending changes to the note are already stored at this point; answering no skips just the
  // table.
  if (MessageDlg(
          "Deseja incluir a Distribuição Financeira com base na Tabela " + Label39->Caption + "?",
          mtConfirmation, mbYesNo) != mrYes)
    return;
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  IncluiPelaTabela(id, nota);
  // The lines were added apart from the list on screen, which shows them only after being opened
  // again.
  Reabre(Q_DistribuicaoCusto, nota);
}

// ---- the equipment history ----

void TF_Nota_Entrada_Detalhe::b_AdicionaHistoricoClick(TObject*) {
  if (!b_AdicionaHistorico->Enabled()) return;
  // Saved without asking whether the note is being edited, unlike the distribution's handlers. The
  // note's key is read afterwards, when the stored row exists for the history line to refer to.
  GravaNotaAntes();
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!Q_HistoricoEquip->Active()) Reabre(Q_HistoricoEquip, nota);
  F_Nota_Entrada_Detalhe_Historico_Equipamento->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe::b_ModificaHistClick(TObject*) {
  if (!b_ModificaHist->Enabled() || Vazio(Q_HistoricoEquip)) return;
  F_Nota_Entrada_Detalhe_Historico_Equipamento->AlteraRegistro(Q_HistoricoEquip);
  // The list is read again so that the grid shows the row as stored.
  Reabre(Q_HistoricoEquip, Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe::b_ExcluiHistoricoClick(TObject*) {
  // Stands in for the button's state when the call comes from the menu, and stops when there is no
  // line to delete.
  if (!b_ExcluiHistorico->Enabled() || Vazio(Q_HistoricoEquip)) return;
  F_Nota_Entrada_Detalhe_Historico_Equipamento->ExcluiRegistro(Q_HistoricoEquip);
}

// Ties the new line to the note and gives it its own key before the dialog shows it, so neither is
// left for the clerk to fill.
void TF_Nota_Entrada_Detalhe::Q_HistoricoEquipAfterInsert(TDataSet& d) {
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  d.FieldByName("ID_HISTORICO_NOTA_EQUIPAMENTO")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
}

// DBEdit4 of the dialog is handed over as the control for the check to point to.
void TF_Nota_Entrada_Detalhe::Q_HistoricoEquipBeforePost(TDataSet& d) {
  VerificaHistoricoEquipamento(d, F_Nota_Entrada_Detalhe_Historico_Equipamento->DBEdit4);
}

// Set at each opening, so the lines show their value in the same form as the totals below the
// grid.
void TF_Nota_Entrada_Detalhe::Q_DistribuicaoCustoAfterOpen(TDataSet& d) {
  d.FieldByName("VALOR")->DisplayFormat = ",0.00";
}

}  // namespace vorta
