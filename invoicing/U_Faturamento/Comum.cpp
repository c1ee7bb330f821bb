/*
 * Small routines the invoicing screen's source files call to build controls and grid columns and
 * to apply shared rules. The creating functions hand back the object they made, so the caller can
 * go on to place it, bind it or attach events. The rest test or set values on what they are given,
 * and nothing here keeps state between calls.
 */
#include "invoicing/U_Faturamento/Comum.h"

#include "frame/RotinasControles.h"
#include "platform/core/Format.h"

namespace vorta::faturamento {

namespace {
// An entry's position is its meaning: DatasDoPeriodo switches on 0 to 5 and kPeriodoPersonalizado
// is 6, so inserting or reordering a text here means changing both.
const char* const kPeriodos[] = {
    "Hoje",     "Ontem",       "Esta Semana",          "Semana Passada",
    "Este Mês", "Mês Passado", "Periodo Personalizado"};
}  // namespace

bool RamoFrigorifico(const std::string& ramo) {
  // Upper-casing first lets "frig" match "FRIG". Spaces are not trimmed, and an empty branch gives
  // false.
  std::string r = UpperCase(ramo);
  return r == "FRIG" || r == "SOAP";
}

void ExigeUmMarcado(int marcados, const char* nenhum, const char* varios) {
  if (marcados == 0) Recusa(nenhum);
  if (marcados > 1) Recusa(varios);
}

void BindMarca(TQuery* q, const char* param, const TCheckBox* caixa) {
  q->ParamByName(param).SetAsInteger(caixa->Checked() ? 1 : 0);
}

void Formata(TDataSet& ds, const char* campo, const char* formato) {
  if (TField* f = ds.FindField(campo)) f->DisplayFormat = formato;
}

TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& name, const std::string& field,
                        const std::string& caption) {
  TcxGridDBColumn* c = view->CreateColumn(name);
  c->DataBinding.FieldName = field;
  c->Caption = caption;
  c->Options.Editing = false;
  return c;
}

TcxGridDBColumn* ColunaMarca(TcxGridDBTableView* view, const std::string& name,
                             const std::string& field) {
  TcxGridDBColumn* c = view->CreateColumn(name);
  c->DataBinding.FieldName = field;
  c->Properties.CheckBox = true;
  c->Properties.ValueChecked = "1";
  c->Properties.ValueUnchecked = "0";
  return c;
}

bool PintaLinhaFocada(TcxGridDBTableView* view, int RowIndex, TcxCellStyle& Style) {
  // On false the style is left untouched, so the caller may still colour the row by its own rules.
  if (RowIndex != view->FocusedRowIndex()) return false;
  Style.Color = 6956042;
  Style.TextColor = clWhite;
  return true;
}

TButton* BotaoTela(TComponent* dono, const char* name, TWinControl* parent, const char* caption,
                   const char* hint) {
  auto* b = make<TButton>(dono, name, parent);
  b->Caption = caption;
  b->Hint = hint;
  b->ShowHint = true;
  return b;
}

TComboBox* CriaComboPeriodo(TComponent* dono, const char* name, TWinControl* parent) {
  auto* c = make<TComboBox>(dono, name, parent);
  c->Style = csDropDownList;
  for (const char* p : kPeriodos) c->Items.Add(p);
  // The entries must be in before the index is set, since index 0 selects "Hoje".
  c->SetItemIndex(0);
  return c;
}

TPanel* CriaPainelDatas(TComponent* dono, const char* name, TWinControl* parent,
                        const char* inicial, const char* final, TcxDateEdit*& dInicial,
                        TcxDateEdit*& dFinal) {
  auto* p = make<TPanel>(dono, name, parent);
  p->Hide();
  // Both dates have the panel as parent, so showing or hiding it takes them along.
  dInicial = make<TcxDateEdit>(dono, inicial, p);
  dFinal = make<TcxDateEdit>(dono, final, p);
  return p;
}

TCheckBox* CriaCaixaEstado(TComponent* dono, TWinControl* parent, const char* name,
                           const char* caption, TColor cor) {
  auto* c = make<TCheckBox>(dono, name, parent);
  c->Caption = caption;
  c->Color = cor;
  return c;
}

}  // namespace vorta::faturamento
