#pragma once
// The kinds of note the NF-e text generator serves. Each kind gives the SQL
// of its notes (the requested keys under VORTA.CLAUSULA_IN key 1), of a
// note's items and, for the kinds that carry them, of the notes it refers
// to, all with the column names the record writer reads; the additional
// information of a note and its header text, and, for invoiced kinds, the
// invoice records.
#include <string>

#include "edocs/nfe_text/U_NFe/Texto.h"

namespace vorta {

class TDataSet;

namespace nfe_texto {

struct TipoNota {
  const char* codigo;
  bool saida;  // an outgoing note (NOTA_SAIDA) or an incoming one (NOTA_ENTRADA)
  // A requested note's NUMERO, SERIE and its counterpart's CODIGO and NOME
  // (parameter NOTA), for the list of notes that made no text.
  const char* sqlPedida;
  const char* sqlNotas;
  const char* sqlItens;  // parameter SEQUENCIAL_NOTA
  // The notes this one refers to (parameter SEQUENCIAL_NOTA): refNFe, cUF,
  // AAMM, CNPJ, mod, serie, nNF, emissao (its issue date as dd/mm/yyyy) and
  // tipo ('C' complemented, 'D' returned); null for kinds that refer to none.
  const char* sqlReferenciadas;
  std::string (*informacoes)(const TDataSet& nf);
  std::string (*cabecalho)(const TDataSet& nf, const Parametros& p);
  // The Y records; null for kinds without an invoice.
  void (*fatura)(Registros& r, const TDataSet& nf, double nNF);
  // The town written for a foreign recipient.
  const char* exterior = "Exterior";
};

// "F": outgoing notes invoiced from a shipment.
const TipoNota& TipoFaturamento();
// "A": stand-alone outgoing notes.
const TipoNota& TipoAvulsa();
// "DE": outgoing returns of purchased goods to a supplier.
const TipoNota& TipoDevolucaoEntrada();
// "DS": incoming notes of goods a client returns.
const TipoNota& TipoDevolucaoSaida();
// "FE": incoming notes of cattle purchase settlements.
const TipoNota& TipoFaturamentoEntrada();
// "ES": incoming notes of supplies.
const TipoNota& TipoEntradaSuprimento();
// "EC": incoming notes of a cooperative member's milk.
const TipoNota& TipoCooperados();

// The requested outgoing note with its client, and the incoming note with
// its supplier's entity: the counterparts most kinds list.
extern const char* const kSqlNotaSaidaPedida;
extern const char* const kSqlNotaEntradaPedida;

// The additional information an invoiced outgoing note carries: the ICMS a
// public body's price leaves out, the debited tax lines and the ICMS groups'
// observations; each piece followed by a blank.
std::string InformacoesNotaSaida(const Variant& notaSaida);
// Of them, the debited ICMS, PIS and COFINS lines alone.
std::string TributacaoNotaSaida(const Variant& notaSaida);
// The invoice of an outgoing note and its instalments (Y records): the
// titles of the note or of its order, for representatives not paid on
// receipt.
void FaturaNotaSaida(Registros& r, const TDataSet& nf, double nNF);

// The note's records; `infAdicional` is its additional information (step
// of the run), to which the names of the notes it refers to are added.
std::string RegistrosNota(const TipoNota& tipo, const TDataSet& nf, const Parametros& p, double nNF,
                          std::string infAdicional);

}  // namespace nfe_texto
}  // namespace vorta
