#pragma once
// What the concern files of the order detail share: the order record and
// its state, the small makers of the builder and the one runner of a
// statement with bound values. Only the files of this folder include it.
#include <string>
#include <utility>
#include <vector>

#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"

namespace vorta::pedido_detalhe {

// The item modify statement that also writes the commission.
extern const char* const kSqlAlteraItemComissao;

inline bool EmEdicao(const TDataSet* ds) {
  return ds->State() == dsEdit || ds->State() == dsInsert;
}

// A field of the order record, as number (0 for null or text) or text.
double Num(TDataSet* ds, const char* campo);
std::string Txt(TDataSet* ds, const char* campo);

TPanel* Painel(TComponent* owner, const char* nome, TWinControl* pai);
TLabel* Rotulo(TComponent* owner, const char* nome, TWinControl* pai, const char* texto);
TSpeedButton* Botao(TComponent* owner, const char* nome, TWinControl* pai, const char* hint);
// An edit of a column of the list's order record.
TDBEdit* Campo(TComponent* owner, const char* nome, TWinControl* pai, TDataSource* fonte,
               const char* campo);
// A field that may be changed (white) or not (grey), with its search button.
void HabilitaCampoBotao(TDBEdit* campo, TSpeedButton* botao, bool habilita);

// Runs a statement written by the program, its values bound by name.
void Executa(const std::string& sql,
             const std::vector<std::pair<std::string, Variant>>& parametros = {});
// The first column of the first row; Null when there is none.
Variant Valor(const std::string& sql,
              const std::vector<std::pair<std::string, Variant>>& parametros = {});

}  // namespace vorta::pedido_detalhe
