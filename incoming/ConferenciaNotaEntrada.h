#pragma once
// How the conference tab of an incoming-note detail screen shows what the
// note's check found, the same on every detail screen: the figures of the
// product-by-product comparison with the physical reception in their
// formats, and the colours of the divergence list and of the weight
// difference.
namespace vorta {

class TDataSet;
class Variant;
struct TcxCellStyle;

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
