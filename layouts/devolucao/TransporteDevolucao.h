#pragma once
// The item area of a return note that goes on over further sheets: the rows
// in the query's order, a sheet closed with the running total carried out
// when it is full, the next one opening with that total carried in.
#include <functional>
#include <initializer_list>

namespace vorta {

class TQuery;
class TRDprint;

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
  // The row's share of the running total; its VALOR_TOTAL_PRODUTO when not
  // given.
  std::function<double()> Valor;
  std::function<void(int linha, double total)> Entrada, Saida;
  // Closes a full sheet (its foot, given the sheet's number and the note's
  // sheets), starts the next one and prints its header.
  std::function<void(int folha, int folhas)> Fecha;
};

// The carried totals as the forms print them: "A TRANSPORTAR" and "DE
// TRANSPORTE" followed by dots with the total at the end of the value
// column, or the short texts with the total right after them, at the
// columns given.
void TransporteComPontos(TTransporteDevolucao& Regras, TRDprint& RD);
void TransporteCurto(TTransporteDevolucao& Regras, TRDprint& RD, int ColunaEntrada,
                     int ColunaSaida);

// A run of asterisks over a box of a sheet the note goes on from.
struct TAsteriscos {
  int Linha, Coluna, Quantos;
};
void ImprimeAsteriscos(TRDprint& RD, std::initializer_list<TAsteriscos> Caixas);
// The same run over the same columns of several lines.
void ImprimeAsteriscos(TRDprint& RD, std::initializer_list<int> Linhas,
                       std::initializer_list<int> Colunas, int Quantos);

// Lays out the rows of Itens (open; from its first row on) and returns the
// number of sheets they took; Linha is left on the last row's line.
int TransportaItens(TQuery& Itens, const TTransporteDevolucao& Regras, int& Linha);

}  // namespace vorta
