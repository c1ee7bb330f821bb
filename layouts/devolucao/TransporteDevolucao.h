#pragma once
// The item area of a return note that goes on over further sheets: the rows
// in the query's order, a sheet closed with the running total carried out
// when it is full, the next one opening with that total carried in.
#include <functional>

namespace vorta {

class TQuery;

struct TTransporteDevolucao {
  // The line before the first row, on the first sheet and on every further
  // one.
  int Inicio = 0;
  // Lines of rows a sheet holds: the first, and each further one once a
  // carried total has been printed in the note.
  int Primeira = 0, Seguintes = 0;
  // Whether a sheet filled by the note's last row is closed too (the totals
  // then print alone on a sheet of their own).
  bool FechaCheia = false;
  // Whether a negative carried total is printed (else only one above 0).
  bool TransportaNegativo = false;
  // Lines the current row takes; 1 when not given.
  std::function<int()> Linhas;
  // Prints the current row from the line given and leaves the line on the
  // row's last one.
  std::function<void(int& linha)> Item;
  // The row's share of the running total.
  std::function<double()> Valor;
  std::function<void(int linha, double total)> Entrada, Saida;
  // Closes a full sheet (its foot, given the sheet's number and the note's
  // sheets), starts the next one and prints its header.
  std::function<void(int folha, int folhas)> Fecha;
};

// Lays out the rows of Itens (open; from its first row on) and returns the
// number of sheets they took; Linha is left on the last row's line.
int TransportaItens(TQuery& Itens, const TTransporteDevolucao& Regras, int& Linha);

}  // namespace vorta
