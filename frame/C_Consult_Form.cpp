#include "frame/C_Consult_Form.h"

#include "frame/BotoesToolBar.h"

namespace vorta {

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner) {
  Width = 489;
  Height = 235;
  ToolButton2 = make<TBevel>(this, "ToolButton2", ToolBar1);
  b_legenda = BotaoToolBar(this, ToolBar1, "b_legenda", "&Legenda", "");
  b_legenda->SetVisible(false);
  b_grafico = BotaoToolBar(this, ToolBar1, "b_grafico", "&Gráfico", "Exibe gráfico");
  b_grafico->SetVisible(false);
  b_detalhe = BotaoToolBar(this, ToolBar1, "b_detalhe", "&Detalhes", "Exibe detalhes");
  b_imprime = BotaoToolBar(this, ToolBar1, "b_imprime", "&Imprime", "Imprime os dados");
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
}

}  // namespace vorta
