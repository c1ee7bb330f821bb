#pragma once
// Two header rules both incoming-note detail screens apply by document
// model: the energy tab of an electricity, communication or gas bill, with
// the company's defaults, and the carrier a CT-e's issuer proposes. Each
// screen keeps its tab and its carrier edit; these routines decide.
#include <string>

#include "platform/db/Query.h"

namespace vorta {

// The lists of the energy tab's two lookups.
inline constexpr const char* kSqlTiposLigacaoEnergia = R"sql(
SELECT CODIGO, DESCRICAO FROM VORTA_FIS.V_TIPO_LIGACAO ORDER BY CODIGO
)sql";
inline constexpr const char* kSqlGruposTensaoEnergia = R"sql(
SELECT CODIGO, DESCRICAO FROM VORTA_FIS.V_GRUPO_TENSAO ORDER BY CODIGO
)sql";

// Models 06, 28, 29 and 66 carry a connection type and a voltage group.
bool ModeloDeEnergia(const std::string& Modelo);

// Whether the energy tab shows for the note's model. For such a model a
// note in edit takes the company's defaults for the values still 0 or
// empty; for any other model the two values go back to 0.
bool AplicaEnergiaNotaEntrada(TDataSet& Nota);

// The carrier of a CT-e (model 57, transport tab shown) issued by the
// note's counterparty, proposed when the counterparty changed since
// `FornecedorAnterior`/`ClienteAnterior` (empty read as 0): a note in edit
// with another carrier asks first. True when the carrier edit's exit must
// then run to fill the carrier's details.
bool PropoeTransportadoraEmitente(TDataSet& Nota, bool AbaTransporteVisivel,
                                  double FornecedorAnterior, double ClienteAnterior);

}  // namespace vorta
