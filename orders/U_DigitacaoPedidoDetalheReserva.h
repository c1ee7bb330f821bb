#pragma once
// What the two reservation dialogs of an order item share (pallets in
// U_DigitacaoPedidoDetalheReservaPallet, boxes in ...ReservaCaixa): the
// selection query of the stock offered, kept as designed in SQL_Original,
// its search by a typed text, the marks (only in the query's cache, never
// written back), "Selecionar Todos" / "Desmarcar Todos", and "&Reservar".
// The item form owns each dialog; the reservations are written at once, all
// of one "&Reservar" in one transaction, and never beyond what the item
// still misses.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DigitacaoPedidoDetalheProduto;

class TDialogoReserva : public TF_DetailGrid5 {
 public:
  TPanel* pnlPesquisa{};
  TEdit* edtPesquisa{};
  TSpeedButton* btnPesquisa{};
  TSpeedButton* btnSelecionarTodos{};
  TSpeedButton* btnDesmarcarTodos{};
  TcxGrid* cxGridSelecao{};
  TcxGridDBTableView* cxGridSelecaoDBTV{};
  TcxGridDBColumn* colSelecionado{};
  TQuery* Q_Selecao{};
  TDataSource* DS_Selecao{};
  std::string SQL_Original;

  // Opens the stock offered for the item's product.
  void Abre(double SequencialProduto);
  void btnPesquisaClick(TObject* Sender);
  // Marks (or clears) every row the grid shows.
  void MarcaTodos(bool Marca);
  void FormKeyPress(TObject* Sender, TChar& Key) override;

  TF_DigitacaoPedidoDetalheProduto* Item() const;

 protected:
  TDialogoReserva(TComponent* owner, const char* Titulo, const char* Pesquisa,
                  const char* ColunaPesquisa, const std::string& Sql);
  // What the item still misses: its quantity less what is reserved, both
  // rounded to whole numbers.
  double Faltam() const;
  // Runs the writes of one "&Reservar" in one transaction, then refreshes
  // the item form and closes.
  void Reserva(const std::string& Pergunta, const std::function<void()>& Escreve);

 private:
  std::string colunaPesquisa_;
};

}  // namespace vorta
