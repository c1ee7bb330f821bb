/*
 * Lays out and paints the grids that set an incoming note against its physical reception.
 * MontaBandasRecepcaoFisica fixes the band order and MontaColunasRecepcaoFisica places its columns
 * by position in that order, so the two lists have to change together. The Formata functions set
 * display formats and pass over fields the data set lacks. The Estilo functions hold no state:
 * they adjust the cell style given to them, and the focused row's colours override the rest.
 */
#include "incoming/ConferenciaNotaEntrada.h"

#include <cmath>
#include <initializer_list>

#include "frame/ConstroiTela.h"
#include "platform/core/Variant.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

constexpr const char* kPeso4 = "#,###,###,##0.0000";
constexpr const char* kPeso3 = "#,###,###,##0.000";
constexpr const char* kQtde2 = "#,###,###,##0.00";
// The dark blue of a focused row (red 10, green 36, blue 106).
constexpr TColor kFocada = static_cast<TColor>(0x6A240A);

void Formata(TDataSet& d, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* campo : campos)
    if (TField* f = d.FindField(campo)) f->DisplayFormat = formato;
}

}  // namespace

void MontaBandasRecepcaoFisica(TcxGridDBBandedTableView& v) {
  for (const char* banda :
       {"Produto", "Nota Fiscal", "Recepção", "Refaturamento", "Ajus.Entrada(-)", "Ajus.Saída(+)",
        "NF Saída", "NF Compl.", "NF Dev.", "Diferença"})
    v.Bands.push_back({banda});
}

// The pairs follow the band order from index 1, as "Produto" is 0, and there must be one for each
// band after it. With PesoAntes {2}, band 2 ("Recepção") gets PESO_RECEPCAO before QTDE_RECEPCAO
// and the others keep pieces first.
void MontaColunasRecepcaoFisica(TcxGridDBBandedTableView& v, std::initializer_list<int> PesoAntes) {
  struct Par {
    const char *pecas, *peso;
  };
  const Par pares[] = {{"QTDE_NOTA", "PESO_NOTA"},
                       {"QTDE_RECEPCAO", "PESO_RECEPCAO"},
                       {"QTDE_REFATURAMENTO", "PESO_REFATURAMENTO"},
                       {"AJUSTE_ENTRADA_PC", "AJUSTE_ENTRADA"},
                       {"AJUSTE_SAIDA_PC", "AJUSTE_SAIDA"},
                       {"QUANTIDADE_SAIDA", "PESO_SAIDA"},
                       {"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO"},
                       {"QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"},
                       {"DIFERENCA_QTDE", "DIFERENCA_PESO"}};
  int banda = 1;
  for (const Par& p : pares) {
    bool pesoAntes = false;
    for (int b : PesoAntes) pesoAntes = pesoAntes || b == banda;
    if (pesoAntes) Coluna(&v, p.peso, "Kg", banda);
    Coluna(&v, p.pecas, "Pç", banda);
    if (!pesoAntes) Coluna(&v, p.peso, "Kg", banda);
    ++banda;
  }
}

void FormataRecepcaoFisica(TDataSet& d) {
  Formata(d,
          {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO",
           "PESO_NF_COMPLEMENTO", "AJUSTE_ENTRADA", "AJUSTE_SAIDA", "DIFERENCA_PESO"},
          kPeso4);
  Formata(d, {"PESO_SAIDA"}, kPeso3);
  Formata(d,
          {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO",
           "QTDE_NF_COMPLEMENTO", "DIFERENCA_QTDE", "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC",
           "AJUSTE_ENTRADA_PC"},
          kQtde2);
}

void FormataRecepcaoFisicaDet(TDataSet& d) {
  Formata(d,
          {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO",
           "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"},
          kPeso3);
  Formata(d, {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"}, kQtde2);
  Formata(d, {"QTDE_REFATURAMENTO"}, "#,###,###,##0");
}

void EstiloDiferencaPeso(const Variant& Diferenca, bool Focada, TcxCellStyle& Estilo) {
  // The figure as a whole number, as the clerk reads it: a fraction below
  // one kilo is no shortfall.
  const double mostrado = Diferenca.IsNull() ? 0 : Diferenca.AsFloat();
  // In the default rounding mode nearbyint sends a half to the even number: -0.4 and -0.5 give
  // zero and stay black, while -0.6 gives -1 and turns red.
  const bool negativo = std::nearbyint(mostrado) < 0;
  Estilo.Bold = negativo;
  Estilo.TextColor = negativo ? clRed : clBlack;
  // The background is set only on a focused row, so other rows keep the one they came with. Bold
  // is dropped there, so a shortfall looks like any other figure while focused.
  if (!Focada) return;
  Estilo.Color = kFocada;
  Estilo.TextColor = clWhite;
  Estilo.Bold = false;
}

void EstiloDivergencia(const Variant& Tipo, bool Focada, TcxCellStyle& Estilo) {
  Estilo.TextColor = !Tipo.IsNull() && Tipo.AsString() == "O" ? clRed : clBlack;
  if (!Focada) return;
  Estilo.Color = kFocada;
  Estilo.TextColor = clWhite;
}

}  // namespace vorta
