#include "frame/C_Consult_Form5.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner) : TF_Single_Form5(owner) {
  B_Sair->Hint = "Fechar a janela";
  ToolButton2 = make<TBevel>(this, "ToolButton2", ToolBar1);
  B_Localiza = BotaoToolBar(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
  b_detalhe =
      BotaoToolBar(this, ToolBar1, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado");
  b_imprime =
      BotaoToolBar(this, ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta");
  b_grafico = BotaoToolBar(this, ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta");
  b_grafico->SetVisible(false);
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
}

void TF_Consult_Form5::B_LocalizaClick(TObject*) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(TColumn* Column) {
  if (!Column || !Column->Field()) return;
  auto* query = dynamic_cast<TQuery*>(Column->Field()->DataSet());
  if (!query) return;
  OrdenaQuery(query, "ORDER BY " + CampoEntreAspas(Column->Field()->FieldName()));
}

}  // namespace vorta
