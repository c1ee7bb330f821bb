#pragma once
// What the earlier mapping forms (NF-e 3.10 / CT-e 2.00 and NF-e 4.00 /
// CT-e 3.00) write alike when they save a note: its header row, the orders
// it delivers, and the transfer orders' box counts. Each runs inside the
// save's transaction.
#include <string>
#include <vector>

#include "incoming/GravacaoNotaXML.h"
#include "platform/core/Classes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

class TWinControl;

// The clerk is told in a box and the save stops; the field to correct, when
// given, takes the focus.
[[noreturn]] void RecusaXMLAnterior(const std::string& Mensagem, const std::string& Titulo,
                                    TWinControl* Foco = nullptr);

// A payable title of the import must be worth something: one left without
// its value (an instalment the document gave none, a title added by hand)
// is refused at the save rather than written as a title of nothing.
inline constexpr const char* kTituloSemValorXML =
    "Existe título sem valor. Informe o valor do título ou exclua-o.";

// The entry date is given and not later than today; the emission date
// likewise.
template <class Form>
void ConfereDatasXMLAnterior(Form& f);
// The issuer is a supplier (a client, into Cliente, on a return) and its
// entity is active; its supplier code becomes the form's.
template <class Form>
void ConfereEntidadeXMLAnterior(Form& f, bool Devolucao, double& Cliente);

// What a form decides of its note's header; the rest is the document's.
struct CabecalhoXMLAnterior {
  double Sequencial = 0;
  Variant Empresa, Categoria, Modelo, Ligacao, Tensao;
  bool Devolucao = false;
  double Cliente = 0;
  double TotalProdutos = 0, ValorServico = 0;
};
template <class Form>
ParametrosNotaXML ParametrosNotaXMLAnterior(Form& f, const CabecalhoXMLAnterior& c);

// The quantity in the purchase unit: the stock quantity when the category
// counts it (CalculaQtd), else the document's quantity by the material's
// purchase factor of the unit.
double QuantidadeCompraXMLAnterior(double Material, double ProdutoQtde, double QtdeConvertida,
                                   const std::string& Unidade, bool CalculaQtd);
// Whether the warehouse keeps stock of the material; the clerk is told
// when it does not.
bool AlmoxarifadoPermitidoXMLAnterior(double Almoxarifado, double Material);

// The note's header row with the values the form gives (every column of
// the statement named, the constants of an imported note filled in).
void InsereNotaXMLAnterior(const ParametrosNotaXML& Valores);
// The town of an IBGE code; Null when the code is empty or names none.
Variant CidadeIbgeXMLAnterior(const std::string& Codigo);
// The orders of the list ("year/number" lines) that exist are delivered by
// the note; what they brought is received on them unless the plant leaves
// it to the closing for notes entered from its cut-over date on.
void GravaOrdensEntreguesXMLAnterior(double Nota, const std::vector<std::string>& Ordens,
                                     TDateTime Entrada);
void AtualizaCaixasTransferenciaXMLAnterior(double Nota);
// The document's text kept with the note, in the save's transaction; a
// text of 5000 characters or more is left out, as the column's readers
// expect.
void GravaArquivoXMLAnterior(double Nota, const std::string& Texto);
// The saved note's items get their unit cost worked out again by the
// earlier item screen (the recoverable taxes taken off), the list brought
// onto the note for it; Sender is the import form that asks.
void RecalculaCustoMedioXMLAnterior(TObject* Sender, double Nota, TDateTime Entrada,
                                    const Variant& Empresa);
// A CT-e's freight component Descricao (kept upper-cased) maps, in the
// category, to the material, unit, situations and rates of the item just
// written with the values Item.
void InsereParametroCteXMLAnterior(const Variant& Categoria, const std::string& Descricao,
                                   const ParametrosNotaXML& Item);

}  // namespace vorta
