#pragma once
// The run the return-note forms share: each return listed under key 0 of
// VORTA.CLAUSULA_IN printed as its incoming note on one page of the
// customer's pre-printed form (header, item area with its row limit, note
// observations, totals, transport, referenced notes), then marked printed
// under its number. A form gives its geometry and positions as a sheet.
#include <functional>
#include <string>

#include "platform/report/RDprint.h"

namespace vorta {

class TComponent;
class TPrintDialog;
class TQuery;

// What the return-notes screen that asks for the print offers the layouts
// besides itself: the rural property chosen for the whole run (its address
// and producer registration replace the client's), and its print dialog for
// the forms that ask before printing. An Owner that is no such screen prints
// with the client's address.
class TOrigemNotaDevolucao {
 public:
  virtual ~TOrigemNotaDevolucao() = default;
  // 0 or less: none chosen.
  virtual double PropriedadeRuralImpressao() const = 0;
  virtual TPrintDialog* DialogoImpressao() = 0;
  // The return the clerk stands on, whose plant decides the form of the
  // layouts that hand plants over; 0 when none.
  virtual double DevolucaoAtual() const { return 0; }
};

struct Posicao {
  int Linha = 0, Coluna = 0;
};

class TNotaDevolucao;

// A form's sheet: what each member of the family sets, the frame doing the
// rest.
struct TFolhaDevolucao {
  int Linhas = 66, Colunas = 80;
  TLPP Espacamento = Seis;
  TFonteTamanho Fonte = S10cpp;
  // Set on the printer when the form asks for the print manager, or for the
  // preview.
  bool Gerenciador = false;
  bool Preview = false;
  // Whether the run asks the screen's print dialog first, and the printer's
  // own set-up after opening the report.
  bool PerguntaImpressora = false;
  // A cancelled set-up ends the run: nothing printed, numbered or marked;
  // unless the form prints on whatever the clerk answered (SetupInterrompe
  // false).
  bool Setup = true;
  bool SetupInterrompe = true;
  // A form whose statements differ gives them: the header (for the client's
  // address or the property's) and the item query, by the aliases the frame
  // reads.
  std::function<std::string(bool propriedade)> SqlCabecalho;
  // Or, on the family's header, further columns, tables and conditions.
  std::string ColunasCabecalho, TabelasCabecalho, CondicoesCabecalho;
  // The family header's QUANTIDADE_VOLUMES column, when the form's is not
  // the sum of the returned quantities.
  std::string Volumes;
  std::string SqlItens;
  // Whether the rural property the screen chose stands for the client's
  // address (a form that finds the property itself says no).
  bool PropriedadeDaTela = true;
  // A form whose item query takes more than the return binds the rest.
  std::function<void(TNotaDevolucao&, TQuery&)> ParametrosItens;
  // The number from the company's note sequence, under its lock, while the
  // configuration does not control the forms and the note was not printed;
  // else the incoming note's own number. Printed by FormatoNumero. The lock
  // is held until the note is marked, so the number taken is recorded or,
  // when the note fails, given back.
  bool NumeroDaSequencia = false;
  std::string FormatoNumero = "000000";
  // The header column that says the return was printed ('I') or cancelled
  // ('C'), which leaves it unmarked.
  std::string ColunaSituacao = "SITUACAO_DEVOLUCAO";
  // Whether the incoming note's own situation ('I' or 'C') leaves the return
  // unmarked as well.
  bool SituacaoDaNota = false;
  // A form that numbers its notes its own way gives the number here.
  std::function<double(TNotaDevolucao&)> NumeroNota;
  // Written after the first word of every statement (a program tag), or "".
  std::string Marca;
  // Whether the header reads the substitution columns; without them their
  // boxes print "0,00".
  bool Substituicao = true;

  // The "XX" (none on a form without a line for it) and the number at the
  // top (none when the form prints it itself).
  Posicao Xx, Numero;
  // The header texts (natureza, client, dates).
  std::function<void(TNotaDevolucao&)> Cabecalho;

  int PrimeiraLinhaItem = 22;
  // 0: the form prints any number of rows.
  int LimiteLinhas = 20;
  // The last line the rows and slices may take on a form whose boxes below
  // start before the row limit runs out (0: the limit alone); a note that
  // would print into them is refused as one with too many rows.
  int UltimaLinhaItens = 0;
  // Whether the note's observations follow the items in slices.
  bool ObservacoesNota = true;
  // Columns of a product row's code, description, quantity, tax situation,
  // unit, weight, unit value, total and rate; of a discount's description
  // and value; of observation rows; of the note observations, sliced at
  // Fatia.
  int ColCodigo = 6, ColDescricao = 16, ColQuantidade = 68, ColSituacao = 78, ColUnidade = 82,
      ColPeso = 91, ColUnitario = 104, ColTotal = 122, ColAliquota = 134, ColDescricaoDesconto = 16,
      ColDesconto = 122, ColTexto = 16, ColObservacoes = 16, Fatia = 122;
  // A form whose product rows differ from the reference form's prints them
  // itself, on the line given.
  std::function<void(TNotaDevolucao&, int)> Produto;
  // A form that carries long notes over to further sheets lays out the whole
  // item area itself (the item query open on the return's rows); it then has
  // no row limit and no note observations.
  std::function<void(TNotaDevolucao&)> AreaItens;

  // A form whose boxes differ prints them itself; else the five boxes of each
  // of the two lines, at these columns.
  std::function<void(TNotaDevolucao&)> Totais;
  int LinhaTotais1 = 43, LinhaTotais2 = 45;
  int ColTotais[5] = {21, 46, 75, 101, 126};
  int ColTotais2[5] = {21, 46, 75, 101, 126};
  std::function<void(TNotaDevolucao&)> Transporte;

  // Referenced notes: whether the form has the block, its lines and the
  // heading's line within it.
  bool Referencias = true;
  int PrimeiraReferencia = 55, UltimaReferencia = 60, LinhaTitulo = 55, ColReferencia = 5;

  // What the form prints after the references (a lower part), or nothing.
  std::function<void(TNotaDevolucao&)> Adicional;
  // A form that marks its returns by its own rule; else the family's
  // marking by ColunaSituacao and SituacaoDaNota.
  std::function<void(TNotaDevolucao&)> Marcacao;
};

// One run's state, as the sheet's blocks read it.
class TNotaDevolucao {
 public:
  TRDprint& RD;
  const TFolhaDevolucao& Folha;
  TQuery& Cabecalho;  // the header record of the return being printed
  TQuery& Itens;      // its item rows, in print order
  double Numero = 0;  // the note number printed and recorded
  int Folhas = 0;     // sheets of the return closed so far (continued forms)
  // Lines the referenced notes took under their heading (the heading
  // included); 0 without any.
  int LinhasReferencias = 0;

  std::string Texto(const char* Coluna) const;
  std::string NumeroImpresso() const;
  double Valor(const char* Coluna) const;
  // A date column as a short date, with the time when not midnight.
  std::string Data(const char* Coluna) const;
  // The client's CNPJ (type 'J') or CPF from the digits of its tax id,
  // separators always printed.
  std::string DocumentoCliente() const;
  // An amount in the boxes' "###,###,##0.00".
  std::string Quantia(const char* Coluna) const;
  // A weight "#,##0.000" right-aligned in 9.
  std::string Peso(const char* Coluna) const;
};

// The header's address columns (ENDERECO_CLIENTE to UF_CLIENTE): the
// client's, or the property's values bound as :endereco, :bairro,
// :inscricao_produtor, :cidade, :cep and :uf.
const char* EnderecoNotaDevolucao(bool propriedade);

// The FROM and WHERE of an item query over the return's items and their
// outgoing notes, products and ICMS rows (the return bound as
// :ID_DEVOLUCAO_CLIENTE), without an ORDER BY.
const char* OrigemItensDevolucao();
// Every item of the return in the order it was entered, without discount
// rows; the item's own tax situation and rate come first and are the ones
// read.
std::string ItensDevolucaoPorEntrada();
// The return's own observation in one line: on one line up to 120
// characters, else 150 on it and the rest on the next.
void ImprimeObservacaoDevolucao(TNotaDevolucao& n, int Linha, int Coluna);
// The heading of the note's ICMS entries of the other taxation and one line
// for each below it.
void ImprimeIcmsEntradaDevolucao(TNotaDevolucao& n, int Linha, int Coluna);
// The shorter header (the client by its own name and tax id, the return's
// own observation, TIPO_NOTA), by note number, with the client's address or
// the property's bound values.
std::string CabecalhoCurtoDevolucao(bool propriedade);
// The volumes of the return's outgoing notes, as printed ("" without any).
std::string VolumesNotasDevolucao(double Devolucao, const std::string& Marca = "");
// A run's layout, numbers and marks and its job as one, as every layout
// family delivers it (EntregaNaTransacao): the numbers and marks are
// committed before the preview is shown, and whatever stops the run before
// (a note refused as too long, a failing statement) drops the job with every
// return of the run as it was.
void EntregaNotasDevolucao(TRDprint& RD, const std::function<void()>& Corrida);
// Marks the return printed under its number and moves the company's note
// sequence to it, in the transaction open (the number's) or one of its
// own; Marca tags the statement.
void MarcaNotaDevolucao(double Nota, double Devolucao, double Empresa, const std::string& Marca);
// The company's next number for a return numbered before it prints, whose
// last six digits are never all zeros, and, when Marca, the return marked
// with it: the lock, the number and the marking in one transaction, so
// that a number taken is recorded or nothing is. Tag tags the statements.
double NumeraDevolucao(double Empresa, double Devolucao, bool Marca, const std::string& Tag = "");
// A number's shortest decimal text, by its last six digits when longer.
std::string UltimosSeisDigitos(double Numero);

// The company of the outgoing notes of the return the screen stands on (0
// when it has none). Without the return-notes screen it cannot be known.
// Marca tags the statement.
double EmpresaDaDevolucaoAtual(TComponent* Owner, const std::string& Marca = "");
// The family's item query without its order, for forms that order it their
// own way.
std::string ItensDevolucaoSemOrdem();

// The text worked off at its carriage returns, line feeds dropped; leaves
// the line on its last piece.
void ImprimeLinhasTexto(TRDprint& rd, int coluna, const std::string& texto, int& linha);

// Prints the returns listed under key 0 on the sheet and marks each one.
void ImprimeNotasDevolucao(TComponent* Owner, TRDprint* RD, const TFolhaDevolucao& Folha);

}  // namespace vorta
