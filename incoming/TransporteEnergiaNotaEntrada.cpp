/*
 * Applies document-model rules straight to the note dataset it is given, reading empty numbers as
 * 0 through ValorOuZero. One routine resets or defaults the two energy fields; the other finds a
 * carrier through the entity of the customer or supplier. They do not depend on each other and
 * keep no state, so the caller must supply the previous counterparty. Their results tell the
 * screen what to do next, not whether a field changed.
 */
#include "incoming/TransporteEnergiaNotaEntrada.h"

#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlEnergiaParametroEmpresa = R"sql(
SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO
  FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA =:codigo_empresa
)sql";

// Trimming lets a padded model such as "57 " match, and makes a field of blanks count as empty.
std::string TextoNotaEnergia(TDataSet& ds, const char* campo) {
  return Trim(ds.FieldByName(campo)->AsString());
}

}  // namespace

bool ModeloDeEnergia(const std::string& Modelo) {
  return Modelo == "06" || Modelo == "28" || Modelo == "29" || Modelo == "66";
}

bool AplicaEnergiaNotaEntrada(TDataSet& Nota) {
  if (!ModeloDeEnergia(TextoNotaEnergia(Nota, "CODIGO_MODELO_DOCUMENTO"))) {
    // Empty already means none: writing 0 over it would make every note
    // that merely opens look changed.
    if (Nota.Editing())
      for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
        if (ValorOuZero(Nota.FieldByName(campo)->Value()) != 0)
          Nota.FieldByName(campo)->SetValue(0);
    return false;
  }
  auto p = AbreQuery(kSqlEnergiaParametroEmpresa,
                     {{"codigo_empresa", Nota.FieldByName("CODIGO_EMPRESA")->Value()}});
  // The tab still shows for a note that is only being browsed or a company without parameters;
  // just the defaults are skipped.
  if (p->IsEmpty() || !Nota.Editing()) return true;
  for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
    const double parametro = ValorOuZero(p->FieldByName(campo)->Value());
    // A value already on the note wins. With a default of 1, an empty field becomes 1 but a field
    // holding 2 stays 2.
    if (ValorOuZero(Nota.FieldByName(campo)->Value()) == 0 && parametro > 0)
      Nota.FieldByName(campo)->SetValue(parametro);
  }
  return true;
}

bool PropoeTransportadoraEmitente(TDataSet& Nota, bool AbaTransporteVisivel,
                                  double FornecedorAnterior, double ClienteAnterior) {
  if (TextoNotaEnergia(Nota, "CODIGO_MODELO_DOCUMENTO") != "57" || !AbaTransporteVisivel)
    return false;
  // With the same counterparty nothing is proposed, so a carrier picked by hand is not replaced or
  // asked about again.
  if (ValorOuZero(Nota.FieldByName("CODIGO_FORNECEDOR")->Value()) == FornecedorAnterior &&
      ValorOuZero(Nota.FieldByName("CODIGO_CLIENTE")->Value()) == ClienteAnterior)
    return false;
  // The customer takes precedence when both codes are filled.
  const bool cliente = !TextoNotaEnergia(Nota, "CODIGO_CLIENTE").empty();
  const double codigo =
      ValorOuZero(Nota.FieldByName(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->Value());
  TField* transportadoraNota = Nota.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  const bool temTransportadora = !TextoNotaEnergia(Nota, "SEQUENCIAL_TRANSPORTADORA").empty();
  if (codigo <= 0) {
    // Without a counterparty, only a note being inserted loses its carrier; an existing note keeps
    // the one it has.
    if (Nota.State() == dsInsert && temTransportadora) {
      transportadoraNota->Clear();
      Nota.FieldByName("RAZAO_SOCIAL")->Clear();
    }
    return false;
  }
  // The issuer's carrier record is the one of the issuer's own entity.
  const Variant entidade = cliente ? BuscaValorCampo("VORTA_FIN.CLIENTE", "ID_ENTIDADE",
                                                     "CODIGO_CLIENTE", Variant(codigo))
                                   : BuscaValorCampo("VORTA_MAT.FORNECEDOR", "ID_ENTIDADE",
                                                     "CODIGO_FORNECEDOR", Variant(codigo));
  auto t = AbreQuery(campos_nota_entrada::kSqlTransportadoraEmitente, {{"ID_ENTIDADE", entidade}});
  // The fields below can only be written in an editing state. A browsed note becomes dsEdit here,
  // so the question further down applies to it too.
  if (!Nota.Editing()) Nota.Edit();
  // An issuer with no carrier record clears the field without asking, and true lets the screen
  // refresh the details.
  if (t->IsEmpty()) {
    transportadoraNota->Clear();
    return true;
  }
  const Variant transportadora = t->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
  if (transportadora == transportadoraNota->Value()) return true;
  // A new note, or one without a carrier, takes the proposal unasked. Answering no keeps the old
  // carrier, yet the result is still true.
  const bool pergunta = Nota.State() == dsEdit && temTransportadora;
  if (!pergunta || MessageDlg("Deseja alterar a Transportadora da aba de Transporte ?",
                              mtConfirmation, mbYesNo) == mrYes)
    transportadoraNota->SetValue(transportadora);
  return true;
}

}  // namespace vorta
