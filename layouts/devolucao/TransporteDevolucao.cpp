#include "layouts/devolucao/TransporteDevolucao.h"

#include "platform/db/Query.h"

namespace vorta {

namespace {

int LinhasDoItem(const TTransporteDevolucao& r) { return r.Linhas ? r.Linhas() : 1; }

// The sheets the rows will take, counted before the first is printed, so
// that every sheet can say which of how many it is.
int ContaFolhas(TQuery& itens, const TTransporteDevolucao& r) {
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

int TransportaItens(TQuery& Itens, const TTransporteDevolucao& r, int& Linha) {
  const int folhas = ContaFolhas(Itens, r);
  int naFolha = 0, folha = 0;
  bool pendente = false, transportou = false;
  double total = 0;
  Linha = r.Inicio;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    ++Linha;
    if (pendente && (r.TransportaNegativo ? total != 0 : total > 0)) {
      r.Entrada(Linha, total);
      pendente = false;
      transportou = true;
      ++Linha;
    }
    naFolha += LinhasDoItem(r);
    r.Item(Linha);
    total += r.Valor();
    const bool segue = Itens.RecNo() < Itens.RecordCount();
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
