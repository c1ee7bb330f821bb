#pragma once
// The columns a grid shows, read for a listing as plain values, so that the
// listing units need nothing of the control layer and the screens that
// print listings nothing of the report layer.
#include <string>
#include <vector>

namespace vorta {

class TDataSet;
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

enum class TAlinhamentoColuna { Esquerda, Direita, Centro };

struct TColunaListagem {
  std::string Titulo;
  std::string Campo;
  int Largura = 0;
  TAlinhamentoColuna AlinhamentoTitulo = TAlinhamentoColuna::Esquerda;
  TAlinhamentoColuna AlinhamentoDado = TAlinhamentoColuna::Esquerda;
};

struct TColunasDoGrid {
  TDataSet* DataSet = nullptr;  // nullptr: the grid shows no dataset
  std::vector<TColunaListagem> Colunas;
};

// The data grid's visible columns with their title's and their own alignment.
TColunasDoGrid ColunasVisiveisDoDBGrid(TDBGrid* grid);
// Every column of the data grid, numbers right-aligned.
TColunasDoGrid ColunasTipadasDoDBGrid(TDBGrid* grid);
// The columns of a grid view (every one, or the visible ones), texts, numbers
// and dates right-aligned.
TColunasDoGrid ColunasDaView(TcxGridDBTableView* view, bool apenasVisiveis);
TColunasDoGrid ColunasDaView(TcxGridDBBandedTableView* view, bool apenasVisiveis);

}  // namespace vorta
