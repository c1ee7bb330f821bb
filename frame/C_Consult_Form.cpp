#include "frame/C_Consult_Form.h"

namespace vorta {

namespace {

TSpeedButton* botao(TForm* form, const char* name, TWinControl* bar, const char* caption,
                    const char* hint, bool visible) {
  auto* b = make<TSpeedButton>(form, name, bar);
  b->Caption = caption;
  b->Hint = hint;
  b->ShowHint = !std::string(hint).empty();
  b->SetVisible(visible);
  return b;
}

}  // namespace

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner) {
  Width = 489;
  Height = 235;
  ToolButton2 = make<TBevel>(this, "ToolButton2", ToolBar1);
  b_legenda = botao(this, "b_legenda", ToolBar1, "&Legenda", "", false);
  b_grafico = botao(this, "b_grafico", ToolBar1, "&Gráfico", "Exibe gráfico", false);
  b_detalhe = botao(this, "b_detalhe", ToolBar1, "&Detalhes", "Exibe detalhes", true);
  b_imprime = botao(this, "b_imprime", ToolBar1, "&Imprime", "Imprime os dados", true);
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
}

}  // namespace vorta
