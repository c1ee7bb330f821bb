/*
 * Lays a note's rows over as many sheets as they need, closing a full one with the running total
 * and opening the next with it. A first pass counts the sheets and a second prints them through
 * the callbacks in the rules; both rewind the query and advance by the same row heights. The
 * remaining functions supply the usual carry texts and fill boxes with asterisks.
 */
#include "layouts/devolucao/TransporteDevolucao.h"

#include "frame/RotinasNumeros.h"
#include "invoicing/RotinasTextoFixo.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

int LinhasDoItem(const TTransporteDevolucao& r) { return r.Linhas ? r.Linhas() : 1; }

// The sheets the rows will take, counted before the first is printed, so
// that every sheet can say which of how many it is.
int ContaFolhas(TQuery& itens, const TTransporteDevolucao& r) {
  // With Primeira 15, Seguintes 14 and rows of one line, 30 rows break after the 15th and the 29th
  // and give 3 sheets. 15 rows give 1, or 2 with FechaCheia; no rows give 0.
  int folhas = 0, naFolha = 0, capacidade = r.Primeira;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    if (folhas == 0) folhas = 1;
    naFolha += LinhasDoItem(r);
    const bool segue = itens.RecNo() < itens.RecordCount();
    if (naFolha >= capacidade && (segue || r.FechaCheia)) {
      ++folhas;
      naFolha = 0;
      capacidade = r.Seguintes;
    }
  }
  itens.First();
  return folhas;
}

}  // namespace

void TransporteComPontos(TTransporteDevolucao& r, TRDprint& rd) {
  // Both totals end in column 74: 10 wide from 65 here, 9 wide from 66 in Saida. The callbacks
  // hold the printer by reference, so it must outlive the rules.
  r.Entrada = [&rd](int linha, double total) {
    rd.Imp(linha, 8, "DE TRANSPORTE" + std::string(43, '.'));
    rd.Imp(linha, 65, RetRec(FormatFloat("###,###,##0.00", total), 10));
  };
  r.Saida = [&rd](int linha, double total) {
    rd.Imp(linha, 8, "A TRANSPORTAR" + std::string(43, '.'));
    rd.Imp(linha, 66, RetRec(FormatFloat("##,###,##0.00", total), 9));
  };
}

void TransporteCurto(TTransporteDevolucao& r, TRDprint& rd, int colunaEntrada, int colunaSaida) {
  r.Entrada = [&rd, colunaEntrada](int linha, double total) {
    rd.Imp(linha, colunaEntrada, "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", total));
  };
  r.Saida = [&rd, colunaSaida](int linha, double total) {
    rd.Imp(linha, colunaSaida, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
  };
}

void ImprimeAsteriscos(TRDprint& rd, std::initializer_list<TAsteriscos> caixas) {
  for (const TAsteriscos& c : caixas) rd.Imp(c.Linha, c.Coluna, std::string(c.Quantos, '*'));
}

void ImprimeAsteriscos(TRDprint& rd, std::initializer_list<int> linhas,
                       std::initializer_list<int> colunas, int quantos) {
  for (int l : linhas)
    for (int c : colunas) rd.Imp(l, c, std::string(quantos, '*'));
}

int TransportaItens(TQuery& Itens, const TTransporteDevolucao& r, int& Linha) {
  const int folhas = ContaFolhas(Itens, r);
  int naFolha = 0, folha = 0;
  bool pendente = false, transportou = false;
  double total = 0;
  Linha = r.Inicio;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    ++Linha;
    // The total carried in waits for a row to follow it, so a sheet opened just for the totals
    // gets none.
    if (pendente && (r.TransportaNegativo ? Centavos(total) != 0 : Centavos(total) > 0)) {
      r.Entrada(Linha, total);
      pendente = false;
      transportou = true;
      ++Linha;
    }
    naFolha += LinhasDoItem(r);
    r.Item(Linha);
    total += r.Valor ? r.Valor() : Itens.FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat();
    const bool segue = Itens.RecNo() < Itens.RecordCount();
    // Tested after the row is printed, so a row stays whole and a tall one may run past the
    // capacity. The line of the total carried in is not in naFolha; Seguintes has to allow for it.
    if (naFolha >= (transportou ? r.Seguintes : r.Primeira) && (segue || r.FechaCheia)) {
      pendente = true;
      ++Linha;
      r.Saida(Linha, total);
      r.Fecha(++folha, folhas);
      Linha = r.Inicio;
      naFolha = 0;
    }
  }
  return folhas;
}

}  // namespace vorta
