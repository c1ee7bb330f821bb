#pragma once
// The documents an incoming note refers to (VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS)
// as both incoming-note detail screens list and keep them: the list and its
// update statements, the defaults of a new row, the manual apportionment of
// the note's value over the related notes, a whole romaneio related at once
// and the checks of a producer's note typed by hand. What differs between
// the screens (how a typed number finds its note, which checks run on a
// changed row) stays with each screen.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TDataSource;
class TQuery;
class TUpdateSQL;
class TcxGridDBTableView;
class TDBCheckBox;
class TWinControl;

// What the related-document dialog ("Detalhes Documentos Relacionados")
// reads of the detail screen that opened it: the note and the list row it
// edits.
class TTelaDocumentosRelacionados {
 public:
  virtual ~TTelaDocumentosRelacionados() = default;
  virtual TQuery* NotaDosDocumentos() const = 0;
  virtual TQuery* DocumentosRelacionados() const = 0;
  virtual TDataSource* FonteDocumentosRelacionados() const = 0;
};

// The five kinds a note may relate (CODIGO, DESCRICAO).
extern const char* const kSqlTipoDocumentosRelacionados;
// One outgoing note of a romaneio related to the note (the screens'
// Q_InsereNotasRomaneioRef).
extern const char* const kSqlInsereNotaRomaneioRelacionada;

// The list's statement (parameter SEQUENCIAL_NOTA_ENTRADA), its update
// statements, the grid's columns and the list's display formats.
void LigaDocumentosRelacionados(TQuery& Lista, TUpdateSQL& Atualizacao, TcxGridDBTableView& Grade);
// Removes one related row at once (outside the list's cached updates).
void ExcluiDocumentoRelacionado(const Variant& id_nota_entrada_documentos);

// The type rule: "Rateio Manual" offered only for related incoming notes
// (another type switches it off on the note); "Valor Frete" shown only for
// outgoing notes of a freight note when the company closes freight on
// invoicing.
// `Tipo` is the kind just chosen (the combo writes it to the note when it
// is left).
void AplicaTipoDocumentosRelacionados(const std::string& Tipo, TDataSet& Nota,
                                      TDBCheckBox& RateioManual, TcxGridDBTableView& Grade,
                                      TQuery* Parametros);
// A note that relates documents keeps its type and its apportionment mode:
// the type selector and "Rateio Manual" stay disabled ("Rateio Manual"
// shown only for incoming notes), "Valor Frete" as the type rule sets it.
void TravaTipoDocumentosRelacionados(const std::string& Tipo, TDataSet& Nota, TWinControl& Seletor,
                                     TDBCheckBox& RateioManual, TcxGridDBTableView& Grade,
                                     TQuery* Parametros);
// The shares column ("Rateio") is shown only under manual apportionment.
void MostraColunaRateio(TcxGridDBTableView& Grade, bool RateioManual);
// Refuses to save a note whose apportionment mode was switched while its
// related rows say otherwise: shares stored under a note no longer
// apportioned by hand, or rows without a share under one that is.
void RecusaRateioManualTrocado(TDataSet& Nota);
// "Valor Frete" alone, as the type rule sets it.
void AplicaFreteDocumentosRelacionados(const std::string& Tipo, TDataSet& Nota,
                                       TcxGridDBTableView& Grade, TQuery* Parametros);
// "Data Emissão" is a CT-e's date; every other kind shows "Data Entrada".
void AplicaDatasDocumentosRelacionados(TDataSet& Nota, TcxGridDBTableView& Grade);

// The part of the note's stored value that the stored shares leave, in
// whole cents; 0 when nothing is left or the note is not stored.
double ValorPendenteRateio(const Variant& sequencial_nota_entrada);
// Refuses a share that would take the shares of the note's rows past its
// total; the row's share is first kept to the cent, so that what is stored
// adds up exactly.
void ConfereLimiteRateio(TDataSet& Nota, TDataSet& Linha);
// Under manual apportionment every row carries a share of at least a cent
// within the note's total; refused otherwise.
void ConfereRateioManual(TDataSet& Nota, TDataSet& Linha);

// A new row: its key, the remainder as its share under manual
// apportionment, and for producer's notes typed by hand the rancher and
// property of the note.
void PreencheNovoDocumentoRelacionado(TDataSet& Nota, TDataSet& Linha);

// False, after "Documento já relacionado!", when the note already relates
// that incoming (Entrada) or outgoing note.
bool DocumentoAindaNaoRelacionado(const Variant& sequencial_nota_entrada,
                                  const Variant& nota_relacionada, bool Entrada);

// Relates every open outgoing note of the romaneio (and of the romaneios
// it is the master of) not yet on the note, each under its own romaneio or,
// for a transshipped load, the master's; refused when none is left. Runs
// inside the dialog's save, so a failed save writes none of them.
void RelacionaNotasRomaneio(TQuery& Insercao, const Variant& sequencial_nota_entrada,
                            const Variant& romaneio);

// The checks of a producer's note typed by hand: the property is the
// rancher's, every identifying field is filled and an NF-e's key carries
// the registered tax id and validates.
void ConfereNotaProdutorDigitada(TDataSet& Linha);

}  // namespace vorta
