#pragma once
// How the conference tab of an incoming-note detail screen shows what the
// note's check found, the same on every detail screen: the figures of the
// product-by-product comparison with the physical reception in their
// formats, and the colours of the divergence list and of the weight
// difference.
#include <initializer_list>

namespace vorta {

class TDataSet;
class TcxGridDBBandedTableView;
class Variant;
struct TcxCellStyle;

// The comparison's bands, "Produto" first (its columns are the screen's).
void MontaBandasRecepcaoFisica(TcxGridDBBandedTableView& View);
// A pieces and a kilos column in each band of documents; the bands listed
// in `PesoAntes` (1-based after "Produto") show kilos first.
void MontaColunasRecepcaoFisica(TcxGridDBBandedTableView& View,
                                std::initializer_list<int> PesoAntes);

// The comparison's product rows (Q_DivergenciaRecepcaoFisica).
void FormataRecepcaoFisica(TDataSet& Comparacao);
// Its component rows (Q_DivergenciaRecepcaoFisicaDet).
void FormataRecepcaoFisicaDet(TDataSet& Componentes);
// A weight difference read as a whole number: below 0 a shortfall, in bold
// red. The focused row is white on dark blue.
void EstiloDiferencaPeso(const Variant& Diferenca, bool Focada, TcxCellStyle& Estilo);
// A divergence of type 'O' reads in red. The focused row is white on dark
// blue.
void EstiloDivergencia(const Variant& Tipo, bool Focada, TcxCellStyle& Estilo);

}  // namespace vorta
