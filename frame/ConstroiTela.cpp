#include "frame/ConstroiTela.h"

namespace vorta {

TPanel* Painel(TComponent* owner, const std::string& nome, TWinControl* pai, TAlign alinhamento) {
  auto* p = make<TPanel>(owner, nome, pai);
  p->Align = alinhamento;
  return p;
}

TGroupBox* Grupo(TComponent* owner, const std::string& nome, TWinControl* pai,
                 const std::string& titulo) {
  auto* g = make<TGroupBox>(owner, nome, pai);
  g->Caption = titulo;
  return g;
}

TTabSheet* Pagina(TComponent* owner, const std::string& nome, TPageControl* pai,
                  const std::string& titulo) {
  auto* t = make<TTabSheet>(owner, nome, pai);
  t->Caption = titulo;
  return t;
}

TLabel* Rotulo(TComponent* owner, const std::string& nome, TWinControl* pai,
               const std::string& texto) {
  auto* l = make<TLabel>(owner, nome, pai);
  l->Caption = texto;
  return l;
}

TLabel* RotuloDe(TComponent* owner, const std::string& nome, TWinControl* controle,
                 const std::string& texto) {
  TLabel* l = Rotulo(owner, nome, controle->Parent(), texto);
  l->FocusControl = controle;
  return l;
}

void RotulaCampos(TComponent* owner,
                  std::initializer_list<std::pair<TWinControl*, const char*>> campos) {
  for (const auto& [controle, texto] : campos)
    RotuloDe(owner, "lbl" + controle->Name(), controle, texto);
}

void DaDicas(std::initializer_list<std::pair<TControl*, const char*>> botoes) {
  for (const auto& [botao, dica] : botoes) {
    botao->Hint = dica;
    botao->ShowHint = true;
  }
}

TSpeedButton* Botao(TComponent* owner, const std::string& nome, TWinControl* pai,
                    const std::string& titulo, const std::string& dica) {
  auto* b = make<TSpeedButton>(owner, nome, pai);
  b->Flat = true;
  b->Caption = titulo;
  b->Hint = dica;
  b->ShowHint = !dica.empty();
  return b;
}

TDBEdit* CampoDB(TComponent* owner, const std::string& nome, TWinControl* pai, TDataSource* fonte,
                 const std::string& campo) {
  auto* e = make<TDBEdit>(owner, nome, pai);
  if (fonte) e->bind(fonte, campo);
  return e;
}

TDBEdit* TextoDB(TComponent* owner, const std::string& nome, TWinControl* pai, TDataSource* fonte,
                 const std::string& campo) {
  TDBEdit* e = CampoDB(owner, nome, pai, fonte, campo);
  e->ReadOnly = true;
  e->TabStop = false;
  e->Color = clBtnFace;
  return e;
}

namespace {

template <class View>
View* NovaGrade(TComponent* owner, const std::string& nome, TWinControl* pai, TDataSource* fonte,
                TcxGrid** grade, const std::string& nomeView) {
  auto* grid = make<TcxGrid>(owner, nome, pai);
  auto* view = make<View>(owner, nomeView.empty() ? nome + "DBTableView1" : nomeView);
  view->DataController.SetDataSource(fonte);
  grid->AddLevel(view);
  if (grade) *grade = grid;
  return view;
}

}  // namespace

TcxGridDBTableView* Grade(TComponent* owner, const std::string& nome, TWinControl* pai,
                          TDataSource* fonte, TcxGrid** grade, const std::string& nomeView) {
  return NovaGrade<TcxGridDBTableView>(owner, nome, pai, fonte, grade, nomeView);
}

TcxGridDBBandedTableView* GradeBandas(TComponent* owner, const std::string& nome, TWinControl* pai,
                                      TDataSource* fonte, TcxGrid** grade,
                                      const std::string& nomeView) {
  return NovaGrade<TcxGridDBBandedTableView>(owner, nome, pai, fonte, grade, nomeView);
}

TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& campo,
                        const std::string& titulo, int banda) {
  TcxGridDBColumn* c = view->CreateColumn(view->Name() + campo);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
  c->Options.Editing = false;
  c->Position.BandIndex = banda;
  return c;
}

void OrdenaPorTitulo(TcxGridDBTableView* view) {
  view->OnColumnHeaderClick = [view](TObject*, TcxGridDBColumn* coluna) {
    if (!coluna) return;
    const TcxDataSortOrder ordem = coluna->SortOrder() == soAscending ? soDescending : soAscending;
    for (int i = 0; i < view->ColumnCount(); ++i)
      if (view->Columns(i) != coluna) view->Columns(i)->SetSortOrder(soNone);
    coluna->SetSortOrder(ordem);
  };
}

}  // namespace vorta
