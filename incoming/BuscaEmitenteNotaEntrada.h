#pragma once
// The incoming note's issuer looked up as the clerk leaves its code or tax
// id on either detail screen: a supplier for ordinary notes, a client for
// returns, filling the header's issuer columns. Each screen keeps what is its
// own at the call: which edit counts as the tax id's, where the focus goes
// when the issuer is refused, the supplier chooser and the rural-property
// panel.
#include <functional>
#include <string>

namespace vorta {
class TDataSet;
class TQuery;
class TWinControl;
class Variant;
}  // namespace vorta

namespace vorta::campos_nota_entrada {

// How the clerk named the issuer, and where the focus goes when its entity
// is inactive (nowhere in particular when null).
struct EmitenteDigitado {
  bool PorCNPJ = false;  // the tax-id edit was left, else the code edit
  TWinControl* FocoSeInativo = nullptr;
};

// Lets the clerk pick one of the suppliers sharing `CNPJ`: its code, name
// and state, all Null when the choice is cancelled.
using EscolhaFornecedorCNPJ = std::function<void(const std::string& CNPJ, Variant& Codigo,
                                                 Variant& RazaoSocial, Variant& UF)>;

enum class FornecedorBuscado {
  Mantido,           // not looked up: the note is not being typed, or keeps the supplier it had
  NaoEncontrado,     // none found: the supplier columns stay empty
  Encontrado,        // one found or picked: its columns are filled
  EscolhaCancelada,  // several share the tax id and the clerk picked none
};

// The note's supplier by its CODIGO_FORNECEDOR or CGC_FORNECEDOR. A supplier
// whose code is the one the note had when the clerk entered the edits
// (`CodigoAoEntrar`) is not looked up again. Otherwise the client side and
// the expense-contract instalment are let go, the supplier columns emptied
// and filled from the one found; a single supplier of an inactive entity is
// refused after the columns were emptied; several sharing the tax id go to
// `Escolhe` (CGC_FORNECEDOR keeps that tax id even when none is picked).
FornecedorBuscado BuscaFornecedorDoEmitente(TDataSet& Nota, const EmitenteDigitado& Digitado,
                                            const std::string& CodigoAoEntrar,
                                            const EscolhaFornecedorCNPJ& Escolhe);

// What the note's supplier decides on the header: the plate is masked for a
// Brazilian entity, and the note's number takes the document mask of
// `Parametros` (the list's MASCARA_NUMERO_DOCUMENTO; none while it is closed
// or empty) unless the supplier is a company of the group ("E"). Answers
// whether a rural property belongs to the supplier's entity.
bool AplicaDadosFornecedor(TDataSet& Nota, TQuery* Parametros);

// The note's client by its CODIGO_CLIENTE or CGC_CLIENTE: the supplier side
// is let go, the client columns filled from the first one found or emptied
// when none is; one of an inactive entity is refused.
void BuscaClienteDoEmitente(TDataSet& Nota, const EmitenteDigitado& Digitado);

// A note on a rural property takes the state of the property's town as the
// issuer's state; an unknown property leaves it.
void UFDaPropriedadeDoEmitente(TDataSet& Nota);

}  // namespace vorta::campos_nota_entrada
