#pragma once
// What every outgoing-note layout does the same way: the notes handed over
// under CLAUSULA_IN key 0, the form number of each note (from the company's
// note sequence under its lock, or from the operator's first number), the
// header, instalments, body, totals and carrier at the customer form's
// positions, and the marking that numbers the note, its order, titles and
// sequence, committed with the job that printed it. A customer layout gives its positions in a
// TFormularioNotaSaida and runs TImpressaoNotaSaida::Executa.
#include <functional>
#include <string>
#include <vector>

#include "layouts/EntregaImpressao.h"
#include "platform/report/RDprint.h"

namespace vorta {

class TF_Nota_Faturada;
class TQuery;

struct TPosicao {
  int linha = 0, coluna = 0;
};

// A customer's pre-printed note form.
struct TFormularioNotaSaida {
  // The page.
  int linhas = 66, colunas = 160;
  TLPP lpp = Seis;
  TFonteTamanho fonte = S20cpp;
  bool spooler = true;
  std::string tagNumeracao;  // the program tag of the numbering statements

  // Number box and header; a form without the series mark leaves `serie` at 0.
  TPosicao serie, numero;
  TPosicao natureza, cfop, cliente, documento, emissao;
  TPosicao endereco, bairro, cep, saida;
  TPosicao cidade, fone, uf, inscricao;
  TFontes estiloNatureza;

  // Instalments as running text from column 1 of `faturas`; one that would
  // pass `limiteFaturas` goes to the next line.
  TPosicao faturas;
  int limiteFaturas = 0;
  // Or in fixed slots: number, due date and value of the n-th instalment on
  // their lines at the n-th column, each right-aligned in `larguraSlot`.
  bool faturasEmSlots = false;
  int linhaSlotNumero = 0, linhaSlotData = 0, linhaSlotValor = 0, larguraSlot = 0;
  std::vector<int> colunasSlots;

  // Body: the line above the first item line and the columns of the rows.
  int linhaItens = 0;
  int colCodigo = 0, colDescricao = 0, colClassificacao = 0, colSituacao = 0, colUnidade = 0,
      colPeso = 0, colUnitario = 0, colTotal = 0, colIcms = 0;
  int colQuantidade = 0;  // 0: the form has no quantity column
  int larguraCodigo = 5;  // 5 or 7 digits
  int larguraDescricao = 40;
  int larguraTextoDescricao = 40;    // a text row's description
  int colTextoTotal = 0;             // the amount of a text row
  bool omiteDescricaoPonto = false;  // a text row of just "." prints nothing
  // Observation slices of `larguraFatia` at `colFatia`; line-by-line texts at `colLinhas`.
  int larguraFatia = 0, colFatia = 0, colLinhas = 0;
  // A blank line after the observations while the body is below the
  // threshold; the CIF clause's column; the body's limit.
  bool clausulaCif = true;
  int limiarEspaco = 0, colClausula = 0, limiteCorpo = 0;
  // A form that runs over pages: an item line past `limitePagina` lines of
  // the page carries the running total, at `colTransporte`, to a new page.
  int limitePagina = 0, colTransporte = 0;

  // Tax and totals.
  TPosicao baseIcms, valorIcms, baseSubstituicao, valorSubstituicao, totalProdutos;
  bool substituicaoDaNota = false;  // the note's substitution amounts, else "0,00"
  TPosicao frete, seguro, despesas, ipi, totalNota;

  // Carrier and volumes.
  TPosicao transportadora, tipoFrete, placa, cgcTransportadora;
  bool formataDocumentoTransp = false;  // punctuated by the carrier's person type
  TFontes estiloPlaca = {comp12};
  TPosicao enderecoTransp, cidadeTransp, ufTransp, inscricaoTransp;
  TPosicao volumes, especie, marca, pesoBruto, pesoLiquido, pedido;
  int larguraPesos = 0;  // the weights right-aligned in it; 0: as formatted
};

// The additional-data blocks of the forms that have them.
struct TResumoIcms {
  TPosicao cabecalho;  // the heading, repeated for each row; column 0: none
  int colNatureza = 0, colBase = 0, colObservacao = 0, colIcms = 0, colAliquota = 0;
  int larguraObservacao = 22;
};
struct TPautaFiscal {
  std::string tag;  // the layout's program tag
  int primeira = 0, ultima = 0, colCodigo = 0, colPreco = 0;
  int maximo = 12;  // the most products listed
  int quebra = 0, reinicio = 0, deslocamento = 0;
};
struct TClassificacoesFiscais {
  std::string tag;
  int base = 0;
  int colunas[4] = {0, 0, 0, 0};
  int porLinha = 4;  // codes a line, at the first `porLinha` columns
  int limite = 8;    // 0: all
  TFontes estilo;
};

// A document's digits punctuated as a CNPJ (12.345.678/0001-95) or, not
// `juridica`, as a CPF (123.456.789-01); missing digits leave their parts
// empty.
std::string PontuaDocumento(const std::string& documento, bool juridica);
// A postcode's digits as 12345-678, the form a continued page prints
// whether the register keeps the hyphen or not; missing digits leave their
// part empty.
std::string PontuaCEP(const std::string& cep);

// A text one piece per line break at `coluna` from `linha`: a text of n
// lines ends n - 1 lines further down, each line counted in `corpo`. Without
// a break it is printed on `linha`, which stays.
void ImprimeLinhasTexto(TRDprint& rd, int coluna, const std::string& texto, int& linha, int& corpo);

// The text cut into lines of at most `largura` characters, each break
// after a blank or tab; a word longer than the width, or a quoted passage,
// is never split.
std::vector<std::string> QuebraTexto(const std::string& texto, size_t largura);

// The notes the list hands over as its comma-separated text of keys, read
// back as numbers so that only numbers reach a statement; anything else in
// the list is refused.
std::string ListaDeNotas(const std::string& clausula);

// One run of a layout over the notes handed over. The steps carry the
// names the customer layouts are written in, so that a layout that departs
// from the frame overrides only the step it changes.
class TImpressaoNotaSaida {
 public:
  TImpressaoNotaSaida(TF_Nota_Faturada** Form, const TFormularioNotaSaida& formulario);
  virtual ~TImpressaoNotaSaida() = default;

  // Prints, numbers and marks every note, each on its own job; a failing
  // note's job is dropped, its marks and numbers rolled back, and it leaves
  // with its exception, the notes before it staying printed and marked.
  void Executa();

  static std::string RetRec(const std::string& Rec, int QUANT);

 protected:
  TF_Nota_Faturada& Form() const { return **form_; }
  // The form's component the layout prints on.
  virtual TRDprint& Impressora() const;
  TQuery& Nota() const;
  std::string Texto(const char* campo) const;
  double Numero(const char* campo) const;

  virtual void ConfiguraPagina();
  virtual void SelecionaNotas();
  // The screen's note statement over the notes under key 0 alone, opened on
  // the first: the forms that leave the other branches' notes to the forms
  // of their own list select with it.
  void AbreNotasChaveZero();
  virtual void AbreTrabalhoNota();
  virtual void ProximoNumeroNota();
  virtual void ImprimeNumeroNota();
  virtual void ImprimeCabecalhoPadrao();
  std::string FormataDocumentoCliente() const;
  // The carrier's document punctuated as a company's ("J") or a person's
  // ("F"); the placeholder of a note without carrier, and a document of any
  // other type, as stored. A document without digits raises EConvertError.
  std::string DocumentoTransportadora() const;
  virtual void VerificaSuframa();
  virtual void RenumeraTitulos();
  virtual void ImprimeFaturas();
  virtual void ImprimeItens();
  // The note's item rows in the text of the frigorific item query, opened.
  TQuery& AbreItens();
  // The shipment's driver, empty when it has none; `tag` is the layout's
  // program tag.
  std::string NomeMotorista(const std::string& tag);
  virtual void ImprimeProduto(TQuery& item);
  void ImprimeLinhasTexto(const std::string& texto, int& linha);
  void ImprimeTextoFatiado(const std::string& texto, int& linha);
  // The tax observations of the note's products, in the query the
  // shipment asks for (`daCarga`, else always the long ones), opened.
  TQuery& AbreObservacoes(bool daCarga = true);
  virtual void ImprimeObservacoes();
  virtual void ImprimeClausulaCif();
  // The freight type the note client's town is priced under for the freight
  // type of the row the items ended on (0: none), and the note's freight
  // ICMS rate that goes with it (0 without that price).
  struct TFreteCidade {
    double tipo = 0, aliquota = 0;
  };
  TFreteCidade FreteDaCidade();
  // Multi-page forms: the header every page carries, the struck-out boxes
  // of a continued page, and the carry-over of the page total before the
  // pending item line when the page is full.
  virtual void ImprimeCabecalhoNota() {}
  virtual void AnulaTotais() {}
  void VerificaQuebraPagina();
  virtual void VerificaLimiteItens();
  virtual void ImprimeCalculoImposto();
  virtual void ImprimeTransportador();
  // The carrier's two lines (name, freight type, plate, document; address,
  // town, state, registration) at the form's places.
  void ImprimeLinhasTransportadora();
  // The layout's blocks after the carrier; none in the plain forms.
  virtual void ImprimeDadosAdicionais() {}
  void ImprimeResumoIcms(const TResumoIcms& r);
  // Returns how many products it listed.
  int ImprimePautaFiscal(const TPautaFiscal& p);
  void ImprimeClassificacoesFiscais(const TClassificacoesFiscais& c);
  virtual void MarcaNotaImpressa();
  // The full marking under the category's series and species, whatever the
  // note's situation.
  void MarcaNotaImpressaCategoria();
  // The short marking: series 1, the advances keep their numbers, no
  // current account; whatever the note's situation.
  void MarcaNotaImpressaSerieUm();
  // A form numbered by the system before it is printed: a note printed
  // before keeps its number; any other takes the sequence's next one (never
  // one ending in six zeros) and is marked under it at once, in the run's
  // transaction.
  void NumeraAntesDeImprimir();
  virtual void AvancaNumeroNota();
  virtual void FechaTrabalhoNota();

  // The forms that print only the list's notes of the other branches (its
  // text of keys) run through here, `run` given that list read back as
  // numbers. The meat-packing notes of the selection wait under key 0,
  // which these forms never read: a selection of nothing else is refused
  // with nothing printed, and once the run is delivered the clerk is told
  // which of his notes stayed out. A run that fails or is cancelled tells
  // only its own end.
  void ExecutaOutrosRamos(const std::function<void(const std::string& lista)>& run);

  // The forms that keep the note's number and open a job per note in
  // their own steps: each note through `nota`, its job and marks in one
  // transaction; a failing one drops its job and marks and leaves with its
  // exception, the notes before it staying printed and marked.
  void ExecutaPorNota(const std::function<void()>& nota);
  // The printer port of the note's billing type (a sample or a remittance
  // note has its own); a type without one stops the run with the clerk told.
  // `tag` is the layout's program tag, empty for none.
  void DefinePortaImpressora(const std::string& tag);
  // The series the note's company prints under.
  struct TSerieEmpresa {
    bool cadastrada = false;  // the company's parameters name a series
    bool controlaNumeracao = false;
    std::string serie;
  };
  TSerieEmpresa SerieDaEmpresa(const std::string& tag);
  // The note printed under `serie` and its order's print date, in the
  // note's transaction.
  void MarcaImpressaComSerie(const std::string& tag, const std::string& serie);

  // An export note's contract number and its order's observation (carriage
  // returns dropped); empty when there is none.
  std::string NumeroContrato(const std::string& tag);
  std::string ObservacaoPedido(const std::string& tag);

  const TFormularioNotaSaida& f_;
  int linha_ = 0;
  int corpo_ = 0;
  bool suframa_ = false;
  bool marcada_ = false;
  double totalPagina_ = 0;  // of the item rows printed so far

 private:
  void Imp(const TPosicao& p, const std::string& texto);
  TF_Nota_Faturada** form_;
};

}  // namespace vorta
