#pragma once
// What the concern files of the order detail and of its item form share:
// the order record and its state, the small makers of the builder and the
// one runner of a statement with bound values. Only the files of these two
// units' folders include it.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"

namespace vorta::pedido_detalhe {

// The item modify statement that also writes the commission.
extern const char* const kSqlAlteraItemComissao;
// The situation of the latest occurrence of a price table (:NUMERO).
extern const char* const kSqlOcorrenciaTabela;
// The table :NUMERO when the order may use it: the client's, or the
// representative's while the client has none (:CLIENTE, :REPRESENTANTE,
// :DESCENTRALIZADA, :EMPRESA).
extern const char* const kSqlTabelaDoPedido;
// A row when the payment condition :CONDICAO fits the table :NUMERO.
extern const char* const kSqlCondicaoNaTabela;
// The price function's answer for one item (its fifteen inputs).
extern const char* const kSqlPplTabelaPreco;
// A bulletin's goods to invoice again (:ID_BOLETIM_OCORRENCIA_DEV,
// :CLIENTE_REFATURAMENTO), and a product's components (:SEQUENCIAL_PRODUTO).
extern const char* const kSqlBoletimItens;
extern const char* const kSqlComposicao;

inline bool EmEdicao(const TDataSet* ds) { return ds->Editing(); }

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

// Focuses the control when it can take the focus; nothing otherwise.
void Foca(TWinControl* Controle);

// A search text with codes read from the order written in place of its
// :NAMES (the search dialog takes no bound values); never a typed value.
std::string SQLComCodigos(std::string sql,
                          std::initializer_list<std::pair<const char*, double>> codigos);

// Runs a statement written by the program, its values bound by name.
void Executa(const std::string& sql,
             const std::vector<std::pair<std::string, Variant>>& parametros = {});
// The first column of the first row; Null when there is none.
Variant Valor(const std::string& sql,
              const std::vector<std::pair<std::string, Variant>>& parametros = {});

}  // namespace vorta::pedido_detalhe
