#pragma once
// The Tavessa group's note forms: each note under the number it already
// carries, in its own job shown in the preview first, over as many pages as
// its rows need with the running total carried between them and the boxes of
// every page but the last struck out, then marked printed with its company's
// series and committed, unless it was printed before.
#include <string>
#include <vector>

#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

class TF_Nota_Faturada;
class TQuery;

// What the forms of the family place differently.
struct TFormularioTavessa {
  TFormularioNotaSaida pagina;  // only the page geometry is read
  bool portaPorFaturamento = true;
  // Instalments from `linhaFaturas`, as many to a line as there are slots.
  int linhaFaturas = 0;
  struct TSlot {
    int colData, colValor;
  };
  std::vector<TSlot> slots;
  // Item rows: the line above the first and how many a page holds.
  int linhaItens = 0, linhasPagina = 0;
  // Tax, totals and carrier boxes of the last page.
  TPosicao base, icms, produtos, frete, despesas, ipi, total;
  TPosicao transportadora, tipoFrete, placa, documento;
  TFontes estiloPlaca;
  TPosicao endereco, cidade, uf, inscricao;
  TPosicao volumes, especie, marca, pesoBruto, pesoLiquido;
  // The boxes a continued page strikes out: line, column, asterisks.
  struct TEstrelas {
    int linha, coluna, quantidade;
  };
  std::vector<TEstrelas> estrelas;
  // The page numbers: "Folha nn / nn" or, without the word, "nn / nn".
  TPosicao folha;
  bool palavraFolha = true;
};

class TImpressaoNotaSaidaTavessa : public TImpressaoNotaSaida {
 public:
  TImpressaoNotaSaidaTavessa(TF_Nota_Faturada** Form, const TFormularioTavessa& formulario);

  // Prints and marks every note handed over; a failing note closes its job
  // with what was laid out and leaves with its exception.
  void ExecutaTavessa();

 protected:
  void ConfiguraPagina() override;
  void AnulaTotais() override;
  // The header of every page; `primeira` adds what only the first carries.
  virtual void ImprimeCabecalho(bool primeira) = 0;
  // The item query's text.
  virtual TQuery* ConsultaItens() const = 0;
  virtual void ImprimeProdutoTavessa(TQuery& item) = 0;
  // A row of text, of the seal or of a description.
  virtual void ImprimeTextoItem(TQuery& item) = 0;
  // What comes between the items and the totals.
  virtual void ImprimeObservacoesTavessa() {}
  virtual void AbreParametros();
  // What comes after the carrier boxes and before the page numbers.
  virtual void ImprimeComplementoTransporte() {}
  virtual void ImprimeClassificacoes() = 0;
  // The receipt stub, on every page.
  virtual void ImprimeCanhoto() = 0;

  void ImprimeFaturasTavessa();
  void ImprimeItensTavessa();
  void ImprimeTotaisTransporte();
  std::string Valor(double v, int largura = 10) const;
  bool LacreDaCarga() const;
  void MarcaNotaTavessa();

  const TFormularioTavessa& t_;
  int paginas_ = 0;   // the note's pages as its rows foresee them
  int fechadas_ = 0;  // pages closed so far

 private:
  void ImprimeNota();
  void QuebraPagina();
};

}  // namespace vorta
