/*
 * Lists prescriptions for a set of notes and passes the chosen ones on for printing. Both
 * hand-overs go through the CLAUSULA_IN table: the list query reads note ids under key 1, which
 * must be there before it is opened, and b_ImprimirClick writes prescription ids under key 0
 * before calling the notes screen.
 */
#include "invoicing/U_Receituarios.h"

#include <string>
#include <tuple>

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Receituarios* F_Receituarios = nullptr;

namespace {

// RPAD makes the product code exactly 8 characters wide, so the descriptions line up: 1234 gets
// four blanks before the dash. A longer code would be cut to 8.
const char* const kReceituarioB = R"sql(
SELECT /*PRG# 4405*/ E.ID_EMISSAO_RECEITUARIO, E.NUMERO_RECEITUARIO, NS.NOTA_SAIDA,
       RPAD(TO_CHAR(PR.CODIGO_PRODUTO), 8) || ' - ' || PR.DESCRICAO PRODUTO
  FROM VORTA_AGR.EMISSAO_RECEITUARIO E, VORTA_VEN.ITEM_SAIDA_PRODUTO I,
       VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PRODUTO PR
 WHERE I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1)
 ORDER BY NS.NOTA_SAIDA, E.NUMERO_RECEITUARIO
)sql";

}  // namespace

TF_Receituarios::TF_Receituarios(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Receituarios";
  auto botao = [this](const char* name, const char* caption,
                      void (TF_Receituarios::*handler)(TObject*)) {
    return BotaoPlano(this, ToolBar1, name, caption, handler);
  };
  b_Selecionar = botao("b_Selecionar", "&Selecionar Todos", &TF_Receituarios::b_SelecionarClick);
  b_Imprimir = botao("b_Imprimir", "&Imprimir", &TF_Receituarios::b_ImprimirClick);
  auto item = [this](const char* name, const char* caption, const char* atalho, TSpeedButton* b) {
    // The menu items click the toolbar buttons instead of having handlers of their own, so both
    // ways run the same code. The lambda keeps the button's pointer, hence the buttons are created
    // first.
    return ItemMenu(this, PopupMenu3, name, caption, atalho, [b](TObject*) { b->Click(); });
  };
  SelecionarTodos1 = item("SelecionarTodos1", "&Selecionar Todos", "Ctrl+A", b_Selecionar);
  Imprimir1 = item("Imprimir1", "&Imprimir", "Ctrl+P", b_Imprimir);

  Q_ReceituarioB = QueryDaTela(this, "Q_ReceituarioB", kReceituarioB);
  DS_ReceituarioB = FonteDe(this, "DS_ReceituarioB", Q_ReceituarioB);

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_ReceituarioB);
  cxGrid1DBTableView1->DataController.KeyFieldNames = "ID_EMISSAO_RECEITUARIO";
  cxGrid1DBTableView1->OptionsSelection.MultiSelect = true;
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NUMERO_RECEITUARIO", "Receita", 70}, std::tuple{"NOTA_SAIDA", "Nota", 70},
        std::tuple{"PRODUTO", "Produto", 300}}) {
    auto* c = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
  }
}

TF_Receituarios::~TF_Receituarios() {
  if (F_Receituarios == this) F_Receituarios = nullptr;
}

void TF_Receituarios::b_SelecionarClick(TObject*) { cxGrid1DBTableView1->SelectAll(); }

void TF_Receituarios::b_ImprimirClick(TObject*) {
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  bool atualSelecionada = false;
  // Having a selection is not enough; the focused row must be part of it. With rows 2 and 5
  // selected and the focus on row 7, printing is refused.
  for (int i = 0; i < view->SelectedRowCount(); ++i)
    if (view->SelectedRows(i).Index == view->FocusedRowIndex()) atualSelecionada = true;
  if (view->SelectedRowCount() == 0 || !atualSelecionada) {
    Recusa("ATENÇÃO: É necessário selecionar o(s) receituario(s) !", mtInformation, cxGrid1);
  }
  // Drops the ids of an earlier print, which would otherwise be printed along with these.
  LimpaClausulaIn(0);
  const int indice = Q_ReceituarioB->FieldByName("ID_EMISSAO_RECEITUARIO")->Index();
  // Uses RecNo, the record's place in the query, where the focus test above uses Index, the row's
  // place in the view. The two can differ once the grid is sorted.
  for (int i = 0; i < view->SelectedRowCount(); ++i)
    InsereClausulaIn(0, Q_ReceituarioB->RowValue(view->SelectedRows(i).RecNo, indice));
  F_Nota_Faturada->Imprime_Receituario();
}

}  // namespace vorta
