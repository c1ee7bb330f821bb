#pragma once
// What the stand-alone note print layouts share: the notes a caller listed
// under key 0 of VORTA.CLAUSULA_IN with their client, carrier and tax
// totals, a note's items, titles, ICMS-group observations and tax tables,
// the marking of a printed note, and the small formatting chores every
// customer's form repeats. Each customer's layout lays these out at the
// positions of its own pre-printed form.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "layouts/CamposLinha.h"
#include "layouts/EntregaImpressao.h"
#include "platform/core/Classes.h"
#include "platform/core/Variant.h"
#include "platform/report/RDprint.h"

namespace vorta {

class TComponent;
class TPrintDialog;
class TQuery;
class TRDprint;

// The highest company of the listed notes.
extern const char* const kSqlEmpresaMaisAltaListada;
// The listed stand-alone notes (ORIGEM 'M'), in the order the database
// returns them; other listed keys are passed over.
extern const char* const kSqlCabecalhoNotaAvulsa;
// Every item of a note, products and services, in item order; :seq_nota.
extern const char* const kSqlItensNotaAvulsa;
// The same with the product's weight unit, when it has one, as the unit.
extern const char* const kSqlItensUnidadePesoNotaAvulsa;
// A note's product items (TIPO 'P') and service items (TIPO 'S'); :SEQ_NOTA.
extern const char* const kSqlProdutosNotaAvulsa;
extern const char* const kSqlServicosNotaAvulsa;
// The client's state registration as its state writes it; :inscricao,
// :tipo_pessoa, :uf.
extern const char* const kSqlInscricaoFormatadaNotaAvulsa;
// The total of a note's product items (TIPO 'P'); :Sequencial.
extern const char* const kSqlTotalProdutosNotaAvulsa;
// A note's receivable titles by due date; :SEQUENCIAL_NOTA_SAIDA.
extern const char* const kSqlParcelasNotaAvulsa;
// The ICMS-group texts of the note's items for its category and the client's
// region; :sequencial_nota.
extern const char* const kSqlObservacaoGrupoIcmsNotaAvulsa;
// Service notes: the services' total and highest ISS rate (:Sequencial), and
// the note's ISS (:SEQUENCIAL_NOTA_SAIDA).
extern const char* const kSqlTotaisServicoNotaAvulsa;
extern const char* const kSqlValorIssNotaAvulsa;
// The note's ICMS rows by CFOP (:SEQUENCIAL_NOTA_SAIDA) and the fiscal
// classifications of its products (:SEQ_NOTA).
extern const char* const kSqlTabelaIcmsNotaAvulsa;
extern const char* const kSqlClassificacaoNotaAvulsa;

// The characters [inicio, inicio + tamanho) of a text (0-based, counted in
// characters, not bytes); "" past its end.
std::string Fatia(const std::string& Texto, size_t Inicio, size_t Tamanho);
size_t TamanhoTexto(const std::string& Texto);
// The client's tax id with its mask, the digits taken by position from the
// stored text: a company's (TIPO_PESSOA 'J') as 99.999.999/9999-99, anyone
// else's as 999.999.999-99.
std::string DocumentoClienteNotaAvulsa(const std::string& Cgc, const std::string& TipoPessoa);
// The carrier's tax id in the mask of its kind (TIPO_PESSOA_TRANSP 'J' or
// 'F'); a "." or one without digits as stored.
std::string DocumentoTransportadoraNotaAvulsa(std::string Documento, const std::string& TipoPessoa);
// A note number as the six-digit boxes take it: its shortest text, the last
// six digits of a longer one.
std::string NumeroCurtoNotaAvulsa(double Numero);
// The CFOP as the forms print it: its first digit, "." and what follows.
std::string CfopNotaAvulsa(const std::string& Codigo);

// The print dialog the layouts ask for the printer with: the stand-alone
// note screen's. Without that screen open, one of the layout's own (owned by
// Owner), so a layout called from elsewhere still asks.
TPrintDialog* DialogoImpressaoNotaAvulsa(TComponent* Owner);

// The header query of a run, open on its first note. ComEmpresa: only the
// notes of companies on file, with RAZAO_SOCIAL_EMPRESA and SIF.
// Also HORA_SAIDA (the server's time) and the ICMS substitution base and
// value (IMPOSTO_ICMS_SUBSTITUICAO, also as VALOR_ICMS_SUBSTITUICAO).
Owned<TQuery> AbreNotasAvulsasListadas(bool ComEmpresa = false, const std::string& Etiqueta = "");
// The header query with a form's departures: each text replaced by its
// own (a text the query lacks is a fault of the form's code, raised at
// once), then conditions added at its end.
std::string CabecalhoNotaAvulsaCom(const std::vector<std::pair<std::string, std::string>>& Trocas,
                                   const std::string& Condicoes = "");

// Marks the header's current note printed, unless it already is: the note
// gets SITUACAO 'I', its titles the note number before their old number's
// suffix, and its company's note sequence the number; in the caller's
// transaction or one of its own.
void MarcaNotaImpressa(TQuery& Cabecalho, const std::string& Etiqueta = "");
// The same for a note printed under the number given, which it also takes
// (and the state given, if any), in the caller's transaction or one of its
// own.
void MarcaNotaImpressa(TQuery& Cabecalho, double Numero, const Variant& Uf = Variant(),
                       const std::string& Etiqueta = "");

// A place on the form: line and column.
struct Lugar {
  int linha, coluna;
};

// Where a form has the note's header boxes.
struct CabecalhoNotaAvulsa {
  Lugar serie, numero, natureza, cfop, nome, documento, emissao, endereco, bairro, cep, saida,
      cidade, fone, uf, inscricao;
  TFontes fonteNumero;
  TFontes fonteNatureza{};  // none: the default font
  TFontes fonteSerie{};
  bool semSerie = false;  // the form prints no series
  // Forms with narrow client boxes: the name, address, district and phone
  // in a condensed style, the three cut to their boxes (0: whole).
  TFontes fonteCliente{};
  TFontes fonteCfop{};
  size_t corteNome = 0, corteEndereco = 0, corteBairro = 0;
  // Condensed letters on a form of wider columns: each text also stops a
  // blank before the next field in as many of them as fit.
  CorteEstilo corte = CorteEstilo::DoFormulario;
};

// The header of the current note: series "XX", number "000000", the nature
// of operation (40 characters), the CFOP and the client's boxes; a foreign
// client ('E') shows a zero CNPJ and "ISENTO".
void ImprimeCabecalhoNota(TRDprint& RD, TQuery& Nota, const CabecalhoNotaAvulsa& Lugares);

// Where a form has the totals and transport boxes, in the order of the
// standard note form.
struct TotaisNotaAvulsa {
  Lugar base, icms, baseSubstituicao, icmsSubstituicao, produtos, frete, seguro, despesas, ipi,
      total, transportadora, tipoFrete, placa, cgcTransportadora, enderecoTransportadora,
      cidadeTransportadora, ufTransportadora, inscricaoTransportadora, volumes, especie, bruto,
      liquido;
  TFontes fontePlaca;
  // The ICMS substitution base and value from the note instead of "0,00".
  bool substituicao = false;
  const char* mascaraPeso = "###.000";
  int larguraPeso = 0;       // the weights right-aligned to it (0: as formatted)
  bool freteSempre = false;  // the freight whoever pays it
  // The carrier's tax id masked by its person type (TIPO_PESSOA_TRANSP).
  bool documentoTransportadoraPorPessoa = false;
  size_t corteCidadeTransportadora = 0;  // the carrier's city cut to it (0: whole)
  // The columns the ICMS base and the carrier's name are read from.
  const char* campoBase = "BASE_ICMS";
  const char* campoTransportadora = "RAZAO_SOCIAL_TRANSPORTADORA";
};

// The totals and transport of the current note; the freight shows only
// when the client pays it (type 2), the substitution and insurance boxes
// "0,00".
void ImprimeTotaisNota(TRDprint& RD, TQuery& Nota, const TotaisNotaAvulsa& Lugares);
// A run of asterisks over each of those boxes, so that a continued page
// carries no totals.
void AnulaTotais(TRDprint& RD, const TotaisNotaAvulsa& Lugares);

// A value right-aligned in the box of Largura characters from Coluna, as
// AlinhaDireita lays it out, with its padding left unprinted: where a form's
// boxes share a column, the blanks of one box would erase the end of the
// value in the box before it.
void ImprimeDireita(TRDprint& RD, int Linha, int Coluna, const std::string& Texto, int Largura,
                    TFontes Fontes = {});

// The slices [0, largura), [largura, 2 largura)... of a text joined into one
// line, the first `quantas`, each non-empty one at the column of its own
// line from Linha on (left on the line after the last); how many printed.
int ImprimeFatias(TRDprint& RD, int& Linha, int Coluna, const std::string& Texto, size_t Largura,
                  int Quantas, TFontes Fontes = {});
// The body observations from Linha at the column: the note's
// OBSERVACOES_CORPO in two slices of LarguraCorpo, then each ICMS-group text
// in three slices of LarguraGrupo; how many lines printed.
int ImprimeObservacoesCorpo(TRDprint& RD, TQuery& Nota, int& Linha, int Coluna, size_t LarguraCorpo,
                            size_t LarguraGrupo, const std::string& Etiqueta = "");
// "VENDA SOB. CLAUSULA CIF..." with the freight, when the issuer pays a
// freight above 0 (TIPO_FRETE 1); whether it printed.
bool ImprimeClausulaCif(TRDprint& RD, TQuery& Nota, int Linha, int Coluna);
// The note's ICMS rows, one a line after Linha: CFOP, base, observation,
// tax and rate at the five columns. Each value stands right-aligned at the
// end of its field without printing its padding, so that no field's blanks
// erase its neighbour (the CFOP's field runs into the base's on the forms).
// Returns the last line used (Linha when there is no row). Limite (0: none)
// is the first line the table must not reach (the receipt stub's): a table
// that would reach it refuses the run (CabeNotaAvulsa).
int ImprimeTabelaIcms(TRDprint& RD, const Variant& Nota, int Linha, const int (&Colunas)[5],
                      const std::string& Etiqueta = "", int Limite = 0);
// The note's fiscal classifications as code "-" NCM, the first Maximo (0:
// all of them), for a form that must know how many lines they take before
// it lays out the blocks above them.
std::vector<std::string> ClassificacoesNotaAvulsa(const Variant& Nota, int Maximo = 8,
                                                  const std::string& Etiqueta = "");
// The entries one at each of the columns of a line from Linha on, then the
// next line. Limite (0: none) is the first line the list must not reach
// (the receipt stub's): a list of one column goes on from Linha in the
// next column, 16 to the right, up to four columns; a list that still finds
// no room above the stub refuses the run (CabeNotaAvulsa).
void ImprimeClassificacoes(TRDprint& RD, const std::vector<std::string>& Entradas, int Linha,
                           const std::vector<int>& Colunas, int Limite = 0);
// The note's fiscal classifications so laid out, the first Maximo.
void ImprimeClassificacoes(TRDprint& RD, const Variant& Nota, int Linha,
                           const std::vector<int>& Colunas, int Maximo = 8,
                           const std::string& Etiqueta = "", int Limite = 0);

// "MERCADORIA PRODUZIDA POR <name> SIF <SIF>" of the Gorvane group's forms:
// the companies the form names (2 and 6 unless told) by the legal names the
// installation keeps for the form (Layout, keys EMPRESA_n), any other by its
// own row.
std::string ProdutoraNotaAvulsa(TQuery& Nota, const std::string& Layout,
                                const std::vector<int>& NomeFixo = {2, 6});

// The note's total in words, upper-cased, 80 characters a line at the column
// from the line after Linha on, as many lines as it takes; Linha is left on
// the last one.
void ImprimeExtensoNotaAvulsa(TRDprint& RD, TQuery& Nota, int& Linha, int Coluna);

// The highest company among the notes listed under key 0 (0 when none),
// by which a customer's layout hands the run to one of its plants' forms.
int EmpresaMaisAltaListada();

// A form's page, as the layouts that ask through RDprint's own dialog set it.
struct PaginaNotaAvulsa {
  int linhas, colunas;
  TLPP lpp;
  TFonteTamanho fonte;
  bool gerenciador;   // print through the print manager (else as RD has it)
  bool setup = true;  // RDprint's own dialog (else the layout asked already)
  // Opened in the preview, which the clerk may turn off in RDprint's dialog:
  // a note that was only shown in the preview is not marked printed.
  bool previa = false;
};

// The run of such a layout: the listed notes (of companies on file), the
// page set on RD, the job opened and RDprint's dialog; each note laid out by
// Nota and marked, a new page between notes, the job ended. A cancelled
// dialog abandons the job before any note is laid out or marked.
void ImprimeNotasAvulsas(TRDprint& RD, const PaginaNotaAvulsa& Pagina, const std::string& Etiqueta,
                         const std::function<void(TQuery&)>& Nota);
// The same over notes the layout opened itself.
void ImprimeNotasAvulsas(TRDprint& RD, TQuery& Notas, const PaginaNotaAvulsa& Pagina,
                         const std::string& Etiqueta, const std::function<void(TQuery&)>& Nota);

// Each note of the query laid out by Nota, a new page between two notes,
// the query closed and the job ended after the last, as one delivery
// (EntregaNaTransacao).
void PercorreNotasAvulsas(TRDprint& RD, TQuery& Notas, const std::function<void()>& Nota);

// Refuses the run (RecusaCorrida): its writes are rolled back, then
// "A nota possui mais itens que o permitido!" and the silent abort.
[[noreturn]] void RecusaNotaLonga();

// The blocks under the transport box (the ICMS table, the additional
// observations, the due dates, the classifications) and the ICMS-group
// texts above the totals move aside for one another rather than print over
// one another; a block of Linhas lines (none: nothing to place) that finds
// fewer free lines (Livres) refuses the run (RecusaCorrida) with "A nota
// possui mais linhas de impostos e observações do que o formulário
// comporta!", so that no note leaves the plant with a block missing. The
// words are not the item limit's: removing items would not make room.
void CabeNotaAvulsa(int Linhas, int Livres);

// The first of the lines on which Linhas lines of text meant to start on
// Propria stand one a line above Limite: Propria when they fit from there,
// else as much higher as they need, though never above Primeira (the line
// after the last item), so that the item area's free lines take them rather
// than the text being cut or printed over the next block. Lines for which
// Ocupada holds (the form's fixed texts) are passed over, by the caller too.
// Text that still does not fit refuses the run (CabeNotaAvulsa).
int LinhaTextosAcima(int Linhas, int Propria, int Primeira, int Limite,
                     const std::function<bool(int)>& Ocupada = nullptr);

// The parts of the additional observations a form prints from line Linha:
// the text joined into one line in slices of Largura, the first Sempre of
// them whenever the text reaches them, each further one, up to Maximo in
// all, only while the part before it stands above line Abaixo. The form
// must print every one of them or refuse the note: none is cut for the
// block under them.
std::vector<std::string> FatiasAdicionais(const std::string& Texto, size_t Largura, int Sempre,
                                          int Maximo, int Linha, int Abaixo);

}  // namespace vorta
