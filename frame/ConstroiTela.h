#pragma once
// Small makers a screen's constructor uses to lay out its components: each
// creates a component owned by the form, named as the system names it, on
// its parent, with the one or two properties every such control is given.
// Screens built from many panels, pages and grids read top to bottom with
// them instead of repeating make<...>() and its settings.
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TPanel* Painel(TComponent* owner, const std::string& nome, TWinControl* pai,
               TAlign alinhamento = alNone);
TGroupBox* Grupo(TComponent* owner, const std::string& nome, TWinControl* pai,
                 const std::string& titulo);
TTabSheet* Pagina(TComponent* owner, const std::string& nome, TPageControl* pai,
                  const std::string& titulo);
TLabel* Rotulo(TComponent* owner, const std::string& nome, TWinControl* pai,
               const std::string& texto);
// The label that names `controle`, beside it on its parent (its
// FocusControl): what the clerk reads the control by.
TLabel* RotuloDe(TComponent* owner, const std::string& nome, TWinControl* controle,
                 const std::string& texto);
// Labels each control of the list with its text, each label named
// "lbl<control>".
void RotulaCampos(TComponent* owner,
                  std::initializer_list<std::pair<TWinControl*, const char*>> campos);
// Gives each picture button of the list the hint the clerk reads it by.
void DaDicas(std::initializer_list<std::pair<TControl*, const char*>> botoes);
// A flat button with a caption or, for a picture-only button, a hint.
TSpeedButton* Botao(TComponent* owner, const std::string& nome, TWinControl* pai,
                    const std::string& titulo, const std::string& dica = "");
// An edit of a field of `fonte`; left unbound while there is no source.
TDBEdit* CampoDB(TComponent* owner, const std::string& nome, TWinControl* pai, TDataSource* fonte,
                 const std::string& campo);
// A field's text shown beside its code: never typed, never a tab stop.
TDBEdit* TextoDB(TComponent* owner, const std::string& nome, TWinControl* pai, TDataSource* fonte,
                 const std::string& campo);
// A grid on `pai` with one view over `fonte`, named after the grid
// ("<nome>DBTableView1") unless the view's name is given.
TcxGridDBTableView* Grade(TComponent* owner, const std::string& nome, TWinControl* pai,
                          TDataSource* fonte, TcxGrid** grade = nullptr,
                          const std::string& nomeView = "");
TcxGridDBBandedTableView* GradeBandas(TComponent* owner, const std::string& nome, TWinControl* pai,
                                      TDataSource* fonte, TcxGrid** grade,
                                      const std::string& nomeView);
// A read-only column of a grid view, named "<view><campo>" as the form
// designer names them.
TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& campo,
                        const std::string& titulo, int banda = 0);
// A title click sorts the view's rows by that column alone: ascending, then
// descending on the next click of the same title.
void OrdenaPorTitulo(TcxGridDBTableView* view);

}  // namespace vorta
