#pragma once
// What the incoming-note forms share: a layout prints the note the
// incoming-note list stands on, by its key, on the customer's pre-printed
// form, then marks it printed ('I' in USO_INTERNO) and commits. The
// single-page forms of the classic printed-invoice kind run on one engine,
// each giving its geometry and positions as a sheet.
#include <functional>
#include <string>
#include <vector>

#include "layouts/CamposLinha.h"
#include "platform/core/Classes.h"
#include "platform/core/Variant.h"
#include "platform/report/RDprint.h"

namespace vorta {

class TComponent;
class TQuery;

// What the incoming-note list that asks for the print offers the forms that
// read it: its current row's client and carrier (0 when empty), and the
// number a form that numbers the note gives it, so the list shows it. A
// caller that is no such list prints with the note's own client and carrier
// as stored (the list's row is the note, and its print dialog stores them).
class TOrigemNotaEntrada {
 public:
  virtual ~TOrigemNotaEntrada() = default;
  virtual double ClienteAtual() const = 0;
  virtual double TransportadoraAtual() const = 0;
  // The rural property chosen in the list's print dialog; 0 for none.
  virtual double PropriedadeImpressao() const { return 0; }
  // The number a first print gives the note: put on the list's row (which
  // runs the row's own checks, and may refuse it), then kept once stored or
  // dropped when the numbering fails.
  virtual void NumeroDaNota(double Numero) = 0;
  virtual void NumeroGravado() {}
  virtual void NumeroDescartado() {}
};

// The client and carrier of the caller's current row, or the note's own.
struct ClienteTransportadoraNota {
  double Cliente = 0, Transportadora = 0;
};
ClienteTransportadoraNota ClienteTransportadoraDaLista(TComponent* Owner, double Nota);

// The note's observations split at their line breaks, each as typed.
std::vector<std::string> LinhasObservacoes(const std::string& Texto);

// The item statement over the products' fiscal classification (CODIGO_NCM,
// CODIGO_CLASSIFICACAO, TIPO_MATERIAL), the description and a condition on
// the material given, by the material's name.
std::string SqlItensProdutoNotaEntrada(const std::string& Descricao, const std::string& Condicao);

// Numbers the note on its first print and marks it printed: the company's
// next number, read under the lock of its note sequence (a number ending in
// six zeros is skipped, so that a six-digit form never shows 000000), put on
// the list's row, then stored with the sequence, the mark, the document of
// the items' stock-ledger rows and the rural property chosen (0: none), all
// or nothing. Run inside EntregaNotaNumerada, which keeps or drops the
// number on the list's row with the job. The number given.
double NumeraNotaEntrada(TComponent* Owner, double Nota, const Variant& Empresa,
                         double Propriedade = 0, const std::string& Etiqueta = "");

// The note's company, 0 when the note is not found. The forms that hand
// a plant's notes to its own form read it before anything is printed.
double EmpresaNotaEntrada(double Nota, const std::string& Etiqueta = "");
// The header statement of the note (one row, by :SEQUENCIAL_NOTA_ENTRADA):
// the party is the note's client, with the server's time of printing as
// HORA_ENTRADA, or its supplier. Columns named as the forms read them.
std::string SqlCabecalhoNotaEntrada(bool Cliente);
// The item statement (by the material's name), with further columns.
std::string SqlItensNotaEntrada(const std::string& ColunasExtras = "");
// A statement run with the note's key bound as :SEQUENCIAL_NOTA_ENTRADA.
Owned<TQuery> AbreDaNota(const std::string& SQL, double Nota);
// A document as printed, from its digits whether or not it is stored
// punctuated: over 11 digits a CNPJ (99.999.999/9999-99), else a CPF
// (999.999.999-99); an empty document prints the separators alone.
std::string DocumentoNotaEntrada(const std::string& Documento);
// A money value in the forms' "###,###,##0.00".
std::string MoedaNotaEntrada(double Valor);
// An item's money value right-aligned in the 10 columns from Coluna. A value
// of a million or more is wider than that: it keeps the right edge and grows
// into the room on its left, so that it never runs into the field after it.
void ImpMoedaNotaEntrada(TRDprint& RD, int Linha, int Coluna, double Valor);
// The amount in words of a value, upper-cased and cut into slices of 80
// characters, each without accents or quotes.
std::vector<std::string> ExtensoNotaEntrada(double Valor);
// The printer's set-up the first time the list's component prints (its Tag
// then 1). Whatever the clerk answers, the note prints: a cancel keeps the
// component's printer and options.
void ConfiguraNotaEntrada(TRDprint& RD);
// Marks the note printed, the statement tagged with the form's program tag
// ("" for none), in whatever transaction is open.
void MarcaNotaEntradaImpressa(double Nota, const std::string& Etiqueta);
// Lays out and marks (Imprime) and delivers the job as every layout family
// does (EntregaNaTransacao): the marks are committed once the run is laid
// out, before its preview opens, and whatever stops the run before (a note
// refused, a failing statement) drops the job with nothing marked. With
// Configura the list's first print asks the printer's set-up first
// (ConfiguraNotaEntrada), before the run's transaction opens.
void EntregaNotaEntrada(TRDprint& RD, const std::function<void()>& Imprime, bool Configura);
void EntregaNotaEntrada(TRDprint& RD, const std::function<void()>& Imprime);
// As EntregaNotaEntrada without the set-up, for the forms that number the
// note on its first print: the number drawn (NumeraNotaEntrada, inside
// Imprime) is committed with the run, and the sequence stays locked until
// then. A print that stops before gives the number back: the note, the
// sequence and the stock ledger stay as they were and the list's row drops
// it (NumeroDescartado); once committed, the row keeps it (NumeroGravado).
void EntregaNotaNumerada(TComponent* Owner, TRDprint& RD, const std::function<void()>& Imprime);
// The form's line limit passed, inside the run: the run is undone and its
// job dropped, then the clerk is told and the print ends silently.
[[noreturn]] void RecusaNotaEntradaLonga();

// A single-page form: where each field of the note goes.
struct TFolhaNotaEntrada {
  // The program tag of the header and marking statements, and of the items
  // and titles statements ("" for none).
  std::string Etiqueta, EtiquetaItens, EtiquetaTitulos;
  // A customer's note (the party is the note's client, and the server's time
  // of printing is read as HORA_ENTRADA); else the supplier's.
  bool Cliente = false;
  // The items carry their fiscal classification code.
  bool Classificacao = false;

  int Linhas = 66, Colunas = 160;
  TLPP Espacamento = Seis;
  // Whether the job goes through the print manager (else the port), or the
  // component is left as the list set it.
  enum TGerenciador { ComGerenciador, SemGerenciador, ComoEsta } Gerenciador = ComGerenciador;
  // The printer's set-up as the job opens, on every print.
  bool SetupAoAbrir = false;
  // The "XX" only when the company's parameters ask for the note's type
  // (IMPRIME_TIPO_NOTA 2 or 3).
  bool XxPorParametro = false;
  // A note not printed yet takes the company's next free number on the form
  // (not stored: only the mark is).
  bool ProximoNumero = false;
  // The style of the note number (top and foot).
  TFontes EstiloNumero = {expandido};

  LugarCampo Xx, Numero, Operacao, CodigoOperacao, Nome, Documento, Emissao, Endereco, Bairro, Cep,
      Entrada, Cidade, Fone, Uf, Inscricao, Hora;

  // The amount in words: where its first slice goes and how many slices the
  // form has room for (0: none).
  LugarCampo Extenso;
  int FatiasExtenso = 0;

  // The payable titles: none; one text after another along the lines from
  // LinhaTitulos (ten blank columns between them, a new line before column
  // FimFluxo would be passed); one a line from the last slice of the amount
  // in words; at the places given, one title each; or all in one text at
  // LugarLinhaTitulos.
  enum TTitulos { SemTitulos, Fluxo, AposExtenso, Lugares, Linha } Titulos = SemTitulos;
  LugarCampo LugarLinhaTitulos;
  struct LugarTitulo {
    int Linha = 0, ColNumero = 0, ColData = 0, ColValor = 0;
  };
  std::vector<LugarTitulo> LugaresTitulos;  // AposExtenso: the columns, the lines counted
  int LinhaTitulos = 0, FimFluxo = 146, MaximoTitulos = 0;

  int PrimeiraLinhaItem = 22;
  // The item's own unit value column instead of the item's computed one.
  bool ValorUnitarioDoItem = false;
  std::string FormatoAliquota = "#0.0";
  int ColCodigo = 1, ColDescricao = 9, ColUnidade = 93, ColQuantidade = 97, ColUnitario = 108,
      ColTotal = 127, ColAliquota = 145, ColClassificacao = 0, ColSituacao = 0;
  // Lines from the last item to the observations, their column and slice
  // width, and the item and observation lines the form has room for.
  int LinhasAposItens = 1, ColObservacoes = 9, Fatia = 80, Limite = 20;
  // Or: a fixed place for the three slices (the last trimmed), the text as
  // stored or in one line, and a limit on the item rows alone.
  LugarCampo ObservacoesFixas;
  bool ObservacoesEmUmaLinha = true;
  int MaximoItens = 0;

  int LinhaTotais1 = 41, LinhaTotais2 = 43;
  int ColTotais[5] = {19, 50, 85, 115, 140};

  bool TransportadoraSemAcentos = false;
  LugarCampo Transportadora, TipoFrete, Placa, DocumentoTransportadora, EnderecoTransportadora,
      CidadeTransportadora, UfTransportadora, InscricaoTransportadora, Volumes, EspecieVolumes,
      PesoBruto, PesoLiquido;

  // The note number again at the foot, and a second list of the items from
  // this line (0: none), at their own columns.
  LugarCampo NumeroRodape;
  int PrimeiraLinhaSegundaLista = 0;
  int ColCodigo2 = 9, ColDescricao2 = 17, ColQuantidade2 = 101, ColUnitario2 = 108, ColTotal2 = 122;
};

// Prints the note on the sheet and marks it; a note whose header is not found
// (no such note, or without the party the form expects) prints nothing.
void ImprimeNotaEntradaFolha(double Nota, TRDprint& RD, const TFolhaNotaEntrada& Folha);

}  // namespace vorta
