#pragma once
// What the mapping forms of supplier documents share, whatever layout
// generation they read: the silent-mode switch, the reading of a document's
// amounts and dates, and the padding of tax-situation codes.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"

namespace vorta {

// True while a caller drives a mapping form without showing it (the
// multi-CT-e imports): the form's checks then raise their messages instead
// of showing dialogs. A plain flag of the user-interface thread, set and
// cleared by the caller around the import.
extern bool ImportacaoSilenciosa;
// "NFe" or "CTe": the kind of document the open mapping form loaded (one
// mapping form is open at a time).
extern std::string TipoDocumentoXML;

// An amount of a supplier document ("1234.56") as a number; the empty text
// is 0. A text that is no number raises the conversion error, so a broken
// figure stops the import instead of passing for zero.
double ValorTextoXML(const std::string& Texto);
// Writes the amount into Destino only when the document gave one: an empty
// text leaves what the row already holds.
void AtribuiValorXML(double& Destino, const std::string& Texto);

// "dd/mm/yyyy" of a document date or date-time ("2024-03-01T10:00:00-03:00"),
// "//" when the document has none, as the forms show it.
std::string DataTextoXML(const std::string& DataHora);
// The day of that text; 0 when it reads as no date.
TDateTime DataXML(const std::string& DataHora);

// A tax-situation code filled with "0" in front to three characters; a
// longer code stays as it is.
std::string SituacaoTresDigitos(const std::string& Codigo);

// ---- The purchase orders a mapping form links: they travel to its
// statements as key 0 of VORTA.CLAUSULA_IN, one "year/number" each, so
// nothing the clerk picked reaches a statement's text.
// Lists each order of Linhas once; a line that is not an order's
// "year/number" (a blank one, a document number written otherwise) names
// no order.
void ListaOrdensCompraXML(const std::vector<std::string>& Linhas);
// Whether the first listed order is a direct order (0 without any).
int OrdemCompraDiretaXML();
// The material's cost targets over the listed orders: a direct order's own
// cost rows, or the purchase requests the orders' items were bought for.
// Columns CODIGO_EMPENHO, DESCRICAO_EMPENHO, CODIGO_OBJETO_CUSTO,
// DESCRICAO_OBJETO and VALOR, one row per commitment and cost object.
Owned<TQuery> RateioOrdensCompraXML(double Material, bool Direta);
// The instalment rules of the supplier's carrier for a category, by NUMERO:
// GERA_TITULO_FRETE_AUTO (1 for a freight category when the carrier has
// rules and the plant closes freight financially), PERCENTUAL,
// DIAS_VENCIMENTO, RAZAO_SOCIAL (the carrier's, else the supplier's),
// CRITERIO_APROVACAO_PARCELAS ('T' unless set) and ULTIMA_PARCELA. A
// supplier without carrier or rules still gives one row.
Owned<TQuery> RegrasFreteTransportadoraXML(double Fornecedor, double Categoria);
// How the listed orders say the material is applied and where it is
// received: a direct order's item by its application ('A' charged to cost,
// 'E' stocked, else as the material says) in the material's warehouse of
// the company; another order's item by the purchase request it was bought
// for (type 2 a direct application) and its warehouse, else the
// material's. A material no listed order buys takes its own.
struct TOrigemMaterialXML {
  int AplicacaoDireta = 0;
  double Almoxarifado = 0;
};
TOrigemMaterialXML OrigemPelasOrdensXML(double Material, double Empresa, bool Direta);
// Links the note Nota to each order of Ordens (year, number) the plant
// holds, once however often the list names it. Runs inside the save's
// transaction.
void VinculaOrdensCompraXML(double Nota, const std::vector<std::pair<double, double>>& Ordens);
// The saved note Nota settled orders: unless the plant leaves the write-off
// to the closing for notes entered from INICIO_BAIXA_OC_FECHAMENTO on, what
// it brought is received on them. Runs inside the save's transaction.
void AtualizaOrdensEntreguesXML(double Nota, TDateTime Entrada);

// "&Imprimir Divergencias" of the mapping forms: today's divergences of
// the company's imported documents, previewed on the screen.
void ImprimeDivergenciasXML(double Empresa);

// The outgoing note of that number that is an issued storage remittance
// to the supplier's entity carrying the material (its SEQUENCIAL_NOTA_SAIDA);
// Null when there is none.
Variant SequencialNotaRemessaXML(const Variant& Nota, double Fornecedor, double Material);

// The supplier's pending orders (those of the issuer's CNPJ family), valued
// by their index on the entry date, offered in the shared search; the
// picked order's column `Coluna`: 1 its year "/" number, 2 its document
// number (NUMERO_ORDEM); the empty text when none is picked.
std::string PesquisaOrdensCompraXML(const std::string& CnpjEmitente, const Variant& Entrada,
                                    double Empresa, int Coluna = 1);

// ---- The searches of the mapping grids. Kinds: 0 material (of the listed
// orders first when ComOrdens), 1 entry CFOP of the direction (or of the
// row's CFOP rule), 2 ICMS, 3 IPI, 4 PIS/COFINS situations, 5 warehouse
// holding the material's stock, 6 supplier, 7 unit with a conversion for
// the material, 8 expense account the material's group may charge, 9 cost
// object of the session's user (of the account, when it ties several),
// 10 storage remittance to the supplier holding the material. The first
// column of the chosen row, or the empty text.
struct TPesquisaMapeamento {
  double Empresa = 0;
  double Material = -1;
  double Fornecedor = 0;
  bool ComOrdens = false;
  bool DentroDoEstado = true;  // the issuer is in the company's state
  // The row's CFOP rule decides kind 1: entry CFOPs beginning with
  // DigitoCfop, or every entry CFOP when it is empty.
  bool RegraCfop = false;
  std::string DigitoCfop;
  double ContaContabil = 0;  // kind 9: the distribution row's account
};
std::string PesquisaMapeamentoXML(int Tipo, const TPesquisaMapeamento& Contexto);

}  // namespace vorta
